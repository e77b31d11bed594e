/*
 * Handles the top of the left panel: three counters (display time in seconds, items per series,
 * syllables per item), the editor and clear icons, and the export button. OnCountersClick sorts a
 * click by vertical band, checking the icon strip first, then each counter's band, then the export
 * button. In a counter band, ButtonAt turns x into a CounterButton index, and that index picks
 * both the step function and the button's look. CounterPressFeedback shows the pressed look for
 * one presented frame, runs the step, then draws the released look, and the counter's value field
 * is redrawn afterwards. The step functions keep the shared settings DisplayTime, ItemsPerSeries
 * and SyllablesPerItem inside their ranges.
 */
#include "game/panel/counters.h"

#include "game/lists/word_lists.h"
#include "game/panel/letter_panel.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

// Upper bounds that the step functions clamp to; display time is in seconds.
constexpr int MaxDisplayTime = 30;
constexpr int MaxItemsPerSeries = 500;
constexpr int MaxSyllablesPerItem = 8;

// Paints over a 40×18 field centred on the panel at row+22, then centres the text over it in
// ArFont16.
void DrawCounterValue(int row, const std::u16string& text) {
  SetDrawColour(10, 30, 25);
  FillRectangle((PanelWidth - 40) / 2, row + 22, 40, 18);
  SetDrawColour(240, 240, 240);
  SelectDrawFont(ArFont16);
  DrawTextAt(text, (PanelWidth - MeasureTextWidth(text)) / 2, row + 22);
}

// The thresholds and steps are 32-bit floats on purpose: repeated steps land beside the decimal
// values, and the display rounds them back.
void TimeFastDown() { DisplayTime = DisplayTime < 1.0f ? 0.0f : DisplayTime - 1.0f; }
// Below one tenth the time snaps to exactly 0, never negative; for example 0.05 gives 0.
void TimeDown() { DisplayTime = DisplayTime < 0.1f ? 0.0f : DisplayTime - 0.1f; }
// Above 29.9 the time lands on exactly 30, so 29.95 gives 30 rather than 30.05.
void TimeUp() { DisplayTime = DisplayTime > 29.9f ? float(MaxDisplayTime) : DisplayTime + 0.1f; }
void TimeFastUp() {
  DisplayTime = DisplayTime > 29.0f ? float(MaxDisplayTime) : DisplayTime + 1.0f;
}

// Keeps the count within 1..500: 5 stepped by -10 gives -5, which is raised to 1, and 495 stepped
// by +10 gives 505, which is lowered to 500.
void ItemsBy(int step) {
  ItemsPerSeries += step;
  if (ItemsPerSeries <= 0) ItemsPerSeries = 1;
  if (ItemsPerSeries > MaxItemsPerSeries) ItemsPerSeries = MaxItemsPerSeries;
}
void ItemsFastDown() { ItemsBy(-10); }
void ItemsDown() { ItemsBy(-1); }
void ItemsUp() { ItemsBy(1); }
void ItemsFastUp() { ItemsBy(10); }

// The syllable count stays within 1..MaxSyllablesPerItem, in steps of one only.
void SyllablesDown() {
  SyllablesPerItem -= 1;
  if (SyllablesPerItem <= 0) SyllablesPerItem = 1;
}
void SyllablesUp() {
  SyllablesPerItem += 1;
  if (SyllablesPerItem > MaxSyllablesPerItem) SyllablesPerItem = MaxSyllablesPerItem;
}

// The arrow button under x on a counter row, or -1. The syllables counter has no "<<" or ">>",
// and its "<" starts 6 px further right.
int ButtonAt(int x, bool syllables) {
  const int hp = HalfPanel;
  // Hit ranges: fast down [hp-81, hp-55), down [hp-54 or hp-48, hp-30), up (hp+31, hp+54], fast up
  // (hp+55, hp+80]. The value field between hp-30 and hp+31, and x equal to hp+55, hit nothing.
  // With hp 100, x 20 gives fast down.
  if (!syllables && x >= hp - 81 && x < hp - 55) return CounterFastDown;
  if (x >= (syllables ? hp - 48 : hp - 54) && x < hp - 30) return CounterDown;
  if (x > hp + 31 && x <= hp + 54) return CounterUp;
  if (!syllables && x > hp + 55 && x <= hp + 80) return CounterFastUp;
  return -1;
}

