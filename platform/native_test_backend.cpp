// Test mode's native windows, dialogs and clipboard: records in memory, events from a script.
// No wx at all, so tests and the replay tool run without a display.
#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

#include "platform/internal.h"
#include "platform/native_gadget.h"

namespace platform_internal {
namespace {

struct ScriptStep {
  enum Kind { Close, Button, Edit } kind;
  std::u16string text;  // button label or new area text
};

// live owns every gadget; a Gadget's record indexes windows, and that record outlives the gadget.
struct TestNativeState {
  std::vector<std::unique_ptr<Gadget>> live;
  std::deque<ScriptStep> script;
  std::vector<TestWindowRecord> windows;
  std::deque<std::u16string> dialogAnswers;
  std::vector<TestDialogRecord> dialogs;
  std::u16string clipboard;
  Gadget* focused = nullptr;
};

TestNativeState& State() {
  static TestNativeState state;
  return state;
}

// Destroys every gadget still live; pointers handed out earlier must not be used after this.
void ForgetNativeState() { State() = TestNativeState{}; }
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ForgetNativeState), true);

// Every entry point checks its handle here, so a freed or foreign pointer is ignored, not
// dereferenced.
bool IsLive(Gadget* g) {
  for (auto& p : State().live)
    if (p.get() == g) return true;
  return false;
}

// The window the script acts on: the newest one still open.
Gadget* OpenWindow() {
  auto& live = State().live;
  for (auto it = live.rbegin(); it != live.rend(); ++it)
    if ((*it)->kind == GadgetKind::Window) return it->get();
  return nullptr;
}

// Children in creation order; with a label, the text must match exactly.
Gadget* FirstChild(Gadget* window, GadgetKind kind, const std::u16string* label = nullptr) {
  if (!window) return nullptr;
  for (Gadget* c : window->children)
    if (c->kind == kind && (!label || c->text == *label)) return c;
  return nullptr;
}

// Copies the first text area's text and every button label, in order, into the window's record.
void RecordWindow(Gadget* window) {
  if (window->record < 0) return;
  TestWindowRecord& r = State().windows[size_t(window->record)];
  Gadget* area = FirstChild(window, GadgetKind::TextArea);
  r.text = area ? area->text : u"";
  r.buttons.clear();
  for (Gadget* c : window->children)
    if (c->kind == GadgetKind::Button) r.buttons.push_back(c->text);
}

}  // namespace

