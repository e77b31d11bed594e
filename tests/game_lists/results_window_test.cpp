// The results window: its text, its layout, its two buttons and close box.
#include <gtest/gtest.h>

#include "game/lists/results_window.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "panel_fixture.h"

namespace {

const std::u16string Copy = u"Copier dans le presse-papiers";
const std::u16string Close = u"Fermer";

class ResultsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginPanelTest();
    // Filling 23 empty lines and then resizing to 20 starts each test, and each case that calls
    // SetUp again, with no result written.
    ResultLines.assign(23, u"");
    ResizeResultLines(20);
  }
  // A line as the series writes it.
  void Write(int item, const std::u16string& word, std::uint32_t ms, bool correct) {
    WriteResultLine(item, word, ms, correct);
  }
};

// The total 3,501 s is 1,500 + 2,001. The mean 1,750 s is 3,501 / 2 = 1,750.5 with its last half
// millisecond dropped. Only the wrong answer gets " X", and times use a decimal comma.
const std::u16string TwoResults =
    u"1 -  tabo - 1,500 s\r\n"
    u"2 -  œuf - 2,001 s X\r\n"
    u"\r\n"
    u"Temps de lecture total : 3,501 s\r\n"
    u"Temps de lecture moyen : 1,750 s\r\n"
    u"Réponses correctes : 1/2\r\n";

}  // namespace

TEST_F(ResultsWindow, TextOfTwoResults) {
  Write(1, u"tabo", 1500, true);
  Write(2, u"œuf", 2001, false);
  EXPECT_EQ(ResultsText(), TwoResults);
}

TEST_F(ResultsWindow, TimesUnderOneSecond) {
  struct Case {
    std::uint32_t ms;
    const char16_t* time;
  };
  for (Case c :
       {Case{999, u"0,999 s"}, Case{5, u"0,005 s"}, Case{0, u"0,000 s"}, Case{45, u"0,045 s"}}) {
    // SetUp clears the line written by the previous case, so each case has a single result.
    SetUp();
    Write(1, u"a", c.ms, true);
    const std::u16string t = c.time;
    EXPECT_EQ(ResultsText(), u"1 -  a - " + t + u"\r\n\r\nTemps de lecture total : " + t +
                                 u"\r\nTemps de lecture moyen : " + t +
                                 u"\r\nRéponses correctes : 1/1\r\n");
  }
  // Seconds are not carried into minutes: 61,000 ms gives "61,000 s".
  EXPECT_EQ(FormatReadingTime(1234), u"1,234 s");
  EXPECT_EQ(FormatReadingTime(61000), u"61,000 s");
}

// In the word parade only the items moved on from have a line, at their own number.
TEST_F(ResultsWindow, WordParadeLinesAreListedInItemOrder) {
  Write(9, u"sol", 1200, false);
  EXPECT_EQ(ResultsText(),
            u"9 -  sol - 1,200 s X\r\n\r\nTemps de lecture total : 1,200 s\r\n"
            u"Temps de lecture moyen : 1,200 s\r\nRéponses correctes : 0/1\r\n");
  Write(4, u"lune", 801, true);  // gone back to it
  EXPECT_EQ(
      ResultsText(),
      u"4 -  lune - 0,801 s\r\n9 -  sol - 1,200 s X\r\n\r\nTemps de lecture total : 2,001 s\r\n"
      u"Temps de lecture moyen : 1,000 s\r\nRéponses correctes : 1/2\r\n");
}

TEST_F(ResultsWindow, NothingWrittenOpensNothing) {
  EXPECT_EQ(ResultsText(), u"");
  // With no line written, ShowResultsWindow opens no window at all.
  ShowResultsWindow();
  EXPECT_TRUE(TestWindows().empty());
}

TEST_F(ResultsWindow, CopyTwiceKeepsItOpenThenClose) {
  Write(1, u"tabo", 1500, true);
  Write(2, u"œuf", 2001, false);
  TestQueueButtonAction(Copy);
  // Queued actions are taken in order. The first two Copy actions keep the window open, and Close
  // ends it before the last Copy is read.
  TestQueueButtonAction(Copy);
  TestQueueButtonAction(Close);
  TestQueueButtonAction(Copy);  // not reached: the window is gone
  ShowResultsWindow();
  EXPECT_EQ(TestClipboard(), TwoResults);

  auto windows = TestWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].title, u"Item / Temps de lecture / Réponse");
  EXPECT_EQ(windows[0].x, (1920 - 800) / 2);
  EXPECT_EQ(windows[0].y, (1080 - WindowHeight) / 2);
  EXPECT_EQ(windows[0].w, 800);
  EXPECT_EQ(windows[0].h, WindowHeight);
  EXPECT_EQ(windows[0].text, TwoResults);
  EXPECT_EQ(windows[0].buttons, (std::vector<std::u16string>{Copy, Close}));
}

TEST_F(ResultsWindow, CloseBoxEndsItAndEditsAreCopied) {
  Write(1, u"tabo", 1500, true);
  // The edit reaches the text area before the copy, so the clipboard gets the edited text and not
  // the generated one.
  TestQueueTextAreaEdit(u"1 -  tabo - 1,500 s (bien lu)\r\n");
  TestQueueButtonAction(Copy);
  TestQueueWindowClose();
  ShowResultsWindow();
  EXPECT_EQ(TestClipboard(), u"1 -  tabo - 1,500 s (bien lu)\r\n");
  EXPECT_EQ(TestWindows().size(), 1u);
}

// The list window keeps presses that were pending before it opened, but this window discards them:
// both counts are 0 afterwards.
TEST_F(ResultsWindow, PressesPendingAtTheEndAreDropped) {
  Write(1, u"tabo", 1500, true);
  TestKeyPress(TestNow(), Key::Space);
  TestClick(TestNow(), 1, 300, 300);
  TestAdvance(5);
  TestQueueButtonAction(Close);
  ShowResultsWindow();
  EXPECT_EQ(TakeKeyPressCount(Key::Space), 0);
  EXPECT_EQ(TakeButtonPressCount(1), 0);
}
