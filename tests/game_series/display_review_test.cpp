#include "tests/game_series/series_fixture.h"

#include <string>

#include "game/series/item_chooser.h"
#include "game/series/item_display.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

struct Seen {
  std::uint32_t at;  // ms after the item was chosen
  Extent extent;
  std::string screen;
};

}  // namespace

class DisplayReviewTest : public SeriesTest {
 protected:
  void RecordBoard() {
    onPresent = [this] {
      const int top = OriginY(FontSize), bottom = top + ItemTextHeight(FontSize);
      seen.push_back({TestNow() - ItemStartTime, BrightExtent(TestReadCanvas(), top, bottom),
                      ScreenKindName(TopScreenKind())});
    };
  }
  // Extents of the item screen's frames presented between from and to ms after the item was chosen.
  std::vector<Extent> Between(std::uint32_t from, std::uint32_t to) const {
    std::vector<Extent> out;
    for (const Seen& s : seen)
      if (s.screen == "ItemScreen" && s.at >= from && s.at < to) out.push_back(s.extent);
    return out;
  }
  std::vector<Seen> seen;
};

// Graphemes and syllable units, in order and mirrored: where each piece is drawn.
TEST_F(DisplayReviewTest, GraphemeAndSyllablePiecesAppearAtTheirPlace) {
  struct Row {
    int mode;
    int mirror;
    const char16_t* item;
    int piece;
    const char16_t* before;
    const char16_t* through;
  };
  const Row rows[] = {
      {3, 0, u"chat", 0, u"", u"ch"},      {3, 0, u"chat", 1, u"ch", u"cha"},
      {6, 0, u"chat", 1, u"", u"cha"},     {6, 0, u"chat", 2, u"", u"chat"},
      {3, 1, u"chat", 0, u"", u"t"},       {3, 1, u"chat", 2, u"ta", u"tach"},
      {6, 1, u"chat", 1, u"", u"ta"},      {5, 0, u"le chat", 1, u"", u"le chat"},
      {5, 1, u"le chat", 0, u"", u"chat"},
  };
  for (const Row& r : rows) {
    SetUp();
    seen.clear();
    UseWords({r.item});
    DisplayMode = r.mode;
    MirrorMode = r.mirror;
    DisplayTime = 0.5f;
    RecordBoard();
    Key(50, Key::Enter);
    RunUntil(2200);
    const int x0 = OriginX(r.item, 48);
    const auto piece = Between(r.piece * 500u + 120, r.piece * 500u + 480);
    ASSERT_FALSE(piece.empty()) << "mode " << r.mode << " piece " << r.piece;
    for (const Extent& e : piece) {
      EXPECT_NEAR(e.left, x0 + ItemTextWidth(r.before, 48), 4)
          << "mode " << r.mode << " mirror " << r.mirror << " piece " << r.piece;
      EXPECT_NEAR(e.right, x0 + ItemTextWidth(r.through, 48), 5)
          << "mode " << r.mode << " mirror " << r.mirror << " piece " << r.piece;
    }
  }
}

TEST_F(DisplayReviewTest, DisplayTimeZeroKeepsTheItemUntilTheUserMovesOn) {
  UseWords({u"chat", u"balo"});
  DisplayMode = 1;
  DisplayTime = 0.0f;
  RecordBoard();
  Key(50, Key::Enter);
  Key(8000, Key::Right);
  RunUntil(8600);
  const auto late = Between(6000, 7900);
  ASSERT_FALSE(late.empty());
  for (const Extent& e : late) EXPECT_NEAR(e.left, OriginX(u"chat", 48), 4);
  for (const FrameRecord& f : frames) {
    if (f.at < At(7990) && f.itemNumber == 1) {
      EXPECT_NE(f.screen, "ContinueWait");
    }
  }
  EXPECT_EQ(ItemNumber, 2);
  EXPECT_EQ(TopScreenKind(), ScreenKind::ItemScreen);
  EXPECT_EQ(ItemShowing, 1);
}

