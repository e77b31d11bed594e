/*
 * Holds the consonant and vowel grapheme lists of the letter panel as string views, and copies
 * them into owned arrays on request. The vowel test's list is exposed as a span over the header's
 * table.
 */
#include "phonics/grapheme_tables.h"

namespace {

constexpr std::u16string_view ConsonantList[29] = {
    u"b", u"c", u"ç", u"ch", u"d",  u"f", u"g", u"ge", u"gn", u"gu", u"h", u"ill", u"j", u"k", u"l",
    u"m", u"n", u"p", u"ph", u"qu", u"r", u"s", u"ss", u"t",  u"v",  u"w", u"x",   u"y", u"z"};

constexpr std::u16string_view VowelList[30] = {
    u"a",   u"ai", u"ain", u"an",  u"au", u"e",   u"é",   u"ê",  u"eau", u"ei",
    u"ein", u"en", u"eu",  u"i",   u"ia", u"ian", u"ien", u"in", u"io",  u"ion",
    u"o",   u"œu", u"oi",  u"oin", u"on", u"ou",  u"u",   u"ua", u"un",  u"uo"};

}  // namespace

std::array<std::u16string, 29> MakeConsonantTable() {
  std::array<std::u16string, 29> table;
  // Each call builds a fresh array, so a caller may change its copy without touching the constant
  // list.
  for (int i = 0; i < 29; ++i) table[i] = ConsonantList[i];
  return table;
}

std::array<std::u16string, 30> MakeVowelTable() {
  std::array<std::u16string, 30> table;
  for (int i = 0; i < 30; ++i) table[i] = VowelList[i];
  return table;
}

std::span<const std::u16string_view> VowelGraphemeList() { return VowelGraphemes; }
