/*
 * Draws and handles the left panel below the counters. It holds a grid of grapheme buttons (the
 * consonant table, then the vowel table) laid out row by row in PanelColumns columns, four long
 * toggle buttons, and a menu row that opens the display-mode and item-source menus. DrawMenuPanel
 * repaints everything from LeftPanelImage, the counters and the letter panel, then draws an open
 * menu on top. OnLetterPanelClick flips a flag or opens a menu, then always rebuilds the selection
 * through CollectSelectedConsonants and redraws. Drawing and hit testing share one numbering:
 * button k below ConsonantTableSize is consonant k, and any other k is vowel k-ConsonantTableSize.
 */
#include "game/panel/letter_panel.h"

#include <cstdint>
#include <string>

#include "game/panel/counters.h"
#include "game/panel/panel_menus.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"
#include "platform/platform.h"

namespace {

constexpr int GridButtonCount = ConsonantTableSize + VowelTableSize;  // 59
constexpr int CellWidth = 45;
constexpr int CellHeight = 26;
constexpr int GridLeft = 16;
constexpr int LongButtonWidth = 85;  // "images/bouton1btlong.lif"

// panel_menus.cpp uses the same two formulas, so the menus line up over these buttons; the right
// column is the left one shifted by HalfPanel.
int MenuLeft() { return (HalfPanel - 92) / 2; }
int MenuRight() { return HalfPanel + MenuLeft(); }
// The cluster toggles sit on the row just below the grid.
int FirstToggleRow() { return GridTop + GridHeight; }

template <typename T>
void Toggle(T& option) {
  // Any nonzero value becomes 0 and 0 becomes 1.
  option = option == 0 ? 1 : 0;
}

// Button k goes at x = 16 + 45·(k % PanelColumns) and y = GridTop + 26·(k / PanelColumns); with 8
// columns, k 30 lands in column 6, row 3. A selected button is drawn one pixel further right and
// down, so it looks pressed.
void DrawGrid() {
  for (int k = 0; k < GridButtonCount; ++k) {
    const int x = GridLeft + CellWidth * (k % PanelColumns);
    const int y = GridTop + CellHeight * (k / PanelColumns);
    const bool consonant = k < ConsonantTableSize;
    const int i = consonant ? k : k - ConsonantTableSize;
    const bool selected = (consonant ? ConsonantFlags[i] : VowelFlags[i]) != 0;
    if (selected)
      DrawImageFrame(consonant ? ConsonantButtonsOn[i] : VowelButtonsOn[i], x + 3, y + 1, 0);
    else
      DrawImageFrame(consonant ? ConsonantButtonsOff[i] : VowelButtonsOff[i], x + 2, y, 0);
  }
}

// One long toggle button with its label; the "on" look sits one pixel lower right where the
// layout asks for it, so the button looks pressed.
struct ToggleLook {
  int pictureX, pictureY, labelX, labelY;
};

// Light text on the "on" picture and dark text on the "off" one. The colour is left white for the
// next drawing.
void DrawToggle(bool on, const std::u16string& label, ToggleLook off, ToggleLook onLook) {
  const ToggleLook& look = on ? onLook : off;
  SetDrawColour(255, 255, 255);
  DrawImageFrame(on ? ImgLongButtonOn : ImgLongButtonOff, look.pictureX, look.pictureY, 0);
  if (on)
    SetDrawColour(240, 240, 240);
  else
    SetDrawColour(40, 20, 40);
  DrawTextAt(label, look.labelX, look.labelY);
  SetDrawColour(255, 255, 255);
}

// The cluster toggles go on FirstToggleRow and the other two on ToggleRow. The left column starts
// at MenuLeft+15 and the right at MenuRight-5, and each label is centred within its half-panel and
// then shifted.
void DrawToggles() {
  const int m = MenuLeft();
  const int f = MenuRight();
  const int g = FirstToggleRow();
  const int t = ToggleRow;
  auto centred = [](const std::u16string& label) {
    return (HalfPanel - MeasureTextWidth(label)) / 2;
  };

  const std::u16string r = u"syll. cplx r";
  DrawToggle(RClusters != 0, r, {m + 15, g + 1, centred(r) + 14, g + 3},
             {m + 16, g + 2, centred(r) + 15, g + 4});
  const std::u16string l = u"syll. cplx l";
  DrawToggle(LClusters != 0, l, {f - 5, g + 1, centred(l) + HalfPanel - 8, g + 3},
             {f - 4, g + 2, centred(l) + HalfPanel - 7, g + 4});
  const std::u16string d = u"ff, rr, ll, tt";
  DrawToggle(DoubleConsonants != 0, d, {m + 15, t - 2, centred(d) + 14, t},
             {m + 16, t - 2, centred(d) + 15, t});
  const std::u16string inv = u"syll. inv.";
  DrawToggle(InverseFirstSyllable != 0, inv, {f - 5, t - 2, centred(inv) + HalfPanel - 4, t},
             {f - 4, t - 2, centred(inv) + HalfPanel - 7, t});
}

// The mode label comes from modes indexed directly by DisplayMode, so the table's order must
// follow the display-mode values. A mode outside WordParade..ProgressiveLetters leaves the button
// blank.
void DrawMenuRow() {
  const int m = MenuLeft();
  const int f = MenuRight();
  const int n = MenuBottom;

  struct ModeLabel {
    const char16_t* text;
    int shift;
  };
  static const ModeLabel modes[8] = {
      {u"défilé", 13},  {u"lect. flash", 14}, {u"syllabes", 14}, {u"graphèmes", 14},
      {u"lettres", 16}, {u"syllabes 2", 16},  {u"graph. 2", 16}, {u"lettres 2", 16},
  };
  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgLongButtonOff, m + 16, n - 2, 0);
  if (DisplayMode >= WordParade && DisplayMode <= ProgressiveLetters) {
    const std::u16string label = modes[DisplayMode].text;
    SetDrawColour(240, 240, 240);
    DrawTextAt(label, (HalfPanel - MeasureTextWidth(label)) / 2 + modes[DisplayMode].shift, n);
  }

  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgLongButtonOff, f - 4, n - 2, 0);
  SetDrawColour(240, 240, 240);
  std::u16string label;
  // SourceWordList 0 shows "logatomes" whatever SourceLogatomes is; both at 1 show "loga+mots";
  // the list alone shows "mots". Any other combination leaves the button unlabelled.
  if (SourceWordList == 0)
    label = u"logatomes";
  else if (SourceLogatomes == 1 && SourceWordList == 1)
    label = u"loga+mots";
  else if (SourceLogatomes == 0 && SourceWordList == 1)
    label = u"mots";
  // Centred on the button, so the longest label keeps clear of its right edge.
  if (!label.empty()) DrawTextAt(label, f - 4 + (LongButtonWidth - MeasureTextWidth(label)) / 2, n);
  SetDrawColour(255, 255, 255);
}

