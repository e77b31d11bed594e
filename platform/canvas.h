// What the window, drawing, picture, text and input modules share: the renderer and its canvas,
// the drawing state, and the pictures' inner form. Never included outside platform/.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// A texture as drawing sees it: content names what it holds now and changes whenever its pixels
// do, so two frames that draw the same contents can be told apart from two that do not.
struct CanvasTexture {
  SDL_Texture* texture = nullptr;
  uint64_t content = 0;
  bool opaque = false;  // every pixel fully opaque
  explicit operator bool() const { return texture != nullptr; }
};

// Frames keep their pixels on the CPU only until a renderer exists to take them as textures.
struct Image {
  struct Frame {
    CanvasTexture texture;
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
// The window system lost the window's pixels: the next present shows the canvas again.
void NoteWindowExposed();

// draw.cpp.
struct DrawState {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  double sx = 1, sy = 1;
  bool clipped = false;  // false: the whole canvas
  SDL_Rect clip{0, 0, 0, 0};
};
DrawState& CurrentDraw();
// The clip rectangle within the canvas; empty when nothing can be drawn.
SDL_Rect EffectiveClip();
// Where a w x h piece at (lx, ly) from the drawing position (x, y) lands under the draw scale.
SDL_FRect PlaceScaled(int x, int y, double lx, double ly, double w, double h);
SDL_RendererFlip ScaleFlip();
// False before the window opens or while the clip viewport is empty.
bool CanDraw();
// Copies a texture with the current colour, alpha, flip and clip.
void CopyTexture(const CanvasTexture& texture, const SDL_FRect& dst);

// draw_queue.cpp. Drawing on the canvas is recorded and rasterized only when the canvas is read
// or shown, so that a frame which draws exactly what the canvas already shows costs nothing.
// Each recorded step takes the current colour, alpha, flip and clip.
void QueueClear();
void QueueFill(const SDL_FRect& dst);
void QueueCopy(const CanvasTexture& texture, const SDL_FRect& dst);
// Rasterizes what is recorded (before the canvas is read, or a texture drawn from is changed).
void FlushDrawing();
// Ends a frame at a present: false when the frame repeats what the canvas holds, so nothing was
// rasterized and the canvas is as this frame would leave it; true when it was rasterized.
bool FinishFrame();
// Forgets what was recorded and what is known of the canvas (a new canvas, a new renderer).
void ResetDrawQueue();
// The renderer's clip rectangle is unknown after a change of render target.
void ForgetRasterClip();
// A name for new texture content.
uint64_t NewTextureContent();

// images.cpp.
uint32_t MaskColourRgb();                                      // 0x00RRGGBB
const CanvasTexture* FrameTexture(Image* picture, int frame);  // null when absent or out of range
CanvasTexture MakeTexture(int w, int h, const uint32_t* argb, bool filtered);
// True when every pixel is fully opaque.
bool AllOpaque(const uint32_t* argb, size_t count);

// builtin_font.cpp: the embedded font file.
const unsigned char* BuiltinFontData();
size_t BuiltinFontSize();

// input.cpp: takes in the input that is due (window events, or scripted input in test mode).
void PumpInput();

}  // namespace platform_internal
