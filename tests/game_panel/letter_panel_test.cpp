/*
 * Tests the letter panel's grid of consonant and vowel buttons, the two toggle rows beneath it and
 * the menu row, through OnLetterPanelClick and DrawLetterPanel. BeginPanelTest takes a window
 * width, a height and a requested column count, and the tests compute clicks from the layout it
 * gives: PanelColumns, GridTop, GridHeight, ToggleRow and MenuBottom. Buttons lie on a 45 × 26 px
 * pitch from x 16, consonants first and vowels straight after. Button k therefore sits at column k
 * % PanelColumns and row k / PanelColumns.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/panel/letter_panel.h"
#include "game/panel/panel_menus.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/settings.h"
#include "panel_fixture.h"
#include "phonics/phonics_state.h"

namespace {

// Counts non-zero flags in both tables, so a click that toggles an extra button shows up as a
// count above 1.
int SelectedFlagCount() {
  int n = 0;
  for (int f : ConsonantFlags) n += f != 0;
  for (int f : VowelFlags) n += f != 0;
  return n;
}

// Maps a grid index to its flag: consonants come first, then vowels from ConsonantTableSize on.
int FlagOfButton(int k) {
  return k < ConsonantTableSize ? ConsonantFlags[k] : VowelFlags[k - ConsonantTableSize];
}

void ClickPanel(int x, int y) {
  SetClick(x, y);
  OnLetterPanelClick();
}

}  // namespace

// One grid button for a given column count, with the top-left pixel of its cell.
struct GridCell {
  int columns;
  int button;  // 0..28 consonants, 29..58 vowels
  int x, dy;   // cell's top left, dy below GridTop
};

class GridCellTest : public ::testing::TestWithParam<GridCell> {};

// The whole cell, corners included, toggles its button and nothing else.
TEST_P(GridCellTest, CornersOfTheCellToggleItsButton) {
  const GridCell cell = GetParam();
  BeginPanelTest(960, 680, cell.columns);
  const int y = GridTop + cell.dy;
  // A cell is 45 × 26 px, so offsets 44 and 25 are its last pixels inside.
  const std::array<std::array<int, 2>, 4> corners = {
      {{cell.x, y}, {cell.x + 44, y}, {cell.x, y + 25}, {cell.x + 44, y + 25}}};
  for (const auto& corner : corners) {
    ClickPanel(corner[0], corner[1]);
    EXPECT_EQ(FlagOfButton(cell.button), 1) << corner[0] << "," << corner[1];
    EXPECT_EQ(SelectedFlagCount(), 1);
    ClickPanel(corner[0], corner[1]);
    EXPECT_EQ(FlagOfButton(cell.button), 0);
  }
}

// With 4 columns, button 58 is row 14, column 2, so x = 16 + 2 · 45 = 106 and dy = 14 · 26 = 364.
// With 8 columns, button 29 is row 3, column 5, so x = 241 and dy = 78.
INSTANTIATE_TEST_SUITE_P(Columns, GridCellTest,
                         ::testing::Values(GridCell{4, 0, 16, 0}, GridCell{4, 4, 16, 26},
                                           GridCell{4, 29, 61, 182}, GridCell{4, 58, 106, 364},
                                           GridCell{8, 29, 241, 78}, GridCell{8, 58, 106, 182},
                                           GridCell{5, 28, 151, 130}, GridCell{7, 58, 106, 208},
                                           GridCell{6, 35, 241, 130}));

// The 59 buttons leave the last row partly empty. With 4 columns, 59 = 14 · 4 + 3, so column 3 of
// row 14 is empty. With 7 columns, 59 = 8 · 7 + 3, so columns 3 to 6 of row 8 are empty.
TEST(LetterPanel, CellsPastTheLastButtonHoldNothing) {
  struct Case {
    int columns, column, row;
  };
  for (Case c : {Case{4, 3, 14}, Case{5, 4, 11}, Case{6, 5, 9}, Case{7, 3, 8}, Case{7, 6, 8},
                 Case{8, 3, 7}, Case{8, 7, 7}}) {
    BeginPanelTest(960, 680, c.columns);
    ClickPanel(16 + 45 * c.column + 20, GridTop + 26 * c.row + 10);
    EXPECT_EQ(SelectedFlagCount(), 0) << c.columns << " columns";
  }
  // Right of the last column, inside the panel.
  BeginPanelTest(960, 680, 4);
  // x 196 = 16 + 45 · 4, the first pixel right of the fourth column.
  ClickPanel(16 + 45 * 4, GridTop + 5);
  EXPECT_EQ(SelectedFlagCount(), 0);
}

// The released image is drawn 2 px right of the cell's x, and the pressed one a further pixel
// right and one down.
TEST(LetterPanel, SelectedButtonIsDrawnPressed) {
  BeginPanelTest(960, 680, 4);
  ConsonantButtonsOff[0] = SolidImage(40, 26, 200, 0, 0);
  ConsonantButtonsOn[0] = SolidImage(40, 26, 0, 0, 200);
  VowelButtonsOff[0] = SolidImage(40, 26, 0, 200, 0);

  DrawLetterPanel();
  TestCanvas canvas = TestReadCanvas();
  EXPECT_EQ(Rgb(canvas, 18, GridTop), RgbOf(200, 0, 0));
  EXPECT_NE(Rgb(canvas, 17, GridTop), RgbOf(200, 0, 0));
  EXPECT_EQ(Rgb(canvas, 63, GridTop + 182), RgbOf(0, 200, 0));  // vowel 0 at (61, GridTop + 182)

  ClearCanvas();
  ConsonantFlags[0] = 1;
  DrawLetterPanel();
  canvas = TestReadCanvas();
  EXPECT_EQ(Rgb(canvas, 19, GridTop + 1), RgbOf(0, 0, 200));
  EXPECT_NE(Rgb(canvas, 18, GridTop + 1), RgbOf(0, 0, 200));
  EXPECT_NE(Rgb(canvas, 19, GridTop), RgbOf(0, 0, 200));
}

// A flag of 5 becomes 0, so a click clears any non-zero flag instead of computing 1 - flag.
TEST(LetterPanel, FlagsOtherThanZeroOrOneToggleToZero) {
  BeginPanelTest();
  ConsonantFlags[1] = 5;
  ClickPanel(61, GridTop + 3);
  EXPECT_EQ(ConsonantFlags[1], 0);
}

// On the first toggle row, x below HalfPanel toggles RClusters, x above it toggles LClusters, and
// HalfPanel itself toggles nothing. On ToggleRow, HalfPanel already belongs to the right half
// (InverseFirstSyllable).
TEST(LetterPanel, HalfPanelTogglesOnlyOnTheSecondRow) {
  for (int columns : {4, 8}) {
    BeginPanelTest(960, 680, columns);
    const int firstRow = GridTop + GridHeight + 5;
    ClickPanel(HalfPanel, firstRow);
    EXPECT_EQ(RClusters, 0);
    EXPECT_EQ(LClusters, 0);
    ClickPanel(HalfPanel - 1, firstRow);
    EXPECT_EQ(RClusters, 1);
    ClickPanel(HalfPanel + 1, firstRow);
    EXPECT_EQ(LClusters, 1);
    ClickPanel(PanelWidth - 1, firstRow);
    EXPECT_EQ(LClusters, 0);

    ClickPanel(HalfPanel, ToggleRow);
    EXPECT_EQ(InverseFirstSyllable, 1);
    EXPECT_EQ(DoubleConsonants, 0);
    ClickPanel(HalfPanel - 1, ToggleRow);
    EXPECT_EQ(DoubleConsonants, 1);
    // The row ends one row unit above the menu row.
    ClickPanel(10, MenuBottom - PanelRowUnit);
    EXPECT_EQ(DoubleConsonants, 1);
    ClickPanel(10, MenuBottom - PanelRowUnit - 1);
    EXPECT_EQ(DoubleConsonants, 0);
  }
}

// The menu row runs from MenuBottom to MenuBottom + 21. Its left half opens the mode menu and its
// right half, from HalfPanel, the item menu. Each flag is reset so one open menu cannot mask the
// next click.
TEST(LetterPanel, MenuRowOpensOneMenuByHalf) {
  BeginPanelTest(960, 680, 4);
  ClickPanel(HalfPanel - 1, MenuBottom + 21);
  EXPECT_EQ(ModeMenuOpen, 1);
  EXPECT_EQ(ItemMenuOpen, 0);
  ModeMenuOpen = 0;
  ClickPanel(HalfPanel, MenuBottom);
  EXPECT_EQ(ItemMenuOpen, 1);
  EXPECT_EQ(ModeMenuOpen, 0);
  ItemMenuOpen = 0;
  ClickPanel(HalfPanel, MenuBottom + 22);
  EXPECT_EQ(ItemMenuOpen + ModeMenuOpen, 0);
}

// Each toggle recounts the selection and PossibleItemCount at once, with no separate call. Adding
// c beside b must raise the possible count.
TEST(LetterPanel, SelectionRecountsAtOnce) {
  BeginPanelTest();
  CollectSelectedConsonants();
  const int none = PossibleItemCount;
  ClickPanel(16, GridTop);        // b
  ClickPanel(61, GridTop + 182);  // a
  EXPECT_EQ(SelectedConsonantCount, 1);
  EXPECT_EQ(SelectedConsonants[0], u"b");
  EXPECT_EQ(SelectedVowelCount, 1);
  const int one = PossibleItemCount;
  EXPECT_NE(one, none);
  ClickPanel(61, GridTop);  // c
  EXPECT_EQ(SelectedConsonantCount, 2);
  EXPECT_GT(PossibleItemCount, one);
}

// At every size the bounds allow, each grid button, toggle and menu-row button lies inside the
// window, below the export button, and takes its click. Short windows get more columns.
TEST(LetterPanel, EveryControlFitsTheWindow) {
  for (int columns = 4; columns <= 8; ++columns) {
    for (int height : {520, 560, 600, 640, 680}) {
      BeginPanelTest(780, height, columns);
      SCOPED_TRACE(testing::Message()
                   << columns << " columns asked, " << PanelColumns << " given, height " << height);
      // The layout may give more columns than asked when the window is too short for them.
      EXPECT_GE(PanelColumns, columns);
      EXPECT_GE(GridTop, ExportRow + 27);
      for (int k = 0; k < ConsonantTableSize + VowelTableSize; ++k) {
        // The click aims at each button's centre region: 20 px in and 13 px down.
        const int x = 16 + 45 * (k % PanelColumns), y = GridTop + 26 * (k / PanelColumns);
        EXPECT_LE(y + 26, height) << "button " << k;
        ClickPanel(x + 20, y + 13);
        EXPECT_EQ(FlagOfButton(k), 1) << "button " << k;
      }
      const int g = GridTop + GridHeight;
      // Vertical order: the first toggle row is 24 px high, 1 px below the grid, and ends before
      // ToggleRow - 2. ToggleRow's 24 px end before MenuBottom - 2, and the menu row's 22 px fit
      // the height.
      EXPECT_LE(g + 1 + 24, ToggleRow - 2);
      EXPECT_LE(ToggleRow - 2 + 24, MenuBottom - 2);
      EXPECT_LE(MenuBottom + 22, height);
      ClickPanel(10, g + 12);
      ClickPanel(PanelWidth - 10, g + 12);
      ClickPanel(10, ToggleRow + 10);
      ClickPanel(PanelWidth - 10, ToggleRow + 10);
      // The left and right ends of both toggle rows each set one of the four options exactly once.
      EXPECT_EQ(RClusters + LClusters + DoubleConsonants + InverseFirstSyllable, 4);
      ClickPanel(10, MenuBottom + 10);
      EXPECT_EQ(ModeMenuOpen, 1);
      EXPECT_GE(MenuBottom - 336, 0);  // the mode menu opens above the row
      ModeMenuOpen = 0;
      ClickPanel(PanelWidth - 10, MenuBottom + 10);
      EXPECT_EQ(ItemMenuOpen, 1);
    }
  }
}
