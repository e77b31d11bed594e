#pragma once
// Class tests on letters and graphemes; each returns 1 or 0 and keeps no state,
// except LowerAccentedLetter, which leaves its result in ClassifyScratch.
#include <string>
#include <string_view>

int StartsWithFrontVowel(std::u16string_view s);
void LowerAccentedLetter(std::u16string_view s);
int IsNonLetter(std::u16string_view s);
int IsVowelGrapheme(std::u16string_view s);
int IsDigit(std::u16string_view s);

// IsVowelGrapheme for a string already in lower case.
int IsLoweredVowelGrapheme(std::u16string_view lowered);
