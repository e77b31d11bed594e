#include "tests/game_series/series_fixture.h"

#include "game/resources.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

struct WindowWidthScope {
  int saved = WindowWidth;
  ~WindowWidthScope() { WindowWidth = saved; }
};

// The window width that makes the board's width limit exactly `limit`.
int WidthForLimit(int limit) { return PanelWidth + 141 + limit; }

}  // namespace

TEST_F(SeriesTest, FitWordFontPicksLargestSizeThatFits) {
  WindowWidthScope scope;
  struct Row {
    int fontSize;
    int caseMode;
    const char16_t* item;
    int limitFromWidthAt;
    int expectedSize;
  };
  // limitFromWidthAt: 0 keeps the window; otherwise the limit is the item's width at that size
  // (cased), so that size just fails to fit.
  const Row rows[] = {
      {80, 0, u"chat", 0, 80},  {40, 0, u"chat", 0, 40},  {36, 0, u"chat", 0, 36},
      {48, 0, u"", 0, 48},      {48, 0, u"chat", 48, 44},  // a width equal to the limit does not fit
      {48, 1, u"chat", 48, 44},                            // measured in upper case
  };
  for (const Row& r : rows) {
    WindowWidth = scope.saved;
    FontSize = r.fontSize;
    CaseMode = static_cast<std::uint8_t>(r.caseMode);
    CurrentItem = r.item;
    if (r.limitFromWidthAt) {
      const std::u16string cased = CasedText(CurrentItem);
      WindowWidth = WidthForLimit(ItemTextWidth(cased, r.limitFromWidthAt));
    }
    FitWordFont();
    EXPECT_EQ(WordFont, ItemFontForSize(r.expectedSize))
        << "size " << r.fontSize << " item " << r.limitFromWidthAt;
    EXPECT_EQ(CurrentItem, r.item);
  }
}

TEST_F(SeriesTest, UpperCaseFormWiderThanTheLimitShrinksTheFont) {
  WindowWidthScope scope;
  FontSize = 48;
  CurrentItem = u"mimi";
  const int lower = ItemTextWidth(u"mimi", 48), upper = ItemTextWidth(u"MIMI", 48);
  ASSERT_LT(lower, upper);
  WindowWidth = WidthForLimit(upper);  // the stored form fits at 48, the upper-case form does not
  CaseMode = 0;
  FitWordFont();
  EXPECT_EQ(WordFont, ItemFontForSize(48));
  CaseMode = 1;
  FitWordFont();
  EXPECT_NE(WordFont, ItemFontForSize(48));
}

TEST_F(SeriesTest, TooWideEvenAtTwelvePixelsKeepsNineStoredCharacters) {
  WindowWidthScope scope;
  WindowWidth = WidthForLimit(40);
  CaseMode = 1;
  CurrentItem = u"Élan dans la prairie verte";
  FitWordFont();
  EXPECT_EQ(WordFont, ItemFontForSize(12));
  EXPECT_EQ(CurrentItem, u"Élan dans");
}

TEST_F(SeriesTest, DrawWordCasedAppliesTheCase) {
  auto drawn = [](int caseMode, const std::u16string& text) {
    ClearCanvas();
    SetDrawColour(255, 255, 255);
    SelectDrawFont(ItemFontForSize(48));
    CaseMode = static_cast<std::uint8_t>(caseMode);
    DrawWordCased(text, 300, 200);
    return TestReadCanvas().pixels;
  };
  auto plain = [](const std::u16string& text) {
    ClearCanvas();
    SetDrawColour(255, 255, 255);
    SelectDrawFont(ItemFontForSize(48));
    DrawTextAt(text, 300, 200);
    return TestReadCanvas().pixels;
  };
  EXPECT_EQ(drawn(2, u"ÉLAN ŒUF"), plain(u"élan œuf"));
  EXPECT_EQ(drawn(1, u"élan"), plain(u"ÉLAN"));
  EXPECT_EQ(drawn(0, u"Élan"), plain(u"Élan"));
  EXPECT_EQ(drawn(3, u"Élan"), plain(u""));
}
