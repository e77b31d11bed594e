#include <gtest/gtest.h>

#include "game/series.h"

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

TEST(ResultLineStorage, LoweredCountKeepsRecordedLines) {
  ResultLines.assign(23, u"");
  ResultCount = 8;
  ResizeResultLines(5);
  EXPECT_GE(ResultLines.size(), 9u);  // lines 1 to 8 stay readable
  ResultCount = 0;
  ResizeResultLines(5);
  EXPECT_EQ(ResultLines.size(), 8u);
}
