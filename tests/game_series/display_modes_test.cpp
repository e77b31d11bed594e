#include "tests/game_series/series_fixture.h"

#include <algorithm>
#include <functional>

#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/item_display.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

struct Shown {
  std::uint32_t sincePiece;  // ms since the current piece started
  std::uint32_t at;
  Extent extent;
  std::string screen;
};

int CountVoices(const std::string& file) {
  int n = 0;
  for (const auto& v : TestVoices())
    if (v.file.find(file) != std::string::npos) ++n;
  return n;
}

}  // namespace

class DisplayTest : public SeriesTest {
 protected:
  // Records, for every frame presented by an item screen, where text was drawn on the board.
  void RecordBoard() {
    onPresent = [this] {
      const int top = OriginY(FontSize), bottom = top + ItemTextHeight(FontSize);
      shown.push_back({TestNow() - PieceStartTime, TestNow(),
                       BrightExtent(TestReadCanvas(), top, bottom),
                       ScreenKindName(TopScreenKind())});
    };
  }
  std::vector<Shown> shown;
};

// Mode 4 and 7 on "chat" for 0.5 s a piece, and mode 4 mirrored: where each piece appears.
TEST_F(DisplayTest, PiecesAppearAtTheirPlaceAfterTheFirstHundredMilliseconds) {
  struct Row {
    int mode;
    int mirror;
    int piece;
    const char16_t* before;
    const char16_t* through;
  };
  const Row rows[] = {
      {4, 0, 0, u"", u"c"},   {4, 0, 1, u"c", u"ch"}, {4, 0, 3, u"cha", u"chat"},
      {7, 0, 2, u"", u"cha"}, {4, 1, 0, u"", u"t"},   {4, 1, 1, u"t", u"ta"},
  };
  for (const Row& r : rows) {
    SetUp();
    UseWords({u"chat"});
    DisplayMode = r.mode;
    MirrorMode = r.mirror;
    DisplayTime = 0.5f;
    shown.clear();
    RecordBoard();
    Key(50, Key::Enter);
    RunUntil(2600);
    EXPECT_EQ(TopScreenKind(), ScreenKind::ContinueWait) << "mode " << r.mode;
    const int x0 = OriginX(u"chat", 48);
    std::vector<Shown> piece;
    for (const Shown& s : shown) {
      if (s.screen != "ItemScreen") continue;
      EXPECT_GT(s.sincePiece, 99u) << "a frame inside a piece's first 100 ms";
      const std::uint32_t sinceStart = s.at - ItemStartTime;
      if (sinceStart >= r.piece * 500u + 110 && sinceStart < r.piece * 500u + 490)
        piece.push_back(s);
    }
    ASSERT_FALSE(piece.empty());
    for (const Shown& s : piece) {
      EXPECT_NEAR(s.extent.left, x0 + ItemTextWidth(r.before, 48), 4)
          << "mode " << r.mode << " piece " << r.piece;
      EXPECT_NEAR(s.extent.right, x0 + ItemTextWidth(r.through, 48), 5)
          << "mode " << r.mode << " piece " << r.piece;
    }
  }
}

TEST_F(DisplayTest, ItemLastsFourPiecesThenWaits) {
  UseWords({u"chat"});
  DisplayMode = 4;
  DisplayTime = 0.5f;
  Key(50, Key::Enter);
  RunUntil(2300);
  const std::uint32_t shownAt = ItemStartTime - start_;
  EXPECT_EQ(FrameAt(shownAt + 1980).screen, "ItemScreen");
  EXPECT_EQ(FrameAt(shownAt + 2040).screen, "ContinueWait");
}

