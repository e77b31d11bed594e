/*
 * Collects the written result lines and a summary of the reading times and correct answers into
 * one CR LF text, then shows it in the shared text window with copy and close buttons. The window
 * runs its own event loop until one of its close paths is taken. It then frees the window and
 * clears the mouse and keyboard state, so the game only resumes after that.
 */
#include "game/lists/results_window.h"

#include "game/lists/text_window.h"
#include "game/series/series.h"
#include "phonics/format_int.h"
#include "platform/platform.h"

namespace {

const std::u16string CopyLabel = u"Copier dans le presse-papiers";
const std::u16string CloseLabel = u"Fermer";

}  // namespace

std::u16string ResultsText() {
  // Lines stay at their item's number: in the word parade only the items the reader moved on
  // from have one, so the written lines are listed wherever they are.
  std::u16string text;
  // The count starts at 1, so ResultLines[0] never reaches the text.
  for (size_t n = 1; n < ResultLines.size(); ++n) {
    if (ResultLines[n].empty()) continue;
    text += ResultLines[n];
    text += u"\r\n";
  }
  // With no written line no summary is added either, so an empty text stands for nothing recorded.
  if (text.empty()) return text;
  // Integer division truncates: a total of 7500 over 4 results gives 1875. A zero ResultCount
  // gives 0 instead of dividing by zero.
  const int mean = ResultCount > 0 ? TotalReadingTime / ResultCount : 0;
  text += u"\r\n";
  text += u"Temps de lecture total : " +
          FormatReadingTime(static_cast<std::uint32_t>(TotalReadingTime)) + u"\r\n";
  text +=
      u"Temps de lecture moyen : " + FormatReadingTime(static_cast<std::uint32_t>(mean)) + u"\r\n";
  text +=
      u"Réponses correctes : " + FormatInt(CorrectCount) + u"/" + FormatInt(ResultCount) + u"\r\n";
  return text;
}

void ShowResultsWindow() {
  const std::u16string text = ResultsText();
  if (text.empty()) return;

  const TextWindow w = OpenTextWindow(u"Item / Temps de lecture / Réponse", text);
  // The text area ends 50 pixels above the client bottom, so a 30-high row here leaves 10 pixels
  // below it.
  const int rowY = w.innerHeight - 40;
  Gadget* copy = CreateButtonGadget(CopyLabel, 220, rowY, 180, 30, w.window, 4);
  Gadget* close = CreateButtonGadget(CloseLabel, 400, rowY, 180, 30, w.window, 4);

  for (;;) {
    WaitForEvent();
    Gadget* focused = GetFocusedGadget();
    // After each event, focus that has left this window's own gadgets is put back on the text
    // area.
    if (focused != w.window && focused != w.area && focused != copy && focused != close)
      FocusGadget(w.area);
    if (CurrentEventId() == GadgetEvent::WindowClose) break;
    if (CurrentEventId() != GadgetEvent::GadgetAction) continue;
    if (CurrentEventSource() == close) break;
    if (CurrentEventSource() == copy) {
      // What the area holds now, edits included.
      SelectTextAreaText(w.area, 0, -1, 1);
      CopyTextAreaSelection(w.area);
    }
  }

  FreeGadget(w.window);
  ClearMouseState();
  ClearKeyboardState();
}
