// The drawing of a frame, recorded and rasterized on the canvas when the canvas is read or shown.
// The screens redraw their whole scene every pass; when a pass records exactly the drawing of the
// frame before it (the same steps, the same texture contents) and that drawing cannot change the
// canvas any more, the canvas already holds the frame and nothing is rasterized.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas.h"
#include "platform/internal.h"

namespace platform_internal {
namespace {

enum Kind : uint8_t { kClear, kFill, kCopy };

// Compared byte for byte: every byte is a field, and commands are built whole.
struct DrawCommand {
  SDL_Texture* texture;
  uint64_t content;
  SDL_FRect dst;
  SDL_Rect clip;
  uint8_t kind, r, g, b, a, flip, clipped, opaqueTexture;
};
static_assert(sizeof(DrawCommand) == 56, "no padding, so that memcmp compares fields only");

struct QueueState {
  std::vector<DrawCommand> frame;     // recorded since the last present
  size_t rasterized = 0;              // how many of them are on the canvas already
  std::vector<DrawCommand> previous;  // the frame before
  bool previousKnown = false;
  // Rasterizing the previous frame's drawing again would leave the canvas as it is.
  bool settled = false;
  int idempotent = -1;  // of the previous frame's drawing: -1 not worked out yet
  // The renderer's clip as last set; unknown after a target change.
  bool clipKnown = false;
  bool clipOn = false;
  SDL_Rect clip{0, 0, 0, 0};
  std::vector<uint32_t> before, after;  // canvas read-backs for the settling check
  std::vector<uint8_t> cover;           // scratch of the idempotence check
};

QueueState& Queue() {
  static QueueState state;
  return state;
}

uint64_t lastContent = 0;

DrawCommand Record(Kind kind) {
  DrawCommand c;
  std::memset(&c, 0, sizeof c);
  c.kind = kind;
  if (kind == kClear) return c;
  const DrawState& d = CurrentDraw();
  c.r = d.r, c.g = d.g, c.b = d.b, c.a = d.a;
  c.flip = uint8_t(ScaleFlip());
  c.clipped = d.clipped;
  if (d.clipped) c.clip = EffectiveClip();
  return c;
}

void SetClip(SDL_Renderer* r, const DrawCommand& c) {
  QueueState& q = Queue();
  const bool on = c.kind != kClear && c.clipped;
  if (q.clipKnown && q.clipOn == on && (!on || SDL_RectEquals(&q.clip, &c.clip))) return;
  SDL_RenderSetClipRect(r, on ? &c.clip : nullptr);
  q.clipKnown = true;
  q.clipOn = on;
  q.clip = c.clip;
}

void Rasterize(const DrawCommand& c) {
  SDL_Renderer* r = CanvasRenderer();
  SetClip(r, c);
  switch (c.kind) {
    case kClear:
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      break;
    case kFill:
      // Blending at full alpha gives the colour itself: filled without blending, which is far
      // quicker in software.
      SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(r, &c.dst);
      break;
    case kCopy:
      // Likewise a fully opaque texture at full alpha.
      SDL_SetTextureBlendMode(
          c.texture, c.opaqueTexture && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.texture, c.a);
      SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, 0.0, nullptr, SDL_RendererFlip(c.flip));
      break;
  }
}

bool SameDrawing(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

// The pixels a step may touch (rounded outwards) or surely sets whatever was under it (only for
// whole-pixel rectangles), within its clip and the canvas.
SDL_Rect Touched(const DrawCommand& c, bool inwards) {
  const int W = CanvasWidth(), H = CanvasHeight();
  if (c.kind == kClear) return SDL_Rect{0, 0, W, H};
  double x0 = c.dst.x, y0 = c.dst.y, x1 = double(c.dst.x) + c.dst.w, y1 = double(c.dst.y) + c.dst.h;
  if (inwards) {
    if (x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) ||
        y1 != std::floor(y1))
      return SDL_Rect{0, 0, 0, 0};
  } else {
    x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::ceil(x1), y1 = std::ceil(y1);
  }
  SDL_Rect lim = c.clipped ? c.clip : SDL_Rect{0, 0, W, H};
  double l = std::max(x0, double(std::max(lim.x, 0))), t = std::max(y0, double(std::max(lim.y, 0)));
  double rgt = std::min(x1, double(std::min(lim.x + lim.w, W))),
         bot = std::min(y1, double(std::min(lim.y + lim.h, H)));
  if (!(rgt > l) || !(bot > t)) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{int(l), int(t), int(rgt - l), int(bot - t)};
}

// An opaque step sets its pixels whatever the canvas held: a clear, a fill at full alpha, a fully
// opaque texture at full alpha.
bool Opaque(const DrawCommand& c) {
  return c.kind == kClear || (c.a == 255 && (c.kind == kFill || c.opaqueTexture));
}

// True when drawing the frame twice leaves the canvas as drawing it once: every pixel the
// drawing touches is also set by one of its opaque steps, so it no longer depends on what the
// canvas held before.
bool Idempotent(const std::vector<DrawCommand>& frame) {
  const int W = CanvasWidth(), H = CanvasHeight();
  if (frame.empty()) return true;
  QueueState& q = Queue();
  q.cover.assign(size_t(W) * H, 0);
  for (const DrawCommand& c : frame) {
    if (!Opaque(c)) continue;
    SDL_Rect o = Touched(c, true);
    if (o.w == W && o.h == H) return true;
    for (int y = o.y; y < o.y + o.h; ++y)
      std::memset(&q.cover[size_t(y) * W + o.x], 1, size_t(o.w));
  }
  for (const DrawCommand& c : frame) {
    SDL_Rect t = Touched(c, false);
    for (int y = t.y; y < t.y + t.h; ++y)
      if (std::memchr(&q.cover[size_t(y) * W + t.x], 0, size_t(t.w))) return false;
  }
  return true;
}

void ReadCanvas(std::vector<uint32_t>& into) {
  const int W = CanvasWidth(), H = CanvasHeight();
  into.resize(size_t(W) * H);
  SDL_RenderReadPixels(CanvasRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, into.data(), W * 4);
}

void ResetQueueForTest() { ResetDrawQueue(); }

[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetQueueForTest), true);

}  // namespace

