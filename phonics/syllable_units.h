#pragma once
// Groups the graphemes of the current item (cut in a syllable mode) into the
// units the syllable modes show: SyllableUnits 0..LastUnitIndex, which joined
// give back the item as the cutting normalised it.
void BuildSyllableUnits();