namespace native_test {

Gadget* CreateWindow(const std::u16string& title, int x, int y, int w, int h) {
  auto& s = State();
  auto g = std::make_unique<Gadget>();
  g->kind = GadgetKind::Window;
  g->window = g.get();
  g->x = x, g->y = y, g->w = w, g->h = h;
  g->text = title;
  g->record = int(s.windows.size());
  s.windows.push_back(TestWindowRecord{title, x, y, w, h, u"", {}});
  s.live.push_back(std::move(g));
  return s.live.back().get();
}

// Returns null for a parent that is not a live window. Only buttons keep text, so a text area
// starts empty.
Gadget* CreateChild(GadgetKind kind, const std::u16string& text, int x, int y, int w, int h,
                    Gadget* window) {
  if (!IsLive(window) || window->kind != GadgetKind::Window) return nullptr;
  auto g = std::make_unique<Gadget>();
  g->kind = kind;
  g->window = window;
  g->x = x, g->y = y, g->w = w, g->h = h;
  if (kind == GadgetKind::Button) g->text = text;  // a panel's text shows nowhere
  window->children.push_back(g.get());
  State().live.push_back(std::move(g));
  return State().live.back().get();
}

// The range is replaced, then the whole text goes through CrLfLineEnds and the selection resets.
// Example: "ab", pos 1, length 0, text "X\n" becomes "aX\r\nb".
void SetText(Gadget* area, const std::u16string& text, int pos, int length) {
  if (!IsLive(area) || area->kind != GadgetKind::TextArea) return;
  TextRange r = ClampRange(area->text.size(), pos, length);
  area->text = CrLfLineEnds(area->text.substr(0, r.begin) + text + area->text.substr(r.end));
  area->selStart = area->selEnd = 0;
}

std::u16string GetText(Gadget* area, int pos, int length) {
  if (!IsLive(area) || area->kind != GadgetKind::TextArea) return u"";
  TextRange r = ClampRange(area->text.size(), pos, length);
  return area->text.substr(r.begin, r.end - r.begin);
}

void Select(Gadget* area, int pos, int length) {
  if (!IsLive(area) || area->kind != GadgetKind::TextArea) return;
  TextRange r = ClampRange(area->text.size(), pos, length);
  area->selStart = r.begin;
  area->selEnd = r.end;
}

// The text area takes the focus even when nothing is copied.
void CopySelection(Gadget* area) {
  if (!IsLive(area) || area->kind != GadgetKind::TextArea) return;
  // An empty selection leaves the clipboard as it was, as the real text areas do.
  if (area->selEnd > area->selStart)
    State().clipboard = area->text.substr(area->selStart, area->selEnd - area->selStart);
  State().focused = area;
}

void Focus(Gadget* g) {
  if (IsLive(g)) State().focused = g;
}

Gadget* Focused() { return State().focused; }

// Edit steps act and the loop goes on. An edit in a window without a text area is dropped. With
// nothing scripted, source is the newest window, or null when none is open.
void WaitForEvent(int& id, Gadget*& source) {
  CheckTestStop();
  auto& s = State();
  for (;;) {
    Gadget* window = OpenWindow();
    if (s.script.empty() || !window) {
      id = GadgetEvent::WindowClose;  // nothing scripted: the reader closes the window
      source = window;
      return;
    }
    ScriptStep step = std::move(s.script.front());
    s.script.pop_front();
    switch (step.kind) {
      case ScriptStep::Edit:
        if (Gadget* area = FirstChild(window, GadgetKind::TextArea))
          SetText(area, step.text, 0, -1);
        continue;
      case ScriptStep::Close:
        id = GadgetEvent::WindowClose;
        source = window;
        return;
      case ScriptStep::Button: {
        Gadget* button = FirstChild(window, GadgetKind::Button, &step.text);
        if (!button)
          throw std::logic_error("test script: no button \"" + ToUtf8(step.text) +
                                 "\" in the open window");
        s.focused = button;  // a click moves the focus onto the button, as on the desktop
        id = GadgetEvent::GadgetAction;
        source = button;
        return;
      }
    }
  }
}

bool IsOpen(Gadget* g) { return IsLive(g); }

// Freeing a window first records it, then takes its children with it. A control is only unlinked
// from its window. Focus and source naming any freed gadget are cleared before erase_if destroys
// them.
void Free(Gadget* g, Gadget*& source) {
  auto& s = State();
  if (!IsLive(g)) return;
  std::vector<Gadget*> gone;
  if (g->kind == GadgetKind::Window) {
    RecordWindow(g);
    gone = g->children;
  } else {
    auto& siblings = g->window->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), g), siblings.end());
  }
  gone.push_back(g);
  for (Gadget* d : gone) {
    if (s.focused == d) s.focused = nullptr;
    if (source == d) source = nullptr;
  }
  std::erase_if(s.live, [&](const std::unique_ptr<Gadget>& p) {
    return std::find(gone.begin(), gone.end(), p.get()) != gone.end();
  });
}

// Answers are taken in the order they were queued; with none left the answer is empty, as for a
// cancel. NativeWindowEnded follows, as after a real dialog.
std::u16string AskForFilePath(const std::u16string& title, const std::u16string& filter, int save,
                              const std::u16string& initial) {
  auto& s = State();
  s.dialogs.push_back(TestDialogRecord{title, filter, initial, save});
  std::u16string answer;
  if (!s.dialogAnswers.empty()) {
    answer = std::move(s.dialogAnswers.front());
    s.dialogAnswers.pop_front();
  }
  NativeWindowEnded();
  return answer;
}

}  // namespace native_test
}  // namespace platform_internal

using namespace platform_internal;

void TestQueueFileDialogAnswer(const std::u16string& path) {
  State().dialogAnswers.push_back(path);
}
std::vector<TestDialogRecord> TestDialogs() { return State().dialogs; }
std::u16string TestClipboard() { return State().clipboard; }

void TestQueueWindowClose() { State().script.push_back({ScriptStep::Close, u""}); }
void TestQueueButtonAction(const std::u16string& label) {
  State().script.push_back({ScriptStep::Button, label});
}
void TestQueueTextAreaEdit(const std::u16string& text) {
  State().script.push_back({ScriptStep::Edit, text});
}

// Records of windows still open are refreshed first; a freed window's record keeps what it held
// when it was freed.
std::vector<TestWindowRecord> TestWindows() {
  for (auto& g : State().live)
    if (g->kind == GadgetKind::Window) RecordWindow(g.get());
  return State().windows;
}
