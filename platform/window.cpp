// The drawing window: the SDL window and renderer, the canvas texture everything is drawn into,
// and presenting with vertical sync, without waiting, or paced to 60 Hz. In test mode there is no
// window: a software renderer draws the canvas, and presents move the virtual clock instead.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/canvas.h"
#include "platform/internal.h"

namespace platform_internal {
namespace {

constexpr double kFrameMicros = 1e6 / 60;

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Surface* screen = nullptr;  // test mode: what the software renderer is bound to
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;
  int w = 0, h = 0;
  std::u16string title;
  int vsync = -1;         // as last given to the renderer
  double pacedAt = -1;    // microseconds of the last paced present; < 0 before the first
  int presents = 0;
  std::function<void()> onPresent;
};

WindowState& Win() {
  static WindowState state;
  return state;
}

uint64_t RealMicros() {
  return uint64_t(double(SDL_GetPerformanceCounter()) * 1e6 / double(SDL_GetPerformanceFrequency()));
}

// The canvas starts opaque black, so blending keeps its alpha at 255 and grabs read it as drawn.
bool MakeCanvas(int w, int h) {
  WindowState& s = Win();
  SDL_Texture* canvas = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas) {
    std::fprintf(stderr, "cannot create the canvas: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
  if (s.canvas) SDL_DestroyTexture(s.canvas);
  s.canvas = canvas;
  s.w = w, s.h = h;
  SDL_SetRenderTarget(s.renderer, canvas);
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  ApplyClip();
  return true;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) {
      if (SDL_Renderer* r = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
        return r;
      std::fprintf(stderr, "no OpenGL renderer (%s), drawing in software\n", SDL_GetError());
    }
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

int OpenTestWindow(int w, int h) {
  WindowState& s = Win();
  if (!s.renderer) {
    // The canvas texture is the real surface; the renderer's own surface is never shown.
    s.screen = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s.screen) s.renderer = SDL_CreateSoftwareRenderer(s.screen);
    if (!s.renderer) {
      std::fprintf(stderr, "test mode: no software renderer: %s\n", SDL_GetError());
      return 0;
    }
  }
  return MakeCanvas(w, h) ? 1 : 0;
}

int OpenRealWindow(int w, int h) {
  WindowState& s = Win();
  if (s.window) return (w == s.w && h == s.h) ? 1 : 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 0;
  }
  s.window = SDL_CreateWindow(ToUtf8(s.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_SHOWN);
  if (!s.window) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return 0;
  }
  s.renderer = CreateRenderer(s.window);
  if (!s.renderer || !MakeCanvas(w, h)) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return 0;
  }
  return 1;
}

// Next 60 Hz step after the last paced present; a late frame starts a new step at once.
double PacedTarget(double now) {
  WindowState& s = Win();
  if (s.pacedAt < 0 || now >= s.pacedAt + kFrameMicros) {
    s.pacedAt = now;
    return now;
  }
  s.pacedAt += kFrameMicros;
  return s.pacedAt;
}

void PresentVirtual(int sync) {
  WindowState& s = Win();
  if (s.onPresent) s.onPresent();
  ++s.presents;
  uint64_t now = VirtualMicros();
  uint64_t target = now;
  if (sync == 1) {
    uint64_t k = now * 60 / 1000000 + 1;  // the first boundary strictly after now
    target = (k * 1000000 + 59) / 60;
  } else if (sync == 0) {
    target = now + 1000;
  } else {
    target = uint64_t(std::ceil(PacedTarget(double(now))));
  }
  if (target > now) AdvanceVirtualMicros(target - now);
  PumpInput();
  CheckTestStop();
}

void PresentReal(int sync) {
  WindowState& s = Win();
  if (!s.renderer) {
    PumpInput();
    return;
  }
  int vsync = sync == 1 ? 1 : 0;
  if (vsync != s.vsync) {
    SDL_RenderSetVSync(s.renderer, vsync);
    s.vsync = vsync;
  }
  if (sync == -1) {
    double target = PacedTarget(double(RealMicros()));
    double now = double(RealMicros());
    if (target > now) std::this_thread::sleep_for(std::chrono::microseconds(int64_t(target - now)));
  }
  SDL_SetRenderTarget(s.renderer, nullptr);
  SDL_RenderCopy(s.renderer, s.canvas, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
  SDL_SetRenderTarget(s.renderer, s.canvas);
  ApplyClip();
  PumpInput();
}

void ResetWindowForTest() {
  WindowState& s = Win();
  s.title.clear();
  s.pacedAt = -1;
  s.presents = 0;
  s.onPresent = nullptr;
}

[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetWindowForTest), true);

}  // namespace

SDL_Renderer* CanvasRenderer() { return Win().renderer; }
int CanvasWidth() { return Win().w; }
int CanvasHeight() { return Win().h; }

}  // namespace platform_internal

using namespace platform_internal;

void SetWindowTitle(const std::u16string& title) {
  WindowState& s = Win();
  s.title = title;
  if (s.window) SDL_SetWindowTitle(s.window, ToUtf8(title).c_str());
}

int OpenGraphicsWindow(int width, int height, int depth, int hertz, int flags) {
  if (width <= 0 || height <= 0) return 0;
  return TestModeOn() ? OpenTestWindow(width, height) : OpenRealWindow(width, height);
}

void PresentFrame(int sync) {
  if (TestModeOn())
    PresentVirtual(sync);
  else
    PresentReal(sync);
}

TestCanvas TestReadCanvas() {
  WindowState& s = Win();
  TestCanvas canvas;
  if (!s.renderer || !s.canvas) return canvas;
  canvas.width = s.w, canvas.height = s.h;
  canvas.pixels.resize(size_t(s.w) * s.h);
  SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, canvas.pixels.data(), s.w * 4);
  // The window shows the canvas opaque; software blending lets its alpha drift a little below 255.
  for (uint32_t& p : canvas.pixels) p |= 0xFF000000u;
  return canvas;
}

int TestPresentCount() { return Win().presents; }

void TestOnPresent(std::function<void()> hook) { Win().onPresent = std::move(hook); }

std::u16string TestWindowTitle() { return Win().title; }
