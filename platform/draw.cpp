// Drawing on the canvas: colour, alpha, blending, scale about the drawing position, the clip
// viewport, rectangles, pictures, tiling and grabbing the canvas into a picture.
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/internal.h"

namespace platform_internal {
namespace {

void ResetDrawForTest() { CurrentDraw() = DrawState{}; }

[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetDrawForTest), true);

}  // namespace

DrawState& CurrentDraw() {
  static DrawState state;
  return state;
}

SDL_Rect EffectiveClip() {
  SDL_Rect canvas{0, 0, CanvasWidth(), CanvasHeight()};
  const DrawState& d = CurrentDraw();
  if (!d.clipped) return canvas;
  SDL_Rect out;
  if (!SDL_IntersectRect(&canvas, &d.clip, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

bool CanDraw() {
  if (!CanvasRenderer()) return false;
  SDL_Rect c = EffectiveClip();
  return c.w > 0 && c.h > 0;
}

SDL_FRect PlaceScaled(int x, int y, double lx, double ly, double w, double h) {
  const DrawState& d = CurrentDraw();
  double x0 = x + lx * d.sx, x1 = x + (lx + w) * d.sx;
  double y0 = y + ly * d.sy, y1 = y + (ly + h) * d.sy;
  return SDL_FRect{float(std::min(x0, x1)), float(std::min(y0, y1)), float(std::fabs(x1 - x0)),
                   float(std::fabs(y1 - y0))};
}

SDL_RendererFlip ScaleFlip() {
  const DrawState& d = CurrentDraw();
  int flip = (d.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.sy < 0 ? SDL_FLIP_VERTICAL : 0);
  return SDL_RendererFlip(flip);
}

void CopyTexture(const CanvasTexture& texture, const SDL_FRect& dst) { QueueCopy(texture, dst); }

}  // namespace platform_internal

using namespace platform_internal;

namespace {

uint8_t Channel(int v) { return uint8_t(std::clamp(v, 0, 255)); }

}  // namespace

void ClearCanvas() {
  if (CanvasRenderer()) QueueClear();
}

void SetDrawColour(int r, int g, int b) {
  DrawState& d = CurrentDraw();
  d.r = Channel(r), d.g = Channel(g), d.b = Channel(b);
}

void SetDrawAlpha(double alpha) {
  if (!(alpha >= 0)) alpha = 0;  // NaN too
  CurrentDraw().a = uint8_t(std::lround(std::min(alpha, 1.0) * 255));
}

// Alpha blending is the only mode there is; every texture and rectangle is drawn with it.
void SetBlendMode(int mode) {}

void SetDrawScale(double sx, double sy) {
  DrawState& d = CurrentDraw();
  d.sx = sx, d.sy = sy;
}

void SetClipViewport(int x, int y, int w, int h) {
  DrawState& d = CurrentDraw();
  d.clipped = true;
  d.clip = SDL_Rect{x, y, std::max(w, 0), std::max(h, 0)};
}

void FillRectangle(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0 || !CanDraw()) return;
  QueueFill(PlaceScaled(x, y, 0, 0, w, h));
}

void DrawImageFrame(Image* picture, int x, int y, int frame) {
  if (!CanDraw()) return;
  const CanvasTexture* texture = FrameTexture(picture, frame);
  if (!texture) return;
  CopyTexture(*texture, PlaceScaled(x, y, 0, 0, picture->w, picture->h));
}

// Copies on a grid through the copy at (x, y); under a mirroring scale the grid is mirrored too.
void TileImageOverViewport(Image* picture, int x, int y, int frame) {
  if (!CanDraw()) return;
  const CanvasTexture* texture = FrameTexture(picture, frame);
  if (!texture) return;
  SDL_FRect anchor = PlaceScaled(x, y, 0, 0, picture->w, picture->h);
  if (!(anchor.w > 0) || !(anchor.h > 0)) return;
  SDL_Rect c = EffectiveClip();
  double stepX = anchor.w, stepY = anchor.h;
  double startX = anchor.x + std::floor((c.x - anchor.x) / stepX) * stepX;
  double startY = anchor.y + std::floor((c.y - anchor.y) / stepY) * stepY;
  for (double ty = startY; ty < c.y + c.h; ty += stepY)
    for (double tx = startX; tx < c.x + c.w; tx += stepX)
      CopyTexture(*texture, SDL_FRect{float(tx), float(ty), anchor.w, anchor.h});
}

void GrabScreenIntoImage(Image* picture, int x, int y, int frame) {
  SDL_Renderer* r = CanvasRenderer();
  if (!r) return;
  if (!FrameTexture(picture, frame)) return;
  CanvasTexture& texture = picture->frames[size_t(frame)].texture;
  // The canvas must hold what was drawn, and drawing still recorded must use the old pixels.
  FlushDrawing();
  int w = picture->w, h = picture->h;
  // Beyond the canvas the screen reads as black.
  std::vector<uint32_t> pixels(size_t(w) * h, 0xFF000000u);
  SDL_Rect want{x, y, w, h}, canvas{0, 0, CanvasWidth(), CanvasHeight()}, got;
  if (SDL_IntersectRect(&want, &canvas, &got)) {
    uint32_t* first = pixels.data() + size_t(got.y - y) * w + (got.x - x);
    SDL_RenderReadPixels(r, &got, SDL_PIXELFORMAT_ARGB8888, first, w * 4);
  }
  const uint32_t mask = MaskColourRgb();
  bool opaque = true;
  for (uint32_t& p : pixels) {
    if (picture->masked && (p & 0xFFFFFFu) == mask) {
      p = 0;
      opaque = false;
    } else {
      p |= 0xFF000000u;
    }
  }
  SDL_UpdateTexture(texture.texture, nullptr, pixels.data(), w * 4);
  texture.content = NewTextureContent();
  texture.opaque = opaque;
}