// The grid cell under (x, y), as a button number 0..58, or -1.
int GridButtonAt(int x, int y) {
  // Cells are 45×26, including the gap between 40-px buttons, so x 116 with GridLeft 16 gives
  // column 2. A column past PanelColumns-1, or a number past the last button in a partly filled
  // last row, gives -1.
  if (x < GridLeft || y < GridTop) return -1;
  const int c = (x - GridLeft) / CellWidth;
  const int r = (y - GridTop) / CellHeight;
  if (c >= PanelColumns) return -1;
  const int k = r * PanelColumns + c;
  return k < GridButtonCount ? k : -1;
}

}  // namespace

// Forwards to RebuildSelectionAndCount.
void CollectSelectedConsonants() { RebuildSelectionAndCount(); }

// The base picture is drawn first, so the counters and letter panel repaint over it. The selection
// is rebuilt before the grid is drawn. A menu is drawn last so it covers the panel, and the mode
// menu wins if both flags are set.
void DrawMenuPanel() {
  SetDrawColour(255, 255, 255);
  DrawImageFrame(LeftPanelImage, 0, 0, 0);
  SelectDrawFont(ArFont16);
  DrawTimeCounter();
  DrawItemsCounter();
  DrawSyllablesCounter();
  CollectSelectedConsonants();
  DrawLetterPanel();
  if (ModeMenuOpen == 1)
    DrawModeMenu();
  else if (ItemMenuOpen == 1)
    DrawItemMenu();
}

void DrawLetterPanel() {
  SetBlendMode(3);
  SetDrawAlpha(1);
  SetDrawColour(255, 255, 255);
  SelectDrawFont(ArFont16);
  // The guard keeps the % and / by PanelColumns in DrawGrid from dividing by zero.
  if (PanelColumns > 0) DrawGrid();
  DrawToggles();
  DrawMenuRow();
  // Leaves the 48-point item font selected for the drawing that follows.
  SelectDrawFont(ItemFontForSize(48));
  SetDrawColour(255, 255, 255);
}

// Three vertical zones are checked in turn: the menu row [n, n+21], then from ToggleRow up to
// n-PanelRowUnit, then everything above as grid and cluster toggles. In the menu row the left half
// opens the mode menu and the right half the item menu; x at or past PanelWidth opens neither. A y
// between n-PanelRowUnit and n does nothing.
void OnLetterPanelClick() {
  const int x = ClickX;
  const int y = ClickY;
  const int n = MenuBottom;
  if (y >= n && y <= n + 21) {
    if (x < HalfPanel)
      ModeMenuOpen = 1;
    else if (x < PanelWidth)
      ItemMenuOpen = 1;
  } else if (y >= ToggleRow) {
    if (y < n - PanelRowUnit) {
      if (x < HalfPanel)
        Toggle(DoubleConsonants);
      else if (x < PanelWidth)
        Toggle(InverseFirstSyllable);
    }
  } else {
    // Hit testing is skipped with no columns, for the same division reason as the drawing.
    const int k = PanelColumns > 0 ? GridButtonAt(x, y) : -1;
    if (k >= 0) {
      auto& flag = k < ConsonantTableSize ? ConsonantFlags[k] : VowelFlags[k - ConsonantTableSize];
      Toggle(flag);
    }
    if (FirstToggleRow() < y) {
      // An x exactly at HalfPanel toggles neither cluster option.
      if (x < HalfPanel)
        Toggle(RClusters);
      else if (x > HalfPanel && x < PanelWidth)
        Toggle(LClusters);
    }
  }
  // Runs after every click, even one that changed nothing.
  CollectSelectedConsonants();
  DrawLetterPanel();
}
