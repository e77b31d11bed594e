#include "tests/game_series/series_fixture.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/panel/options_plate.h"
#include "game/panel/panel_menus.h"
#include "game/scenes/animation_state.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "game/title_screen.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

// Every mode shows "le chat" from the item origin while its pieces play. With QUENZARI_SHOTS set
// to a folder, a frame of each mode is saved there for a look.
TEST_F(SeriesTest, EveryModeDrawsFromTheItemOrigin) {
  const char* shots = std::getenv("QUENZARI_SHOTS");
  for (int mode = 0; mode < 8; ++mode) {
    SetUp();
    UseWords({u"le chat"});
    DisplayMode = mode;
    DisplayTime = 1.0f;
    Extent seen;
    const std::uint32_t probeAt = At(mode == 0 ? 2300 : 700);
    onPresent = [&] {
      if (seen.left < 0 && TestNow() >= probeAt && TopScreenKind() == ScreenKind::ItemScreen) {
        TestCanvas canvas = TestReadCanvas();
        seen = BrightExtent(canvas, OriginY(48), OriginY(48) + ItemTextHeight(48));
        if (shots)
          TestSavePng(canvas, std::string(shots) + "/mode" + std::to_string(mode) + ".png");
      }
    };
    Key(50, Key::Enter);
    RunUntil(mode == 0 ? 2500 : 900);
    EXPECT_NEAR(seen.left, OriginX(u"le chat", 48), 4) << "mode " << mode;
  }
}

namespace {

constexpr int KeyS = Key::A + 18;

std::vector<std::u16string> Words12() {
  return {u"w1", u"w2", u"w3", u"w4", u"w5", u"w6", u"w7", u"w8", u"w9", u"w10", u"w11", u"w12"};
}

// Restores the decoration and pacing settings the other tests expect.
struct DecorScope {
  bool decor = DecorOn;
  int skip = FrameSkip;
  ~DecorScope() {
    DecorOn = decor;
    FrameSkip = skip;
  }
};

}  // namespace

// The animated home screen draws one pass in FrameSkip (paced to 16 ms, or 32 ms with 2) while the
// background advances every third pass, drawn or not.
TEST_F(SeriesTest, AnimatedHomeScreenPacesDrawnPassesAndAdvancesOnEveryPass) {
  DecorScope keep;
  struct Case {
    int frameSkip, passesPerDraw;
    std::uint32_t minGap, maxGap;
  };
  const Case cases[] = {{0, 1, 16, 31}, {1, 1, 16, 31}, {2, 2, 32, 40}};
  for (const Case& c : cases) {
    SetUp();
    DecorOn = true;
    FrameSkip = c.frameSkip;
    std::vector<int> steps;
    onPresent = [&] { steps.push_back(HomeTileStep); };
    RunUntil(1500);
    ASSERT_GT(frames.size(), 20u) << "FrameSkip " << c.frameSkip;
    for (size_t k = 1; k < frames.size(); ++k) {
      const std::uint32_t gap = frames[k].at - frames[k - 1].at;
      EXPECT_GE(gap, c.minGap) << "FrameSkip " << c.frameSkip << " present " << k;
      EXPECT_LE(gap, c.maxGap) << "FrameSkip " << c.frameSkip << " present " << k;
    }
    // Present k (from 0) is made on pass k * passesPerDraw + 1, after that pass's advance.
    for (size_t k = 0; k < steps.size(); ++k)
      EXPECT_EQ(steps[k], int((k * c.passesPerDraw + 1) / 3))
          << "FrameSkip " << c.frameSkip << " present " << k;
  }
}