// The item is drawn and centred in upper case; the result line keeps its stored case.
TEST_F(DisplayReviewTest, UpperCaseItemIsCentredOnItsUpperCaseForm) {
  UseWords({u"Élan", u"balo"});
  DisplayMode = 1;
  DisplayTime = 2.0f;
  CaseMode = 1;
  RecordBoard();
  Key(50, Key::Enter);
  Key(1200, Key::Right);
  RunUntil(1800);
  ASSERT_NE(ItemTextWidth(u"ÉLAN", 48), ItemTextWidth(u"Élan", 48));
  const int x0 = OriginX(u"ÉLAN", 48);
  const auto shown = Between(150, 1000);
  ASSERT_FALSE(shown.empty());
  for (const Extent& e : shown) {
    EXPECT_NEAR(e.left, x0, 4);
    EXPECT_NEAR(e.right, x0 + ItemTextWidth(u"ÉLAN", 48), 5);
  }
  ASSERT_GT(ResultLines.size(), 1u);
  EXPECT_EQ(ResultLines[1].substr(0, 11), u"1 -  Élan -");
}

// Words that have no piece in a mode end their display at once; a mode that cuts syllables still
// gives an empty item its one empty unit, which lasts its time.
TEST_F(DisplayReviewTest, EmptyItemHasNoPieceExceptOneSyllableUnit) {
  struct Row {
    int mode;
    bool lasts;
  };
  const Row rows[] = {{3, false}, {4, false}, {6, false}, {7, false}, {5, true}, {1, true}};
  for (const Row& r : rows) {
    SetUp();
    DisplayMode = r.mode;
    DisplayTime = 1.0f;
    UseWords({});  // a loaded list with no word leaves the item empty
    Key(50, Key::Enter);
    RunUntil(600);
    ASSERT_EQ(ItemNumber, 1) << "mode " << r.mode;
    ASSERT_TRUE(CurrentItem.empty());
    EXPECT_EQ(TopScreenKind() == ScreenKind::ItemScreen, r.lasts) << "mode " << r.mode;
    bool itemFrame = false;
    for (const FrameRecord& f : frames) itemFrame = itemFrame || f.screen == "ItemScreen";
    EXPECT_EQ(itemFrame, r.lasts) << "mode " << r.mode;
  }
}

// The ghost of the whole item lies under the pieces, except when mirrored; the 40 ms hold after a
// unit ending in a space shows it even when mirrored.
TEST_F(DisplayReviewTest, GhostIsLeftOutWhenMirroredButShownInTheHold) {
  struct Row {
    int mode;
    int mirror;
    const char16_t* item;
    std::uint32_t from, to;
    const char16_t* drawn;
    bool ghost;
  };
  const Row rows[] = {
      {7, 0, u"chat", 150, 450, u"c", true},
      {7, 1, u"chat", 150, 450, u"t", false},
      {4, 1, u"chat", 150, 450, u"t", false},
      // Mirrored, "le chat" shows "chat" then "le ", whose space brings the hold at the end.
      {2, 1, u"le chat", 150, 450, u"chat", false},
      {2, 1, u"le chat", 1003, 1038, u"", true},
  };
  for (const Row& r : rows) {
    SetUp();
    UseWords({r.item});
    DisplayMode = r.mode;
    MirrorMode = r.mirror;
    DisplayTime = 0.5f;
    const int top = OriginY(48), bottom = top + ItemTextHeight(48);
    const int x0 = OriginX(r.item, 48);
    const int from = x0 + ItemTextWidth(r.drawn, 48) + 4, to = x0 + ItemTextWidth(r.item, 48);
    TestCanvas during, after;
    onPresent = [&] {
      const std::uint32_t t = TestNow() - ItemStartTime;
      const ScreenKind kind = TopScreenKind();
      if (kind == ScreenKind::ItemScreen && ItemNumber == 1 && t >= r.from && t < r.to &&
          during.pixels.empty())
        during = TestReadCanvas();
      if (kind == ScreenKind::ContinueWait && after.pixels.empty()) after = TestReadCanvas();
    };
    Key(50, Key::Enter);
    RunUntil(2600);
    ASSERT_FALSE(during.pixels.empty()) << "mode " << r.mode;
    ASSERT_FALSE(after.pixels.empty()) << "mode " << r.mode;
    int differing = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = from; x < to; ++x)
        if (during.At(x, y) != after.At(x, y)) ++differing;
    EXPECT_EQ(differing > 0, r.ghost)
        << "mode " << r.mode << " mirror " << r.mirror << " from " << r.from;
  }
}
