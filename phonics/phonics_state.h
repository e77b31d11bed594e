#pragma once
// State that the phonics engine and the game share: the grapheme tables with
// their selection, the syllable options, the current item, the per-slot draw
// offsets, the pseudo-word history and the work arrays the item is cut into.
// The game reads and writes all of it directly; nothing here is ever freed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int ConsonantTableSize = 29;
inline constexpr int VowelTableSize = 30;
inline constexpr int WorkArraySize = 500;  // entries of Letters, Graphemes, SyllableUnits
inline constexpr int SlotCount = 51;       // entries of the per-slot arrays
inline constexpr int FirstFrontVowel = 5;  // VowelTable entries 5..19 are the front vowels
inline constexpr int LastFrontVowel = 19;

// Grapheme tables of the letter panel, in their fixed order, and their ticks (1 = selected).
extern std::array<std::u16string, ConsonantTableSize> ConsonantTable;
extern std::array<std::u16string, VowelTableSize> VowelTable;
extern std::array<std::int32_t, ConsonantTableSize> ConsonantFlags;
extern std::array<std::int32_t, VowelTableSize> VowelFlags;

// The ticked graphemes in table order, slots 0 to count - 1.
extern std::array<std::u16string, ConsonantTableSize> SelectedConsonants;
extern int SelectedConsonantCount;
extern std::array<std::u16string, VowelTableSize> SelectedVowels;
extern int SelectedVowelCount;

// Pseudo-word options (0 or 1) and length.
extern std::uint8_t LClusters;
extern std::uint8_t RClusters;
extern std::uint8_t DoubleConsonants;
extern std::uint8_t InverseFirstSyllable;
extern int SyllablesPerItem;  // 1..8

// The eight display modes: the values of DisplayMode, which many screens compare.
enum DisplayModeValue : int {
  WordParade = 0,
  FlashReading = 1,
  SyllableBySyllable = 2,
  GraphemeByGrapheme = 3,
  LetterByLetter = 4,
  ProgressiveSyllables = 5,
  ProgressiveGraphemes = 6,
  ProgressiveLetters = 7,
};
extern int DisplayMode;  // a DisplayModeValue
extern std::u16string CurrentItem;

// Every random pick of a grapheme or list word adds the offset of the item's slot.
extern int ItemSlot;  // 0..49
extern std::array<std::int32_t, SlotCount> SlotOffsets;
extern std::array<std::int32_t, SlotCount> SlotConsonantIndex;
extern std::array<std::int32_t, SlotCount> SlotVowelIndex;
extern std::array<std::int32_t, SlotCount> SlotClusterKind;

// Pseudo-words generated since the history was last emptied (entries 0 to count - 1).
// The series start sizes it to the item count + 1.
extern std::vector<std::u16string> LogatomeHistory;
extern int LogatomeHistoryCount;

// Estimate of how many distinct pseudo-words the selection allows, at most 500.
extern int PossibleItemCount;

// The current item cut into letters, graphemes and syllable units.
extern std::array<std::u16string, WorkArraySize> Letters;
extern std::array<std::u16string, WorkArraySize> Graphemes;
extern std::array<std::u16string, WorkArraySize> SyllableUnits;
extern int LastLetterIndex;
extern int LetterIndex;
extern int GraphemeIndex;
extern int LastUnitIndex;
extern std::u16string ClassifyScratch;

// Start-up: the tables from their constant lists, no grapheme selected.
void InitGraphemeTables();
// The lists made from the selection, the per-slot draws and the work arrays emptied.
void ClearPhonicsWork();
// Every value above as at start-up: no grapheme selected, the options, the mode and the item at
// their first values, the histories and the work arrays empty.
void ResetPhonicsState();
