/*
 * Table-driven tests of the letter classifiers, the case mappers, LowerAccentedLetter's scratch
 * output, LowerUnit against LowerCase, FormatInt, the fixed grapheme tables and
 * SplitItemIntoLetters. Parameter structs get PrintTo overloads so googletest names each case by
 * its function and visible input instead of raw bytes.
 */
#include <ostream>
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "phonics/format_int.h"
#include "phonics/grapheme_tables.h"
#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/text_case.h"
#include "test_support.h"

namespace {

// The order must match the names array in PrintTo, which is indexed by this value.
enum class ClassFn { FrontVowel, NonLetter, VowelGrapheme, Digit };

struct ClassCase {
  ClassFn test;
  std::u16string_view input;
  int expected;
};

void PrintTo(const ClassCase& c, std::ostream* os) {
  static const char* const names[] = {"StartsWithFrontVowel", "IsNonLetter", "IsVowelGrapheme",
                                      "IsDigit"};
  *os << names[static_cast<int>(c.test)] << "(\"" << Shown(c.input) << "\")";
}

// Expected results per predicate, including empty input, capitals, accents, multi-letter graphemes
// and texts longer than any grapheme.
const ClassCase ClassCases[] = {
    {ClassFn::FrontVowel, u"eau", 1},
    {ClassFn::FrontVowel, u"Ion", 1},
    {ClassFn::FrontVowel, u"yo", 1},
    {ClassFn::FrontVowel, u"ïa", 1},
    {ClassFn::FrontVowel, u"Ê", 1},
    {ClassFn::FrontVowel, u"a", 0},
    {ClassFn::FrontVowel, u"ü", 0},
    {ClassFn::FrontVowel, u"ô", 0},
    {ClassFn::FrontVowel, u"", 0},
    {ClassFn::NonLetter, u"", 1},
    {ClassFn::NonLetter, u" ", 1},
    {ClassFn::NonLetter, u"'", 1},
    {ClassFn::NonLetter, u"5", 1},
    {ClassFn::NonLetter, u"œ", 1},
    {ClassFn::NonLetter, u"Œuf", 1},
    {ClassFn::NonLetter, u"¶a", 1},
    {ClassFn::NonLetter, u"\u0092", 1},
    {ClassFn::NonLetter, u"¶", 0},
    {ClassFn::NonLetter, u"×", 0},
    {ClassFn::NonLetter, u"Ça", 0},
    {ClassFn::NonLetter, u"ill", 0},
    {ClassFn::NonLetter, u"ÿ", 0},
    {ClassFn::NonLetter, u"@", 1},
    {ClassFn::NonLetter, u"[", 1},
    {ClassFn::VowelGrapheme, u"EAU", 1},
    {ClassFn::VowelGrapheme, u"Où", 1},
    {ClassFn::VowelGrapheme, u"ill", 1},
    {ClassFn::VowelGrapheme, u"eill", 1},
    {ClassFn::VowelGrapheme, u"et", 1},
    {ClassFn::VowelGrapheme, u"y", 1},
    {ClassFn::VowelGrapheme, u"oe", 1},
    {ClassFn::VowelGrapheme, u"œu", 1},
    {ClassFn::VowelGrapheme, u"ŒU", 1},
    {ClassFn::VowelGrapheme, u"ILL", 1},
    {ClassFn::VowelGrapheme, u"w", 0},
    {ClassFn::VowelGrapheme, u"ch", 0},
    {ClassFn::VowelGrapheme, u"eaux", 0},
    {ClassFn::VowelGrapheme, u"", 0},
    {ClassFn::VowelGrapheme, u"oeu", 0},
    {ClassFn::VowelGrapheme, u"h", 0},
    {ClassFn::VowelGrapheme, u"aaaaaaaaaa", 0},
    {ClassFn::Digit, u"0", 1},
    {ClassFn::Digit, u"9", 1},
    {ClassFn::Digit, u"10", 0},
    {ClassFn::Digit, u"a", 0},
    {ClassFn::Digit, u"", 0},
    {ClassFn::Digit, u"٣", 0},
};

class ClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassTest, GivesItsValue) {
  const ClassCase& c = GetParam();
  // Starts at -1 so a case whose kind the switch does not handle fails instead of matching an
  // expected 0.
  int got = -1;
  switch (c.test) {
    case ClassFn::FrontVowel: got = StartsWithFrontVowel(c.input); break;
    case ClassFn::NonLetter: got = IsNonLetter(c.input); break;
    case ClassFn::VowelGrapheme: got = IsVowelGrapheme(c.input); break;
    case ClassFn::Digit: got = IsDigit(c.input); break;
  }
  EXPECT_EQ(got, c.expected) << "input \"" << Utf8(c.input) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, ClassTest, ::testing::ValuesIn(ClassCases));

struct CaseCase {
  std::u16string_view input;
  std::u16string_view lower;
  std::u16string_view upper;
};

void PrintTo(const CaseCase& c, std::ostream* os) { *os << Shown(c.input); }

// Each row gives the input with its expected lower and upper forms. Digits, spaces and punctuation
// must pass through unchanged.
const CaseCase CaseCases[] = {
    {u"ABC", u"abc", u"ABC"},
    {u"École", u"école", u"ÉCOLE"},
    {u"Œuf", u"œuf", u"ŒUF"},
    {u"ÇA ça", u"ça ça", u"ÇA ÇA"},
    {u"àâäèéêëîïôùûüÿ", u"àâäèéêëîïôùûüÿ", u"ÀÂÄÈÉÊËÎÏÔÙÛÜŸ"},
    {u"l'Été 2024 !", u"l'été 2024 !", u"L'ÉTÉ 2024 !"},
    {u"", u"", u""},
    {u"\U00010400", u"\U00010428", u"\U00010400"},  // outside the BMP, as a surrogate pair
    {u"ß", u"ß", u"ß"},                             // simple mapping keeps one letter
};

