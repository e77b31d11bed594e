#include <gtest/gtest.h>

#include "game/panel/panel_menus.h"
#include "game/series/item_chooser.h"
#include "game/settings.h"
#include "panel_fixture.h"
#include "phonics/phonics_state.h"

namespace {

void ModeMenuClick(int x, int y) {
  ModeMenuOpen = 1;
  SetClick(x, y);
  OnModeMenuClick();
}

void ItemMenuClick(int x, int y) {
  ItemMenuOpen = 1;
  SetClick(x, y);
  OnItemMenuClick();
}

}  // namespace

// 960 x 680 with 4 columns: m = 7, n = 638.
struct ModeClick {
  int x, y;
  int mode;       // expected DisplayMode (9 = unchanged)
  int stillOpen;  // expected ModeMenuOpen
};

class ModeMenuBandTest : public ::testing::TestWithParam<ModeClick> {};

TEST_P(ModeMenuBandTest, PicksTheModeOfItsRowOrCloses) {
  const ModeClick c = GetParam();
  BeginPanelTest(960, 680, 4);
  ASSERT_EQ(MenuBottom, 638);
  DisplayMode = 9;  // no mode's value, so every change shows
  ItemMenuOpen = 0;
  ModeMenuClick(c.x, c.y);
  EXPECT_EQ(DisplayMode, c.mode);
  EXPECT_EQ(ModeMenuOpen, c.stillOpen);
  EXPECT_EQ(ItemMenuOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(FourColumns, ModeMenuBandTest,
                         ::testing::Values(ModeClick{37, 343, 1, 0},
                                           ModeClick{183, 368, 1, 0},  // "lecture flash", its edges
                                           ModeClick{36, 355, 9, 0},
                                           ModeClick{184, 355, 9, 0},  // left and right of the menu
                                           ModeClick{100, 342, 9, 0},  // above the first row
                                           ModeClick{100, 369, 9, 0},
                                           ModeClick{100, 372, 9, 0},  // the gap below it
                                           ModeClick{100, 373, 2, 0}, ModeClick{100, 398, 2, 0},
                                           ModeClick{100, 399, 9, 0}, ModeClick{100, 403, 3, 0},
                                           ModeClick{100, 433, 4, 0}, ModeClick{100, 463, 5, 0},
                                           ModeClick{100, 493, 6, 0}, ModeClick{100, 523, 7, 0},
                                           ModeClick{100, 578, 0, 0},
                                           ModeClick{100, 310, 9, 0}));  // the title

TEST(ModeMenu, ScoreAndChronometerChoices) {
  BeginPanelTest(960, 680, 4);
  const int n = MenuBottom;
  const int score = n - 40;
  const int chrono = n - 10;

  ModeMenuClick(100, score);
  EXPECT_EQ(HideScore, 1);
  EXPECT_EQ(ShowChrono, 0);
  EXPECT_EQ(ModeMenuOpen, 1);
  ModeMenuClick(100, score);
  EXPECT_EQ(HideScore, 0);
  EXPECT_EQ(ShowChrono, 0);

  ModeMenuClick(100, chrono);
  EXPECT_EQ(HideScore, 1);
  EXPECT_EQ(ShowChrono, 1);
  EXPECT_EQ(ModeMenuOpen, 1);
  ModeMenuClick(100, chrono);
  EXPECT_EQ(HideScore, 1);
  EXPECT_EQ(ShowChrono, 0);

  // The overlap of the two rows belongs to "afficher score": from the chronometer, both go off.
  ShowChrono = 1;
  ModeMenuClick(100, n - 25);
  EXPECT_EQ(HideScore, 0);
  EXPECT_EQ(ShowChrono, 0);
  // The bottom edge belongs to "chronomètre", one below it to nothing.
  ModeMenuClick(100, n);
  EXPECT_EQ(ShowChrono, 1);
  ModeMenuClick(100, n + 1);
  EXPECT_EQ(ShowChrono, 1);
  EXPECT_EQ(ModeMenuOpen, 0);
}

TEST(ModeMenu, EveryColumnCountKeepsTheRowsAboveTheMenuRow) {
  for (int columns = 4; columns <= 8; ++columns) {
    BeginPanelTest(960, 680, columns);
    const int m = (HalfPanel - 92) / 2;
    DisplayMode = 0;
    ModeMenuClick(m + 30, MenuBottom - 295);
    EXPECT_EQ(DisplayMode, 1) << columns;
    ModeMenuClick(m + 176, MenuBottom - 85);
    EXPECT_EQ(DisplayMode, 0) << columns;
  }
}

TEST(ItemMenu, ClosingOutsideWithNoSourceTurnsPseudoWordsBackOn) {
  BeginPanelTest(960, 680, 4);
  const int f = HalfPanel + (HalfPanel - 92) / 2;
  const int n = MenuBottom;
  ItemMenuClick(f, n - 160);  // "logatomes" off
  EXPECT_EQ(SourceLogatomes, 0);
  EXPECT_EQ(ItemMenuOpen, 1);

  ItemMenuClick(f, n - 175);  // a gap inside the menu
  EXPECT_EQ(ItemMenuOpen, 0);
  EXPECT_EQ(SourceLogatomes, 0);

  ItemMenuClick(f + 70, n - 160);  // right of the menu
  EXPECT_EQ(ItemMenuOpen, 0);
  EXPECT_EQ(SourceLogatomes, 1);
}

TEST(ItemMenu, MenuEdges) {
  BeginPanelTest(960, 680, 4);
  const int f = HalfPanel + (HalfPanel - 92) / 2;
  const int n = MenuBottom;
  struct Case {
    int x, y;
    int open;
  };
  for (Case c : {Case{f - 78, n - 160, 0}, Case{f - 77, n - 160, 1}, Case{f + 69, n - 160, 1},
                 Case{f + 69, n - 180, 0}, Case{f, n - 179, 0}, Case{f, n + 2, 1},
                 Case{f, n + 19, 0}, Case{f, n + 20, 0}}) {
    SourceLogatomes = 1;
    ItemMenuClick(c.x, c.y);
    EXPECT_EQ(ItemMenuOpen, c.open) << c.x << "," << c.y;
  }
}

TEST(ItemMenu, WordListWithNoListAndTheDialogCancelled) {
  BeginPanelTest(960, 680, 4);
  const int f = HalfPanel + (HalfPanel - 92) / 2;
  const int n = MenuBottom;
  ItemMenuClick(f, n - 130);  // "liste de mots"
  EXPECT_EQ(SourceWordList, 0);
  EXPECT_EQ(ItemMenuOpen, 1);
  ItemMenuClick(f, n - 70);  // "charger liste mots"
  EXPECT_EQ(SourceWordList, 0);
  ItemMenuClick(f, n - 100);  // "ordre aléatoire" needs a list in use
  EXPECT_EQ(RandomOrder, 1);
}

TEST(ItemMenu, WordListSourceAndOrderWithAListLoaded) {
  BeginPanelTest(960, 680, 4);
  WordListStore list;
  list.Append(u"chat");
  ReplaceWordList(std::move(list));
  WordListLoaded = 1;
  const int f = HalfPanel + (HalfPanel - 92) / 2;
  const int n = MenuBottom;
  ItemMenuClick(f, n - 100);
  EXPECT_EQ(RandomOrder, 1);  // the list is not in use yet
  ItemMenuClick(f, n - 130);
  EXPECT_EQ(SourceWordList, 1);
  ItemMenuClick(f, n - 100);
  EXPECT_EQ(RandomOrder, 0);
  ItemMenuClick(f, n - 130);
  EXPECT_EQ(SourceWordList, 0);
  // Loading again with the dialog cancelled keeps the list and takes it into use.
  ItemMenuClick(f, n - 70);
  EXPECT_EQ(WordListLoaded, 1);
  EXPECT_EQ(SourceWordList, 1);
  ReplaceWordList({});
}
