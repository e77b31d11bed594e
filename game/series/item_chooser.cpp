/*
 * Sets CurrentItem for the current item number. A number already filled in ItemHistory gives its
 * stored item back; otherwise a new pseudo-word or list word is drawn. The sources pick the kind,
 * and a random draw decides when both are on. List words come in list order through NextListIndex
 * or at random, avoiding RecentListWords; pseudo-words are appended to LogatomeHistory. Both
 * histories share one append rule that empties them when the count reaches a limit.
 * StartSeriesHistories must size them, because an empty history takes no appends.
 */
#include "game/series/item_chooser.h"

#include <algorithm>
#include <string_view>

#include "phonics/logatome_generator.h"
#include "phonics/random_source.h"

int SourceLogatomes = 1;
int SourceWordList = 0;
std::uint8_t RandomOrder = 1;

ItemKind LastItemKind = ItemKindNone;

std::array<std::u16string, ItemHistorySize> ItemHistory;

std::vector<std::u16string> RecentListWords;
int RecentListCount = 0;

WordListStore WordList;
int WordCount = 0;
std::uint8_t WordListLoaded = 0;
int NextListIndex = 0;
int RecentWindowSize = 0;

std::array<std::int32_t, SlotCount> SlotListIndex{};

int ItemNumber = 0;

namespace {

constexpr std::u16string_view DefaultConsonants[] = {u"b", u"d", u"f", u"p", u"t", u"v"};
constexpr std::u16string_view DefaultVowels[] = {u"a", u"e", u"i", u"o", u"u"};

// Clears only the entries in use, with the count clamped to the vector size.
void EmptyHistory(std::vector<std::u16string>& history, int& count) {
  const int used = std::min<int>(count, static_cast<int>(history.size()));
  for (int i = 0; i < used; ++i) history[i].clear();
  count = 0;
}

// The append-and-empty rule shared by both histories. The emptying test is
// equality on purpose: a limit at or below 0, or below a count already larger,
// never empties the history.
void AppendWithLimit(std::vector<std::u16string>& history, int& count, const std::u16string& item,
                     int limit) {
  if (count < 0) count = 0;
  // A history made shorter than its count is emptied before writing, so history[count] stays
  // inside it.
  if (count >= static_cast<int>(history.size())) EmptyHistory(history, count);
  if (history.empty()) return;
  history[count] = item;
  count += 1;
  // With a limit of 3, the third append empties the history, so the next draws may repeat any of
  // those words.
  if (count == limit) EmptyHistory(history, count);
}

// Entries 0 through the count: the stored words and the empty slot after them.
bool InHistory(const std::vector<std::u16string>& history, int count, const std::u16string& item) {
  const int limit = std::min<int>(count + 1, static_cast<int>(history.size()));
  for (int i = 0; i < limit; ++i)
    if (history[i] == item) return true;
  return false;
}

// Returns -1 for an entry missing from the table; its flag is then left untouched.
int TableIndex(const std::array<std::u16string, ConsonantTableSize>& table,
               std::u16string_view entry) {
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (table[i] == entry) return i;
  return -1;
}

int TableIndex(const std::array<std::u16string, VowelTableSize>& table, std::u16string_view entry) {
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (table[i] == entry) return i;
  return -1;
}

// Draws until a word is missing from the recent window or ListDrawAttempts (501) draws are used,
// after which a repeat is accepted. With a 3-word list the window is also 3, so each word comes
// once before the window is emptied.
void ChooseListWordAtRandom() {
  int draws = 0;
  for (;;) {
    ++draws;
    const int i = SlotDraw(WordCount);
    SlotListIndex[ItemSlot] = i;
    CurrentItem = WordList[i];
    if (draws >= ListDrawAttempts || !InHistory(RecentListWords, RecentListCount, CurrentItem))
      break;
  }
  AppendWithLimit(RecentListWords, RecentListCount, CurrentItem, RecentWindowSize);
}

void ChooseListWordInOrder() {
  // An index that no longer fits a shorter list starts again at 0.
  if (NextListIndex >= WordCount || NextListIndex < 0) NextListIndex = 0;
  SlotListIndex[ItemSlot] = NextListIndex;
  CurrentItem = WordList[NextListIndex];
  NextListIndex += 1;
  if (NextListIndex == WordCount) NextListIndex = 0;
}

}  // namespace

