#pragma once
// Rebuilds SelectedVowels from VowelFlags (appending after the current count,
// which callers set to 0) and stores in PossibleItemCount an estimate, capped at
// 500, of how many distinct pseudo-words the selection and options allow. Under
// the inverse option the estimate can be 0 or negative.
void CountPossibleItems();

inline constexpr int PossibleItemCap = 500;

// The callers' convention: both counts to 0, SelectedConsonants rebuilt from
// ConsonantFlags in table order, then CountPossibleItems (which rebuilds the vowels).
void RebuildSelectionAndCount();
