// The drawing window (a real SDL window) while a native window or file dialog holds the thread and
// after it ends: it keeps its picture, its own events survive, the input that came for it does
// not. Needs a display: run under xvfb-run; without $DISPLAY every test skips.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include "platform/platform.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kW = 160, kH = 120;

class DrawingWindowWx : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
  }
};

// The editor's way: the same scene drawn and presented every frame, so that only the first
// frame is rasterized and shown.
void DrawFrame() {
  SetDrawColour(255, 0, 0);
  FillRectangle(0, 0, kW, kH);
  SetDrawColour(255, 255, 255);
  PresentFrame(0);
}

// The X window whose name is title, among the root's children.
Window FindXWindow(Display* x, const std::string& title) {
  Window root, parent, *children = nullptr, found = 0;
  unsigned int n = 0;
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(x, children[i], &name) && name) {
      if (title == name) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// The four corners and the middle of the window as the display shows it are all red.
bool ShowsRed(Display* x, Window w) {
  XSync(x, False);
  XImage* shot = XGetImage(x, w, 0, 0, kW, kH, AllPlanes, ZPixmap);
  if (!shot) return false;
  bool red = true;
  for (auto [px, py] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {80, 60}})
    red = red && (XGetPixel(shot, px, py) & 0xFFFFFF) == 0xFF0000u;
  XDestroyImage(shot);
  return red;
}

// What a window covering the drawing window leaves when it goes: its own picture (black here),
// and an exposure for the drawing window to answer.
void Spoil(Display* x, Window w) {
  GC gc = XCreateGC(x, w, 0, nullptr);
  XSetForeground(x, gc, BlackPixel(x, DefaultScreen(x)));
  XFillRectangle(x, w, gc, 0, 0, kW, kH);
  XFreeGC(x, gc);
  XClearArea(x, w, 0, 0, 0, 0, True);
  XSync(x, False);
}

void Push(const SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&e)), 1); }

// Input for the drawing window while the native one is open, and its close box.
void PushInputAndClose() {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.state = SDL_PRESSED;
  key.key.keysym.sym = SDLK_ESCAPE;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Push(key);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_LEFT;
  button.button.state = SDL_PRESSED;
  button.button.x = 10, button.button.y = 10;
  Push(button);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
}

// From inside the native window's loop: spoils the drawing window, waits (the loop running) until
// it shows its picture again or 3 s pass, then spoils it once more, sends it input and its close
// box, and ends the native window at once.
class WhileOpen : public wxTimer {
 public:
  WhileOpen(Display* x, Window w, std::function<void()> end) : x_(x), w_(w), end_(std::move(end)) {}
  void Begin() {
    Spoil(x_, w_);
    start_ = std::chrono::steady_clock::now();
    Start(20);
  }
  void Notify() override {
    repainted = ShowsRed(x_, w_);
    if (!repainted && std::chrono::steady_clock::now() - start_ < std::chrono::seconds(3)) return;
    Stop();
    Spoil(x_, w_);
    PushInputAndClose();
    end_();
  }
  bool repainted = false;

 private:
  Display* x_;
  Window w_;
  std::function<void()> end_;
  std::chrono::steady_clock::time_point start_;
};

// Starts `act` once the next file dialog shows.
class OnDialog : public wxEventFilter {
 public:
  explicit OnDialog(std::function<void(wxFileDialog*)> act) : act_(std::move(act)) {
    wxEvtHandler::AddFilter(this);
  }
  ~OnDialog() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    auto* dialog = dynamic_cast<wxFileDialog*>(event.GetEventObject());
    if (dialog && event.GetEventType() == wxEVT_INIT_DIALOG && !seen) {
      seen = true;
      wxTheApp->CallAfter([this, dialog] { act_(dialog); });
    }
    return Event_Skip;
  }
  bool seen = false;

 private:
  std::function<void(wxFileDialog*)> act_;
};

void ThroughFileDialog(Display* x, Window w, bool& repainted) {
  WhileOpen* open = nullptr;
  OnDialog onDialog([&](wxFileDialog* dialog) {
    open = new WhileOpen(x, w, [dialog] { dialog->EndModal(wxID_CANCEL); });
    open->Begin();
  });
  EXPECT_EQ(AskForFilePath(u"Sélectionner un programme", u"Programmes Windows:exe", 0, u""), u"");
  ASSERT_TRUE(onDialog.seen);
  ASSERT_NE(open, nullptr);
  repainted = open->repainted;
  delete open;
}

void ThroughNativeWindow(Display* x, Window w, bool& repainted) {
  Gadget* window = CreateWindowGadget(u"Fenêtre d'essai", 10, 20, 400, 300, nullptr, 1);
  ASSERT_NE(window, nullptr);
  WhileOpen open(x, w, [] {
    for (wxWindow* top : wxTopLevelWindows)
      if (auto* frame = dynamic_cast<wxFrame*>(top)) frame->Close();
  });
  wxTheApp->CallAfter([&open] { open.Begin(); });
  WaitForEvent();
  EXPECT_EQ(CurrentEventId(), GadgetEvent::WindowClose);
  FreeGadget(window);
  repainted = open.repainted;
}

}  // namespace

