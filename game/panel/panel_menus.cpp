/*
 * Draws and handles the two pop-up menus over the panel's menu row, measured upward from
 * MenuBottom and laid out in 170-px columns. The draw functions paint a plate, row plates at 80%
 * alpha, centred labels and radio pictures. The click handlers test rows as y in (low, high],
 * change the shared settings and close the menu as needed. The mode menu keeps the score and the
 * chronometer apart: turning the chronometer on hides the score, and showing the score again turns
 * the chronometer off. The item menu toggles the two sources and random order and reaches the
 * word-list loader and editor.
 */
#include "game/panel/panel_menus.h"

#include <string>

#include "game/lists/word_lists.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

std::uint8_t ModeMenuOpen = 0;
std::uint8_t ItemMenuOpen = 0;

void CloseMenus() {
  ModeMenuOpen = 0;
  ItemMenuOpen = 0;
}

namespace {

constexpr int MenuColumnWidth = 170;

// Same formulas as in letter_panel.cpp, so each menu sits over its button.
int MenuLeft() { return (HalfPanel - 92) / 2; }
int MenuRight() { return HalfPanel + MenuLeft(); }

// y in (low, high]
bool InRow(int y, int low, int high) { return y > low && y <= high; }

// Centres text within a 170-px column that starts at columnLeft; shift then moves it right.
void DrawCentred(const std::u16string& text, int columnLeft, int y, int shift = 0) {
  DrawTextAt(text, columnLeft + (MenuColumnWidth - MeasureTextWidth(text)) / 2 + shift, y);
}

void DrawRadio(bool ticked, int x, int y) {
  DrawImageFrame(ticked ? ImgRadio2 : ImgRadio1, x, y, 0);
}

// Counts only exactly 1 as a loaded list.
bool ListAvailable() { return WordListLoaded == 1; }

// After a load attempt, the list becomes a source if it loaded and stops being one if it did not.
void TakeListLoadResult() { SourceWordList = ListAvailable() ? 1 : 0; }

}  // namespace

void DrawModeMenu() {
  const int m = MenuLeft();
  const int n = MenuBottom;
  SetDrawColour(255, 255, 255);
  // The plate is opaque so the toggles under its last rows do not show through.
  DrawImageFrame(ImgMenuPlate1, m + 18, n - 336, 0);
  SetDrawAlpha(0.8);
  // Eight row plates, 30 px apart, starting at n-296; these match the click rows in
  // OnModeMenuClick.
  for (int i = 0; i < 8; ++i) DrawImageFrame(ImgExportPlate, m + 29, n - 296 + 30 * i, 0);

  SetDrawAlpha(1);
  SelectDrawFont(ArFont16);
  static const char16_t* const rows[] = {
      u"modes d'affichage", u"lecture flash",      u"syllabe par syllabe",
      u"graph. par graph.", u"lettre par lettre",  u"progressif par syll.",
      u"progressif graph.", u"progressif lettres", u"défilé de mots",
  };
  // The title goes at n-326, and label i (from 1) at n-292+30·(i-1), 4 px below plate i-1. Labels
  // 1..8 follow the order of modeOfRow.
  for (int i = 0; i < 9; ++i)
    DrawCentred(rows[i], m + 18, i == 0 ? n - 326 : n - 292 + 30 * (i - 1));
  DrawCentred(u"afficher score", m + 30, n - 50);
  DrawCentred(u"chronomètre", m + 30, n - 20);
  DrawRadio(HideScore == 0, m + 34, n - 52);
  DrawRadio(ShowChrono != 0, m + 34, n - 22);
}