uint64_t NewTextureContent() { return ++lastContent; }

void QueueClear() { Queue().frame.push_back(Record(kClear)); }

void QueueFill(const SDL_FRect& dst) {
  DrawCommand c = Record(kFill);
  c.dst = dst;
  Queue().frame.push_back(c);
}

void QueueCopy(const CanvasTexture& texture, const SDL_FRect& dst) {
  DrawCommand c = Record(kCopy);
  c.texture = texture.texture;
  c.content = texture.content;
  c.opaqueTexture = texture.opaque;
  c.dst = dst;
  Queue().frame.push_back(c);
}

void FlushDrawing() {
  QueueState& q = Queue();
  if (!CanvasRenderer()) return;
  for (; q.rasterized < q.frame.size(); ++q.rasterized) Rasterize(q.frame[q.rasterized]);
}

bool FinishFrame() {
  QueueState& q = Queue();
  if (!CanvasRenderer()) return true;
  // Nothing of this frame is on the canvas yet, and it draws what the frame before drew.
  const bool repeat = q.rasterized == 0 && q.previousKnown && SameDrawing(q.frame, q.previous);
  if (repeat && !q.settled) {
    if (q.idempotent < 0) q.idempotent = Idempotent(q.previous);
    q.settled = q.idempotent == 1;
  }
  if (repeat && q.settled) {
    q.frame.clear();
    return false;
  }
  // The same drawing again that may still change the canvas (translucent steps over themselves):
  // once a pass leaves the canvas as it was, the drawing has settled.
  if (repeat) ReadCanvas(q.before);
  FlushDrawing();
  if (repeat) {
    ReadCanvas(q.after);
    q.settled = q.before == q.after;
  } else {
    q.settled = false;
    q.idempotent = -1;
  }
  std::swap(q.previous, q.frame);
  q.previousKnown = true;
  q.frame.clear();
  q.rasterized = 0;
  return true;
}

void ResetDrawQueue() {
  QueueState& q = Queue();
  q.frame.clear();
  q.previous.clear();
  q.rasterized = 0;
  q.previousKnown = false;
  q.settled = false;
  q.idempotent = -1;
  q.clipKnown = false;
}

void ForgetRasterClip() { Queue().clipKnown = false; }

}  // namespace platform_internal
