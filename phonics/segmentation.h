#pragma once
// Cutting the current item into letters and then, letter by letter, into
// French graphemes. The rules depend on DisplayMode: modes 2 and 5 prepare
// syllables, modes 3 and 6 show the graphemes themselves.
#include <string_view>

#include "phonics/syllable_units.h"

// How many code units of an item the work arrays hold. Items longer than the
// arrays are cut at the end of the last whole word that fits (at a space or
// tab), or at the array size when no such break exists; a surrogate pair is
// never split.
int WorkArrayLength(std::u16string_view item);

// Letters 0..LastLetterIndex := the code units of CurrentItem (within the
// length above); GraphemeIndex := 0.
void SplitItemIntoLetters();

// One step: places the letter at LetterIndex, with GraphemeIndex as its slot.
void MergeLetterIntoGraphemes();

// The driver: every letter in turn; afterwards GraphemeIndex is the number of graphemes.
void SegmentItem();

// SplitItemIntoLetters and SegmentItem, then BuildSyllableUnits when withUnits: the work arrays
// as those calls leave them, with the item read once and the units built from the cut's own
// text.
void CutCurrentItem(bool withUnits);

// Graphemes 0 to count - 1 of the work array laid out as a run (valid until the next cut).
GraphemeRun WorkArrayAsRun(int count);

// The merge operations on Graphemes around GraphemeIndex.
void MergeIntoPrevious();  // nothing when there is no grapheme before slot GraphemeIndex
void ShiftMerge();
void SplitDigraph();
