// What the native windows, their in-memory test stand-in and the file dialogs share.
// Private to platform/.
#pragma once

#include <string>
#include <vector>

class wxWindow;

namespace platform_internal {
enum class GadgetKind { Window, TextArea, Panel, Button };
}

struct Gadget {
  platform_internal::GadgetKind kind;
  Gadget* window = nullptr;  // the window it sits in; a window's own is itself
  int x = 0, y = 0, w = 0, h = 0;
  std::u16string text;  // title, button label, or (test back-end) the area's content
  std::vector<Gadget*> children;

  // Test back-end only.
  size_t selStart = 0, selEnd = 0;
  int record = -1;  // index into the window records

  // wx back-end only.
  wxWindow* native = nullptr;
  wxWindow* inner = nullptr;                    // a window's panel that holds its controls
  bool edge[4] = {false, false, false, false};  // left, top, right, bottom
  int margin[4] = {0, 0, 0, 0};                 // distance to that window edge
  bool showsNul = false;                        // a text area whose NULs show as U+2400
};

struct LibraryFont {
  int family = 0, points = 0, style = 0;
  void* native = nullptr;  // a wxFont, made when first used
};

namespace platform_internal {

// Every CR LF, lone CR and lone LF becomes CR LF: the text areas hand back what they were given
// in the line-end form the callers build.
std::u16string CrLfLineEnds(const std::u16string& text);

// [pos, pos + length) clamped to the text; length -1 (or any negative) runs to the end.
struct TextRange {
  size_t begin, end;
};
TextRange ClampRange(size_t size, int pos, int length);

// The in-memory windows of test mode.
namespace native_test {
Gadget* CreateWindow(const std::u16string& title, int x, int y, int w, int h);
Gadget* CreateChild(GadgetKind kind, const std::u16string& text, int x, int y, int w, int h,
                    Gadget* window);
void SetText(Gadget* area, const std::u16string& text, int pos, int length);
std::u16string GetText(Gadget* area, int pos, int length);
void Select(Gadget* area, int pos, int length);
void CopySelection(Gadget* area);
void Focus(Gadget* g);
Gadget* Focused();
void WaitForEvent(int& id, Gadget*& source);
bool IsOpen(Gadget* g);  // a window or control not yet freed
// Frees g (a window with its controls); source is cleared when it goes with them.
void Free(Gadget* g, Gadget*& source);
std::u16string AskForFilePath(const std::u16string& title, const std::u16string& filter, int save,
                              const std::u16string& initial);
}  // namespace native_test

}  // namespace platform_internal