class CaseTest : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseTest, MapsEachLetter) {
  const CaseCase& c = GetParam();
  EXPECT_EQ(Utf8(LowerCase(c.input)), Utf8(c.lower));
  EXPECT_EQ(Utf8(UpperCase(c.input)), Utf8(c.upper));
}

INSTANTIATE_TEST_SUITE_P(Table, CaseTest, ::testing::ValuesIn(CaseCases));

struct LowerAccentedCase {
  std::u16string_view input;
  std::u16string_view expected;
};

const LowerAccentedCase LowerAccentedCases[] = {
    {u"É", u"é"},   {u"ç", u"ç"}, {u"Œ", u"œ"}, {u"ABC", u"abc"},
    {u"Où", u"où"}, {u"Ü", u"ü"}, {u"", u""},
};

// The scratch is preset to stale text to show the call overwrites it, even with an empty result.
TEST(LowerAccentedLetter, LeavesTheSmallFormInTheScratch) {
  for (const auto& c : LowerAccentedCases) {
    ClassifyScratch = u"stale";
    LowerAccentedLetter(c.input);
    EXPECT_EQ(Utf8(ClassifyScratch), Utf8(c.expected)) << Utf8(c.input);
  }
}

// The cutting lowers texts one code unit at a time; for every unit outside the surrogates that
// must be what LowerCase gives, one unit for one.
TEST(LowerUnit, AgreesWithLowerCase) {
  // Walks every 16-bit value except the surrogate range D800 to DFFF, where a single unit is not a
  // whole character. ASSERT stops at the first mismatch and prints the value.
  for (int c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::u16string unit(1, static_cast<char16_t>(c));
    ASSERT_EQ(std::u16string(1, LowerUnit(static_cast<char16_t>(c))), LowerCase(unit)) << c;
  }
}

TEST(FormatInt, WritesDecimalWithSign) {
  // INT_MIN and LLONG_MIN are included because their magnitude cannot be held by negating them in
  // their own type.
  const std::pair<long long, std::u16string_view> cases[] = {{0, u"0"},
                                                             {7, u"7"},
                                                             {-5, u"-5"},
                                                             {500, u"500"},
                                                             {INT_MAX, u"2147483647"},
                                                             {INT_MIN, u"-2147483648"},
                                                             {LLONG_MIN, u"-9223372036854775808"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(Utf8(FormatInt(n)), Utf8(text)) << n;
}

TEST(GraphemeTables, HoldTheirFixedContent) {
  StartPhonicsTest();
  // The size checks are ASSERTs because the indexed reads below rely on them.
  ASSERT_EQ(ConsonantTable.size(), 29u);
  ASSERT_EQ(VowelTable.size(), 30u);
  EXPECT_EQ(Utf8(ConsonantTable[0]), "b");
  EXPECT_EQ(Utf8(ConsonantTable[11]), "ill");
  EXPECT_EQ(Utf8(ConsonantTable[28]), "z");
  EXPECT_EQ(Utf8(VowelTable[21]), "œu");
  EXPECT_EQ(Utf8(VowelTable[29]), "uo");

  // The front vowels by position are exactly those that start with a front vowel.
  for (int i = 0; i < VowelTableSize; ++i) {
    // Front vowels are the contiguous table range from FirstFrontVowel to LastFrontVowel
    // inclusive.
    const bool front = i >= FirstFrontVowel && i <= LastFrontVowel;
    EXPECT_EQ(StartsWithFrontVowel(VowelTable[i]), front ? 1 : 0) << Utf8(VowelTable[i]);
  }

  // 98 distinct lower-case entries, every table vowel among them.
  const auto list = VowelGraphemeList();
  EXPECT_EQ(list.size(), 98u);
  std::set<std::u16string_view> distinct(list.begin(), list.end());
  EXPECT_EQ(distinct.size(), 98u);
  // Every list entry is already lower-case, so lowering it changes nothing.
  for (auto v : list) EXPECT_EQ(Utf8(LowerCase(v)), Utf8(v));
  for (const auto& v : VowelTable) EXPECT_EQ(IsVowelGrapheme(v), 1) << Utf8(v);
}

// lastLetterIndex is the index of the last letter, so -1 for an empty item. letters shows the
// letters joined by bars.
struct SplitCase {
  std::u16string_view item;
  int lastLetterIndex;
  std::u16string_view letters;
};

const SplitCase SplitCases[] = {
    {u"Le chat", 6, u"L|e| |c|h|a|t"},
    {u"", -1, u""},
    {u"é\t", 1, u"é|\t"},  // the tab is changed only by the segmentation
};

TEST(SplitItemIntoLetters, OneCodeUnitPerLetter) {
  for (const auto& c : SplitCases) {
    CurrentItem = c.item;
    // Preset to a non-zero value to show the split resets it to 0.
    GraphemeIndex = 7;
    SplitItemIntoLetters();
    EXPECT_EQ(GraphemeIndex, 0);
    EXPECT_EQ(LastLetterIndex, c.lastLetterIndex);
    EXPECT_EQ(Utf8(Join(Letters.data(), LastLetterIndex + 1)), Utf8(c.letters));
  }
}

}  // namespace