// A 25-pixel band, y in (row+18, row+43], which holds the arrow buttons drawn at row+19 or row+20.
bool InBand(int y, int row) { return y > row + 18 && y <= row + 43; }

// Clears every grapheme flag and both cluster toggles, but not the double-consonant or inverse
// toggles. It then rebuilds the selection and the possible-item count before redrawing, so the
// count matches the empty selection.
void ClearSelection() {
  ConsonantFlags.fill(0);
  VowelFlags.fill(0);
  RClusters = 0;
  LClusters = 0;
  CollectSelectedConsonants();
  DrawLetterPanel();
}

}  // namespace

// Truncates to whole units, scales the fraction to tenths and rounds up only above one half,
// carrying a tenth of 10 into the units. With 0.3 stored as 0.2999999: units 0, scaled 2.999999,
// tenths 2, remainder above .5, so "0,3". With 2.96: tenths 9 round to 10, which carries to "3,0".
std::u16string FormatDisplayTime(float seconds) {
  int units = static_cast<int>(seconds);
  const float scaled = 10.0f * (seconds - static_cast<float>(units));
  int tenths = static_cast<int>(scaled);
  if (scaled - static_cast<float>(tenths) > 0.5f) tenths += 1;
  if (tenths == 10) {
    tenths = 0;
    units += 1;
  }
  return FormatInt(units) + u"," + FormatInt(tenths);
}

void DrawTimeCounter() {
  const std::u16string text = FormatDisplayTime(DisplayTime);
  // The zero test uses the formatted text, so a value such as 0.04, which formats as "0,0", also
  // shows the infinity picture.
  if (text == u"0,0") {
    // A float step can leave a tiny remainder; what shows as zero is unlimited.
    DisplayTime = 0.0f;
    SetDrawColour(10, 30, 25);
    FillRectangle((PanelWidth - 40) / 2, TimeRow + 22, 40, 18);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(ImgInfini, HalfPanel - 7, TimeRow + 27, 0);
    return;
  }
  DrawCounterValue(TimeRow, text);
  SetDrawColour(255, 255, 255);
}

void DrawItemsCounter() {
  DrawCounterValue(ItemsRow, FormatInt(ItemsPerSeries));
  SetDrawColour(255, 255, 255);
}

void DrawSyllablesCounter() {
  DrawCounterValue(SyllablesRow, FormatInt(SyllablesPerItem));
  SetDrawColour(255, 255, 255);
}

// Draws the pressed picture and label for the button, presents one frame, runs change (skipped
// when null), then draws the released look. The looks table is indexed by CounterButton, so button
// must be 0..3. The pressed and released positions differ per button, and the released ones for
// "<", ">" and ">>" are computed from PanelWidth rather than HalfPanel.
void CounterPressFeedback(int row, CounterButton button, void (*change)()) {
  const int hp = HalfPanel;
  const int c = (PanelWidth - 61) / 2;
  struct Look {
    const char16_t* label;
    int pressedX, pressedDy, pressedLabelX;
    int releasedX, releasedDy, releasedLabelX;
  };
  const Look looks[4] = {
      {u"<<", hp - 82, 19, hp - 76, hp - 82, 19, hp - 77},
      {u"<", hp - 55, 20, hp - 48, c - 25, 19, hp - 49},
      {u">", hp + 31, 20, hp + 41, c + 61, 20, hp + 40},
      {u">>", hp + 55, 19, hp + 60, c + 86, 20, hp + 59},
  };
  const Look& look = looks[button];

  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgArrowButtonDown, look.pressedX, row + look.pressedDy, 0);
  SetDrawColour(240, 240, 240);
  SelectDrawFont(ArFont16);
  DrawTextAt(look.label, look.pressedLabelX, row + 23);
  PresentFrame(1);

  if (change) change();

  // Only the two down buttons have the 26×26 square of the pressed picture painted over before the
  // released picture is drawn.
  if (button == CounterFastDown || button == CounterDown) {
    SetDrawColour(80, 60, 80);
    FillRectangle(look.pressedX, row + look.pressedDy, 26, 26);
  }
  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgArrowButtonUp, look.releasedX, row + look.releasedDy, 0);
  SetDrawColour(240, 240, 240);
  SelectDrawFont(ArFont16);
  DrawTextAt(look.label, look.releasedLabelX, row + 22);
  SetDrawColour(255, 255, 255);
}