TEST_F(DisplayTest, WordParadeLeadInHidesTheItemAndBeepsOnce) {
  UseWords({u"chat", u"balo", u"pilu"});
  DisplayMode = 0;
  DisplayTime = 1.0f;
  HideCounters = 1;
  std::vector<std::pair<std::uint32_t, int>> beeps;  // (time, beeps so far)
  RecordBoard();
  auto record = onPresent;
  onPresent = [&, record] {
    record();
    beeps.push_back({TestNow(), CountVoices("autoscore")});
  };
  const int before = CountVoices("autoscore");
  Key(50, Key::Enter);
  Key(2000, Key::Right);
  RunUntil(4800);
  // First lead-in frame marks its start.
  std::uint32_t leadStart = 0;
  for (const FrameRecord& f : frames)
    if (f.leadIn) {
      leadStart = f.at;
      break;
    }
  ASSERT_NE(leadStart, 0u);
  std::uint32_t firstBeep = 0;
  for (auto& [at, n] : beeps)
    if (n > before) {
      firstBeep = at;
      break;
    }
  EXPECT_GT(firstBeep, leadStart + 900);
  EXPECT_LE(firstBeep, leadStart + 1199 + 17);
  int beepsInLeadIn = 0;
  for (auto& [at, n] : beeps)
    if (at <= leadStart + 1499) beepsInLeadIn = n - before;
  EXPECT_EQ(beepsInLeadIn, 1);
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].leadIn) {
      EXPECT_EQ(shown[i].extent.left, -1) << "item drawn during the lead-in";
    }
  }
  // The item appears after the lead-in's 1.5 s, 100 ms into its piece.
  std::uint32_t firstItem = 0;
  for (const Shown& s : shown)
    if (s.screen == "ItemScreen" && s.extent.left >= 0) {
      firstItem = s.at;
      break;
    }
  EXPECT_GT(firstItem, leadStart + 1499 + 99);
  EXPECT_LT(firstItem, leadStart + 1499 + 99 + 40);

  // Next during item 1 (at 2 s): item 2 has no lead-in, shows for its second, and item 3
  // follows by itself with its lead-in.
  for (const FrameRecord& f : frames) {
    if (f.itemNumber == 2) {
      EXPECT_EQ(f.leadIn, 0);
    }
  }
  EXPECT_EQ(FrameAt(2700).itemNumber, 2);
  EXPECT_EQ(FrameAt(2700).resultCount, 1);
  EXPECT_EQ(FrameAt(3600).itemNumber, 3);
  EXPECT_EQ(FrameAt(3600).leadIn, 1);
  EXPECT_EQ(FrameAt(3600).resultCount, 1);  // item 2 ended by itself: no line
}

TEST_F(DisplayTest, SyllableEndingInASpaceIsFollowedByFortyMillisecondsOfGhost) {
  UseWords({u"le chat"});
  DisplayMode = 2;
  DisplayTime = 0.5f;
  RecordBoard();
  Key(50, Key::Enter);
  RunUntil(1300);
  ASSERT_GE(LastUnitIndex, 1);
  const std::u16string first = SyllableUnits[0], second = SyllableUnits[1];
  ASSERT_EQ(first.back(), u' ') << "the phrase's first unit should end with its space";
  const int x0 = OriginX(u"le chat", 48);
  bool sawHold = false, sawSecond = false;
  for (const Shown& s : shown) {
    if (s.screen != "ItemScreen") continue;
    const std::uint32_t t = s.at - ItemStartTime;
    if (t > 502 && t < 538) {
      EXPECT_EQ(s.extent.left, -1) << "only the ghost during the hold, at " << t;
      sawHold = true;
    }
    if (t > 640 && t < 1000) {
      EXPECT_NEAR(s.extent.left, x0 + ItemTextWidth(first, 48), 4);
      sawSecond = true;
    }
  }
  EXPECT_TRUE(sawHold);
  EXPECT_TRUE(sawSecond);
}

namespace {

// A left click on the menu row, then on the row of the display mode in the mode menu.
void ChooseMode(std::uint32_t at, int mode,
                const std::function<void(std::uint32_t, int, int)>& click) {
  const int row = mode == 0 ? 7 : mode - 1;
  click(at, 10, MenuBottom + 10);
  click(at + 60, 100, MenuBottom - 296 + 30 * row + 13);
}

}  // namespace

