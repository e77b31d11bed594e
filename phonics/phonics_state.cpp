/*
 * Defines the shared phonics state with its start-up values and the three functions that put it
 * back. ResetPhonicsState runs InitGraphemeTables, which rebuilds both grapheme tables and clears
 * every tick, then ClearPhonicsWork, which empties the selected lists, the per-slot draws and the
 * work arrays; it then restores the options, the mode, the item, the history and the cut indices
 * one by one.
 */
#include "phonics/phonics_state.h"

#include "phonics/grapheme_tables.h"

std::array<std::u16string, ConsonantTableSize> ConsonantTable = MakeConsonantTable();
std::array<std::u16string, VowelTableSize> VowelTable = MakeVowelTable();
std::array<std::int32_t, ConsonantTableSize> ConsonantFlags{};
std::array<std::int32_t, VowelTableSize> VowelFlags{};

std::array<std::u16string, ConsonantTableSize> SelectedConsonants;
int SelectedConsonantCount = 0;
std::array<std::u16string, VowelTableSize> SelectedVowels;
int SelectedVowelCount = 0;

std::uint8_t LClusters = 0;
std::uint8_t RClusters = 0;
std::uint8_t DoubleConsonants = 0;
std::uint8_t InverseFirstSyllable = 0;
int SyllablesPerItem = 2;

int DisplayMode = FlashReading;
std::u16string CurrentItem;

int ItemSlot = 0;
std::array<std::int32_t, SlotCount> SlotOffsets{};
std::array<std::int32_t, SlotCount> SlotConsonantIndex{};
std::array<std::int32_t, SlotCount> SlotVowelIndex{};
std::array<std::int32_t, SlotCount> SlotClusterKind{};

std::vector<std::u16string> LogatomeHistory;
int LogatomeHistoryCount = 0;

int PossibleItemCount = 0;

std::array<std::u16string, WorkArraySize> Letters;
std::array<std::u16string, WorkArraySize> Graphemes;
std::array<std::u16string, WorkArraySize> SyllableUnits;
// -1 means no letter, so a loop from 0 up to it runs no step until an item is split.
int LastLetterIndex = -1;
int LetterIndex = 0;
int GraphemeIndex = 0;
int LastUnitIndex = 0;
std::u16string ClassifyScratch;

void InitGraphemeTables() {
  ConsonantTable = MakeConsonantTable();
  VowelTable = MakeVowelTable();
  ConsonantFlags.fill(0);
  VowelFlags.fill(0);
}

void ClearPhonicsWork() {
  // Only the lists made from the selection are emptied here; the ticks in ConsonantFlags and
  // VowelFlags stay, so a rebuild from them brings the selection back.
  SelectedConsonants.fill(u"");
  SelectedVowels.fill(u"");
  SelectedConsonantCount = 0;
  SelectedVowelCount = 0;
  SlotConsonantIndex.fill(0);
  SlotVowelIndex.fill(0);
  SlotClusterKind.fill(0);
  SlotOffsets.fill(0);
  Letters.fill(u"");
  Graphemes.fill(u"");
  SyllableUnits.fill(u"");
}

void ResetPhonicsState() {
  InitGraphemeTables();
  ClearPhonicsWork();
  LClusters = 0;
  RClusters = 0;
  DoubleConsonants = 0;
  InverseFirstSyllable = 0;
  SyllablesPerItem = 2;
  DisplayMode = FlashReading;
  CurrentItem.clear();
  ItemSlot = 0;
  // Left with no entries; the series start sizes it again before pseudo-words are stored.
  LogatomeHistory.clear();
  LogatomeHistoryCount = 0;
  PossibleItemCount = 0;
  LastLetterIndex = -1;
  LetterIndex = 0;
  GraphemeIndex = 0;
  LastUnitIndex = 0;
  ClassifyScratch.clear();
}
