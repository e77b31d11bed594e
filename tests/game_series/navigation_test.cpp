#include "tests/game_series/series_fixture.h"

#include <functional>
#include <sstream>

#include "game/lists/results_window.h"
#include "game/panel/options_plate.h"
#include "game/scenes/cuckoo.h"
#include "game/scenes/results_animation.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

constexpr int KeyO = Key::A + 14, KeyP = Key::A + 15, KeyS = Key::A + 18;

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
  // Line 4 times its latest reading, from when item 4 was back on screen after the pressed arrow;
  // the first line 4 is gone from the total too.
  EXPECT_NEAR(LineMillis(ResultLines[4]), 4400 - (3700 + 200), 40);
  int sum = 0;
  for (int n = 1; n <= 5; ++n) sum += LineMillis(ResultLines[n]);
  EXPECT_EQ(TotalReadingTime, sum);
}

namespace {

// The results window's item lines, written as "1 2X": each line's item number, with X when the
// line is not counted correct. Checks that the totals under them add up from exactly those lines.
std::string LinesAndTheirTotals(const std::u16string& text) {
  std::vector<std::u16string> rows;
  for (size_t at = 0, end; (end = text.find(u"\r\n", at)) != std::u16string::npos; at = end + 2)
    rows.push_back(text.substr(at, end - at));
  std::ostringstream marks;
  int count = 0, correct = 0, total = 0;
  for (; count < static_cast<int>(rows.size()) && !rows[count].empty(); ++count) {
    const std::u16string& line = rows[count];
    if (count) marks << ' ';
    marks << TextToUtf8(line.substr(0, line.find(u" -  "))) << (EndsWithX(line) ? "X" : "");
    if (!EndsWithX(line)) ++correct;
    total += LineMillis(line);
  }
  if (count == 0) {
    EXPECT_EQ(text, u"");
    return "";
  }
  EXPECT_EQ(rows.size(), static_cast<size_t>(count) + 4) << TextToUtf8(text);
  if (rows.size() == static_cast<size_t>(count) + 4) {
    EXPECT_EQ(rows[count + 1], u"Temps de lecture total : " + FormatReadingTime(total));
    EXPECT_EQ(rows[count + 2], u"Temps de lecture moyen : " + FormatReadingTime(total / count));
    EXPECT_EQ(rows[count + 3],
              u"Réponses correctes : " + FormatInt(correct) + u"/" + FormatInt(count));
  }
  return marks.str();
}

}  // namespace

