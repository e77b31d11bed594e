#include <ostream>
#include <gtest/gtest.h>

#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"
#include "test_support.h"

namespace {

struct CountCase {
  const char* name;
  std::vector<std::u16string_view> consonants;
  std::vector<std::u16string_view> vowels;
  int syllables;
  bool l, r, inverse;
  int expected;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::u16string_view> AllConsonants = {
    u"b", u"c", u"ç", u"ch", u"d",  u"f", u"g", u"ge", u"gn", u"gu", u"h", u"ill", u"j", u"k", u"l",
    u"m", u"n", u"p", u"ph", u"qu", u"r", u"s", u"ss", u"t",  u"v",  u"w", u"x",   u"y", u"z"};
const std::vector<std::u16string_view> AllVowels = {
    u"a",   u"ai", u"ain", u"an",  u"au", u"e",   u"é",   u"ê",  u"eau", u"ei",
    u"ein", u"en", u"eu",  u"i",   u"ia", u"ian", u"ien", u"in", u"io",  u"ion",
    u"o",   u"œu", u"oi",  u"oin", u"on", u"ou",  u"u",   u"ua", u"un",  u"uo"};

const CountCase CountCases[] = {
    {"plain", {u"b", u"d"}, {u"a", u"o"}, 2, false, false, false, 16},
    {"l clusters", {u"b", u"d"}, {u"a", u"o"}, 2, true, false, false, 32},
    {"both clusters", {u"b", u"d"}, {u"a", u"o"}, 2, true, true, false, 64},
    {"everything, capped", AllConsonants, AllVowels, 1, false, false, false, 500},
    {"everything, eight syllables", AllConsonants, AllVowels, 8, true, true, false, 500},
    {"inverse d t, one syllable", {u"d", u"t"}, {u"a"}, 1, false, false, true, 0},
    {"inverse g k", {u"g", u"k"}, {u"a", u"e"}, 2, false, false, true, 14},
    {"inverse g qu, per-vowel terms truncate", {u"g", u"qu"}, {u"a"}, 1, false, false, true, 1},
    {"nothing selected", {}, {}, 2, false, false, false, 0},
    {"inverse g k, no vowel", {u"g", u"k"}, {}, 2, false, false, true, -1},
    // With no vowel and one syllable u is unbounded; the u terms count as 0.
    {"inverse, no vowel, one syllable", {u"d", u"t"}, {}, 1, false, false, true, 0},
    {"inverse g k qu, no vowel, one syllable", {u"g", u"k", u"qu"}, {}, 1, false, false, true, -2},
    {"inverse, no consonant", {}, {u"a"}, 1, false, false, true, 0},
    {"inverse, everything, eight syllables", AllConsonants, AllVowels, 8, true, true, true, 500},
    {"inverse, everything, one syllable", AllConsonants, AllVowels, 1, false, false, true, 500},
    // 2 consonants x 1 vowel, three syllables: N = 8, u = 2; b p: 4 x 1 x 2 = 8.
    {"inverse b p, three syllables", {u"b", u"p"}, {u"a"}, 3, false, false, true, 0},
    // c g with back vowel a and front vowel e: N = 16, u = 1, K = 2 x 1 (one back vowel).
    {"inverse c g", {u"c", u"g"}, {u"a", u"e"}, 2, false, false, true, 14},
    // g j: u for each front vowel: N = 16, K = 1.
    {"inverse g j", {u"g", u"j"}, {u"a", u"e"}, 2, false, false, true, 15},
    // gu k: 4 nv u + 2 nv u = 8 + 4 with nv = 2, u = 1.
    {"inverse gu k", {u"gu", u"k"}, {u"a", u"e"}, 2, false, false, true, 4},
    // N = 2 x 2 = 4 with clusters e = 2 and one syllable: u = 2 / 2 = 1; d t: 4.
    {"inverse d t with clusters", {u"d", u"t"}, {u"a"}, 1, true, false, true, 0},
};

class CountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTest, EstimatesTheWords) {
  const CountCase& c = GetParam();
  StartPhonicsTest();
  SyllablesPerItem = c.syllables;
  LClusters = c.l;
  RClusters = c.r;
  InverseFirstSyllable = c.inverse;
  DoubleConsonants = 1;  // plays no part
  Select(c.consonants, c.vowels);
  EXPECT_EQ(PossibleItemCount, c.expected) << c.name;
  EXPECT_EQ(SelectedVowelCount, static_cast<int>(c.vowels.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, CountTest, ::testing::ValuesIn(CountCases));

TEST(CountPossibleItems, RebuildsTheVowelsInTableOrderAfterTheCount) {
  StartPhonicsTest();
  VowelFlags[20] = 1;  // o
  VowelFlags[0] = 1;   // a
  VowelFlags[6] = 2;   // not exactly 1: not selected
  SelectedVowelCount = 0;
  CountPossibleItems();
  ASSERT_EQ(SelectedVowelCount, 2);
  EXPECT_EQ(Utf8(SelectedVowels[0]), "a");
  EXPECT_EQ(Utf8(SelectedVowels[1]), "o");

  // Appended after whatever count the caller left.
  CountPossibleItems();
  ASSERT_EQ(SelectedVowelCount, 4);
  EXPECT_EQ(Utf8(SelectedVowels[2]), "a");
}

TEST(CountPossibleItems, NeverWritesPastTheVowelList) {
  StartPhonicsTest();
  VowelFlags.fill(1);
  SelectedVowelCount = 0;
  CountPossibleItems();
  CountPossibleItems();  // a caller that forgot to reset the count
  EXPECT_EQ(SelectedVowelCount, VowelTableSize);
}

}  // namespace
