#include "tests/game_series/series_fixture.h"

#include "game/input_dispatch.h"
#include "game/item_chooser.h"
#include "game/options_plate.h"
#include "game/screen_stack.h"
#include "game/series.h"
#include "game/settings.h"
#include "game/word_fitting.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

constexpr int KeyO = Key::A + 14, KeyP = Key::A + 15;

const std::vector<std::u16string> Words = {u"w1", u"w2", u"w3", u"w4",  u"w5",  u"w6",
                                           u"w7", u"w8", u"w9", u"w10", u"w11", u"w12"};

bool EndsWithX(const std::u16string& line) {
  return line.size() >= 2 && line.substr(line.size() - 2) == u" X";
}

// The milliseconds of a result line ("... - 2,345 s").
int LineMillis(const std::u16string& line) {
  const size_t comma = line.rfind(u',');
  const size_t dash = line.rfind(u" - ", comma);
  int seconds = 0;
  for (size_t i = dash + 3; i < comma; ++i) seconds = seconds * 10 + (line[i] - u'0');
  int ms = 0;
  for (size_t i = comma + 1; i < comma + 4; ++i) ms = ms * 10 + (line[i] - u'0');
  return seconds * 1000 + ms;
}

}  // namespace

TEST_F(SeriesTest, GoingBackAndForwardRewritesTheLineOnce) {
  UseWords(Words);
  ItemsPerSeries = 8;
  DisplayTime = 0.3f;
  Key(50, Key::Enter);
  for (int i = 0; i < 5; ++i) Key(600 + 500 * i, Key::Right);  // items 1..5 closed
  Key(700, Key::Space);                                        // item 2 scored
  Key(3200, Key::Left);                                        // back to 5
  Key(3700, Key::Left);                                        // back to 4
  Key(4000, Key::Space);                                       // item 4 scored this time
  Key(4400, Key::Right);                                       // line 4 again, then item 5
  std::uint32_t item6Chosen = 0;
  onPresent = [&] {
    if (ItemNumber == 6 && !item6Chosen) item6Chosen = ItemStartTime;
  };
  RunUntil(5000);
  EXPECT_EQ(ItemNumber, 5);
  EXPECT_EQ(CurrentItem, u"w5");  // from the history
  EXPECT_EQ(ResultCount, 5);
  EXPECT_EQ(ResultLines[1], u"1 -  w1 - " + ResultLines[1].substr(10));
  EXPECT_TRUE(EndsWithX(ResultLines[1]));
  EXPECT_FALSE(EndsWithX(ResultLines[2]));
  EXPECT_TRUE(EndsWithX(ResultLines[3]));
  EXPECT_FALSE(EndsWithX(ResultLines[4]));  // rewritten with its new point
  EXPECT_TRUE(EndsWithX(ResultLines[5]));
  EXPECT_EQ(ResultLines[4].substr(0, 10), u"4 -  w4 - ");
  EXPECT_EQ(CorrectCount, 2);
  // Line 4's time runs from when item 6 was chosen; it is counted again in the total.
  ASSERT_NE(item6Chosen, 0u);
  const int line4 = LineMillis(ResultLines[4]);
  EXPECT_NEAR(line4, int(At(4400) - item6Chosen), 40);
  int sum = 0;
  for (int n = 1; n <= 5; ++n) sum += LineMillis(ResultLines[n]);
  // The first line 4 (item 4 chosen about 1.8 s, closed at 2.1 s) stays in the total.
  EXPECT_NEAR(TotalReadingTime - sum, 300, 40);
}

TEST_F(SeriesTest, PreviousAtItemOneShowsItAgain) {
  UseWords(Words);
  Key(50, Key::Enter);
  Key(500, Key::Backspace);
  RunUntil(1200);
  EXPECT_EQ(ItemNumber, 1);
  EXPECT_EQ(CurrentItem, u"w1");
  EXPECT_EQ(ResultCount, 0);
}

TEST_F(SeriesTest, AutomaticPointShowsInTheNextLine) {
  UseWords(Words);
  AutoScore = 1;
  DisplayTime = 0.2f;
  Key(50, Key::Enter);
  for (int i = 0; i < 3; ++i) Key(500 + 500 * i, Key::Right);
  RunUntil(2300);
  EXPECT_EQ(Score, 3);
  EXPECT_EQ(ResultCount, 3);
  EXPECT_TRUE(EndsWithX(ResultLines[1]));
  EXPECT_FALSE(EndsWithX(ResultLines[2]));
  EXPECT_FALSE(EndsWithX(ResultLines[3]));
}

TEST_F(SeriesTest, OScoresAndAdvancesDeleteTakesAPointBack) {
  UseWords(Words);
  Key(50, Key::Enter);
  Key(500, KeyO);          // item 1: point, line 1, item 2
  Key(1000, Key::Delete);  // score 0
  Key(1100, Key::Delete);  // stays 0
  Key(1500, KeyO);         // item 2: point, item 3
  Key(2000, KeyO);         // item 3: point, item 4
  RunUntil(2600);
  EXPECT_EQ(ItemNumber, 4);
  EXPECT_EQ(Score, 2);
  EXPECT_EQ(FrameAt(1300).score, 0);
  EXPECT_FALSE(EndsWithX(ResultLines[1]));
  // Delete then O during item 2 leave the score where it was when item 2 began: not counted.
  EXPECT_TRUE(EndsWithX(ResultLines[2]));
  EXPECT_FALSE(EndsWithX(ResultLines[3]));
}

