// The panel's handlers as the input handler reaches them from a real click.
#include <gtest/gtest.h>

#include "game/panel/options_plate.h"
#include "game/panel/panel_menus.h"
#include "game/series/input_dispatch.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "panel_fixture.h"
#include "phonics/phonics_state.h"

namespace {

// Sends a full press and release through HandleInput after advancing the test clock by 5, the path
// a user's click takes.
void Click(int x, int y) {
  TestClick(TestNow(), 1, x, y);
  TestAdvance(5);
  HandleInput();
}

}  // namespace

// With the mode menu open, the first click on the grid only closes the menu; the second one
// toggles "b".
TEST(PanelDispatch, OpenModeMenuTakesAClickOnTheGrid) {
  BeginPanelTest(960, 680, 4);
  ModeMenuOpen = 1;
  Click(20, GridTop + 5);  // "b", left of the menu
  EXPECT_EQ(ModeMenuOpen, 0);
  EXPECT_EQ(ConsonantFlags[0], 0);
  Click(20, GridTop + 5);
  EXPECT_EQ(ConsonantFlags[0], 1);
}

// Closing the menu by clicking the board must not also request a start.
TEST(PanelDispatch, OpenMenuTakesAClickOnTheBoard) {
  BeginPanelTest(960, 680, 4);
  ItemMenuOpen = 1;
  Click(600, 300);
  EXPECT_EQ(ItemMenuOpen, 0);
  EXPECT_EQ(StartRequest, 0);
}

// Outside a series the click at (700, 420) opens nothing, even after three drawings. Inside one it
// sets OptionsPressed to 7, and two more drawings open the plate, whose buttons then take clicks
// directly.
TEST(PanelDispatch, PlateOpensFromAClickOnlyInASeries) {
  BeginPanelTest(960, 680, 4);
  Click(700, 420);
  for (int i = 0; i < 3; ++i) DrawFontCasePlate();
  EXPECT_EQ(OptionsPanelOpen, 0);

  SeriesRunning = 1;
  Click(700, 420);
  EXPECT_EQ(OptionsPressed, 7);
  DrawFontCasePlate();
  DrawFontCasePlate();
  EXPECT_EQ(OptionsPanelOpen, 1);
  Click(701, 420);
  EXPECT_EQ(FontSize, 44);
  Click(900, 420);
  EXPECT_EQ(OptionsPanelOpen, 0);
  SeriesRunning = 0;
}
