/*
 * Creates an 800-wide window centred on the desktop and fills its client area. A text area goes
 * between a 49-pixel band at the top and the bottom 50 pixels, which are left for the caller's
 * buttons. The area gets its edges, font, text and the focus, and the gadgets and client size are
 * returned.
 */
#include "game/lists/text_window.h"

#include "game/settings.h"
#include "platform/platform.h"

TextWindow OpenTextWindow(const std::u16string& title, const std::u16string& text) {
  TextWindow w;
  w.window =
      CreateWindowGadget(title, (GetDesktopWidth() - 800) / 2,
                         (GetDesktopHeight() - WindowHeight) / 2, 800, WindowHeight, nullptr, 1);
  w.innerWidth = GetGadgetClientWidth(w.window);
  w.innerHeight = GetGadgetClientHeight(w.window);
  w.area = CreateTextAreaGadget(0, 50, w.innerWidth, w.innerHeight - 100, w.window, 1);
  SetGadgetEdges(w.area, 1, 1, 1, 1);
  SetGadgetFont(w.area, GetLibraryFont(4, 16, 0), 0);
  SetTextAreaText(w.area, text, 0, -1, 1);
  FocusGadget(w.area);
  w.band = CreatePanelGadget(0, 0, w.innerWidth, 49, w.window, 4, u"");
  SetGadgetColour(w.band, 80, 60, 80, 1);
  return w;
}