TEST_F(DrawingWindowWx, KeepsItsPictureAndItsOwnEventsThroughNativeWindows) {
  struct Case {
    const char* what;
    void (*through)(Display*, Window, bool&);
  } cases[] = {{"file dialog", ThroughFileDialog}, {"native window", ThroughNativeWindow}};

  const std::string title = "drawing window test " + std::to_string(getpid());
  SetWindowTitle(std::u16string(title.begin(), title.end()));
  ASSERT_EQ(OpenGraphicsWindow(kW, kH, 0, 60, 0), 1);
  // In a corner no native window of these covers.
  SDL_Window* sdlWindow = nullptr;
  for (Uint32 id = 1; id < 16 && !sdlWindow; ++id)
    if (SDL_Window* s = SDL_GetWindowFromID(id); s && title == SDL_GetWindowTitle(s)) sdlWindow = s;
  ASSERT_NE(sdlWindow, nullptr);
  SDL_DisplayMode mode;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
  SDL_SetWindowPosition(sdlWindow, mode.w - kW, mode.h - kH);

  Display* x = XOpenDisplay(nullptr);
  ASSERT_NE(x, nullptr);
  Window w = FindXWindow(x, title);
  ASSERT_NE(w, 0u);
  bool shown = false;
  for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
    DrawFrame();
    SDL_Delay(20);
    shown = ShowsRed(x, w);
  }
  ASSERT_TRUE(shown) << "the window never showed its first frame";

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A press counted before the native window opens.
    SDL_Event a{};
    a.type = SDL_KEYDOWN;
    a.key.state = SDL_PRESSED;
    a.key.keysym.sym = SDLK_a;
    a.key.keysym.scancode = SDL_SCANCODE_A;
    Push(a);
    EXPECT_EQ(IsKeyHeld(Key::A), 1);

    bool repainted = false;
    c.through(x, w, repainted);
    EXPECT_TRUE(repainted) << "the window was not repainted while the native one was open";

    // The scene drawn again is the frame on screen already: only the window's own needs show it.
    bool again = false;
    for (int frame = 0; frame < 25 && !again; ++frame) {
      DrawFrame();
      SDL_Delay(20);
      again = ShowsRed(x, w);
    }
    EXPECT_TRUE(again) << "the window was not drawn again once the native one ended";

    EXPECT_EQ(TakeKeyPressCount(Key::A), 1) << "a press pending before stays pending";
    EXPECT_EQ(IsKeyHeld(Key::A), 0);
    EXPECT_EQ(TakeKeyPressCount(Key::Escape), 0) << "input for the window meanwhile is dropped";
    EXPECT_EQ(TakeButtonPressCount(1), 0);
    EXPECT_EQ(TakeQuitRequest(), 1) << "its close box, used meanwhile, is kept";
  }
  XCloseDisplay(x);
}

namespace {

// The window's place on the screen shows red: what the screen shows there, whatever window it is.
bool ScreenShowsRed(Display* x, Window w) {
  XSync(x, False);
  int left = 0, top = 0;
  Window child;
  XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &left, &top, &child);
  XImage* shot = XGetImage(x, DefaultRootWindow(x), left, top, kW, kH, AllPlanes, ZPixmap);
  if (!shot) return false;
  bool red = true;
  for (auto [px, py] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {80, 60}})
    red = red && (XGetPixel(shot, px, py) & 0xFFFFFF) == 0xFF0000u;
  XDestroyImage(shot);
  return red;
}

}  // namespace

// A file dialog that covered the window, once it returns, has left the window whole: the program
// may then work a while (read a long list) before its next frame without the dialog's picture
// staying over it.
TEST_F(DrawingWindowWx, IsWholeAgainAsSoonAsAFileDialogReturns) {
  const std::string title = "dialog covered test " + std::to_string(getpid());
  SetWindowTitle(std::u16string(title.begin(), title.end()));
  ASSERT_EQ(OpenGraphicsWindow(kW, kH, 0, 60, 0), 1);
  Display* x = XOpenDisplay(nullptr);
  ASSERT_NE(x, nullptr);
  Window w = 0;
  for (int attempt = 0; attempt < 100 && !w; ++attempt, SDL_Delay(20)) {
    PresentFrame(0);
    w = FindXWindow(x, title);
  }
  ASSERT_NE(w, 0u);
  // Where the dialog opens, with no window manager: from the screen's corner.
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* s = SDL_GetWindowFromID(id); s && title == SDL_GetWindowTitle(s))
      SDL_SetWindowPosition(s, 200, 200);
  bool shown = false;
  for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
    DrawFrame();
    SDL_Delay(20);
    shown = ScreenShowsRed(x, w);
  }
  ASSERT_TRUE(shown) << "the window never showed its frame";

  // The dialog ends once it is seen over the window.
  bool covered = false;
  wxTimer* watch = nullptr;
  OnDialog onDialog([&](wxFileDialog* dialog) {
    watch = new wxTimer();
    auto start = std::chrono::steady_clock::now();
    watch->Bind(wxEVT_TIMER, [&, dialog, start](wxTimerEvent&) {
      covered = !ScreenShowsRed(x, w);
      if (!covered && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) return;
      watch->Stop();
      dialog->EndModal(wxID_CANCEL);
    });
    watch->Start(20);
  });
  EXPECT_EQ(AskForFilePath(u"Sélectionner un fichier texte à ouvrir",
                           u"Fichiers textes:txt;Tous les fichiers:*", 0, u""),
            u"");
  delete watch;
  ASSERT_TRUE(onDialog.seen);
  ASSERT_TRUE(covered) << "the dialog never covered the window";
  // A long read: nothing is drawn, presented or polled meanwhile.
  usleep(300 * 1000);
  EXPECT_TRUE(ScreenShowsRed(x, w)) << "the dialog's picture stayed over the window";
  XCloseDisplay(x);
}