void DrawItemMenu() {
  const int f = MenuRight();
  const int n = MenuBottom;
  const int left = f - 89;
  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgMenuPlate2, f - 89, n - 210, 0);
  SetDrawAlpha(0.8);
  DrawImageFrame(ImgExportPlate, f - 78, n - 80, 0);
  DrawImageFrame(ImgExportPlate, f - 78, n - 50, 0);
  DrawImageFrame(ImgExportPlate, f - 78, n - 20, 0);

  SetDrawAlpha(1);
  SelectDrawFont(ArFont16);
  // Random order and "modifier liste mots" are drawn at 60% alpha when no list is loaded or the
  // list is not a source, matching the clicks that ignore them. The other entries stay at full
  // alpha.
  const bool dimmed = !ListAvailable() || SourceWordList == 0;
  DrawCentred(u"items à afficher", left, n - 200);
  DrawCentred(u"logatomes", left, n - 166, 14);
  DrawRadio(SourceLogatomes == 1, f - 73, n - 170);
  DrawCentred(u"liste de mots", left, n - 136, 16);
  DrawRadio(SourceWordList == 1, f - 73, n - 140);
  if (dimmed) SetDrawAlpha(0.6);
  DrawCentred(u"ordre aléatoire", left, n - 106, 17);
  DrawRadio(RandomOrder == 1, f - 68, n - 110);
  SetDrawAlpha(1);
  DrawCentred(u"charger liste mots", left, n - 76);
  if (dimmed) SetDrawAlpha(0.6);
  DrawCentred(u"modifier liste mots", left, n - 46);
  SetDrawAlpha(1);
  DrawCentred(u"créer liste mots", left, n - 16);
}

void OnModeMenuClick() {
  const int x = ClickX;
  const int y = ClickY;
  const int m = MenuLeft();
  const int n = MenuBottom;
  // A click outside the column x (m+29, m+176] closes both menus and clears the mouse state.
  if (x <= m + 29 || x > m + 176) {
    CloseMenus();
    ClearMouseState();
    return;
  }
  static const int modeOfRow[8] = {
      FlashReading,         SyllableBySyllable,   GraphemeByGrapheme, LetterByLetter,
      ProgressiveSyllables, ProgressiveGraphemes, ProgressiveLetters, WordParade};
  for (int i = 0; i < 8; ++i) {
    const int low = n - 296 + 30 * i;
    // Row i covers y in (n-296+30i, n-270+30i]. Choosing a mode closes the menu.
    if (InRow(y, low, low + 26)) {
      DisplayMode = modeOfRow[i];
      ModeMenuOpen = 0;
      return;
    }
  }
  // The score row (n-56, n-24] is tested before the chronometer row (n-26, n], so y n-25 and n-24
  // toggle the score.
  if (InRow(y, n - 56, n - 24)) {
    if (HideScore == 0) {
      HideScore = 1;
    } else {
      HideScore = 0;
      ShowChrono = 0;
    }
    return;
  }
  if (InRow(y, n - 26, n)) {
    if (ShowChrono == 0) {
      ShowChrono = 1;
      HideScore = 1;
    } else {
      ShowChrono = 0;
    }
    return;
  }
  // A click inside the column but on no row closes the menus.
  CloseMenus();
}

void OnItemMenuClick() {
  const int x = ClickX;
  const int y = ClickY;
  const int f = MenuRight();
  const int n = MenuBottom;
  // Outside x (f-78, f+69] or y [n-179, n+19] the menu closes. If both sources are off first,
  // logatomes are switched back on.
  if (x <= f - 78 || x > f + 69 || y < n - 179 || y > n + 19) {
    // Leaving the menu with both sources off would leave nothing to show.
    if (SourceLogatomes == 0 && SourceWordList == 0) SourceLogatomes = 1;
    CloseMenus();
    ClearMouseState();
    return;
  }
  if (InRow(y, n - 170, n - 144)) {
    SourceLogatomes = SourceLogatomes == 1 ? 0 : 1;
  } else if (InRow(y, n - 140, n - 114)) {
    // With no list loaded, a click on the list row tries to load one instead of toggling.
    if (ListAvailable()) {
      SourceWordList = SourceWordList == 1 ? 0 : 1;
    } else {
      LoadWordList();
      TakeListLoadResult();
    }
  } else if (InRow(y, n - 110, n - 84)) {
    // Random order changes only while a loaded list is a source, as its dimming shows.
    if (ListAvailable() && SourceWordList == 1) RandomOrder = RandomOrder == 0 ? 1 : 0;
  } else if (InRow(y, n - 80, n - 54)) {
    LoadWordList();
    TakeListLoadResult();
  } else if (InRow(y, n - 50, n - 24)) {
    if (ListAvailable()) EditWordListWindow(0);
  } else if (InRow(y, n - 20, n + 2)) {
    EditWordListWindow(1);
  } else {
    // A click inside the frame but on no row closes the menus.
    CloseMenus();
  }
}
