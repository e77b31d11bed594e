#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/syllable_units.h"
#include "test_support.h"

namespace {

struct SegmentCase {
  std::u16string_view item;
  std::u16string_view syllableMode;  // graphemes in modes 2 and 5
  std::u16string_view graphemeMode;  // graphemes in modes 3 and 6
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << Shown(c.item); }

const SegmentCase SegmentCases[] = {
    {u"chocolat", u"ch|o|c|o|l|a|t", u"ch|o|c|o|l|a|t"},
    {u"maison", u"m|ai|s|on", u"m|ai|s|on"},
    {u"oiseau", u"oi|s|eau", u"oi|s|eau"},
    {u"bateau", u"b|a|t|eau", u"b|a|t|eau"},
    {u"eau", u"eau", u"eau"},
    {u"parler", u"p|a|r|l|er", u"p|a|r|l|er"},
    {u"premier", u"pr|e|m|ier", u"p|r|e|m|ier"},
    {u"travail", u"tr|a|v|ail", u"t|r|a|v|a|il"},
    {u"travaille", u"tr|a|v|a|ill|e", u"t|r|a|v|a|ill|e"},
    {u"abeille", u"a|b|eill|e", u"a|b|eill|e"},
    {u"fille", u"f|ill|e", u"f|ill|e"},
    {u"feuille", u"f|eu|ill|e", u"f|eu|ill|e"},
    {u"grenouille", u"gr|e|n|ou|ill|e", u"g|r|e|n|ou|ill|e"},
    {u"ballets", u"b|a|l|lets", u"b|a|ll|et|s"},
    {u"poulets", u"p|ou|l|et|s", u"p|ou|l|et|s"},
    {u"EAU", u"E|AU", u"E|AU"},
    {u"BATEAU", u"B|A|T|E|AU", u"B|A|T|E|AU"},
    {u"l\u0092arbre", u"l'|a|r|br|e", u"l'|a|r|b|r|e"},
    {u"qu'il", u"qu'|i|l", u"qu'|i|l"},
    {u"l'école", u"l'|é|c|o|l|e", u"l'|é|c|o|l|e"},
    {u"schéma", u"sch|é|m|a", u"sch|é|m|a"},
    {u"photo", u"ph|o|t|o", u"ph|o|t|o"},
    {u"thé", u"th|é", u"th|é"},
    {u"snack", u"s|n|a|ck", u"s|n|a|ck"},
    {u"oignon", u"oi|gn|on", u"oi|gn|on"},
    {u"guitare", u"g|ui|t|a|r|e", u"gu|i|t|a|r|e"},
    {u"guerre", u"g|ue|r|r|e", u"gu|e|rr|e"},
    {u"iguane", u"i|gu|a|n|e", u"i|gu|a|n|e"},
    {u"aggraver", u"a|g|gr|a|v|er", u"a|gg|r|a|v|er"},
    {u"suggérer", u"s|u|g|g|é|r|er", u"s|u|g|g|é|r|er"},
    {u"pigeon", u"p|i|ge|on", u"p|i|ge|on"},
    {u"geai", u"ge|ai", u"ge|ai"},
    {u"lierre", u"l|ie|r|r|e", u"l|i|e|rr|e"},
    {u"siècle", u"s|iè|cl|e", u"s|i|è|c|l|e"},
    {u"lion", u"l|ion", u"l|i|on"},
    {u"pria", u"pr|i|a", u"p|r|i|a"},
    {u"viande", u"v|ian|d|e", u"v|i|an|d|e"},
    {u"homme", u"h|om|m|e", u"h|o|mm|e"},
    {u"année", u"an|n|ée", u"a|nn|é|e"},
    {u"femme", u"f|em|m|e", u"f|em|m|e"},
    {u"lampe", u"l|am|p|e", u"l|am|p|e"},
    {u"enfant", u"en|f|an|t", u"en|f|an|t"},
    {u"rue", u"r|ue", u"r|u|e"},
    {u"joie", u"j|oie", u"j|oi|e"},
    {u"jouet", u"j|oue|t", u"j|ou|et"},
    {u"mangez", u"m|an|g|ez", u"m|an|g|ez"},
    {u"sœur", u"s|œu|r", u"s|œu|r"},
    {u"œuf", u"œu|f", u"œu|f"},
    {u"œil", u"œ|i|l", u"œ|i|l"},
    {u"yeux", u"y|eu|x", u"y|eu|x"},
    {u"pays", u"p|ay|s", u"p|ay|s"},
    {u"chien", u"ch|ien", u"ch|ien"},
    {u"ers", u"er|s", u"er|s"},
    {u"ets", u"et|s", u"et|s"},
    {u"ouest", u"oue|s|t", u"oue|s|t"},
    {u"Le chat noir", u"L|e| |ch|a|t| |n|oi|r", u"L|e| |ch|a|t| |n|oi|r"},
    {u"10h30", u"1|0|h|3|0", u"1|0|h|3|0"},
    // Beyond the listed examples: normalisation and rules that the list does not reach.
    {u"s\u009Cur", u"s|œu|r", u"s|œu|r"},  // Windows-1252 code of the small ligature
    {u"\u008Cuf", u"Œu|f", u"Œu|f"},       // and of the capital
    {u"a\tb", u"a|  |b", u"a|  |b"},       // a tab becomes two spaces
    {u"CHAT", u"CH|A|T", u"CH|A|T"},       // capitals follow the lowered rules
    {u"ail", u"ail", u"a|il"},
    {u"fenouil", u"f|e|n|ouil", u"f|e|n|ou|il"},
    {u"écureuil", u"é|c|u|r|euil", u"é|c|u|r|eu|il"},
    {u"paille", u"p|a|ill|e", u"p|a|ill|e"},
    {u"elle", u"e|l|l|e", u"e|ll|e"},  // a double l right after the first grapheme
    {u"mieux", u"m|ieu|x", u"m|ieu|x"},
    {u"pied", u"p|ie|d", u"p|i|e|d"},
    {u"pieds", u"p|ie|ds", u"p|i|e|d|s"},
    {u"nez", u"n|ez", u"n|ez"},
    {u"ez", u"ez", u"ez"},
    {u"'", u"'", u"'"},
    {u"a'", u"a|'", u"a|'"},  // only an elided consonant takes the apostrophe
    {u"d'où", u"d'|où", u"d'|où"},
    {u"aujourd'hui", u"au|j|ou|rd|'|h|ui", u"au|j|ou|r|d|'|h|u|i"},  // d joins before a non-letter,
    {u"x l'a", u"x| |l'|a", u"x| |l'|a"},
    {u"kg", u"k|g", u"k|g"},
    {u"", u"", u""},
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, CutsInEachMode) {
  const SegmentCase& c = GetParam();
  EXPECT_EQ(Utf8(GraphemesOf(c.item, 2)), Utf8(c.syllableMode)) << "mode 2";
  EXPECT_EQ(Utf8(GraphemesOf(c.item, 5)), Utf8(c.syllableMode)) << "mode 5";
  EXPECT_EQ(Utf8(GraphemesOf(c.item, 3)), Utf8(c.graphemeMode)) << "mode 3";
  EXPECT_EQ(Utf8(GraphemesOf(c.item, 6)), Utf8(c.graphemeMode)) << "mode 6";
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentTest, ::testing::ValuesIn(SegmentCases));

TEST(Segmentation, NormalisesTheLettersInPlace) {
  GraphemesOf(u"a\tœ\u009C\u0092", 3);
  EXPECT_EQ(Utf8(Letters[1]), "  ");
  EXPECT_EQ(Utf8(Letters[3]), "œ");
  EXPECT_EQ(Utf8(Letters[4]), "\u0092");  // the apostrophe is replaced only inside a grapheme
  EXPECT_EQ(LastLetterIndex, 4);
}

TEST(Segmentation, MergeBelowSlotZeroDoesNothing) {
  Graphemes[0] = u"x";
  GraphemeIndex = 0;
  MergeIntoPrevious();
  EXPECT_EQ(GraphemeIndex, 0);
  EXPECT_EQ(Utf8(Graphemes[0]), "x");
}

TEST(Segmentation, EntriesPastTheCountKeepEarlierContent) {
  GraphemesOf(u"chocolat", 2);
  GraphemesOf(u"eau", 2);
  EXPECT_EQ(GraphemeIndex, 1);
  EXPECT_EQ(Utf8(Letters[3]), "c");  // stale, never shown
}

// Items longer than the work arrays.
struct LongCase {
  std::u16string item;
  int letters;                      // letters kept
  std::u16string_view lastLetters;  // the last kept letters
};

std::u16string Repeat(std::u16string_view piece, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(Segmentation, LongItemsStopAtTheLastWholeWord) {
  const LongCase cases[] = {
      // 125 words of "chat " = 625 units: cut before the space after the 100th word.
      {Repeat(u"chat ", 125), 499, u"chat"},
      // Exactly 500 units: kept whole.
      {Repeat(u"a", 500), 500, u"aaaa"},
      // One word of 600 letters: cut at the array size.
      {Repeat(u"a", 600), 500, u"aaaa"},
      // A space right at the cut: nothing of a word is lost.
      {Repeat(u"a", 500) + u" bcd", 500, u"aaaa"},
      // A surrogate pair across the cut is not split.
      {Repeat(u"a", 499) + u"\U0001F600" + u"bbb", 499, u"aaaa"},
      // Several spaces before the word that does not fit are dropped.
      {Repeat(u"a", 495) + u"   " + Repeat(u"b", 10), 495, u"aaaa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item.size());
    EXPECT_EQ(WorkArrayLength(c.item), c.letters);
    for (int mode : {2, 3}) {
      const std::u16string graphemes = GraphemesOf(c.item, mode);
      EXPECT_EQ(LastLetterIndex, c.letters - 1);
      EXPECT_LE(GraphemeIndex, WorkArraySize);
      std::u16string joined;
      for (int i = 0; i < GraphemeIndex; ++i) joined += Graphemes[i];
      EXPECT_EQ(joined, c.item.substr(0, c.letters));
      EXPECT_TRUE(std::u16string_view(joined).ends_with(c.lastLetters));
    }
    BuildSyllableUnits();  // mode 3 graphemes are a valid input too
    EXPECT_LE(LastUnitIndex, WorkArraySize - 1);
  }
}

// Every string of up to four letters from an alphabet chosen to reach the
// rules' edges (apostrophes, ligature codes, tabs, capitals, the letters the
// rules look back at): the graphemes joined give the normalised item, no
// grapheme is empty, the syllable and grapheme modes agree with their
// progressive twins, and the units joined give the item back.
TEST(Segmentation, EveryShortItemJoinsBack) {
  const std::u16string alphabet = u"aeiuolgnsrt'\u0092\u009C\t U";
  const int size = static_cast<int>(alphabet.size());
  int checked = 0;
  for (int length = 1; length <= 4; ++length) {
    int total = 1;
    for (int i = 0; i < length; ++i) total *= size;
    for (int code = 0; code < total; ++code) {
      std::u16string item;
      for (int i = 0, rest = code; i < length; ++i, rest /= size) item += alphabet[rest % size];
      std::u16string normalised;
      for (char16_t c : item)
        normalised += c == u'\t'  ? std::u16string(u"  ")
                      : c == 0x9C ? std::u16string(u"œ")
                                  : std::u16string(1, c);

      for (int mode : {2, 3}) {
        const std::u16string graphemes = GraphemesOf(item, mode);
        std::u16string joined;
        bool emptyGrapheme = false;
        for (int i = 0; i < GraphemeIndex; ++i) {
          emptyGrapheme |= Graphemes[i].empty();
          joined += Graphemes[i];
        }
        // The code-page apostrophe is written as ' where it joins a grapheme.
        auto same = [](std::u16string a) {
          for (auto& c : a)
            if (c == 0x92) c = u'\'';
          return a;
        };
        ASSERT_EQ(same(joined), same(normalised)) << Utf8(item) << " mode " << mode;
        ASSERT_FALSE(emptyGrapheme) << Utf8(item) << " mode " << mode;
        ASSERT_GE(GraphemeIndex, 1);
        ASSERT_LE(GraphemeIndex, static_cast<int>(item.size()));
        ASSERT_EQ(Utf8(GraphemesOf(item, mode + 3)), Utf8(graphemes)) << Utf8(item);

        if (mode == 2) {
          GraphemesOf(item, 2);
          BuildSyllableUnits();
          std::u16string units;
          for (int i = 0; i <= LastUnitIndex; ++i) {
            ASSERT_FALSE(SyllableUnits[i].empty()) << Utf8(item);
            units += SyllableUnits[i];
          }
          ASSERT_EQ(units, joined) << Utf8(item);
          ASSERT_LT(LastUnitIndex, GraphemeIndex);
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100000);
}

// The same joins over a real French word list, when the system has one.
TEST(Segmentation, FrenchWordListJoinsBack) {
  std::ifstream in(QUENZARI_FRENCH_WORDS);
  if (!in) GTEST_SKIP() << "no word list at " << QUENZARI_FRENCH_WORDS;
  std::string line;
  int words = 0;
  while (std::getline(in, line)) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(line);
    const std::u16string item(text.getBuffer(), text.getBuffer() + text.length());
    for (int mode : {2, 3}) {
      GraphemesOf(item, mode);
      std::u16string joined;
      for (int i = 0; i < GraphemeIndex; ++i) joined += Graphemes[i];
      ASSERT_EQ(joined, item) << line << " mode " << mode;
      if (mode == 2) {
        BuildSyllableUnits();
        std::u16string units;
        for (int i = 0; i <= LastUnitIndex; ++i) units += SyllableUnits[i];
        ASSERT_EQ(units, item) << line;
      }
    }
    ++words;
  }
  EXPECT_GT(words, 1000);
}

// The cuts of many items at once, printed as segment_items prints them (pieces joined by "|",
// one UTF-8 line an item), folded into one FNV-1a digest per kind of cut. The expected digests
// are those of the cutting as it stood before it was made faster; any changed cut changes them.
struct CutDigests {
  std::uint64_t syllableGraphemes = 0xcbf29ce484222325ull, graphemes = syllableGraphemes,
                units = syllableGraphemes;
};

void Fold(std::uint64_t& digest, const std::u16string& line) {
  for (unsigned char byte : Utf8(line) + "\n") {
    digest ^= byte;
    digest *= 0x100000001b3ull;
  }
}

void AddCuts(CutDigests& d, std::u16string_view item) {
  Fold(d.graphemes, GraphemesOf(item, 3));
  Fold(d.syllableGraphemes, GraphemesOf(item, 2));
  BuildSyllableUnits();
  Fold(d.units, Join(SyllableUnits.data(), LastUnitIndex + 1));
}

// Every item of one to four letters from the letters the rules look at, in upper and lower
// case, with apostrophes, ligature codes, tabs and spaces.
TEST(Segmentation, EveryShortItemCutsAsBefore) {
  const std::u16string alphabet = u"aeiuolgnsrt'\u0092\u009C\t UhcqmÉyœŒ";
  const int size = static_cast<int>(alphabet.size());
  CutDigests d;
  for (int length = 1, total = size; length <= 4; ++length, total *= size) {
    for (int code = 0; code < total; ++code) {
      std::u16string item;
      for (int i = 0, rest = code; i < length; ++i, rest /= size) item += alphabet[rest % size];
      AddCuts(d, item);
    }
  }
  EXPECT_EQ(d.syllableGraphemes, 0x7659a715a2b0db71ull);
  EXPECT_EQ(d.graphemes, 0x351b3efe482e3027ull);
  EXPECT_EQ(d.units, 0xf7665238d4a8690full);
}

// The whole French word list (wfrench 1.2.7), when the system has that one.
TEST(Segmentation, FrenchWordListCutsAsBefore) {
  std::ifstream in(QUENZARI_FRENCH_WORDS, std::ios::binary);
  const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::uint64_t listDigest = 0xcbf29ce484222325ull;
  for (unsigned char byte : list) {
    listDigest ^= byte;
    listDigest *= 0x100000001b3ull;
  }
  if (listDigest != 0xa1b8c7e0707da8daull)
    GTEST_SKIP() << "not the word list the digests were made from";
  CutDigests d;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = list.find('\n', at);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(list.substr(at, end - at));
    AddCuts(d, std::u16string(text.getBuffer(), text.getBuffer() + text.length()));
    at = end + 1;
  }
  EXPECT_EQ(d.syllableGraphemes, 0x99adc0c69975ab42ull);
  EXPECT_EQ(d.graphemes, 0xd2125616dcdbc93eull);
  EXPECT_EQ(d.units, 0xed2035cf2f8deec2ull);
}

// What the cut leaves in the work arrays: the letters, graphemes and units of the item, and the
// indices.
struct CutState {
  std::vector<std::u16string> letters, graphemes, units;
  int lastLetter, letterIndex, graphemeIndex, lastUnit;
  bool operator==(const CutState&) const = default;
};

CutState StateOfCut(bool withUnits) {
  CutState s{{Letters.begin(), Letters.begin() + LastLetterIndex + 1},
             {Graphemes.begin(), Graphemes.begin() + std::min(GraphemeIndex, WorkArraySize)},
             {},
             LastLetterIndex,
             LetterIndex,
             GraphemeIndex,
             withUnits ? LastUnitIndex : -2};
  if (withUnits) s.units.assign(SyllableUnits.begin(), SyllableUnits.begin() + LastUnitIndex + 1);
  return s;
}

// The one-pass cut the display uses leaves what the three steps leave, in every mode that cuts.
CutState CutInSteps(std::u16string_view item, int mode) {
  CurrentItem = item;
  DisplayMode = mode;
  SplitItemIntoLetters();
  SegmentItem();
  const bool withUnits = mode == 2 || mode == 5;
  if (withUnits) BuildSyllableUnits();
  return StateOfCut(withUnits);
}

CutState CutInOnePass(std::u16string_view item, int mode) {
  CurrentItem = item;
  DisplayMode = mode;
  const bool withUnits = mode == 2 || mode == 5;
  CutCurrentItem(withUnits);
  return StateOfCut(withUnits);
}

TEST(Segmentation, OnePassCutsAsTheSteps) {
  const std::u16string alphabet = u"aeiuolgnsrt'\u0092\u009C\t UhcqmÉyœŒ";
  const int size = static_cast<int>(alphabet.size());
  for (int length = 0; length <= 4; ++length) {
    int total = 1;
    for (int i = 0; i < length; ++i) total *= size;
    for (int code = 0; code < total; ++code) {
      std::u16string item;
      for (int i = 0, rest = code; i < length; ++i, rest /= size) item += alphabet[rest % size];
      for (int mode : {2, 3})
        ASSERT_TRUE(CutInSteps(item, mode) == CutInOnePass(item, mode))
            << Utf8(item) << " " << mode;
    }
  }
  // Longer items and units beyond Latin-1: surrogate pairs, letters that lower into Latin-1
  // (the Kelvin and Angstrom signs), the long forms of the rules, items past the arrays.
  const std::u16string items[] = {u"l\u0092homme qu\u0092il c\u0092est",
                                  u"\U0001D538eill \U0001F600ab",
                                  u"\u212Aill\u212Beu",
                                  u"ÉCUREUIL feuille paille œil",
                                  u"2024 ans, 3e",
                                  u"\u0130le aïeux",
                                  Repeat(u"chat ", 125),
                                  Repeat(u"a\u0092", 260),
                                  Repeat(u"\U0001F600", 300),
                                  u"a\tb\u008Cuvre"};
  for (const std::u16string& item : items)
    for (int mode : {2, 3, 5, 6})
      EXPECT_TRUE(CutInSteps(item, mode) == CutInOnePass(item, mode)) << Utf8(item) << " " << mode;
}

// After a longer item, the entries past the new one keep what they held, in both ways of cutting.
TEST(Segmentation, OnePassKeepsTheEntriesPastTheCount) {
  for (int mode : {2, 3}) {
    CutInSteps(u"anticonstitutionnellement l\u0092a", mode);
    const auto letters = Letters;
    const auto graphemes = Graphemes;
    const auto units = SyllableUnits;
    const CutState steps = CutInSteps(u"eau", mode);
    const auto lettersAfterSteps = Letters;
    const auto graphemesAfterSteps = Graphemes;
    const auto unitsAfterSteps = SyllableUnits;
    Letters = letters;
    Graphemes = graphemes;
    SyllableUnits = units;
    EXPECT_TRUE(CutInOnePass(u"eau", mode) == steps);
    EXPECT_TRUE(Letters == lettersAfterSteps);
    EXPECT_TRUE(Graphemes == graphemesAfterSteps);
    EXPECT_TRUE(SyllableUnits == unitsAfterSteps);
  }
}

// Running the steps one by one, as the driver does, gives what the driver gives: the graphemes,
// their count and the normalised letters.
TEST(Segmentation, SingleStepsCutAsTheDriver) {
  for (std::u16string_view item : {u"chocolat", u"l\u0092arbre", u"a\tœ\u009Cill", u"grenouille",
                                   u"Qu'il", u"travaille", u"aggraver", u"", u"ÉEAU ets"}) {
    for (int mode : {2, 3}) {
      const std::u16string driven = GraphemesOf(item, mode);
      const std::array<std::u16string, WorkArraySize> letters = Letters;
      const int count = GraphemeIndex;

      CurrentItem = item;
      SplitItemIntoLetters();
      for (LetterIndex = 0; LetterIndex <= LastLetterIndex; ++LetterIndex) {
        MergeLetterIntoGraphemes();
        ++GraphemeIndex;
      }
      EXPECT_EQ(GraphemeIndex, count) << Utf8(item);
      EXPECT_EQ(Utf8(Join(Graphemes.data(), GraphemeIndex)), Utf8(driven))
          << Utf8(item) << " mode " << mode;
      for (int j = 0; j <= LastLetterIndex; ++j)
        EXPECT_EQ(Utf8(Letters[j]), Utf8(letters[j])) << Utf8(item) << " letter " << j;
    }
  }
}

}  // namespace
