/*
 * Checks the top-right boxes by drawing them and reading pixels back. The score box's value field,
 * 74 x 24 pixels between 94 and 20 pixels from the right edge on rows 101 to 124, is compared
 * whole. Each chronometer value is checked against the drawing of a score equal to the expected
 * seconds, so no text is ever decoded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/panel/top_boxes.h"
#include "game/scenes/animation_state.h"
#include "game/series/item_chooser.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "panel_fixture.h"

namespace {

// The pixels of the score box's value field.
std::vector<uint32_t> ValueField() {
  const TestCanvas canvas = TestReadCanvas();
  std::vector<uint32_t> pixels;
  for (int y = 101; y < 125; ++y)
    for (int x = WindowWidth - 94; x < WindowWidth - 20; ++x) pixels.push_back(Rgb(canvas, x, y));
  return pixels;
}

std::vector<uint32_t> DrawnValue() {
  ClearCanvas();
  DrawScoreOrChrono();
  return ValueField();
}

std::vector<uint32_t> ScoreShowing(int score) {
  // The score is drawn alone, then HideScore, ShowChrono and Score are restored, so the caller's
  // state is unchanged.
  const int hide = HideScore, chrono = ShowChrono, kept = Score;
  HideScore = 0;
  ShowChrono = 0;
  Score = score;
  std::vector<uint32_t> pixels = DrawnValue();
  HideScore = hide;
  ShowChrono = chrono;
  Score = kept;
  return pixels;
}

}  // namespace

TEST(TopBoxes, ChronometerValue) {
  BeginPanelTest(960, 680, 4, false);
  HideScore = 1;
  ShowChrono = 1;

  EXPECT_EQ(DrawnValue(), ScoreShowing(0));  // outside a series: "0"

  SeriesRunning = 1;
  SeriesStartTime = timeGetTime() - 5999;
  EXPECT_EQ(DrawnValue(), ScoreShowing(5));  // whole seconds, truncated

  AnimationRunning = 1;
  const std::vector<uint32_t> dash = DrawnValue();
  EXPECT_NE(dash, ScoreShowing(5));
  SeriesRunning = 0;
  EXPECT_EQ(DrawnValue(), dash);  // "-" outside a series too
  AnimationRunning = 0;
}

TEST(TopBoxes, EmptySlotWhenScoreAndChronometerAreOff) {
  BeginPanelTest(960, 680, 4, false);
  HideScore = 1;
  ShowChrono = 0;
  ClearCanvas();
  // The colour is set to the panel ground first, so the later 1 x 1 fill reveals whether
  // DrawScoreOrChrono left white behind.
  SetDrawColour(80, 60, 80);
  DrawScoreOrChrono();
  for (uint32_t p : ValueField()) EXPECT_EQ(p, 0u);

  // Even with nothing to show, the colour is white afterwards, as after the other slots.
  FillRectangle(0, 0, 1, 1);
  EXPECT_EQ(Rgb(TestReadCanvas(), 0, 0), RgbOf(255, 255, 255));
}

TEST(TopBoxes, HiddenCountersCoverTheItemNumberButKeepTheScore) {
  BeginPanelTest(960, 680, 4, false);
  const int w = WindowWidth;
  ItemNumber = 7;
  HideCounters = 1;
  ClearCanvas();
  DrawTopRightBoxes();
  TestCanvas canvas = TestReadCanvas();
  // With counters hidden, the item-number area shows (30, 20, 50), while the score field keeps its
  // (10, 30, 25) ground.
  EXPECT_EQ(Rgb(canvas, w - 99, 41), RgbOf(30, 20, 50));
  EXPECT_EQ(Rgb(canvas, w - 93, 102), RgbOf(10, 30, 25));

  HideCounters = 0;
  ClearCanvas();
  DrawItemNumberBox();
  canvas = TestReadCanvas();
  EXPECT_EQ(Rgb(canvas, w - 99, 41), RgbOf(10, 30, 25));
  EXPECT_EQ(Rgb(canvas, w - 101, 41), 0u);

  HideCounters = 1;
  ClearCanvas();
  DrawItemNumberBox();
  canvas = TestReadCanvas();
  // The cover spans from 114 pixels left of the right edge to the last column and from row 0 to at
  // least row 132; one pixel further left stays black.
  EXPECT_EQ(Rgb(canvas, w - 114, 0), RgbOf(30, 20, 50));
  EXPECT_EQ(Rgb(canvas, w - 1, 132), RgbOf(30, 20, 50));
  EXPECT_EQ(Rgb(canvas, w - 115, 0), 0u);
}