// A mode chosen during the word-parade lead-in, or during a piece, shows the pieces of the item
// on the board, never those the work arrays held from an earlier item.
TEST_F(DisplayTest, ModeChosenDuringADisplayShowsThePiecesOfItsItem) {
  struct Row {
    const char16_t* earlier;  // shown first, in mode 4, so its letters are in the work arrays
    const char16_t* item;
    float displayTime;
    int modeBefore;  // chosen while the earlier item waits
    std::uint32_t beforeAt;
    std::uint32_t nextAt;    // Right then (0: the word parade moves on by itself)
    std::uint32_t chooseAt;  // mode 4 chosen then, during the second item
    std::uint32_t endsBy;    // the second item's display is over by then
  };
  const Row rows[] = {
      // Chosen in the lead-in: the count of pieces is the four letters of "bofa".
      {u"wagonnet", u"bofa", 0.3f, 0, 2700, 0, 3600, 6000},
      // Chosen during the one piece of flash reading: "b" alone, at the item origin, then the
      // other letters.
      {u"wagon", u"balo", 1.0f, 1, 5300, 5600, 6000, 10200},
  };
  auto click = [this](std::uint32_t at, int x, int y) { Click(at, x, y); };
  for (const Row& r : rows) {
    SetUp();
    UseWords({r.earlier, r.item});
    DisplayMode = 4;
    DisplayTime = r.displayTime;
    struct Frame {
      int item;
      int mode;
      int leadIn;
      int piece;
      std::string screen;
      Extent extent;
    };
    std::vector<Frame> seen;
    onPresent = [&] {
      const bool itemScreen = TopScreenKind() == ScreenKind::ItemScreen;
      const int top = OriginY(48), bottom = top + ItemTextHeight(48);
      seen.push_back({ItemNumber, DisplayMode, LeadInRunning,
                      itemScreen ? TopScreen().display.piece : -1, ScreenKindName(TopScreenKind()),
                      BrightExtent(TestReadCanvas(), top, bottom)});
    };
    Key(50, Key::Enter);
    ChooseMode(r.beforeAt, r.modeBefore, click);
    if (r.nextAt) Key(r.nextAt, Key::Right);
    ChooseMode(r.chooseAt, 4, click);
    RunUntil(r.endsBy);
    SCOPED_TRACE(testing::Message()
                 << "after " << TextToUtf8(r.earlier) << ", " << TextToUtf8(r.item));
    EXPECT_EQ(ItemNumber, 2);
    EXPECT_EQ(TopScreenKind(), ScreenKind::ContinueWait);
    const std::u16string item = r.item;
    const int x0 = OriginX(item, 48);
    int checked = 0;
    for (const Frame& f : seen) {
      if (f.item != 2 || f.mode != 4 || f.screen != "ItemScreen" || f.extent.left < 0) continue;
      ASSERT_GE(f.piece, 0);
      ASSERT_LT(f.piece, int(item.size()));
      EXPECT_NEAR(f.extent.left, x0 + ItemTextWidth(item.substr(0, f.piece), 48), 4)
          << "piece " << f.piece;
      EXPECT_NEAR(f.extent.right, x0 + ItemTextWidth(item.substr(0, f.piece + 1), 48), 5)
          << "piece " << f.piece;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
}

// At the shortest display time every piece is presented, in its place, for a good part of its
// tenth of a second; flash reading shows the item for more than a frame.
TEST_F(DisplayTest, ShortDisplayTimeStillPresentsEveryPiece) {
  struct Row {
    int mode;
    std::uint32_t minShownMs;
  };
  const Row rows[] = {{4, 30}, {7, 30}, {3, 30}, {1, 30}};
  const std::u16string item = u"chat";
  for (const Row& r : rows) {
    SetUp();
    UseWords({item});
    DisplayMode = r.mode;
    DisplayTime = 0.1f;
    const int count = r.mode == 3 ? 3 : r.mode == 1 ? 1 : 4;  // c, h, a, t or ch, a, t
    std::vector<std::uint32_t> first(count, 0), last(count, 0);
    std::vector<Extent> extent(count);
    onPresent = [&] {
      if (TopScreenKind() != ScreenKind::ItemScreen) return;
      const int piece = TopScreen().display.piece;
      if (piece < 0 || piece >= count) return;
      if (!first[piece]) {
        first[piece] = TestNow();
        extent[piece] =
            BrightExtent(TestReadCanvas(), OriginY(48), OriginY(48) + ItemTextHeight(48));
      }
      last[piece] = TestNow();
    };
    Key(50, Key::Enter);
    RunUntil(900);
    const std::u16string through[4] = {r.mode == 3 ? u"ch" : u"c", r.mode == 3 ? u"cha" : u"ch",
                                       r.mode == 3 ? u"chat" : u"cha", u"chat"};
    const int x0 = OriginX(item, 48);
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(testing::Message() << "mode " << r.mode << " piece " << i);
      ASSERT_NE(first[i], 0u) << "never presented";
      // The previous frame stays on until the next one, so a piece shows from its first frame to
      // the first frame of the next.
      const std::uint32_t until = i + 1 < count && first[i + 1] ? first[i + 1] : last[i] + 17;
      EXPECT_GE(until - first[i], r.minShownMs);
      const std::u16string shown = r.mode == 1 ? item : through[i];
      const bool alone = r.mode == 3 || r.mode == 4;
      const std::u16string before = alone && i > 0 ? through[i - 1] : u"";
      EXPECT_NEAR(extent[i].left, x0 + ItemTextWidth(before, 48), 4);
      EXPECT_NEAR(extent[i].right, x0 + ItemTextWidth(shown, 48), 5);
    }
  }
}

// A list line too wide for the board even at 12 px is shortened to nine characters before it is
// cut: in every piecewise mode the pieces are those of the shortened item (which then fits at the
// chosen size), and the display ends with its last piece.
TEST_F(DisplayTest, LineTooWideAtTwelvePixelsIsCutAsShortened) {
  std::u16string line;
  for (int i = 0; i < 5; ++i) line += u"le petit chat noir dort sur le grand tapis rouge ";
  const std::u16string shortened = line.substr(0, 9);
  for (int mode = 2; mode <= 7; ++mode) {
    SetUp();
    UseWords({line});
    DisplayMode = mode;
    DisplayTime = 0.1f;
    std::vector<Extent> drawn;
    onPresent = [&] {
      if (TopScreenKind() == ScreenKind::ItemScreen)
        drawn.push_back(
            BrightExtent(TestReadCanvas(), OriginY(48), OriginY(48) + ItemTextHeight(48)));
    };
    Key(50, Key::Enter);
    RunUntil(1400);  // nine letters at most, a tenth of a second each
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    EXPECT_EQ(CurrentItem, shortened);
    EXPECT_EQ(TopScreenKind(), ScreenKind::ContinueWait);
    const int x0 = OriginX(shortened, 48);
    ASSERT_FALSE(drawn.empty());
    for (const Extent& e : drawn) {
      if (e.left < 0) continue;
      EXPECT_GE(e.left, x0 - 4);
      EXPECT_LE(e.right, x0 + ItemTextWidth(shortened, 48) + 5);
    }
  }
}

// A mode chosen during a display goes on from the piece of its own that holds the piece on the
// board: each piece stands where it stands in the whole item (alone, or as the prefix through it,
// from the origin), and the display ends after the new mode's last piece, with no empty board.
// A whole-item mode chosen for a while within a piece loses nothing: the piece on the board before
// it comes back, for the rest of its time.
TEST_F(DisplayTest, ModeChangedDuringAnItemShowsItsOwnPiecesInTheirPlace) {
  struct Row {
    int from;
    int atPiece;  // the change comes with the first frame of this piece
    int to;
    const char16_t* before;               // the item before the first piece shown after it
    std::vector<std::u16string> through;  // the item up to the end of each piece shown after it
    int via = -1;                         // chosen first, for 200 ms, before the mode of the row
  };
  // vu|pi|fo|bo, and eight letters (also the graphemes).
  const std::u16string item = u"vupifobo";
  const Row rows[] = {
      {4, 2, 2, u"vu", {u"vupi", u"vupifo", u"vupifobo"}},
      {4, 4, 6, u"", {u"vupif", u"vupifo", u"vupifob", u"vupifobo"}},
      {4, 3, 7, u"", {u"vupi", u"vupif", u"vupifo", u"vupifob", u"vupifobo"}},
      {2, 1, 4, u"vu", {u"vup", u"vupi", u"vupif", u"vupifo", u"vupifob", u"vupifobo"}},
      {3, 5, 5, u"", {u"vupifo", u"vupifobo"}},
      {1, 0, 4, u"", {u"v", u"vu", u"vup", u"vupi", u"vupif", u"vupifo", u"vupifob", u"vupifobo"}},
      {4, 1, 4, u"v", {u"vu", u"vup", u"vupi", u"vupif", u"vupifo", u"vupifob", u"vupifobo"}, 1},
      {2, 2, 2, u"vupi", {u"vupifo", u"vupifobo"}, 0},
      {4, 5, 2, u"vupi", {u"vupifo", u"vupifobo"}, 1},
      {7, 3, 7, u"", {u"vupi", u"vupif", u"vupifo", u"vupifob", u"vupifobo"}, 1},
  };
  for (const Row& r : rows) {
    SetUp();
    UseWords({item});
    DisplayMode = r.from;
    DisplayTime = 0.5f;
    bool changed = false;
    std::uint32_t changedAt = 0, waitAt = 0;
    std::vector<Extent> seen;
    onPresent = [&] {
      if (ItemNumber != 1) return;
      if (TopScreenKind() == ScreenKind::ContinueWait && changed && !waitAt) waitAt = TestNow();
      if (TopScreenKind() != ScreenKind::ItemScreen) return;
      if (!changed && DisplayMode == r.from && TopScreen().display.piece == r.atPiece) {
        // As the mode menu would, between two passes.
        DisplayMode = r.via >= 0 ? r.via : r.to;
        changed = true;
        changedAt = TestNow();
        return;
      }
      if (changed && DisplayMode != r.to) {
        if (TestNow() - changedAt >= 200) DisplayMode = r.to;
        return;
      }
      if (changed)
        seen.push_back(
            BrightExtent(TestReadCanvas(), OriginY(48), OriginY(48) + ItemTextHeight(48)));
    };
    Key(50, Key::Enter);
    RunUntil(6000);
    SCOPED_TRACE(testing::Message() << "mode " << r.from << " to " << r.to << " at piece "
                                    << r.atPiece << " via " << r.via);
    ASSERT_TRUE(changed);
    EXPECT_EQ(TopScreenKind(), ScreenKind::ContinueWait);
    const bool alone = r.to >= 2 && r.to <= 4;
    const int x0 = OriginX(item, 48);
    size_t next = 0;  // the piece expected in the frame
    [&] {
      for (const Extent& e : seen) {
        ASSERT_GE(e.left, 0) << "an empty board during the display";
        // A frame shows the piece expected, or already the one after it.
        auto matches = [&](size_t k) {
          const std::u16string before = !alone ? u"" : k == 0 ? r.before : r.through[k - 1];
          return std::abs(e.left - (x0 + ItemTextWidth(before, 48))) <= 4 &&
                 std::abs(e.right - (x0 + ItemTextWidth(r.through[k], 48))) <= 5;
        };
        if (matches(next)) continue;
        ASSERT_LT(next + 1, r.through.size()) << "more pieces than the mode has";
        ASSERT_TRUE(matches(next + 1))
            << "piece " << next + 1 << " not in its place: " << e.left << " to " << e.right;
        ++next;
      }
      EXPECT_EQ(next + 1, r.through.size()) << "the display ended before the mode's last piece";
    }();
    // The pieces after the one on the board at the change, half a second each, then the wait.
    const std::uint32_t rest = 500u * static_cast<std::uint32_t>(r.through.size() - 1);
    EXPECT_GT(waitAt, changedAt + rest);
    EXPECT_LT(waitAt, changedAt + rest + 500);
  }
}
