/*
 * Tests letters and graphemes for spelling rules: front vowels, vowel graphemes and digits. It
 * also lowers single accented capitals into ClassifyScratch.
 */
#include "phonics/letter_classes.h"

#include <array>
#include <cstdint>

#include "phonics/grapheme_tables.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"

// Only the first unit counts: "ei" and "Y" give 1, and "" gives 0.
int StartsWithFrontVowel(std::u16string_view s) {
  if (s.empty()) return 0;
  switch (s[0]) {
    case u'e':
    case u'i':
    case u'y':
    case u'é':
    case u'è':
    case u'ë':
    case u'ê':
    case u'ï':
    case u'î':
    case u'E':
    case u'I':
    case u'Y':
    case u'É':
    case u'È':
    case u'Ê':
    case u'Ë':
    case u'Ï':
    case u'Î': return 1;
    default: return 0;
  }
}

void LowerAccentedLetter(std::u16string_view s) {
  static constexpr std::u16string_view Capitals = u"ÀÂÄÈÉÊËÎÏÔÙÛÜŒÇ";
  static constexpr std::u16string_view Smalls = u"àâäèéêëîïôùûüœç";
  // A single unit found among the capitals maps to the small at the same index, for example É to
  // é. A unit that is already small is copied. Anything else goes through LowerCase.
  if (s.size() == 1) {
    const std::size_t at = Capitals.find(s[0]);
    if (at != std::u16string_view::npos) {
      ClassifyScratch.assign(1, Smalls[at]);
      return;
    }
    if (Smalls.find(s[0]) != std::u16string_view::npos) {
      ClassifyScratch.assign(1, s[0]);
      return;
    }
  }
  ClassifyScratch = LowerCase(s);
}

int IsVowelGrapheme(std::u16string_view s) {
  // No vowel grapheme is longer than 4 code units, and case mapping at most
  // halves a length, so longer strings need no lowering.
  if (s.empty() || s.size() > 8) return 0;
  return IsLoweredVowelGrapheme(LowerCase(s));
}

int IsDigit(std::u16string_view s) { return s.size() == 1 && s[0] >= u'0' && s[0] <= u'9' ? 1 : 0; }
