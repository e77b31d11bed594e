// The native windows (results and list windows) and the clipboard copy. The native back end's
// module draws them (platform/wx/native_windows.cpp), loaded with the first window; test mode
// hands every call to the in-memory back-end instead.
#include <algorithm>
#include <memory>

#include "platform/internal.h"
#include "platform/native_backend.h"
#include "platform/native_gadget.h"
#include "platform/platform.h"

using namespace platform_internal;

namespace {

// The event WaitForEvent made current: reset to None and null at each wait, then filled in by the
// back end's waitForEvent, and also handed to its free call when a gadget is freed.
int currentEventId = GadgetEvent::None;
Gadget* currentEventSource = nullptr;

// Kept on the heap and never deleted, so the fonts outlive static destruction. The vector holds
// unique_ptrs, so growing it moves the pointers and not the fonts, and every pointer
// GetLibraryFont has returned stays valid.
std::vector<std::unique_ptr<LibraryFont>>& Fonts() {
  static auto* fonts = new std::vector<std::unique_ptr<LibraryFont>>;
  return *fonts;
}

// The loaded back end when g is one of its live windows or controls, else null.
const NativeBackend* Holding(Gadget* g) {
  // Asks only an already loaded back end and never loads one. A gadget the back end does not
  // report open gives null, so the callers below do nothing for it.
  const NativeBackend* native = LoadedNativeBackend();
  return native && native->isOpen(g) ? native : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Desktop, windows and controls

int GetDesktopWidth() {
  // Test mode answers with a fixed 1920 x 1080 desktop. Otherwise the result is 0 when no back end
  // loads or desktopSize fails.
  if (TestModeOn()) return 1920;
  int w = 0, h = 0;
  const NativeBackend* native = LoadNativeBackend();
  return native && native->desktopSize(w, h) ? w : 0;
}

int GetDesktopHeight() {
  if (TestModeOn()) return 1080;
  int w = 0, h = 0;
  const NativeBackend* native = LoadNativeBackend();
  return native && native->desktopSize(w, h) ? h : 0;
}

// parent and flags are not used: the window is always top level.
Gadget* CreateWindowGadget(const std::u16string& title, int x, int y, int w, int h, Gadget* parent,
                           int flags) {
  if (TestModeOn()) return native_test::CreateWindow(title, x, y, w, h);
  const NativeBackend* native = LoadNativeBackend();
  return native ? native->createWindow(title, x, y, w, h) : nullptr;
}

namespace {

// Outside test mode a control is made only inside a window the loaded back end holds; any other
// window gives null.
Gadget* CreateChild(GadgetKind kind, const std::u16string& text, int x, int y, int w, int h,
                    Gadget* window) {
  if (TestModeOn()) return native_test::CreateChild(kind, text, x, y, w, h, window);
  const NativeBackend* native = Holding(window);
  return native ? native->createChild(kind, text, x, y, w, h, window) : nullptr;
}

}  // namespace

Gadget* CreateTextAreaGadget(int x, int y, int w, int h, Gadget* window, int flags) {
  return CreateChild(GadgetKind::TextArea, u"", x, y, w, h, window);
}

Gadget* CreatePanelGadget(int x, int y, int w, int h, Gadget* window, int flags,
                          const std::u16string& text) {
  return CreateChild(GadgetKind::Panel, text, x, y, w, h, window);
}

Gadget* CreateButtonGadget(const std::u16string& text, int x, int y, int w, int h, Gadget* window,
                           int flags) {
  return CreateChild(GadgetKind::Button, text, x, y, w, h, window);
}

// In test mode a window has no decorations: its client area is its outer size.
int GetGadgetClientWidth(Gadget* g) {
  if (TestModeOn()) return g ? g->w : 0;
  int w = 0, h = 0;
  if (const NativeBackend* native = Holding(g)) native->clientSize(g, w, h);
  return w;
}

int GetGadgetClientHeight(Gadget* g) {
  if (TestModeOn()) return g ? g->h : 0;
  int w = 0, h = 0;
  if (const NativeBackend* native = Holding(g)) native->clientSize(g, w, h);
  return h;
}

void SetGadgetEdges(Gadget* g, int left, int top, int right, int bottom) {
  // Windows keep no edges. Only exactly 1 anchors an edge, so SetGadgetEdges(g, 1, 0, 2, 1)
  // anchors left and bottom and treats right like 0. The margins are measured after the flags are
  // set.
  if (!g || g->kind == GadgetKind::Window) return;
  g->edge[0] = left == 1, g->edge[1] = top == 1, g->edge[2] = right == 1, g->edge[3] = bottom == 1;
  if (TestModeOn()) return;
  if (const NativeBackend* native = Holding(g)) native->measureMargins(g);
}

void SetGadgetColour(Gadget* g, int r, int g2, int b, int background) {
  if (TestModeOn()) return;
  if (const NativeBackend* native = Holding(g)) native->setColour(g, r, g2, b, background != 0);
}

// A linear search over every font made so far, so the same triple always gives the same pointer:
// (4, 16, 0) asked twice returns one font. A new triple adds a font that is never freed.
LibraryFont* GetLibraryFont(int family, int points, int style) {
  for (auto& f : Fonts())
    if (f->family == family && f->points == points && f->style == style) return f.get();
  auto font = std::make_unique<LibraryFont>();
  font->family = family, font->points = points, font->style = style;
  Fonts().push_back(std::move(font));
  return Fonts().back().get();
}

void SetGadgetFont(Gadget* g, LibraryFont* font, int flags) {
  // A null font changes nothing. flags is not used.
  if (TestModeOn() || !font) return;
  if (const NativeBackend* native = Holding(g)) native->setFont(g, font);
}

// ---------------------------------------------------------------------------------------------
// Text areas and the clipboard

void SetTextAreaText(Gadget* area, const std::u16string& text, int pos, int length, int units) {
  // units is passed to neither back end, so pos and length reach them exactly as given.
  if (TestModeOn()) return native_test::SetText(area, text, pos, length);
  if (const NativeBackend* native = Holding(area)) native->setText(area, text, pos, length);
}

std::u16string GetTextAreaText(Gadget* area, int pos, int length, int units) {
  if (TestModeOn()) return native_test::GetText(area, pos, length);
  const NativeBackend* native = Holding(area);
  return native ? native->getText(area, pos, length) : u"";
}

void SelectTextAreaText(Gadget* area, int pos, int length, int units) {
  if (TestModeOn()) return native_test::Select(area, pos, length);
  if (const NativeBackend* native = Holding(area)) native->select(area, pos, length);
}

void CopyTextAreaSelection(Gadget* area) {
  if (TestModeOn()) return native_test::CopySelection(area);
  // The toolkit keeps the copy; nothing else in the program may take the clipboard from it, or a
  // paste into our own text areas would wait on an owner that only answers from the game's loop.
  std::string copied;
  if (const NativeBackend* native = Holding(area)) native->copySelection(area, copied);
}

void FocusGadget(Gadget* g) {
  if (TestModeOn()) return native_test::Focus(g);
  if (const NativeBackend* native = Holding(g)) native->focus(g);
}

Gadget* GetFocusedGadget() {
  if (TestModeOn()) return native_test::Focused();
  // Reads only the loaded back end, so before any native window was created this gives null
  // without loading it.
  const NativeBackend* native = LoadedNativeBackend();
  return native ? native->focused() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Events

void WaitForEvent() {
  // Reset first, so a wait that yields no event leaves None and null instead of the previous
  // event.
  currentEventId = GadgetEvent::None;
  currentEventSource = nullptr;
  if (TestModeOn()) return native_test::WaitForEvent(currentEventId, currentEventSource);
  if (const NativeBackend* native = LoadedNativeBackend())
    native->waitForEvent(currentEventId, currentEventSource);
  else
    currentEventId = GadgetEvent::WindowClose;  // no window could exist: answer as if closed
}

int CurrentEventId() { return currentEventId; }
Gadget* CurrentEventSource() { return currentEventSource; }

void FreeGadget(Gadget* window) {
  // Freeing a null gadget, one already freed, or one the active back end does not report open
  // returns here, so a second FreeGadget on a window does nothing.
  bool test = TestModeOn();
  const NativeBackend* native = test ? nullptr : Holding(window);
  if (!(test ? native_test::IsOpen(window) : native != nullptr)) return;
  // The kind is read before the free, which may destroy the gadget. NativeWindowEnded then runs
  // only when a whole window went away, not when a single control did.
  bool wasWindow = window->kind == GadgetKind::Window;
  if (test) {
    native_test::Free(window, currentEventSource);
  } else {
    native->free(window, currentEventSource);
  }
  if (wasWindow) NativeWindowEnded();
}