TEST_F(SeriesTest, AnimatedHomeScreenStoresThePointerSumAsTheFirstSlotOffset) {
  DecorScope keep;
  DecorOn = true;
  struct Case {
    int x, y, expected;
  };
  const Case cases[] = {{5, 10, 20}, {0, 0, 20}, {12, 8, 20}, {13, 8, 21}, {300, 200, 500}};
  std::vector<std::int32_t> seen(std::size(cases), -1);
  for (size_t i = 0; i < std::size(cases); ++i)
    TestPointerMove(At(100 + 200 * i), cases[i].x, cases[i].y);
  onPresent = [&] {
    const std::uint32_t t = TestNow() - start_;
    if (t >= 100 && (t - 100) % 200 > 100 && (t - 100) / 200 < std::size(cases))
      seen[(t - 100) / 200] = SlotOffsets[0];
  };
  RunUntil(100 + 200 * std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(seen[i], cases[i].expected) << "pointer " << cases[i].x << "," << cases[i].y;
}

// The series loop takes slots 48, 49, 0 and the next series goes on from there; a choice made by
// the next arrow uses the slot the loop left without advancing it.
TEST_F(SeriesTest, ItemSlotWrapsAtFiftyAndCarriesIntoTheNextSeries) {
  UseWords(Words12());
  DisplayMode = 0;
  DisplayTime = 0.3f;
  ItemsPerSeries = 3;
  ItemSlot = 48;
  std::vector<std::pair<int, int>> chosen;  // item number, ItemSlot after its choice
  int series = 0, lastItem = 0, lastSeries = 0;
  bool wasRunning = false;
  onPresent = [&] {
    if (SeriesRunning && !wasRunning && ++series == 2)
      TestKeyPress(TestNow() + 20, Key::Right);  // during the lead-in of its first item
    if (!SeriesRunning && wasRunning && series == 1 && TopScreenKind() == ScreenKind::HomeScreen)
      TestKeyPress(TestNow() + 20, Key::Enter);
    wasRunning = SeriesRunning;
    if (ItemNumber > 0 && (ItemNumber != lastItem || series != lastSeries))
      chosen.emplace_back(ItemNumber, ItemSlot);
    lastItem = ItemNumber;
    lastSeries = series;
  };
  Key(50, Key::Enter);
  RunUntil(20000);
  const std::vector<std::pair<int, int>> expected = {{1, 49}, {2, 0}, {3, 1},
                                                     {1, 2},  {2, 2}, {3, 3}};
  EXPECT_EQ(chosen, expected);
  EXPECT_EQ(series, 2);
  EXPECT_EQ(ItemSlot, 3);
}

// Line 1 of the earlier series is emptied at the start of the next one, so S before its first
// result has nothing to show.
TEST_F(SeriesTest, SBeforeTheFirstResultOfASeriesOpensNothing) {
  UseWords(Words12());
  ItemsPerSeries = 1;
  const size_t windowsBefore = TestWindows().size();
  std::u16string lineAfterFirst, lineAtS = u"?";
  int countAtS = -1;
  int series = 0;
  bool wasRunning = false, pressedS = false;
  onPresent = [&] {
    if (SeriesRunning && !wasRunning) ++series;
    if (!SeriesRunning && wasRunning && series == 1) {
      lineAfterFirst = ResultLines[1];
      TestKeyPress(TestNow() + 20, Key::Enter);
    }
    wasRunning = SeriesRunning;
    if (series == 2 && SeriesRunning && !pressedS) {
      pressedS = true;
      lineAtS = ResultLines[1];
      countAtS = ResultCount;
      TestKeyPress(TestNow() + 5, KeyS);
    }
  };
  Key(50, Key::Enter);
  Key(500, Key::Right);  // the one item of the first series closed: line 1
  RunUntil(8000);
  ASSERT_TRUE(pressedS);
  EXPECT_EQ(lineAfterFirst.substr(0, 10), u"1 -  w1 - ");
  EXPECT_EQ(lineAtS, u"");
  EXPECT_EQ(countAtS, 0);
  EXPECT_EQ(TestWindows().size(), windowsBefore);
  EXPECT_EQ(ItemNumber, 1);  // still waiting on the second series' item
}

// The word-parade pause frame draws the item as stored, not in the case the option asks for.
TEST_F(SeriesTest, WordParadePauseShowsTheItemInItsStoredCase) {
  UseWords({u"nounou"});
  DisplayMode = 0;
  DisplayTime = 4.0f;
  CaseMode = 1;
  const int top = OriginY(48), bottom = OriginY(48) + ItemTextHeight(48);
  // The capitals are wider: the stored word is drawn narrower, starting further right.
  ASSERT_GT(ItemTextWidth(u"NOUNOU", 48) - ItemTextWidth(u"nounou", 48), 10);
  Extent shownItem, pausedItem;
  bool pressed = false;
  int pauseFrames = 0;
  onPresent = [&] {
    const ScreenKind kind = TopScreenKind();
    if (kind == ScreenKind::ItemScreen && ItemNumber == 1 && !LeadInRunning && !pressed) {
      const Extent e = BrightExtent(TestReadCanvas(), top, bottom);
      if (e.left < 0) return;  // the piece's first 100 ms
      shownItem = e;
      pressed = true;
      TestKeyPress(TestNow() + 5, Key::A + 15);
      TestKeyPress(TestNow() + 300, Key::A + 15);
    } else if (kind == ScreenKind::PauseScreen && ++pauseFrames == 3) {
      pausedItem = BrightExtent(TestReadCanvas(), top, bottom);
    }
  };
  Key(50, Key::Enter);
  RunUntil(4500);
  ASSERT_TRUE(pressed);
  ASSERT_GE(pausedItem.left, 0);
  EXPECT_GT(pausedItem.left, shownItem.left + 3);
  EXPECT_LT(pausedItem.right, shownItem.right - 3);
  EXPECT_EQ(Paused, 0);
}

// Option keys on the home screen: the 32-bit display-time steps and their limits, the font-size
// limits, the syllable keys (the last one tested in a call wins) and the Ctrl chords.
TEST_F(SeriesTest, OptionKeysStepAndClampAsTheHandlerTestsThem) {
  const int syllablesBefore = SyllablesPerItem;
  struct TimeCase {
    float start;
    int key;
    float expected;
  };
  const TimeCase times[] = {{0.1f, Key::Down, 0.0f},        {0.05f, Key::Down, 0.0f},
                            {2.0f, Key::Down, 2.0f - 0.1f}, {19.9f, Key::Up, 20.0f},
                            {20.0f, Key::Up, 30.0f},        {30.0f, Key::Up, 30.0f},
                            {0.0f, Key::Up, 0.1f}};
  for (const TimeCase& c : times) {
    SetUp();
    DisplayTime = c.start;
    Key(100, c.key);
    RunUntil(200);
    EXPECT_FLOAT_EQ(DisplayTime, c.expected) << "from " << c.start << " key " << c.key;
  }
  struct SizeCase {
    int start, key, expected;
  };
  const SizeCase sizes[] = {{78, Key::NumpadPlus, 80},
                            {80, Key::NumpadPlus, 80},
                            {14, Key::NumpadMinus, 12},
                            {12, Key::NumpadMinus, 12}};
  for (const SizeCase& c : sizes) {
    SetUp();
    FontSize = c.start;
    Key(100, c.key);
    RunUntil(200);
    EXPECT_EQ(FontSize, c.expected) << "from " << c.start << " key " << c.key;
  }
  struct SyllableCase {
    std::vector<int> keys;
    int expected;
  };
  const SyllableCase syllables[] = {{{Key::Digit0 + 3, Key::Numpad0 + 5}, 5},
                                    {{Key::Numpad0 + 5, Key::Digit0 + 3}, 5},
                                    {{Key::Numpad0 + 7}, 7},
                                    {{Key::Digit0 + 2, Key::Digit0 + 9, Key::Numpad0 + 9}, 2}};
  for (const SyllableCase& c : syllables) {
    SetUp();
    SyllablesPerItem = 1;
    for (int key : c.keys) Key(100, key);  // all pending before the same call
    RunUntil(200);
    EXPECT_EQ(SyllablesPerItem, c.expected) << "first key " << c.keys[0];
  }
  SetUp();
  Key(100, Key::A + 2);  // C without Ctrl: taken, nothing
  TestKeyDown(At(200), Key::LeftCtrl);
  TestKeyUp(At(300), Key::LeftCtrl);  // Ctrl alone
  int hiddenBeforeChord = -1;
  onPresent = [&] {
    if (TestNow() < At(450)) hiddenBeforeChord = HideCounters;
  };
  TestKeyDown(At(500), Key::LeftCtrl);
  Key(550, Key::A + 2);
  Key(600, Key::A + 8);
  TestKeyUp(At(700), Key::LeftCtrl);
  Key(800, Key::A);
  RunUntil(900);
  EXPECT_EQ(hiddenBeforeChord, 0);
  EXPECT_EQ(HideCounters, 1);
  EXPECT_EQ(MirrorMode, 1);
  EXPECT_EQ(AutoScore, 1);
  SyllablesPerItem = syllablesBefore;
}

// P on the home screen in a mode other than word parade freezes it: nothing is presented until P
// again, while the handler still runs and the close box still ends the program.
TEST_F(SeriesTest, PauseOnTheHomeScreenFreezesItAndTheCloseBoxStillEnds) {
  Key(100, Key::A + 15);
  Key(600, Key::A + 15);
  TestQuitRequest(At(1500));
  Key(1000, Key::A + 15);
  EXPECT_FALSE(RunUntil(2500));
  int presentsPaused = 0, presentsAfter = 0;
  for (const FrameRecord& f : frames) {
    if (f.at > At(120) && f.at < At(590)) ++presentsPaused;
    if (f.at > At(620) && f.at < At(990)) ++presentsAfter;
  }
  EXPECT_EQ(presentsPaused, 0);
  EXPECT_GT(presentsAfter, 10);
  EXPECT_EQ(Paused, 1);  // paused again at 1 s when the close box ended the program
  EXPECT_EQ(TopScreenKind(), ScreenKind::PauseScreen);
}

// Every word-parade pause frame shows the pressed button with the play symbol, the last one too,
// presented after the pause has just been ended.
TEST_F(SeriesTest, EveryPauseFrameShowsThePlayButton) {
  UseWords({u"chat"});
  DisplayMode = 0;
  DisplayTime = 4.0f;
  const int cornerX = (WindowWidth - 78) / 2 + HalfPanel, cornerY = WindowHeight / 2 + 73;
  const std::uint32_t pressed = DecorOn ? 0x352358u : 0x1E143Bu;
  std::vector<std::pair<int, std::uint32_t>> pauseFrames;  // Paused, corner colour
  onPresent = [&] {
    if (TopScreenKind() == ScreenKind::PauseScreen)
      pauseFrames.emplace_back(Paused, TestReadCanvas().At(cornerX, cornerY) & 0xFFFFFFu);
  };
  Key(50, Key::Enter);
  Key(2500, Key::A + 15);
  Key(2800, Key::A + 15);
  RunUntil(3200);
  ASSERT_GT(pauseFrames.size(), 2u);
  EXPECT_EQ(pauseFrames.back().first, 0);
  for (size_t i = 0; i < pauseFrames.size(); ++i)
    EXPECT_EQ(pauseFrames[i].second, pressed)
        << "pause frame " << i << " of " << pauseFrames.size();
}

// A left click starts a series from the home screen only right of the left panel, and only when no
// menu or plate is open to take it.
TEST_F(SeriesTest, HomeClickStartsASeriesOnlyRightOfThePanelWithNothingOpen) {
  struct Case {
    int x;
    int open;
    bool starts;
  };  // open: 0 none, 1 mode menu, 2 item menu, 3 plate
  const Case cases[] = {{PanelWidth + 1, 0, true},
                        {PanelWidth, 0, false},
                        {PanelWidth + 300, 1, false},
                        {PanelWidth + 300, 2, false},
                        {PanelWidth + 300, 3, false}};
  for (const Case& c : cases) {
    SetUp();
    ModeMenuOpen = c.open == 1;
    ItemMenuOpen = c.open == 2;
    OptionsPanelOpen = c.open == 3;
    Click(100, c.x, WindowHeight / 2 - 100);
    RunUntil(300);
    EXPECT_EQ(TopScreenKind() != ScreenKind::HomeScreen, c.starts)
        << "x " << c.x << " open " << c.open;
    EXPECT_EQ(StartRequest, c.starts ? 1 : 0) << "x " << c.x << " open " << c.open;
    ModeMenuOpen = ItemMenuOpen = OptionsPanelOpen = 0;
  }
}

// The background runs 538 steps, one every third pass, then starts again in a new direction.
TEST_F(SeriesTest, HomeBackgroundTurnsAfterFiveHundredThirtyEightSteps) {
  DecorScope keep;
  DecorOn = true;
  FrameSkip = 0;
  std::vector<int> steps;
  onPresent = [&] { steps.push_back(HomeTileStep); };
  RunUntil(1620 * 17);
  ASSERT_GT(steps.size(), 1615u);
  EXPECT_EQ(steps[1612], 537);
  EXPECT_EQ(steps[1613], 538);  // pass 1614 still draws the last step
  EXPECT_EQ(steps[1614], 0);
}