// Checks run in this order: icon strip, time band, items band, syllables band, export button. Each
// branch returns, so one click acts at most once. A counter branch redraws its value even when x
// hit no arrow.
void OnCountersClick() {
  const int x = ClickX;
  const int y = ClickY;

  // The icon strip spans y 13..27: the editor icon covers x 13..27 and the clear icon x 29..43. A
  // click elsewhere in the strip does nothing but still ends the handling.
  if (y >= 13 && y <= 27) {
    if (x >= 13 && x <= 27) {
      // The editor starts the game again when it ends; nothing is saved here. When it cannot
      // start, the game stays, rather than leave the user with neither program.
      StartFailure failure;
      if (OpenWithShell(WindowsName::EditorProgram, &failure)) ExitProgram();
      ShowErrorMessage(u"Démarrage impossible",
                       u"Le programme des préférences n'a pas pu être "
                       u"lancé (« " +
                           failure.program + u" ») : " + failure.reason + u".");
    }
    if (x >= 29 && x <= 43) ClearSelection();
    return;
  }

  if (InBand(y, TimeRow)) {
    // The array order follows the CounterButton values, so ButtonAt's result indexes it directly.
    static void (*const steps[4])() = {TimeFastDown, TimeDown, TimeUp, TimeFastUp};
    const int b = ButtonAt(x, false);
    if (b >= 0) CounterPressFeedback(TimeRow, CounterButton(b), steps[b]);
    DrawTimeCounter();
    return;
  }

  if (InBand(y, ItemsRow)) {
    static void (*const steps[4])() = {ItemsFastDown, ItemsDown, ItemsUp, ItemsFastUp};
    const int b = ButtonAt(x, false);
    if (b >= 0) {
      CounterPressFeedback(ItemsRow, CounterButton(b), steps[b]);
      // The histories and result lines are resized only after the step has run, so they take the
      // new, already clamped count.
      ResizeSeriesHistories(ItemsPerSeries);
      ResizeResultLines(ItemsPerSeries);
    }
    DrawItemsCounter();
    return;
  }

  if (InBand(y, SyllablesRow)) {
    const int b = ButtonAt(x, true);
    // With the syllables flag ButtonAt never returns a fast button, so only "<" and ">" change
    // this counter.
    if (b == CounterDown)
      CounterPressFeedback(SyllablesRow, CounterDown, SyllablesDown);
    else if (b == CounterUp)
      CounterPressFeedback(SyllablesRow, CounterUp, SyllablesUp);
    DrawSyllablesCounter();
    return;
  }

  // The export button is 145 px wide from (PanelWidth-148)/2, over y from ExportRow-3 to
  // ExportRow+27. Export runs only with at least one consonant and one vowel selected; otherwise
  // the click is ignored.
  const int e = (PanelWidth - 148) / 2;
  if (y >= ExportRow - 3 && y <= ExportRow + 27 && x >= e && x <= e + 145) {
    if (SelectedConsonantCount > 0 && SelectedVowelCount > 0) ExportLogatomes();
  }
}