TEST_F(SeriesTest, OWithTheScoreAtTheItemNumberStillAdvances) {
  UseWords(Words);
  Key(50, Key::Enter);
  Key(500, Key::Space);  // score 1 at item 1
  Key(800, KeyO);        // no second point, but on to item 2
  RunUntil(1400);
  EXPECT_EQ(Score, 1);
  EXPECT_EQ(ItemNumber, 2);
}

// The tenth point's celebration and what follows it: animations_test.cpp.

TEST_F(SeriesTest, EscapeAbandonsTheSeries) {
  UseWords(Words);
  Key(50, Key::Enter);
  Key(500, Key::Right);
  Key(1200, Key::Escape);
  RunUntil(1600);
  EXPECT_EQ(TopScreenKind(), ScreenKind::HomeScreen);
  EXPECT_EQ(ItemNumber, 0);
  EXPECT_EQ(SeriesRunning, 0);
  EXPECT_TRUE(CurrentItem.empty());
  for (const auto& entry : ItemHistory) EXPECT_TRUE(entry.empty());
  EXPECT_EQ(ResultCount, 1);  // the results window can still show the abandoned series
}

TEST_F(SeriesTest, EscapeOnTheHomeScreenEndsTheProgram) {
  Key(200, Key::Escape);
  EXPECT_FALSE(RunUntil(1000));
}

TEST_F(SeriesTest, PauseFreezesTheScreenAndTheClockRunsOn) {
  UseWords(Words);
  DisplayTime = 1.0f;
  Key(50, Key::Enter);
  Key(400, KeyP);
  Key(2000, KeyP);
  RunUntil(2300);
  int presentsWhilePaused = 0;
  for (const FrameRecord& f : frames)
    if (f.at > At(420) && f.at < At(1990)) ++presentsWhilePaused;
  EXPECT_EQ(presentsWhilePaused, 0);
  EXPECT_EQ(Paused, 0);
  // The item's second ran out during the pause: the wait follows at once.
  EXPECT_EQ(FrameAt(2100).screen, "ContinueWait");
}

TEST_F(SeriesTest, NavigatingFromThePauseEndsIt) {
  UseWords(Words);
  Key(50, Key::Enter);
  Key(400, KeyP);
  Key(800, Key::Right);
  RunUntil(1500);
  EXPECT_EQ(ItemNumber, 2);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(TopScreenKind(), ScreenKind::ItemScreen);
}

TEST_F(SeriesTest, WordParadeEndWaitsBeforeHome) {
  UseWords(Words);
  DisplayMode = 0;
  ItemsPerSeries = 1;
  DisplayTime = 0.3f;
  Key(50, Key::Enter);
  RunUntil(4000);
  // The wait presents nothing: the board without the item, presented as it began, stays.
  std::uint32_t waitStart = 0, home = 0;
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i].screen == "HomeScreen" && frames[i - 1].screen != "HomeScreen" &&
        frames[i].at > At(100)) {
      waitStart = frames[i - 1].at;
      home = frames[i].at;
      break;
    }
  ASSERT_NE(waitStart, 0u);
  EXPECT_NEAR(int(home - waitStart), 1250, 40);
  EXPECT_EQ(ResultCount, 0);  // the item ended by itself
  EXPECT_EQ(TopScreenKind(), ScreenKind::HomeScreen);
}

TEST_F(SeriesTest, PauseLongerThanTheEndWaitEndsItWithThePause) {
  UseWords(Words);
  DisplayMode = 0;
  ItemsPerSeries = 1;
  DisplayTime = 0.3f;
  Key(50, Key::Enter);
  Key(2100, KeyP);  // during the end wait, which starts near 1.9 s
  Key(5000, KeyP);
  RunUntil(5600);
  EXPECT_EQ(FrameAt(4900).screen, "PauseScreen");
  EXPECT_EQ(TopScreenKind(), ScreenKind::HomeScreen);
}

TEST_F(SeriesTest, LoweredItemCountKeepsTheLineInsideTheArray) {
  UseWords(Words);
  DisplayTime = 0.2f;
  Key(50, Key::Enter);
  for (int i = 0; i < 7; ++i) Key(400 + 400 * i, Key::Right);  // at item 8
  onPresent = [] {
    if (ItemNumber == 8 && ItemsPerSeries != 5) {
      ItemsPerSeries = 5;  // as the counter's buttons do during a series
      ResizeResultLines(ItemsPerSeries);
    }
  };
  Key(3400, Key::Right);
  RunUntil(4200);
  EXPECT_EQ(TopScreenKind(), ScreenKind::HomeScreen);
  EXPECT_EQ(ResultCount, 8);
  ASSERT_GT(ResultLines.size(), 8u);
  EXPECT_EQ(ResultLines[8].substr(0, 10), u"8 -  w8 - ");
}

