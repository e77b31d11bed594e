// What the window, drawing, picture, text and input modules share: the renderer and its canvas,
// the drawing state, and the pictures' inner form. Never included outside platform/.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Frames keep their pixels on the CPU only until a renderer exists to take them as textures.
struct Image {
  struct Frame {
    SDL_Texture* texture = nullptr;
    std::vector<uint32_t> pending;  // 0xAARRGGBB, row by row, while there is no texture
  };
  int w = 0, h = 0;
  bool masked = true, filtered = true;
  std::vector<Frame> frames;
};

namespace platform_internal {

// window.cpp. Null and 0 until OpenGraphicsWindow; the canvas is the render target from then on.
SDL_Renderer* CanvasRenderer();
int CanvasWidth();
int CanvasHeight();

// draw.cpp.
struct DrawState {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  double sx = 1, sy = 1;
  bool clipped = false;  // false: the whole canvas
  SDL_Rect clip{0, 0, 0, 0};
};
DrawState& CurrentDraw();
// Sets the renderer's clip rectangle from the drawing state (after a target switch resets it).
void ApplyClip();
// The clip rectangle within the canvas; empty when nothing can be drawn.
SDL_Rect EffectiveClip();
// Where a w x h piece at (lx, ly) from the drawing position (x, y) lands under the draw scale.
SDL_FRect PlaceScaled(int x, int y, double lx, double ly, double w, double h);
SDL_RendererFlip ScaleFlip();
// False before the window opens or while the clip viewport is empty.
bool CanDraw();
// Copies a texture with the current colour, alpha and flip.
void CopyTexture(SDL_Texture* texture, const SDL_FRect& dst);

// images.cpp.
uint32_t MaskColourRgb();  // 0x00RRGGBB
SDL_Texture* FrameTexture(Image* picture, int frame);  // null when absent or out of range
SDL_Texture* MakeTexture(int w, int h, const uint32_t* argb, bool filtered);

// builtin_font.cpp: the embedded font file.
const unsigned char* BuiltinFontData();
size_t BuiltinFontSize();

// input.cpp: takes in the input that is due (window events, or scripted input in test mode).
void PumpInput();

}  // namespace platform_internal
