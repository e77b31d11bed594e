// The real back-end: SDL's own events feed the press counters, and a real window under X (Xvfb
// in CI, with no GPU) shows what was drawn, on each renderer. Not in test mode.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

void Push(Uint32 type, SDL_Keycode key, SDL_Scancode scan, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scan;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x, e.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

TEST(RealInput, CountsComeFromSdlEvents) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  Push(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
  Push(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 1);  // auto-repeat
  EXPECT_EQ(IsKeyHeld(Key::Enter), 1);
  Push(SDL_KEYUP, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
  Push(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Push(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(IsKeyHeld(Key::Enter), 0);
  EXPECT_EQ(TakeKeyPressCount(Key::Enter), 2);
  EXPECT_EQ(TakeKeyPressCount(Key::Enter), 0);

  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 12, 34);
  EXPECT_EQ(IsButtonHeld(2), 1);
  EXPECT_EQ(GetPointerX(), 12);
  EXPECT_EQ(GetPointerY(), 34);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 12, 34);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 12, 34);
  EXPECT_EQ(TakeButtonPressCount(2), 1);
  EXPECT_EQ(TakeButtonPressCount(3), 1);
  EXPECT_EQ(IsButtonHeld(2), 0);

  Push(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  ClearKeyboardState();
  EXPECT_EQ(TakeKeyPressCount(Key::Escape), 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(TakeQuitRequest(), 1);
  EXPECT_EQ(TakeQuitRequest(), 0);
}

// The X window whose name is title, among the root's children.
Window FindWindow(Display* display, const char* title) {
  Window root, parent, *children = nullptr, found = 0;
  unsigned int n = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (std::strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// The renderer asked for in SDL_RENDER_DRIVER ("" for none) and the one the window gets. Each
// case runs in a process of its own, so each opens its own window.
struct RendererCase {
  const char* asked;
  const char* expected;  // null: whatever suits the machine
};
void PrintTo(const RendererCase& c, std::ostream* out) { *out << '"' << c.asked << '"'; }

class RealWindow : public ::testing::TestWithParam<RendererCase> {};

bool HasGpuDevice() { return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0; }

TEST_P(RealWindow, ScreenshotShowsTheDrawing) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (CI runs this under xvfb-run)";
  const RendererCase& c = GetParam();
  if (*c.asked)
    setenv("SDL_RENDER_DRIVER", c.asked, 1);
  else
    unsetenv("SDL_RENDER_DRIVER");
  // Unique on the display, which other test processes may share.
  const std::string title = "platform window test " + std::to_string(getpid()) + " " + c.asked;
  SetWindowTitle(std::u16string(title.begin(), title.end()));
  ASSERT_EQ(OpenGraphicsWindow(160, 120, 0, 60, 0), 1);
  Image* blank = CreateBlankImage(20, 10, 1, 8);
  // Several frames: the drawing is kept between them, and the frames that draw nothing new are
  // not shown again.
  for (int frame = 0; frame < 5; ++frame) {
    if (frame == 0) {
      ClearCanvas();
      SetDrawColour(255, 0, 0);
      FillRectangle(10, 10, 40, 30);
      SetDrawColour(255, 255, 255);
      GrabScreenIntoImage(blank, 40, 20, 0);  // half red, half black
      SetDrawScale(-1, 1);
      DrawImageFrame(blank, 120, 60, 0);  // mirrored: black at 100..109, red at 110..119
      SetDrawScale(1, 1);
    }
    PresentFrame(frame % 2 ? 1 : 0);
    SDL_Delay(20);
  }

  SDL_Renderer* renderer = nullptr;
  for (Uint32 id = 1; id < 16 && !renderer; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && title == SDL_GetWindowTitle(w))
      renderer = SDL_GetRenderer(w);
  ASSERT_NE(renderer, nullptr);
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  if (c.expected) {
    EXPECT_STREQ(info.name, c.expected);
  } else if (!HasGpuDevice()) {  // OpenGL would be Mesa's software rasterizer
    EXPECT_STREQ(info.name, "software");
  }

  Display* x = XOpenDisplay(nullptr);
  ASSERT_NE(x, nullptr);
  Window window = FindWindow(x, title.c_str());
  ASSERT_NE(window, 0u) << "the window is not on the display";
  XWindowAttributes attributes;
  XGetWindowAttributes(x, window, &attributes);
  EXPECT_EQ(attributes.width, 160);
  EXPECT_EQ(attributes.height, 120);
  // A loaded machine may take a while to get the first presented frame onto the display.
  XImage* shot = nullptr;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (shot) XDestroyImage(shot);
    XSync(x, False);
    shot = XGetImage(x, window, 0, 0, 160, 120, AllPlanes, ZPixmap);
    // A new window may first show what an earlier window left on the screen (the server keeps no
    // background for it), so wait for pixels that only this drawing gives together.
    if (shot && (XGetPixel(shot, 10, 10) & 0xFFFFFF) == 0xFF0000u &&
        (XGetPixel(shot, 5, 5) & 0xFFFFFF) == 0 &&
        (XGetPixel(shot, 115, 65) & 0xFFFFFF) == 0xFF0000u)
      break;
    PresentFrame(0);
    SDL_Delay(20);
  }
  ASSERT_NE(shot, nullptr);
  auto rgb = [&](int px, int py) { return unsigned(XGetPixel(shot, px, py) & 0xFFFFFF); };
  EXPECT_EQ(rgb(10, 10), 0xFF0000u);
  EXPECT_EQ(rgb(49, 39), 0xFF0000u);
  EXPECT_EQ(rgb(50, 39), 0x000000u);
  EXPECT_EQ(rgb(5, 5), 0x000000u);
  EXPECT_EQ(rgb(115, 65), 0xFF0000u);
  EXPECT_EQ(rgb(105, 65), 0x000000u);
  XDestroyImage(shot);
  XCloseDisplay(x);

  // Presents with vertical sync keep the display's pace, whether the frame is drawn anew or
  // repeats the one on screen (and whether the renderer syncs by itself or not). Only a lower
  // bound, and a loose one (Mesa paces its own presents only roughly): a loaded machine makes
  // them slower, never faster; without any wait ten presents take a few milliseconds.
  for (bool changing : {false, true}) {
    const Uint64 start = SDL_GetTicks64();
    for (int frame = 0; frame < 10; ++frame) {
      if (changing) {
        SetDrawColour(frame * 20, 0, 0);
        FillRectangle(0, 0, 10, 10);
      }
      PresentFrame(1);
    }
    EXPECT_GE(SDL_GetTicks64() - start, 100u) << (changing ? "changing frames" : "repeated frames");
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow,
                         ::testing::Values(RendererCase{"", nullptr},
                                           RendererCase{"opengl", "opengl"},
                                           RendererCase{"software", "software"}),
                         [](const auto& info) {
                           return *info.param.asked ? std::string(info.param.asked)
                                                    : std::string("Default");
                         });

// The icon reaches the window manager as _NET_WM_ICON: width, height, then ARGB pixels.
TEST(RealWindowIcon, ReachesTheWindowManager) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (CI runs this under xvfb-run)";
  const std::string title = "platform icon test " + std::to_string(SDL_GetTicks64());
  SetWindowTitle(std::u16string(title.begin(), title.end()));
  SetWindowIcon(u"images/iconequenzari.lif");  // tests run in the programs' folder
  ASSERT_EQ(OpenGraphicsWindow(64, 48, 0, 60, 0), 1);
  PresentFrame(0);

  Display* x = XOpenDisplay(nullptr);
  ASSERT_NE(x, nullptr);
  XSync(x, False);
  Window window = FindWindow(x, title.c_str());
  ASSERT_NE(window, 0u) << "the window is not on the display";
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_ICON", False), 0, 1L << 20, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data),
            Success);
  ASSERT_NE(data, nullptr) << "the window has no icon";
  const unsigned long* icon =
      reinterpret_cast<const unsigned long*>(data);  // 32-bit items as longs
  ASSERT_EQ(format, 32);
  ASSERT_EQ(count, 2u + 128u * 128u);
  EXPECT_EQ(icon[0], 128u);
  EXPECT_EQ(icon[1], 128u);
  const auto alpha = [&](int px, int py) { return (icon[2 + size_t(py) * 128 + px] >> 24) & 0xFF; };
  EXPECT_EQ(alpha(0, 0), 0u) << "the rounded corner is transparent";
  EXPECT_EQ(alpha(64, 64), 255u);
  XFree(data);
  XCloseDisplay(x);
}

}  // namespace
