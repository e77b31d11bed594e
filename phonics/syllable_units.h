#pragma once
// Groups the graphemes of the current item (cut in a syllable mode) into the
// units the syllable modes show: SyllableUnits 0..LastUnitIndex, which joined
// give back the item as the cutting normalised it.
#include <cstdint>

#include "phonics/lowered_text.h"

void BuildSyllableUnits();

// Graphemes one after the other in one text: grapheme i is units start[i] to start[i + 1] of
// text, classes[i] its GraphemeClassValue (classes[count] is NonLetterClass) and keys[i] its
// key in lower case.
struct GraphemeRun {
  int count;
  const char16_t* text;
  const std::uint32_t* start;
  const unsigned char* classes;
  const TextKey* keys;
};

// BuildSyllableUnits for graphemes that are already laid out so, as the cutting holds them.
void BuildSyllableUnitsFrom(const GraphemeRun& run);
