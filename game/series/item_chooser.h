#pragma once
// What the reader sees next: the item already shown under this item number, a
// new pseudo-word, or a word of the list (in random order without near
// repeats, or in list order), with the two no-repeat histories.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/lists/word_list_store.h"
#include "phonics/phonics_state.h"

inline constexpr int ItemHistorySize = 501;  // indexed by item number 1..500
inline constexpr int ListDrawAttempts = 501;
inline constexpr int RecentWindowCap = 500;

enum ItemKind : int { ItemKindNone = 0, ItemKindLogatome = 1, ItemKindListWord = 2 };

// Item sources, as the item menu sets them.
extern int SourceLogatomes;       // 1 at start-up
extern int SourceWordList;        // 0 at start-up
extern std::uint8_t RandomOrder;  // 1 at start-up

extern ItemKind LastItemKind;

// The item shown at each item number of the series; "" when none yet.
extern std::array<std::u16string, ItemHistorySize> ItemHistory;

// List words drawn in random order since the window was last emptied.
extern std::vector<std::u16string> RecentListWords;
extern int RecentListCount;

// The word list: entries 0 to WordCount - 1; every later entry reads as "".
extern WordListStore WordList;
extern int WordCount;  // WordList.Count(), at most WordListMaxCount
extern std::uint8_t WordListLoaded;
extern int NextListIndex;
extern int RecentWindowSize;  // min(WordCount, 500), kept by whoever changes the list

extern std::array<std::int32_t, SlotCount> SlotListIndex;

// The number of the item about to be shown (1..500; 0 outside a series).
// Owned by the series flow, which counts it; the chooser only reads it.
extern int ItemNumber;

// Puts entries in the place of the list: WordCount and RecentWindowSize follow. The flags that say
// a list is available are the caller's.
void ReplaceWordList(WordListStore entries);

// Sets CurrentItem to the next item of the series.
void ChooseNextItem();

// No item shown under any number, and none current: at a series' start and when one is left.
void ClearSeriesItems();
// No word list, as at start-up: no entries and none available.
void ResetWordList();
// Every value of the chooser as at start-up: its sources, histories and word list.
void ResetItemChooserState();

// Series start: both histories become itemsPerSeries + 1 empty entries, counts 0.
void StartSeriesHistories(int itemsPerSeries);

// The item count changed: both histories become itemsPerSeries + 1 entries long,
// keeping the entries that fit and their counts.
void ResizeSeriesHistories(int itemsPerSeries);

// Appends CurrentItem to LogatomeHistory and empties the history when its count
// reaches PossibleItemCount. A history already full (made shorter than its
// count during a series) is emptied first, so nothing is written outside it.
void AppendToLogatomeHistory();

// The default selection used when pseudo-words are asked for with nothing ticked.
void ApplyDefaultSelection();
