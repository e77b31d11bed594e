/*
 * Tests the panel's counters (display time, items per series, syllables per item) and the clear,
 * editor and export icons above them. Each test starts from BeginPanelTest, sets the globals it
 * needs, clicks through SetClick and OnCountersClick, then checks the globals or reads back the
 * canvas. ArrowX gives an x inside each of a counter row's four arrows, placed around HalfPanel,
 * and ClickCounter puts the click 30 px below the row's top. Drawing tests install solid images in
 * the resource pointers and set them back to nullptr at the end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "game/panel/counters.h"
#include "game/panel/letter_panel.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "panel_fixture.h"
#include "phonics/phonics_state.h"

namespace {

// The four arrow buttons of a counter row, in left-to-right order.
enum Arrow { FastDown, Down, Up, FastUp };

// An x inside each arrow's area; the syllables "<" area starts 6 px further right.
int ArrowX(Arrow a) {
  switch (a) {
    case FastDown: return HalfPanel - 70;
    case Down: return HalfPanel - 40;
    case Up: return HalfPanel + 40;
    case FastUp: return HalfPanel + 70;
  }
  // Reached only for a value outside the four enumerators.
  return 0;
}

// A y of row + 30 lies inside the band that RowBands shows a row reacts to (dy 19 to 43).
void ClickCounter(int row, int x) {
  SetClick(x, row + 30);
  OnCountersClick();
}

}  // namespace

// The time shows with one decimal and a comma. An exact half tenth goes down (0.25 gives "0,2",
// 0.75 gives "0,7"), while 0.96 carries to "1,0". Values a hair below a tenth, such as the float
// sum 2.0 + 3 × 0.1 or the float just under 2.3, still show that tenth. A tiny positive value
// shows "0,0".
TEST(TimeCounter, DisplayRounding) {
  struct Case {
    float value;
    const char16_t* text;
  };
  const Case cases[] = {
      {2.0f, u"2,0"},
      {2.0f + 0.1f + 0.1f + 0.1f, u"2,3"},
      {std::nextafter(2.3f, 0.0f), u"2,3"},
      {0.25f, u"0,2"},  // exactly half a tenth rounds down
      {0.75f, u"0,7"},
      {0.96f, u"1,0"},  // ten tenths carry into the units
      {29.99f, u"30,0"},
      {30.0f, u"30,0"},
      {1.49011612e-08f, u"0,0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDisplayTime(c.value), std::u16string(c.text)) << c.value;
}

// One arrow click: the display time before it and the time expected after it.
struct TimeStep {
  float from;
  Arrow arrow;
  float to;
};

class TimeArrowTest : public ::testing::TestWithParam<TimeStep> {};

TEST_P(TimeArrowTest, StepsAndBounds) {
  const TimeStep s = GetParam();
  BeginPanelTest();
  DisplayTime = s.from;
  ClickCounter(TimeRow, ArrowX(s.arrow));
  EXPECT_FLOAT_EQ(DisplayTime, s.to);
}

// These cases pin Down and Up to 0.1 and the fast arrows to 1.0, clamped to 0 and 30. So 0.05 Down
// gives 0, 0.5 FastDown gives 0, 29.5 FastUp gives 30 and 29.95 Up gives 30, instead of
// overshooting.
INSTANTIATE_TEST_SUITE_P(
    Arrows, TimeArrowTest,
    ::testing::Values(TimeStep{0.1f, Down, 0.0f}, TimeStep{0.05f, Down, 0.0f},
                      TimeStep{0.5f, FastDown, 0.0f}, TimeStep{1.5f, FastDown, 0.5f},
                      TimeStep{1.0f, FastDown, 0.0f}, TimeStep{29.5f, FastUp, 30.0f},
                      TimeStep{28.5f, FastUp, 29.5f}, TimeStep{29.0f, FastUp, 30.0f},
                      TimeStep{30.0f, Up, 30.0f}, TimeStep{29.95f, Up, 30.0f},
                      TimeStep{2.0f, Up, 2.1f}, TimeStep{0.0f, Down, 0.0f}));

// Three 0.1 steps collect float error, yet the formatted result must still read one tenth per
// click.
TEST(TimeCounter, ThreeStepsUpShowTwoThree) {
  BeginPanelTest();
  for (int i = 0; i < 3; ++i) ClickCounter(TimeRow, ArrowX(Up));
  EXPECT_EQ(FormatDisplayTime(DisplayTime), u"2,3");
}

// Three float subtractions of 0.1 from 0.3 leave a small positive remainder rather than 0. Drawing
// the counter must snap it to exactly 0 and draw the ImgInfini picture, probed here as the blue
// pixel near the row's centre.
TEST(TimeCounter, FloatRemainderBecomesUnlimitedAtTheNextDrawing) {
  BeginPanelTest();
  ImgInfini = SolidImage(14, 8, 0, 0, 255);
  DisplayTime = 0.3f;
  for (int i = 0; i < 3; ++i) {
    DisplayTime =
        DisplayTime < 0.1f ? 0.0f : DisplayTime - 0.1f;  // three steps as the Down key makes them
  }
  // If the arithmetic had landed on exactly 0, the snap at drawing time would go untested.
  ASSERT_GT(DisplayTime, 0.0f);
  ClearCanvas();
  DrawTimeCounter();
  EXPECT_EQ(DisplayTime, 0.0f);
  const TestCanvas canvas = TestReadCanvas();
  EXPECT_EQ(Rgb(canvas, HalfPanel - 7, TimeRow + 27), RgbOf(0, 0, 255));
  EXPECT_EQ(Rgb(canvas, (PanelWidth - 40) / 2, TimeRow + 22), RgbOf(10, 30, 25));
  ImgInfini = nullptr;
}

// Down and Up step by 1 and the fast arrows by 10, clamped to 1 and 500. For example, 11 FastDown
// gives 1, 12 FastDown gives 2 and 495 FastUp gives 500.
TEST(ItemsCounter, StepsAndBounds) {
  struct Case {
    int from;
    Arrow arrow;
    int to;
  };
  for (Case c :
       {Case{5, FastDown, 1}, Case{11, FastDown, 1}, Case{12, FastDown, 2}, Case{1, Down, 1},
        Case{495, FastUp, 500}, Case{500, Up, 500}, Case{20, Up, 21}, Case{20, FastUp, 30}}) {
    BeginPanelTest();
    ItemsPerSeries = c.from;
    ClickCounter(ItemsRow, ArrowX(c.arrow));
    EXPECT_EQ(ItemsPerSeries, c.to) << c.from;
  }
}

// After the click the histories hold ItemsPerSeries + 1 entries (11 for 10 items) and ResultLines
// holds ItemsPerSeries + 3 (13). Entries below the new size keep their text.
TEST(ItemsCounter, ResizesHistoriesAndResultLinesKeepingWhatFits) {
  BeginPanelTest();
  ResultLines[5] = u"5 -  balo - 1,000 s";
  ResultLines[12] = u"12 -  sol - 0,500 s";
  LogatomeHistory[3] = u"pilu";
  LogatomeHistoryCount = 4;
  ClickCounter(ItemsRow, ArrowX(FastDown));
  ASSERT_EQ(ItemsPerSeries, 10);
  EXPECT_EQ(ResultLines.size(), 13u);
  EXPECT_EQ(LogatomeHistory.size(), 11u);
  EXPECT_EQ(RecentListWords.size(), 11u);
  EXPECT_EQ(ResultLines[5], u"5 -  balo - 1,000 s");
  EXPECT_EQ(ResultLines[12], u"12 -  sol - 0,500 s");
  EXPECT_EQ(LogatomeHistory[3], u"pilu");

  // A written line is kept past a lower count: the results window still lists it.
  for (int i = 0; i < 3; ++i) ClickCounter(ItemsRow, ArrowX(FastDown));
  // At 1 item the histories shrink to 2, but ResultLines stays at 13 because index 12 still holds
  // text.
  ASSERT_EQ(ItemsPerSeries, 1);
  EXPECT_EQ(ResultLines.size(), 13u);
  EXPECT_EQ(ResultLines[12], u"12 -  sol - 0,500 s");
  EXPECT_EQ(LogatomeHistory.size(), 2u);
  ResultLines[12].clear();
  ResultLines[5].clear();
  // FastDown at 1 leaves the count at 1 yet still resizes: with both lines empty, ResultLines
  // drops to 1 + 3 = 4.
  ClickCounter(ItemsRow, ArrowX(FastDown));
  EXPECT_EQ(ResultLines.size(), 4u);
  ClickCounter(ItemsRow, ArrowX(FastUp));
  // FastUp from 1 gives 11 items, so ResultLines grows to 11 + 3 = 14 with empty new lines.
  EXPECT_EQ(ResultLines.size(), 14u);
  EXPECT_EQ(ResultLines[13], u"");
}

// Syllables per item run from 1 to 8 and have only the two inner arrows, so clicks at ±70 change
// nothing. The "<" takes x from HalfPanel - 48 to - 40 but not - 50 or - 30. The ">" takes + 54
// but not + 31.
TEST(SyllablesCounter, StepsBoundsAndTheShiftedLeftArrow) {
  BeginPanelTest();
  struct Case {
    int from;
    int x;
    int to;
  };
  for (Case c : {Case{8, HalfPanel + 40, 8}, Case{1, HalfPanel - 40, 1}, Case{3, HalfPanel - 40, 2},
                 Case{3, HalfPanel - 48, 2}, Case{3, HalfPanel - 30, 3}, Case{3, HalfPanel - 50, 3},
                 Case{3, HalfPanel + 31, 3}, Case{3, HalfPanel + 54, 4}, Case{3, HalfPanel + 70, 3},
                 Case{3, HalfPanel - 70, 3}}) {
    // No BeginPanelTest inside the loop, so every case sets its own starting value.
    SyllablesPerItem = c.from;
    ClickCounter(SyllablesRow, c.x);
    EXPECT_EQ(SyllablesPerItem, c.to) << c.from << " at x " << c.x;
  }
  // The same x on the items row is inside its "<".
  ItemsPerSeries = 20;
  // HalfPanel - 50 misses the syllables "<", but on the items row it is a Down click (20 to 19).
  ClickCounter(ItemsRow, HalfPanel - 50);
  EXPECT_EQ(ItemsPerSeries, 19);
}

// A row reacts only from 19 to 43 px below its top: dy 18 and 44 leave the count at 20.
TEST(Counters, RowBands) {
  BeginPanelTest();
  struct Case {
    int dy;
    bool changes;
  };
  for (Case c : {Case{18, false}, Case{19, true}, Case{43, true}, Case{44, false}}) {
    ItemsPerSeries = 20;
    SetClick(HalfPanel + 40, ItemsRow + c.dy);
    OnCountersClick();
    EXPECT_EQ(ItemsPerSeries != 20, c.changes) << c.dy;
  }
}

// One click presents exactly one frame, which shows the arrow in its pressed image. The canvas
// left afterwards shows the released image.
TEST(Counters, PressedButtonShowsForOneFrame) {
  BeginPanelTest();
  ImgArrowButtonDown = SolidImage(26, 26, 250, 0, 0);
  ImgArrowButtonUp = SolidImage(26, 26, 0, 250, 0);
  const int presents = TestPresentCount();
  uint32_t pressedPixel = 0;
  // The present hook samples the canvas at the moment the pressed frame is shown.
  TestOnPresent([&] { pressedPixel = Rgb(TestReadCanvas(), HalfPanel + 31, ItemsRow + 20); });
  ClickCounter(ItemsRow, ArrowX(Up));
  TestOnPresent(nullptr);
  EXPECT_EQ(TestPresentCount(), presents + 1);
  EXPECT_EQ(pressedPixel, RgbOf(250, 0, 0));
  const int releasedX = (PanelWidth - 61) / 2 + 61;
  EXPECT_EQ(Rgb(TestReadCanvas(), releasedX, ItemsRow + 20), RgbOf(0, 250, 0));
  ImgArrowButtonDown = ImgArrowButtonUp = nullptr;
}

// The clear icon at the top left zeroes every consonant and vowel flag and both cluster options,
// and recounts the selection. DoubleConsonants and InverseFirstSyllable stay at 1.
TEST(Counters, ClearIconClearsEveryGraphemeAndTheClusterOptions) {
  BeginPanelTest();
  VowelFlags[VowelIndex(u"un")] = 1;
  VowelFlags[VowelIndex(u"uo")] = 1;
  ConsonantFlags[0] = 1;
  ConsonantFlags[28] = 1;
  RClusters = LClusters = DoubleConsonants = InverseFirstSyllable = 1;
  // Counts the selection first, so the expected zero counts can only come from the click's
  // recount.
  CollectSelectedConsonants();
  SetClick(36, 20);
  OnCountersClick();
  for (int f : ConsonantFlags) EXPECT_EQ(f, 0);
  for (int f : VowelFlags) EXPECT_EQ(f, 0);
  EXPECT_EQ(RClusters, 0);
  EXPECT_EQ(LClusters, 0);
  EXPECT_EQ(DoubleConsonants, 1);
  EXPECT_EQ(InverseFirstSyllable, 1);
  EXPECT_EQ(SelectedConsonantCount, 0);
  EXPECT_EQ(SelectedVowelCount, 0);
}

// The editor icon launches the preferences program and then ends the game, which the test harness
// turns into TestProgramExit.
TEST(Counters, EditorIconStartsTheEditorAndEnds) {
  BeginPanelTest();
  SetClick(13, 27);
  EXPECT_THROW(OnCountersClick(), TestProgramExit);
  const auto launches = TestLaunches();
  ASSERT_EQ(launches.size(), 1u);
  ASSERT_FALSE(launches[0].empty());
  EXPECT_NE(launches[0][0].find("Borvexan"), std::string::npos);

  // Between the two icons, nothing.
  SetClick(28, 20);
  OnCountersClick();
  EXPECT_EQ(TestLaunches().size(), 1u);
}

// An editor that cannot start is said, and the game stays rather than leave the user with
// neither program.
TEST(Counters, EditorIconWithNoEditorSaysSoAndTheGameStays) {
  // With the launch refused with ENOENT, one message names the full program path and says it
  // cannot be found. OnCountersClick returns normally instead of ending the game.
  BeginPanelTest();
  TestRefuseLaunches(ENOENT);
  SetClick(13, 27);
  OnCountersClick();
  const auto messages = TestMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, u"Démarrage impossible");
  EXPECT_EQ(messages[0].text, u"Le programme des préférences n'a pas pu être lancé (« " +
                                  GetProgramFolder() +
                                  u"/Borvexan ») : le programme est "
                                  u"introuvable.");
}

// The export button spans x from e to e + 145 and y from ExportRow - 3 to ExportRow + 27. It acts
// only when at least one consonant and one vowel are selected. Whether it acted is read from
// StartRequest being dropped to 0.
TEST(Counters, ExportNeedsAConsonantAndAVowel) {
  BeginPanelTest();
  const int e = (PanelWidth - 148) / 2;
  struct Case {
    bool consonant, vowel;
    int x, y;
    bool exports;
  };
  for (Case c :
       {Case{false, false, e, ExportRow, false}, Case{true, false, e, ExportRow, false},
        Case{false, true, e, ExportRow, false}, Case{true, true, e, ExportRow - 3, true},
        Case{true, true, e + 145, ExportRow + 27, true}, Case{true, true, e - 1, ExportRow, false},
        Case{true, true, e, ExportRow + 28, false}}) {
    // Both tables are refilled in each case because the loop does not call BeginPanelTest.
    ConsonantFlags.fill(0);
    VowelFlags.fill(0);
    ConsonantFlags[0] = c.consonant;
    VowelFlags[0] = c.vowel;
    CollectSelectedConsonants();
    StartRequest = 1;  // the export drops a start asked for in the same pass
    SetClick(c.x, c.y);
    OnCountersClick();
    EXPECT_EQ(StartRequest == 0, c.exports) << c.consonant << c.vowel << " " << c.x << "," << c.y;
  }
}
