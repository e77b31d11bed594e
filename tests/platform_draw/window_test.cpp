// The real back-end: SDL's own events feed the press counters, and a real window under X (Xvfb
// with Mesa's OpenGL in CI) shows what was drawn. Not in test mode.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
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

TEST(RealWindow, ScreenshotShowsTheDrawing) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (CI runs this under xvfb-run)";
  const std::string title = "platform window test " + std::to_string(SDL_GetTicks64());
  SetWindowTitle(std::u16string(title.begin(), title.end()));
  ASSERT_EQ(OpenGraphicsWindow(160, 120, 0, 60, 0), 1);
  Image* blank = CreateBlankImage(20, 10, 1, 8);
  for (int frame = 0; frame < 5; ++frame) {  // several frames: the drawing is kept between them
    if (frame == 0) {
      ClearCanvas();
      SetDrawColour(255, 0, 0);
      FillRectangle(10, 10, 40, 30);
      SetDrawColour(255, 255, 255);
      GrabScreenIntoImage(blank, 40, 20, 0);  // half red, half black
      SetDrawScale(-1, 1);
      DrawImageFrame(blank, 120, 60, 0);      // mirrored: black at 100..109, red at 110..119
      SetDrawScale(1, 1);
    }
    PresentFrame(frame % 2 ? 1 : 0);
    SDL_Delay(20);
  }

  // Mesa's OpenGL is what the game runs on; the software fallback would pass unnoticed.
  SDL_Renderer* renderer = nullptr;
  for (Uint32 id = 1; id < 16 && !renderer; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && title == SDL_GetWindowTitle(w)) renderer = SDL_GetRenderer(w);
  ASSERT_NE(renderer, nullptr);
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  EXPECT_STREQ(info.name, "opengl");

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
    if (shot && (XGetPixel(shot, 10, 10) & 0xFFFFFF) == 0xFF0000u) break;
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
}

}  // namespace
