#include <gtest/gtest.h>

#include "game/series/series.h"

TEST(ResultLineFormat, NumberItemTimeAndMark) {
  struct Row {
    int number;
    const char16_t* item;
    unsigned ms;
    bool correct;
    const char16_t* line;
  };
  const Row rows[] = {
      {3, u"balo", 2345, false, u"3 -  balo - 2,345 s X"},
      {12, u"pilu", 57, true, u"12 -  pilu - 0,057 s"},
      {1, u"a", 1000, true, u"1 -  a - 1,000 s"},
      {7, u"Élan", 12045, true, u"7 -  Élan - 12,045 s"},
      {2, u"", 0, false, u"2 -   - 0,000 s X"},
  };
  for (const Row& r : rows) EXPECT_EQ(FormatResultLine(r.number, r.item, r.ms, r.correct), r.line);
}

// The totals come from the written lines: a line written again counts once, and a lowered item
// count keeps every written line, past the new count too.
TEST(ResultLineStorage, TotalsFollowTheWrittenLines) {
  ResultLines.assign(23, u"");
  ResizeResultLines(20);
  WriteResultLine(2, u"balo", 1500, true);
  WriteResultLine(8, u"pilu", 250, false);
  WriteResultLine(2, u"balo", 700, false);  // gone back to it
  EXPECT_EQ(ResultLines[2], u"2 -  balo - 0,700 s X");
  EXPECT_EQ(ResultCount, 2);
  EXPECT_EQ(CorrectCount, 0);
  EXPECT_EQ(TotalReadingTime, 950);
  ResizeResultLines(5);
  ASSERT_EQ(ResultLines.size(), 9u);  // line 8 stays readable
  EXPECT_EQ(ResultLines[8], u"8 -  pilu - 0,250 s X");
  EXPECT_EQ(TotalReadingTime, 950);
  WriteResultLine(30, u"sol", 50, true);  // past the end: the array grows first
  ASSERT_GT(ResultLines.size(), 30u);
  EXPECT_EQ(ResultCount, 3);
  EXPECT_EQ(CorrectCount, 1);
  EXPECT_EQ(TotalReadingTime, 1000);
  ResultLines.assign(23, u"");
  ResizeResultLines(5);
  EXPECT_EQ(ResultLines.size(), 8u);
  EXPECT_EQ(ResultCount, 0);
  EXPECT_EQ(TotalReadingTime, 0);
}