// Fills only an empty selection, with six consonants and five vowels. It sets the flag of each one
// found in its table.
void ApplyDefaultSelection() {
  if (SelectedConsonantCount == 0) {
    int count = 0;
    for (std::u16string_view c : DefaultConsonants) {
      SelectedConsonants[count++] = c;
      const int at = TableIndex(ConsonantTable, c);
      if (at >= 0) ConsonantFlags[at] = 1;
    }
    SelectedConsonantCount = count;
  }
  if (SelectedVowelCount == 0) {
    int count = 0;
    for (std::u16string_view v : DefaultVowels) {
      SelectedVowels[count++] = v;
      const int at = TableIndex(VowelTable, v);
      if (at >= 0) VowelFlags[at] = 1;
    }
    SelectedVowelCount = count;
  }
}

void ReplaceWordList(WordListStore entries) {
  WordList = std::move(entries);
  WordCount = WordList.Count();
  RecentWindowSize = std::min(WordCount, RecentWindowCap);
}

void StartSeriesHistories(int itemsPerSeries) {
  // A negative item count is treated as 0, which still gives one entry.
  const std::size_t size = static_cast<std::size_t>(std::max(itemsPerSeries, 0)) + 1;
  LogatomeHistory.assign(size, std::u16string());
  RecentListWords.assign(size, std::u16string());
  LogatomeHistoryCount = 0;
  RecentListCount = 0;
}

// Counts are kept even when they exceed the new size; AppendWithLimit empties such a history on
// its next append.
void ResizeSeriesHistories(int itemsPerSeries) {
  const std::size_t size = static_cast<std::size_t>(std::max(itemsPerSeries, 0)) + 1;
  LogatomeHistory.resize(size);
  RecentListWords.resize(size);
}

void AppendToLogatomeHistory() {
  AppendWithLimit(LogatomeHistory, LogatomeHistoryCount, CurrentItem, PossibleItemCount);
}

void ChooseNextItem() {
  // 1. Pseudo-words asked for with nothing ticked: the default letters.
  if (SourceLogatomes == 1) ApplyDefaultSelection();

  // 2. The kind of item.
  bool bothOff = false;
  if (SourceLogatomes == 1 && SourceWordList == 0) {
    LastItemKind = ItemKindLogatome;
  } else if (SourceLogatomes == 1 && SourceWordList == 1) {
    // The draw is truncated to an integer; 0 gives a list word and any other value gives a
    // pseudo-word.
    const int x = static_cast<int>(DrawRandomReal(0, 2));
    LastItemKind = x == 0 ? ItemKindListWord : ItemKindLogatome;
  } else if (SourceLogatomes == 0 && SourceWordList == 1) {
    LastItemKind = ItemKindListWord;
  } else {
    // No source on: pseudo-words again from now on; this item repeats the last kind.
    SourceLogatomes = 1;
    bothOff = true;
  }
  if (bothOff && LastItemKind == ItemKindLogatome) ApplyDefaultSelection();

  // 3. An item already shown under this number comes back unchanged.
  if (ItemNumber >= 0 && ItemNumber < ItemHistorySize && !ItemHistory[ItemNumber].empty()) {
    CurrentItem = ItemHistory[ItemNumber];
    return;
  }

  // A new item is drawn only when this item number has no stored item.
  if (LastItemKind == ItemKindLogatome) {
    GenerateLogatome();
    AppendToLogatomeHistory();
  } else if (LastItemKind == ItemKindListWord) {
    if (WordCount < 1) return;  // nothing to draw from: the item stays empty
    // WordCount is clamped to the list's own count before any index is drawn.
    if (WordCount > WordList.Count()) WordCount = WordList.Count();
    if (RandomOrder == 1)
      ChooseListWordAtRandom();
    else
      ChooseListWordInOrder();
  }
}

void ClearSeriesItems() {
  for (auto& entry : ItemHistory) entry.clear();
  CurrentItem.clear();
}

void ResetWordList() {
  ReplaceWordList({});
  WordListLoaded = 0;
}

// Also clears the word list and zeroes ItemNumber, so no series state survives.
void ResetItemChooserState() {
  SourceLogatomes = 1;
  SourceWordList = 0;
  RandomOrder = 1;
  LastItemKind = ItemKindNone;
  ClearSeriesItems();
  RecentListWords.clear();
  RecentListCount = 0;
  ResetWordList();
  NextListIndex = 0;
  SlotListIndex.fill(0);
  ItemNumber = 0;
}
