/*
 * Tests ChooseNextItem through the fixture's Next, which copies the series flow: advance
 * ItemNumber, clear CurrentItem, choose, then store the result in ItemHistory if that slot is
 * empty. The tests cover default letters, replaying stored items when ItemNumber is moved back,
 * when the pseudo-word history and the recent-list window empty, ordered and random list draws
 * with scripted numbers, both sources switched off, and resizing the histories. Every test starts
 * from the state SetUp rebuilds.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/series/item_chooser.h"
#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"
#include "phonics/random_source.h"
#include "test_support.h"

namespace {

class ChooserTest : public ::testing::Test {
 protected:
  // Loop tests call SetUp again by hand to reset the shared phonics state between cases, since the
  // body of a TEST_F runs only once.
  void SetUp() override {
    StartPhonicsTest();
    UseDefaultDraws(99);
    ResetItemChooserState();
    StartSeriesHistories(20);
  }
  // Restores the default draws so a script left by one test cannot feed the next.
  void TearDown() override { UseDefaultDraws(); }

  // Replaces the word list and derives WordListLoaded from WordCount, so an empty list leaves it
  // false. Ordered walks restart at the first entry.
  void LoadList(std::vector<std::u16string_view> words) {
    WordListStore list;
    for (std::u16string_view word : words) list.Append(word);
    ReplaceWordList(std::move(list));
    WordListLoaded = WordCount > 0;
    NextListIndex = 0;
  }

  // One item of the series, as the series flow asks for it.
  std::u16string Next() {
    ++ItemNumber;
    CurrentItem.clear();
    ChooseNextItem();
    // An item is stored only when the slot is empty. After ItemNumber is moved back, the stored
    // item comes back instead of the new choice, which the back-and-forth tests rely on.
    if (ItemHistory[ItemNumber].empty()) ItemHistory[ItemNumber] = CurrentItem;
    return CurrentItem;
  }
};

// With nothing ticked, choosing a pseudo-word ticks the default six consonants and five vowels and
// builds the item only from them.
TEST_F(ChooserTest, DefaultLettersWhenNothingIsTicked) {
  Next();
  ASSERT_EQ(SelectedConsonantCount, 6);
  ASSERT_EQ(SelectedVowelCount, 5);
  std::set<int> ticked;
  for (int i = 0; i < ConsonantTableSize; ++i)
    if (ConsonantFlags[i] == 1) ticked.insert(i);
  EXPECT_EQ(ticked, (std::set<int>{0, 4, 5, 17, 23, 24}));  // b d f p t v
  ticked.clear();
  for (int i = 0; i < VowelTableSize; ++i)
    if (VowelFlags[i] == 1) ticked.insert(i);
  EXPECT_EQ(ticked, (std::set<int>{0, 5, 13, 20, 26}));  // a e i o u
  // Each code unit of the item must be one of the default letters.
  for (char16_t c : CurrentItem)
    EXPECT_NE(std::u16string(u"bdfptvaeiou").find(c), std::u16string::npos) << Utf8(CurrentItem);
  EXPECT_EQ(LastItemKind, ItemKindLogatome);
}

// A ticked consonant keeps its selection, but the empty vowel side still gets its five defaults.
TEST_F(ChooserTest, DefaultsLeaveAnExistingSelectionAlone) {
  Select({u"m"}, {});
  Next();
  EXPECT_EQ(SelectedConsonantCount, 1);
  EXPECT_EQ(Utf8(SelectedConsonants[0]), "m");
  EXPECT_EQ(SelectedVowelCount, 5);
}

TEST_F(ChooserTest, GoingBackAndForwardShowsTheSameItems) {
  Select({u"b", u"d", u"f", u"m"}, {u"a", u"o", u"i"});
  PossibleItemCount = 500;
  const std::u16string first = Next();
  const std::u16string second = Next();
  const int historyCount = LogatomeHistoryCount;
  ItemNumber -= 2;  // back two items
  EXPECT_EQ(Next(), first);
  EXPECT_EQ(Next(), second);
  // Replayed items come from ItemHistory and add nothing to the pseudo-word history.
  EXPECT_EQ(LogatomeHistoryCount, historyCount);
}

// One scenario: the value put in PossibleItemCount and the expected history count after each item.
struct EmptyingCase {
  int possible;
  std::vector<int> countAfterEach;  // LogatomeHistoryCount after items 1, 2, ...
};

// With 4 possible words the count runs 1, 2, 3 and drops to 0 on the fourth item, when it reaches
// 4. With 1 the history empties on every item. Zero and negative values never match a count, so
// the count grows 1 to 10 inside the history of 20.
TEST_F(ChooserTest, LogatomeHistoryEmptiesWhenItsCountEqualsThePossibleWords) {
  const EmptyingCase cases[] = {
      {500, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {4, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2}},
      {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},    {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {-3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.possible);
    SetUp();
    Select({u"b", u"d", u"f", u"p", u"t", u"v"}, {u"a", u"e", u"i", u"o", u"u"});
    PossibleItemCount = c.possible;
    for (std::size_t i = 0; i < c.countAfterEach.size(); ++i) {
      Next();
      EXPECT_EQ(LogatomeHistoryCount, c.countAfterEach[i]) << "after item " << i + 1;
    }
  }
}

// With 500 possible words the 20 items fill the history of 20 without a repeat and without
// emptying it.
TEST_F(ChooserTest, TwentyPseudoWordsAreDistinct) {
  Select({u"b", u"d", u"f", u"p", u"t", u"v"}, {u"a", u"e", u"i", u"o", u"u"});
  PossibleItemCount = 500;
  std::set<std::u16string> seen;
  for (int i = 0; i < 20; ++i) seen.insert(Next());
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(LogatomeHistoryCount, 20);
}

// One b, two vowels and one syllable give only ba and bo. The second item empties the history, and
// the entries are reset to empty strings, not just the count.
TEST_F(ChooserTest, EmptiedEntriesAreCleared) {
  Select({u"b"}, {u"a", u"o"});
  SyllablesPerItem = 1;
  PossibleItemCount = 2;
  Next();
  Next();
  EXPECT_EQ(LogatomeHistoryCount, 0);
  EXPECT_EQ(Utf8(LogatomeHistory[0]), "");
  EXPECT_EQ(Utf8(LogatomeHistory[1]), "");
}

// A single word takes one int per item. The window ends empty after each item because it is full
// with one word.
TEST_F(ChooserTest, ListOfOneWordNeedsNoRedraws) {
  LoadList({u"chat"});
  SourceLogatomes = 0;
  SourceWordList = 1;
  UseScriptedDraws();
  for (int i = 0; i < 5; ++i) {
    Script.ints.push_back(1);
    EXPECT_EQ(Utf8(Next()), "chat");
  }
  EXPECT_EQ(Script.intCalls, 5);
  EXPECT_EQ(RecentListCount, 0);
}

TEST_F(ChooserTest, ListOfThreeWordsInRandomOrder) {
  LoadList({u"chat", u"chien", u"Chat"});
  SourceLogatomes = 0;
  SourceWordList = 1;
  UseScriptedDraws();
  // r = 3, 2, 1 give entries 0, 2, 1. A repeat is drawn again; words that differ
  // in case are different; the window empties when it holds three words.
  Script.ints = {3, 3, 2, 3, 2, 1, 1};
  EXPECT_EQ(Utf8(Next()), "chat");
  EXPECT_EQ(Utf8(Next()), "Chat");
  EXPECT_EQ(SlotListIndex[ItemSlot], 2);
  EXPECT_EQ(Utf8(Next()), "chien");
  EXPECT_EQ(RecentListCount, 0);
  EXPECT_EQ(Utf8(Next()), "chien");
  EXPECT_TRUE(Script.ints.empty());
}

// Every scripted draw repeats chat, which is already in the window. After ListDrawAttempts draws
// the last one is kept anyway.
TEST_F(ChooserTest, TheFiveHundredAndFirstListDrawStands) {
  LoadList({u"chat", u"chien"});
  SourceLogatomes = 0;
  SourceWordList = 1;
  RecentListWords[0] = u"chat";
  RecentListCount = 1;
  UseScriptedDraws();
  for (int i = 0; i < ListDrawAttempts; ++i) Script.ints.push_back(2);  // always entry 0
  EXPECT_EQ(Utf8(Next()), "chat");
  EXPECT_EQ(Script.intCalls, ListDrawAttempts);
  EXPECT_EQ(RecentListCount, 0);  // two words now: the window of two is emptied
}

// With RandomOrder at 0 the list is walked in order and NextListIndex wraps to 0 after the last
// entry. An index past a shortened list starts again at entry 0. No random draw may be taken.
TEST_F(ChooserTest, ListOrderWrapsAndRestartsAfterShortening) {
  LoadList({u"un", u"deux", u"trois"});
  SourceLogatomes = 0;
  SourceWordList = 1;
  RandomOrder = 0;
  UseScriptedDraws();  // no draw may happen
  EXPECT_EQ(Utf8(Next()), "un");
  EXPECT_EQ(Utf8(Next()), "deux");
  EXPECT_EQ(Utf8(Next()), "trois");
  EXPECT_EQ(NextListIndex, 0);
  EXPECT_EQ(Utf8(Next()), "un");
  EXPECT_EQ(Utf8(Next()), "deux");
  LoadList({u"un"});
  NextListIndex = 2;  // the list window shortened the list
  EXPECT_EQ(Utf8(Next()), "un");
  EXPECT_EQ(RecentListCount, 0);
  EXPECT_EQ(Script.intCalls + Script.realCalls, 0);
}

TEST_F(ChooserTest, BothSourcesDrawTheKindEvenForAStoredItem) {
  Select({u"b"}, {u"a"});
  LoadList({u"maison"});
  SourceWordList = 1;
  UseScriptedDraws();
  // In this script 0.7 gives the list-word kind and 1.2 the pseudo-word kind. The front-pushed 0.1
  // gives the list-word kind on the replay, so 1.99 is never read.
  Script.reals = {0.7, 1.2, 1.99};
  Script.ints = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // list draw; two pseudo-words
  EXPECT_EQ(Utf8(Next()), "maison");
  EXPECT_EQ(LastItemKind, ItemKindListWord);
  EXPECT_EQ(Utf8(Next()), "baba");
  EXPECT_EQ(LastItemKind, ItemKindLogatome);
  ItemNumber -= 1;  // back: the stored item returns, but the kind is drawn again
  Script.reals.push_front(0.1);
  // The stored baba is shown although the kind drawn for it is list word. Three reals are taken in
  // all.
  EXPECT_EQ(Utf8(Next()), "baba");
  EXPECT_EQ(LastItemKind, ItemKindListWord);
  EXPECT_EQ(Script.realCalls, 3);
}

// With both sources off and no earlier item, the item is empty and SourceLogatomes is switched
// back on. Defaults are not ticked, and the following call makes a pseudo-word.
TEST_F(ChooserTest, BothSourcesOffBeforeAnyChoiceGivesAnEmptyItemThenPseudoWords) {
  SourceLogatomes = 0;
  SourceWordList = 0;
  EXPECT_EQ(Utf8(Next()), "");
  EXPECT_EQ(SourceLogatomes, 1);
  EXPECT_EQ(LastItemKind, ItemKindNone);
  EXPECT_EQ(SelectedConsonantCount, 0);  // no defaults for an item that is not a pseudo-word
  EXPECT_FALSE(Next().empty());
  EXPECT_EQ(LastItemKind, ItemKindLogatome);
}

// With both sources off, the last kind is repeated. A list word without a loaded list gives an
// empty item. SourceLogatomes is always switched back on.
TEST_F(ChooserTest, BothSourcesOffRepeatTheLastKind) {
  struct Case {
    ItemKind last;
    int words;
    bool empty;
  };
  const Case cases[] = {
      {ItemKindLogatome, 0, false},  // defaults are put in first
      {ItemKindListWord, 2, false},
      {ItemKindListWord, 0, true},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.words) LoadList({u"chat", u"chien"});
    LastItemKind = c.last;
    SourceLogatomes = 0;
    SourceWordList = 0;
    const std::u16string item = Next();
    EXPECT_EQ(item.empty(), c.empty) << Utf8(item);
    EXPECT_EQ(LastItemKind, c.last);
    EXPECT_EQ(SourceLogatomes, 1);
  }
}

TEST_F(ChooserTest, HistoriesShrunkBelowTheirCountsStayInside) {
  Select({u"b", u"d", u"f", u"p", u"t", u"v"}, {u"a", u"e", u"i", u"o", u"u"});
  PossibleItemCount = 500;
  LoadList({u"un", u"deux", u"trois", u"quatre", u"cinq", u"six", u"sept"});
  SourceWordList = 1;
  for (int i = 0; i < 8; ++i) Next();
  // The new size is the argument plus one, so 3 here.
  ResizeSeriesHistories(2);  // three entries, below both counts
  EXPECT_EQ(LogatomeHistory.size(), 3u);
  EXPECT_EQ(RecentListWords.size(), 3u);
  // Counts above the new size stay until the next append, which empties the
  // full history before it writes (bounds are checked in this build).
  for (int i = 0; i < 12; ++i) {
    const int logatomes = LogatomeHistoryCount;
    const int listWords = RecentListCount;
    Next();
    // Counts are checked only when they change, since a stale count above the size may remain
    // until the next append.
    if (LogatomeHistoryCount != logatomes) {
      EXPECT_LE(LogatomeHistoryCount, 3);
    }
    if (RecentListCount != listWords) {
      EXPECT_LE(RecentListCount, 3);
    }
  }
  EXPECT_LE(LogatomeHistoryCount, 3);
}

// Resizing keeps the existing entries and count. StartSeriesHistories clears them and also sizes
// the history to n + 1.
TEST_F(ChooserTest, ResizingKeepsEntriesAndCounts) {
  Select({u"b", u"d"}, {u"a", u"o"});
  PossibleItemCount = 500;
  Next();
  Next();
  const std::u16string first = LogatomeHistory[0];
  ResizeSeriesHistories(40);
  EXPECT_EQ(LogatomeHistory.size(), 41u);
  EXPECT_EQ(LogatomeHistory[0], first);
  EXPECT_EQ(LogatomeHistoryCount, 2);
  StartSeriesHistories(5);
  EXPECT_EQ(LogatomeHistory.size(), 6u);
  EXPECT_EQ(LogatomeHistoryCount, 0);
  EXPECT_EQ(Utf8(LogatomeHistory[0]), "");
}

// Next moves ItemNumber to 1, where a word is already stored. It is returned with no draw and no
// history entry.
TEST_F(ChooserTest, StoredItemWinsOverEverySource) {
  ItemNumber = 0;
  ItemHistory[1] = u"gardé";
  UseScriptedDraws();
  EXPECT_EQ(Utf8(Next()), "gardé");
  EXPECT_EQ(Script.intCalls, 0);
  EXPECT_EQ(LogatomeHistoryCount, 0);
}

}  // namespace
