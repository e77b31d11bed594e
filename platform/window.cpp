// The drawing window: the SDL window and the renderer that suits the machine, the canvas texture
// everything is drawn into, and presenting with vertical sync, without waiting, or paced to 60 Hz.
// A frame that repeats the one on screen is not shown again, but its present still waits for the
// display's refresh. In test mode there is no window: a software renderer draws the canvas, and
// presents move the virtual clock instead.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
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
  std::u16string iconFile;
  DecodedPicture icon;
  int vsync = -1;             // as last given to the renderer
  bool softwareSync = false;  // the renderer does not wait for the display: presents wait here
  double refreshMicros = 1e6 / 60;
  uint64_t refreshAt = 0;  // a moment of the display's refresh; 0 before the first present
  bool exposed = false;    // the window system needs the canvas shown again
  double pacedAt = -1;     // microseconds of the last paced present; < 0 before the first
  int presents = 0;
  std::function<void()> onPresent;
};

WindowState& Win() {
  static WindowState state;
  return state;
}

uint64_t RealMicros() {
  return uint64_t(double(SDL_GetPerformanceCounter()) * 1e6 /
                  double(SDL_GetPerformanceFrequency()));
}

// The canvas starts opaque black, so blending keeps its alpha at 255 and grabs read it as drawn.
bool MakeCanvas(int w, int h) {
  WindowState& s = Win();
  SDL_Texture* canvas =
      SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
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
  ResetDrawQueue();
  return true;
}

bool Asked(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v && std::strcmp(v, "0") != 0;
}

// Hardware OpenGL needs a GPU device: a DRM node for Mesa's drivers, or NVIDIA's own. Without
// one, OpenGL could only be a software rasterizer, and loading it would be wasted.
bool HasGpuDevice() {
  bool found = false;
  if (DIR* dri = opendir("/dev/dri")) {
    while (dirent* e = readdir(dri))
      if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0)
        found = true;
    closedir(dri);
  }
  return found || access("/dev/nvidiactl", F_OK) == 0;
}

// The GL_RENDERER of the renderer's current context, "" when there is none.
std::string OpenGlRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRasterizer(std::string name) {
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* known : {"llvmpipe", "softpipe", "swrast"})
    if (name.find(known) != std::string::npos) return true;
  return false;
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // Otherwise SDL would show the software drawing through an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

SDL_Renderer* CreateOpenGlRenderer(SDL_Window* window) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0)
      return SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }
  return nullptr;
}

// SDL_RENDER_DRIVER when it is set; else OpenGL on a GPU, and SDL's software renderer where
// OpenGL would itself draw in software: the same pixels at a small part of the cost.
SDL_Renderer* CreateRenderer(SDL_Window* window, std::string& why) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) {
    if (SDL_strcasecmp(asked, "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)) {
      why = std::string("asked for by SDL_RENDER_DRIVER=") + asked;
      return r;
    }
    std::fprintf(stderr, "no %s renderer (%s), drawing in software\n", asked, SDL_GetError());
    why = "the renderer asked for did not open";
    return CreateSoftwareRenderer(window);
  }
  if (!HasGpuDevice()) {
    why = "no GPU device";
    return CreateSoftwareRenderer(window);
  }
  if (SDL_Renderer* r = CreateOpenGlRenderer(window)) {
    const std::string gl = OpenGlRendererName();
    if (!IsSoftwareRasterizer(gl)) {
      why = "OpenGL on " + gl;
      return r;
    }
    SDL_DestroyRenderer(r);
    why = "OpenGL would draw in software (" + gl + ")";
    return CreateSoftwareRenderer(window);
  }
  std::fprintf(stderr, "no OpenGL renderer (%s), drawing in software\n", SDL_GetError());
  why = "no OpenGL renderer";
  return CreateSoftwareRenderer(window);
}

void ApplyIcon() {
  WindowState& s = Win();
  if (!s.window || s.icon.argb.empty()) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(s.icon.argb.data(), s.icon.w, s.icon.h, 32,
                                                         s.icon.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(s.window, icon);  // SDL keeps its own copy
  SDL_FreeSurface(icon);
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
  // Where a window manager says its frame, the frame is centred on the usable area: an X11 window
  // manager puts the frame's corner where the window asks to be, so a window asking to be
  // centred would have its frame's bottom under the screen's edge when it is as high as it may be.
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  const WindowFrame frame = NewWindowFrame();
  SDL_Rect bounds;
  if ((frame.left || frame.right || frame.top || frame.bottom) &&
      SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
    x = bounds.x + std::max(0, (bounds.w - (w + frame.left + frame.right)) / 2);
    y = bounds.y + std::max(0, (bounds.h - (h + frame.top + frame.bottom)) / 2);
  }
  // Shown once it has its icon, so the desktop never shows it with another.
  s.window = SDL_CreateWindow(ToUtf8(s.title).c_str(), x, y, w, h, SDL_WINDOW_HIDDEN);
  if (!s.window) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return 0;
  }
  ApplyIcon();
  SDL_ShowWindow(s.window);
  std::string why;
  s.renderer = CreateRenderer(s.window, why);
  if (!s.renderer || !MakeCanvas(w, h)) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return 0;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(s.renderer, &info);
  s.softwareSync = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(s.window, &mode) == 0 && mode.refresh_rate > 0)
    s.refreshMicros = 1e6 / mode.refresh_rate;
  if (Asked("QUENZARI_LOG_RENDERER"))
    std::fprintf(stderr, "renderer: %s (%s)\n", info.name, why.c_str());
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
  FinishFrame();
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

