#pragma once
// Class tests on letters and graphemes; each returns 1 or 0 and keeps no state,
// except LowerAccentedLetter, which leaves its result in ClassifyScratch.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "phonics/grapheme_tables.h"
#include "phonics/lowered_text.h"

int StartsWithFrontVowel(std::u16string_view s);
void LowerAccentedLetter(std::u16string_view s);
// 1 for "" and for texts that do not start with a Latin letter (A-Z, a-z, À-ÿ), except "¶".
constexpr int IsNonLetter(std::u16string_view s) {
  if (s.empty()) return 1;
  const char16_t c = s[0];
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0x00C0 && c <= 0x00FF))
    return 0;
  if (s.size() == 1 && c == u'¶') return 0;
  return 1;
}
int IsVowelGrapheme(std::u16string_view s);
int IsDigit(std::u16string_view s);

namespace vowel_set {

// A grapheme of at most four code units packed into one integer, 16 bits each.
constexpr std::uint64_t Packed(std::u16string_view s) {
  std::uint64_t key = 0;
  for (char16_t c : s) key = (key << 16) | c;
  return key;
}

constexpr std::size_t Slot(std::uint64_t key) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 56);
}

// Open addressing over 256 slots; 0 marks a free slot (no grapheme packs to 0). Single Latin-1
// units, most of what is asked, are answered from a flag table. Built by the compiler.
struct Set {
  std::array<std::uint64_t, 256> slots{};
  std::array<bool, 256> singleUnit{};
  constexpr Set() {
    for (std::u16string_view v : VowelGraphemes) {
      if (v.size() == 1 && v[0] < 0x100) singleUnit[v[0]] = true;
      std::size_t at = Slot(Packed(v));
      while (slots[at] != 0) at = (at + 1) & 255;
      slots[at] = Packed(v);
    }
  }
  constexpr bool Contains(std::u16string_view s) const {
    if (s.size() == 1 && s[0] < 0x100) return singleUnit[s[0]];
    const std::uint64_t key = Packed(s);
    for (std::size_t at = Slot(key);; at = (at + 1) & 255) {
      if (slots[at] == key) return true;
      if (slots[at] == 0) return false;
    }
  }
};

inline constexpr Set Vowels;

}  // namespace vowel_set

// IsVowelGrapheme for a string already in lower case.
inline int IsLoweredVowelGrapheme(std::u16string_view lowered) {
  if (lowered.empty() || lowered.size() > 4) return 0;
  return vowel_set::Vowels.Contains(lowered) ? 1 : 0;
}

// The class of a grapheme for the syllable units: a vowel grapheme, else a non-letter or a
// consonant.
enum GraphemeClassValue : unsigned char { NonLetterClass = 0, ConsonantClass = 1, VowelClass = 2 };

// The class of each single Latin-1 unit, the most common grapheme.
inline constexpr std::array<unsigned char, 256> SingleUnitClass = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const char16_t unit = static_cast<char16_t>(c);
    table[c] = vowel_set::Vowels.singleUnit[Latin1Lower[c]] ? VowelClass
               : IsNonLetter(std::u16string_view(&unit, 1)) ? NonLetterClass
                                                            : ConsonantClass;
  }
  return table;
}();

// The class from the grapheme as stored and its units lowered one by one (as LowerUnit does).
inline unsigned char ClassOfLowered(std::u16string_view stored, const char16_t* lowered) {
  const std::size_t n = stored.size();
  if (n == 1 && stored[0] < 0x100) return SingleUnitClass[stored[0]];
  if (IsLoweredVowelGrapheme(std::u16string_view(lowered, n))) return VowelClass;
  return IsNonLetter(stored) ? NonLetterClass : ConsonantClass;
}