// One line per item, the latest reading of it, timed from when that item was last put on screen;
// the totals count exactly the lines shown. A line is correct when a point was given and not taken
// back while its item was on screen; written again, it keeps its mark unless the score moved. No
// key pressed before the first item is on screen, and none from the results animation on, changes
// a result, and no start key pressed before the home screen is back starts a series.
TEST_F(SeriesTest, ResultsWindowTotalsAgreeWithItsLines) {
  struct Row {
    const char* name;
    std::function<void()> play;
    const char* lines;  // the lines shown: item number, X when not counted correct
    int score;
    int itemNumber;  // where the run stops, 0 on the home screen
    // A line whose reading time is checked, within 40 ms. A press timed from when an item shows
    // comes 100 ms into it: the first frame of a piece is drawn then.
    int timedLine = 0, timedMs = 0;
  };
  // Actions taken once, at the first frame presented when their condition holds.
  struct Trigger {
    std::function<bool()> when;
    std::function<void()> act;
    bool done = false;
  };
  std::vector<Trigger> triggers;
  auto on = [&](std::function<bool()> when, std::function<void()> act) {
    triggers.push_back({std::move(when), std::move(act)});
  };
  auto pressIn = [](std::uint32_t ms, int key) { TestKeyPress(TestNow() + ms, key); };
  auto showing = [](int item) {
    return ItemNumber == item && TopScreenKind() == ScreenKind::ItemScreen && LeadInRunning == 0;
  };
  int seriesStarts = 0;
  bool wasRunning = false;
  auto decorations = [] {
    DecorOn = true;
    FrameSkip = 0;
    CuckooDone = 0;
    TestSetClockTime(9 * 3600 + 30 * 60);  // far from the cuckoo's minutes
  };
  auto skipIntros = [&] {
    on([] { return TopScreenKind() == ScreenKind::SeriesIntro; },
       [] { TestClick(TestNow() + 1, 1, PanelWidth + 20, 20); });
  };
  const Row rows[] = {
      {"flash reading: Space on item 1, Right, Left, Right",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         Key(500, Key::Space);
         Key(800, Key::Right);
         Key(1500, Key::Left);   // item 1 is on screen again 200 ms later
         Key(2200, Key::Right);  // its latest reading, without a point
         RunUntil(2800);
       },
       "1", 1, 2, 1, 500},
      {"flash reading: Space on item 1, Right, Left, Delete, Right",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         Key(500, Key::Space);
         Key(800, Key::Right);
         Key(1500, Key::Left);
         Key(1900, Key::Delete);  // the point taken back on item 1 itself
         Key(2200, Key::Right);
         RunUntil(2800);
       },
       "1X", 0, 2},
      {"flash reading: Space on item 1, Right, Delete on item 2, Right",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         Key(500, Key::Space);
         Key(800, Key::Right);
         Key(1300, Key::Delete);
         Key(1600, Key::Right);
         RunUntil(2200);
       },
       "1 2X", 0, 3},
      {"flash reading: items 1 to 3 correct, Left at item 4, Right",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         for (int i = 0; i < 3; ++i) Key(500 + 500 * i, KeyO);
         Key(2000, Key::Left);
         Key(2500, Key::Right);
         RunUntil(3000);
       },
       "1 2 3", 3, 4},
      {"flash reading: Space on item 3, back to item 2 before moving on, Right twice",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         for (int i = 0; i < 2; ++i) Key(500 + 500 * i, Key::Right);
         Key(1700, Key::Space);  // item 3's point
         Key(2000, Key::Backspace);
         Key(2500, Key::Right);  // line 2 again: no point while it was on screen
         Key(3000, Key::Right);
         RunUntil(3500);
       },
       "1X 2X 3", 1, 4},
      {"letter by letter: O on nine items, Left, O, then O to the end",
       [&] {
         DisplayMode = 4;
         DisplayTime = 0.2f;
         ItemsPerSeries = 12;
         Key(50, Key::Enter);
         for (int item = 1; item <= 9; ++item)
           on([&, item] { return showing(item); }, [&] { pressIn(100, KeyO); });
         bool leftPressed = false, backAtNine = false;
         on([&] { return showing(10); },
            [&] {
              leftPressed = true;
              pressIn(100, Key::Left);
            });
         on([&] { return leftPressed && showing(9); },
            [&] {
              backAtNine = true;
              pressIn(100, KeyO);  // no point left to give on item 9
            });
         for (int item = 10; item <= 12; ++item)
           on([&, item] { return backAtNine && showing(item); }, [&] { pressIn(100, KeyO); });
         RunUntil(20000);
       },
       "1 2 3 4 5 6 7 8 9 10 11 12", 12, 0},
      {"flash reading: Left on item 1 keeps its clock",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         on([&] { return showing(1); },
            [&] {
              pressIn(1000, Key::Left);
              pressIn(2000, Key::Right);
            });
         RunUntil(3000);
       },
       "1X", 0, 2, 1, 2100},
      {"flash reading: back one item after three lines and forward again",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         for (int i = 0; i < 3; ++i) Key(500 + 500 * i, Key::Right);
         Key(2000, Key::Left);
         Key(2500, Key::Right);
         RunUntil(3000);
       },
       "1X 2X 3X", 0, 4, 3, 300},
      {"flash reading: back two items, item 2 scored this time, forward twice",
       [&] {
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         for (int i = 0; i < 3; ++i) Key(500 + 500 * i, Key::Right);
         Key(2000, Key::Left);
         Key(2400, Key::Left);
         Key(2700, Key::Space);
         Key(2900, Key::Right);
         Key(3300, Key::Right);
         RunUntil(3800);
       },
       "1X 2 3X", 1, 4, 2, 300},
      {"word parade: Right at item 3, Left, Right",
       [&] {
         DisplayMode = 0;
         DisplayTime = 0.5f;
         Key(50, Key::Enter);
         on([&] { return showing(3); },
            [&] {
              pressIn(20, Key::Right);
              pressIn(400, Key::Left);
              pressIn(800, Key::Right);
            });
         RunUntil(9000);
       },
       "3X", 0, 5, 3, 200},
      {"word parade: the item count lowered below the one written line",
       [&] {
         DisplayMode = 0;
         DisplayTime = 0.5f;
         Key(50, Key::Enter);
         on([&] { return showing(5); }, [&] { pressIn(20, Key::Right); });
         on([] { return ItemNumber == 6; },
            [] {
              ItemsPerSeries = 2;  // as the counter's buttons do during a series
              ResizeResultLines(ItemsPerSeries);
            });
         RunUntil(14000);
       },
       "5X", 0, 0},
      {"automatic point, two items",
       [&] {
         AutoScore = 1;
         ItemsPerSeries = 2;
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         Key(500, Key::Right);
         Key(1000, Key::Right);
         RunUntil(1800);
       },
       "1 2", 2, 0},
      {"Space and Right on the home screen",
       [&] {
         Key(100, Key::Space);
         Key(200, Key::Right);
         Key(1000, Key::Enter);
         Key(2000, Key::Right);
         RunUntil(2500);
       },
       "1X", 0, 2, 1, 1000},
      {"right button and Right on the home screen",
       [&] {
         TestClick(At(100), 2, PanelWidth + 20, 20);
         Key(200, Key::Right);
         Key(1000, Key::Enter);
         Key(2000, Key::Right);
         RunUntil(2500);
       },
       "1X", 0, 2, 1, 1000},
      {"Right on the home screen, a one-item series",
       [&] {
         ItemsPerSeries = 1;
         Key(200, Key::Right);
         Key(1000, Key::Enter);
         RunUntil(1800);
       },
       "", 0, 1},
      {"Space and Right on the home screen, word parade",
       [&] {
         DisplayMode = 0;
         DisplayTime = 0.5f;
         ItemsPerSeries = 2;
         Key(100, Key::Space);
         Key(200, Key::Right);
         Key(1000, Key::Enter);
         RunUntil(7000);
       },
       "", 0, 0},
      {"Space and Right during the intro",
       [&] {
         decorations();
         Key(50, Key::Enter);
         Key(2000, Key::Space);
         Key(2100, Key::Right);
         on([&] { return showing(1); }, [&] { pressIn(1000, Key::Right); });
         RunUntil(30000);
       },
       "1X", 0, 2, 1, 1100},
      {"Space and Right during the previous series' results animation",
       [&] {
         decorations();
         skipIntros();
         ItemsPerSeries = 1;
         Key(50, Key::Enter);
         on([&] { return seriesStarts == 1 && showing(1); }, [&] { pressIn(500, Key::Right); });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [&] {
              pressIn(100, Key::Space);
              pressIn(200, Key::Right);
            });
         on([&] { return seriesStarts == 1 && TopScreenKind() == ScreenKind::HomeScreen; },
            [&] {
              EXPECT_EQ(Score, 0) << "the score of the ended series";
              pressIn(100, Key::Enter);
              triggers[0].done = false;  // the next intro is skipped too
            });
         on([&] { return seriesStarts == 2 && showing(1); }, [&] { pressIn(1000, Key::Right); });
         RunUntil(90000);
       },
       "1X", 0, 0, 1, 1100},
      {"word parade: Space in the end wait",
       [&] {
         decorations();
         skipIntros();
         DisplayMode = 0;
         DisplayTime = 0.5f;
         ItemsPerSeries = 2;
         Key(50, Key::Enter);
         // The board without the item is presented as the wait begins.
         on([] { return ItemNumber == 2 && NavLocked == 1; }, [&] { pressIn(100, Key::Space); });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [] { EXPECT_EQ(SuccessRate, 50); });
         RunUntil(60000);
       },
       "", 1, 0},
      {"word parade: Space in the end wait making the tenth point",
       [&] {
         decorations();
         skipIntros();
         DisplayMode = 0;
         DisplayTime = 0.5f;
         ItemsPerSeries = 10;
         int animations = 0;
         Key(50, Key::Enter);
         std::uint32_t seriesStart = 0, seriesEnd = 0;
         on([] { return ItemNumber == 1; }, [&] { seriesStart = SeriesStartTime; });
         on([] { return ItemNumber == 10; }, [] { Score = 9; });
         on([] { return ItemNumber == 10 && NavLocked == 1; },
            [&] {
              seriesEnd = TestNow();
              pressIn(100, Key::Space);
            });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [&] {
              EXPECT_EQ(SuccessRate, 100);
              // The chronometer leaves out the wait and the celebration in it, once.
              EXPECT_NEAR(int(TestNow() - SeriesStartTime), int(seriesEnd - seriesStart), 100);
            });
         bool inAnimation = false, celebrated = false;
         onPresent = [&, previous = onPresent] {
           previous();
           const bool now = TopScreenKind() == ScreenKind::ResultsAnimation;
           if (now && !inAnimation) ++animations;
           inAnimation = now;
           if (TopScreenKind() == ScreenKind::CelebrationScreen) celebrated = true;
         };
         RunUntil(100000);
         EXPECT_TRUE(celebrated);
         EXPECT_EQ(animations, 1) << "one end of the series";
       },
       "", 10, 0},
      {"word parade: Delete in the end wait",
       [&] {
         DisplayMode = 0;
         DisplayTime = 0.5f;
         ItemsPerSeries = 2;
         Key(50, Key::Enter);
         on([&] { return showing(2); }, [&] { pressIn(20, Key::Space); });
         on([] { return ItemNumber == 2 && NavLocked == 1; }, [&] { pressIn(100, Key::Delete); });
         RunUntil(6000);
       },
       "", 0, 0},
      {"word parade: Enter in the end wait",
       [&] {
         DisplayMode = 0;
         DisplayTime = 0.5f;
         ItemsPerSeries = 2;
         Key(50, Key::Enter);
         on([&] { return showing(1); }, [&] { pressIn(20, Key::Right); });
         on([] { return ItemNumber == 2 && NavLocked == 1; }, [&] { pressIn(100, Key::Enter); });
         RunUntil(8000);
       },
       "1X", 0, 0},
      {"Enter during the results animation, then S on the home screen",
       [&] {
         decorations();
         skipIntros();
         ItemsPerSeries = 1;
         Key(50, Key::Enter);
         on([&] { return showing(1); }, [&] { pressIn(500, Key::Right); });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [&] { pressIn(2000, Key::Enter); });
         size_t windows = 0;
         on([&] { return seriesStarts == 1 && TopScreenKind() == ScreenKind::HomeScreen; },
            [&] {
              windows = TestWindows().size();
              pressIn(500, KeyS);
            });
         RunUntil(60000);
         ASSERT_EQ(TestWindows().size(), windows + 1);
         EXPECT_EQ(TestWindows().back().text.substr(0, 8), u"1 -  w1 ");
       },
       "1X", 0, 0},
      {"Enter during the results animation, then Escape",
       [&] {
         decorations();
         skipIntros();
         ItemsPerSeries = 1;
         Key(50, Key::Enter);
         on([&] { return showing(1); }, [&] { pressIn(500, Key::Right); });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [&] {
              pressIn(1000, Key::Enter);
              pressIn(2000, Key::Escape);
            });
         RunUntil(30000);  // time for the intro of a series started by mistake
       },
       "1X", 0, 0},
      {"Delete during the results animation",
       [&] {
         decorations();
         skipIntros();
         ItemsPerSeries = 1;
         Key(50, Key::Enter);
         on([&] { return showing(1); }, [&] { pressIn(500, KeyO); });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [&] { pressIn(200, Key::Delete); });
         RunUntil(60000);
       },
       "1", 1, 0},
      {"Space making the tenth point during the results animation",
       [&] {
         decorations();
         skipIntros();
         ItemsPerSeries = 10;
         DisplayTime = 0.3f;
         Key(50, Key::Enter);
         for (int item = 1; item <= 10; ++item)
           on([&, item] { return showing(item); },
              [&, item] { pressIn(300, item < 10 ? KeyO : Key::Right); });
         on([] { return TopScreenKind() == ScreenKind::ResultsAnimation; },
            [&] { pressIn(200, Key::Space); });
         RunUntil(80000);
       },
       "1 2 3 4 5 6 7 8 9 10X", 9, 0, 10, 400},
  };
  for (const Row& r : rows) {
    SetUp();
    UseWords(Words);
    triggers.clear();
    seriesStarts = 0;
    wasRunning = false;
    onPresent = [&] {
      if (SeriesRunning && !wasRunning) ++seriesStarts;
      wasRunning = SeriesRunning;
      for (size_t i = 0; i < triggers.size(); ++i)
        if (!triggers[i].done && triggers[i].when()) {
          triggers[i].done = true;
          triggers[i].act();
        }
    };
    SCOPED_TRACE(r.name);
    r.play();
    TestStopAt(0xFFFFFFFFu);
    const std::u16string text = ResultsText();
    EXPECT_EQ(LinesAndTheirTotals(text), r.lines) << TextToUtf8(text);
    EXPECT_EQ(Score, r.score);
    EXPECT_EQ(ItemNumber, r.itemNumber);
    if (r.timedLine) {
      ASSERT_LT(static_cast<size_t>(r.timedLine), ResultLines.size());
      EXPECT_NEAR(LineMillis(ResultLines[r.timedLine]), r.timedMs, 40)
          << TextToUtf8(ResultLines[r.timedLine]);
    }
  }
}