// Waits for the display's next refresh, as a present with vertical sync would.
void WaitForRefresh() {
  WindowState& s = Win();
  uint64_t now = RealMicros();
  if (s.refreshAt == 0 || s.refreshAt > now) s.refreshAt = now;
  const uint64_t period = uint64_t(s.refreshMicros);
  const uint64_t next = s.refreshAt + ((now - s.refreshAt) / period + 1) * period;
  std::this_thread::sleep_for(std::chrono::microseconds(next - now));
}

void ShowCanvas() {
  WindowState& s = Win();
  s.exposed = false;
  SDL_SetRenderTarget(s.renderer, nullptr);
  SDL_RenderCopy(s.renderer, s.canvas, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
  SDL_SetRenderTarget(s.renderer, s.canvas);
  ForgetRasterClip();
}

void PresentReal(int sync) {
  WindowState& s = Win();
  if (!s.renderer) {
    PumpInput();
    return;
  }
  const bool changed = FinishFrame();
  if (sync == -1) {
    double target = PacedTarget(double(RealMicros()));
    double now = double(RealMicros());
    if (target > now) std::this_thread::sleep_for(std::chrono::microseconds(int64_t(target - now)));
  }
  if (changed || s.exposed) {
    int vsync = sync == 1 && !s.softwareSync ? 1 : 0;
    if (vsync != s.vsync && !s.softwareSync) {
      SDL_RenderSetVSync(s.renderer, vsync);
      s.vsync = vsync;
    }
    ShowCanvas();
    if (sync == 1 && s.softwareSync) WaitForRefresh();
    if (sync == 1 && !s.softwareSync) s.refreshAt = RealMicros();  // it waited for a refresh
  } else if (sync == 1) {
    WaitForRefresh();
  }
  PumpInput();
}

void ResetWindowForTest() {
  WindowState& s = Win();
  s.title.clear();
  s.iconFile.clear();
  s.icon = DecodedPicture();
  s.pacedAt = -1;
  s.presents = 0;
  s.onPresent = nullptr;
}

[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetWindowForTest), true);

}  // namespace

SDL_Renderer* CanvasRenderer() { return Win().renderer; }
void NoteWindowExposed() { Win().exposed = true; }

// The canvas holds the last frame: nothing draws while a native window is open.
void KeepWindowShown() {
  WindowState& s = Win();
  if (TestModeOn() || !s.window || !s.renderer) return;
  PumpWindowEventsOnly();
  if (s.exposed) ShowCanvas();
}

void ShowWindowWhole() {
  WindowState& s = Win();
  if (TestModeOn() || !s.window || !s.renderer) return;
  ShowCanvas();
  const uint64_t start = RealMicros();
  uint64_t shownAt = 0;
  for (;;) {
    PumpWindowEventsOnly();
    const uint64_t now = RealMicros();
    if (s.exposed) {
      ShowCanvas();
      shownAt = now;
    }
    // Done once the exposures have stopped, or when none came (nothing covered the window).
    if ((shownAt && now - shownAt >= 30000) || now - start >= 200000) return;
    SDL_Delay(2);
  }
}

void NativeWindowEnded() {
  FlushPendingInput();
  NoteWindowExposed();
}
int CanvasWidth() { return Win().w; }
int CanvasHeight() { return Win().h; }

}  // namespace platform_internal

using namespace platform_internal;

void SetWindowTitle(const std::u16string& title) {
  WindowState& s = Win();
  s.title = title;
  if (s.window) SDL_SetWindowTitle(s.window, ToUtf8(title).c_str());
}

void GetUsableDesktopSize(int* width, int* height) {
  *width = *height = 0;
  if (TestModeOn()) {
    *width = TestConfig().desktopWidth;
    *height = TestConfig().desktopHeight;
    return;
  }
  SDL_Rect bounds;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &bounds) != 0) return;
  // The window manager's frame must fit the usable area too, or its bottom lies under the
  // screen's edge.
  const WindowFrame frame = NewWindowFrame();
  *width = bounds.w - frame.left - frame.right;
  *height = bounds.h - frame.top - frame.bottom;
}

void SetWindowIcon(const std::u16string& file) {
  WindowState& s = Win();
  DecodedPicture icon;
  if (!DecodePictureFile(file, icon)) {
    std::fprintf(stderr, "cannot read the window icon %s\n", ToNativePath(file).c_str());
    return;
  }
  s.iconFile = file;
  s.icon = std::move(icon);
  ApplyIcon();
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
  FlushDrawing();
  SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, canvas.pixels.data(),
                       s.w * 4);
  // The window shows the canvas opaque; software blending lets its alpha drift a little below 255.
  for (uint32_t& p : canvas.pixels) p |= 0xFF000000u;
  return canvas;
}

int TestPresentCount() { return Win().presents; }

void TestOnPresent(std::function<void()> hook) { Win().onPresent = std::move(hook); }

std::u16string TestWindowTitle() { return Win().title; }

TestIconInfo TestWindowIcon() {
  const WindowState& s = Win();
  return {s.iconFile, s.icon.w, s.icon.h};
}