TEST_F(SeriesTest, SeeAgainInModeFourShowsTheWholeWord) {
  UseWords({u"chaton"});
  DisplayMode = 4;
  DisplayTime = 1.0f;
  Key(50, Key::Enter);
  Click(2300, CentreL + 30, WindowHeight / 2 + 90);  // during the third letter
  RunUntil(9000);
  // The replay lasts six pieces; the first display then ends at once, without its last letters.
  EXPECT_EQ(FrameAt(5000).screen, "ItemScreen");
  EXPECT_EQ(FrameAt(8200).screen, "ItemScreen");
  EXPECT_EQ(FrameAt(8700).screen, "ContinueWait");
}

// Escape with the options plate open, or opening, leaves nothing behind on the home screen: a
// click where the plate was starts a series and changes neither the size nor the case.
TEST_F(SeriesTest, EscapeLeavesNoOptionsPlateBehind) {
  struct Case {
    std::uint32_t escapeAt;
    int dx, dy;
  };
  const Case cases[] = {{1000, 30, 25}, {1000, 50, 60}, {1000, 300, -250}, {620, 50, 60}};
  for (const Case& c : cases) {
    SetUp();
    UseWords(Words);
    DisplayTime = 0.0f;
    Key(50, Key::Enter);
    Click(600, OptionsPanelX + 20, OptionsPanelY + 20);
    Key(c.escapeAt, Key::Escape);
    Click(1500, OptionsPanelX + c.dx, OptionsPanelY + c.dy);
    RunUntil(1900);
    SCOPED_TRACE(testing::Message()
                 << "escape at " << c.escapeAt << ", click at +" << c.dx << ", +" << c.dy);
    EXPECT_EQ(FrameAt(1400).screen, "HomeScreen");
    EXPECT_EQ(FontSize, 48);
    EXPECT_EQ(CaseMode, 0);
    EXPECT_EQ(SeriesRunning, 1);
    EXPECT_EQ(ItemNumber, 1);
    EXPECT_EQ(OptionsPanelOpen, 0);
  }
}

// A click on the plate during the word parade's end wait does not open it in the next series.
TEST_F(SeriesTest, SeriesEndForgetsAnOpeningPlate) {
  const bool decor = DecorOn;
  DecorOn = false;
  UseWords(Words);
  ItemsPerSeries = 1;
  DisplayMode = 0;
  DisplayTime = 0.5f;
  Key(50, Key::Enter);
  Click(2600, OptionsPanelX + 20, OptionsPanelY + 20);
  Key(3800, Key::Enter);
  RunUntil(4300);
  DecorOn = decor;
  EXPECT_EQ(FrameAt(2600).screen, "ItemScreen");  // the last frame before the wait
  EXPECT_EQ(FrameAt(3700).screen, "HomeScreen");
  EXPECT_EQ(ItemNumber, 1);
  EXPECT_EQ(OptionsPanelOpen, 0);
}

// The next and previous arrows look pressed in every frame of their 200 ms press, not only in
// the first.
TEST_F(SeriesTest, PressedArrowShowsWhileThePressLasts) {
  struct Case {
    bool previous;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SetUp();
    UseWords(Words);
    const int W = WindowWidth, H = WindowHeight;
    const int left = c.previous ? CentreL - 41 : (W - 78) / 2 + HalfPanel + 80;
    auto area = [&](const TestCanvas& canvas) {
      std::vector<std::uint32_t> pixels;
      for (int y = H / 2 + 77; y < H / 2 + 104; ++y)
        for (int x = left; x < left + 40; ++x) pixels.push_back(canvas.At(x, y));
      return pixels;
    };
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> seen;
    onPresent = [&] { seen.push_back({TestNow(), area(TestReadCanvas())}); };
    const std::uint32_t pressAt = c.previous ? 1500 : 1000;
    Key(50, Key::Enter);
    if (c.previous) Key(500, Key::Right);
    Key(pressAt, c.previous ? Key::Left : Key::Right);
    RunUntil(pressAt + 600);
    SCOPED_TRACE(c.previous ? "previous" : "next");
    EXPECT_EQ(ItemNumber, c.previous ? 1 : 2);
    std::vector<std::uint32_t> before, pressed;
    int pressedFrames = 0;
    for (const auto& [at, pixels] : seen) {
      if (at < At(pressAt)) before = pixels;
      if (at <= At(pressAt) || at > At(pressAt + 190)) continue;
      if (pressed.empty()) pressed = pixels;
      EXPECT_EQ(pixels, pressed) << "frame at " << at - At(pressAt) << " ms into the press";
      ++pressedFrames;
    }
    EXPECT_GE(pressedFrames, 10);
    EXPECT_NE(pressed, before) << "the pressed look differs from the arrow at rest";
    EXPECT_EQ(seen.back().second, before) << "the arrow is at rest again afterwards";
  }
}
