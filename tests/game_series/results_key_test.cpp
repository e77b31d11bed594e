// The S key opens the results window once a result line is written, wherever it is.
#include "tests/game_series/series_fixture.h"

#include "game/lists/results_window.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

constexpr int KeyS = Key::A + 18;

const std::vector<std::u16string> Words = {u"w1", u"w2", u"w3", u"w4", u"w5", u"w6", u"w7", u"w8"};

}  // namespace

// In the word parade a teacher moves on from item 4 alone: its line is the one to read.
TEST_F(SeriesTest, WordParadeLineOfALaterItemOpensTheWindow) {
  UseWords(Words);
  DisplayMode = 0;
  DisplayTime = 0.5f;
  ItemsPerSeries = 8;
  const size_t windowsBefore = TestWindows().size();
  Key(50, Key::Enter);
  bool pressed = false;
  size_t windowsAtItem4 = 0;
  onPresent = [&] {
    if (ItemNumber == 4 && LeadInRunning == 0 && !pressed) {
      pressed = true;
      windowsAtItem4 = TestWindows().size();
      TestKeyPress(TestNow() + 20, Key::Right);
      TestKeyPress(TestNow() + 200, KeyS);
    }
  };
  Key(400, KeyS);  // nothing written yet: S opens nothing
  RunUntil(9000);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(windowsAtItem4, windowsBefore) << "S before the first line";
  const auto windows = TestWindows();
  ASSERT_EQ(windows.size(), windowsBefore + 1);
  EXPECT_EQ(windows.back().title, u"Item / Temps de lecture / Réponse");
  EXPECT_EQ(windows.back().text.substr(0, 10), u"4 -  w4 - ");
  EXPECT_NE(windows.back().text.find(u"Réponses correctes : 0/1\r\n"), std::u16string::npos);
  EXPECT_EQ(ResultCount, 1);
}

// A shorter series after a longer one lists only its own lines.
TEST_F(SeriesTest, NoLineOfAnEarlierSeriesIsListed) {
  UseWords(Words);
  DisplayTime = 0.3f;
  ItemsPerSeries = 3;
  Key(50, Key::Enter);
  for (int i = 0; i < 3; ++i) Key(700 + 500 * i, Key::Right);
  RunUntil(6000);
  ASSERT_EQ(ResultCount, 3);
  ASSERT_EQ(TopScreenKind(), ScreenKind::HomeScreen);

  ItemsPerSeries = 1;
  start_ = TestNow() + 1;
  Key(50, Key::Enter);
  Key(700, Key::Right);
  RunUntil(3000);
  ASSERT_EQ(ResultCount, 1);
  const size_t before = TestWindows().size();
  TestStopAt(0xFFFFFFFFu);
  ShowResultsWindow();
  ASSERT_EQ(TestWindows().size(), before + 1);
  const std::u16string text = TestWindows().back().text;
  EXPECT_EQ(text.substr(0, text.find(u"\r\n\r\n")).find(u"\r\n"), std::u16string::npos)
      << TextToUtf8(text);
}