// A list line too wide for the board even at 12 px is shown cut to nine characters; its result
// line names it whole, as the list holds it, also when written again after going back.
TEST_F(SeriesTest, ResultLineNamesTheWholeListEntry) {
  std::u16string line;
  for (int i = 0; i < 5; ++i) line += u"le petit chat noir dort sur le grand tapis rouge ";
  for (int mode : {1, 4}) {
    SetUp();
    UseWords({line, u"w2"});
    DisplayMode = mode;
    DisplayTime = 0.1f;
    Key(50, Key::Enter);
    Key(1500, Key::Right);
    Key(2000, Key::Left);
    Key(2400, Key::Space);
    std::u16string shown;
    onPresent = [&] {
      if (ItemNumber == 1 && TestNow() > At(2300) && shown.empty()) shown = CurrentItem;
    };
    Key(3000, Key::Right);
    RunUntil(3500);
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    EXPECT_EQ(shown, line.substr(0, 9));
    EXPECT_EQ(ItemNumber, 2);
    EXPECT_EQ(ResultLines[1].substr(0, line.size() + 8), u"1 -  " + line + u" - ");
    EXPECT_FALSE(EndsWithX(ResultLines[1]));
  }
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

// Each automatic point counts in the line of the item it was given for.
TEST_F(SeriesTest, AutomaticPointCountsInItsItemsLine) {
  UseWords(Words);
  AutoScore = 1;
  DisplayTime = 0.2f;
  Key(50, Key::Enter);
  for (int i = 0; i < 3; ++i) Key(500 + 500 * i, Key::Right);
  RunUntil(2300);
  EXPECT_EQ(Score, 3);
  EXPECT_EQ(ResultCount, 3);
  EXPECT_EQ(CorrectCount, 3);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(EndsWithX(ResultLines[n])) << n;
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
