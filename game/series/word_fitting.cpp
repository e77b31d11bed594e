/*
 * Chooses the font the item is drawn in, and cuts the item when no font fits it. Fitting measures
 * the item in the case CaseMode asks for, so the case changes which font fits. It leaves the
 * chosen font selected for the measuring and drawing that follow.
 */
#include "game/series/word_fitting.h"

#include "game/resources.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"
#include "platform/platform.h"

std::uint8_t CaseMode = 0;
DrawFont* WordFont = nullptr;

std::u16string CasedText(const std::u16string& text) {
  if (CaseMode == 1) return UpperCase(text);
  if (CaseMode == 2) return LowerCase(text);
  return text;
}

int WordWidthLimit() { return WindowWidth - PanelWidth - 141; }

void FitWordFont() {
  const int limit = WordWidthLimit();
  const std::u16string cased = CasedText(CurrentItem);
  auto fits = [&](DrawFont* font) {
    SelectDrawFont(font);
    return MeasureTextWidth(cased) < limit;
  };
  WordFont = ItemFontForSize(FontSize);
  bool fitted = fits(WordFont);
  // With FontSize 30 the sizes tried after 30 are 26, 22, 18 and 14; 10 is below the floor of 12.
  for (int size = FontSize - 4; size >= 12 && !fitted; size -= 4) {
    WordFont = ItemFontForSize(size);
    fitted = fits(WordFont);
  }
  // The cut item is not measured again, and the smallest font tried stays selected.
  if (!fitted) CurrentItem = CurrentItem.substr(0, 9);
  SelectDrawFont(WordFont);
}

void DrawWordCased(const std::u16string& text, int x, int y) {
  // Any CaseMode above 2 draws nothing.
  if (CaseMode > 2) return;
  DrawTextAt(CasedText(text), x, y);
}

void ResetWordFitting() { CaseMode = 0; }
