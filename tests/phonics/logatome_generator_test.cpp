/*
 * Tests GenerateLogatome by scripting every random draw. Each table case sets a selection and
 * options, queues int draws built with DrawFor and any reals, and expects one exact word with
 * every scripted draw used. The state tests check side effects: letters added to the selection,
 * slot indices, history lookups and the limit on attempts. The exhaustive test installs DrawTree
 * as the random source and replays every sequence of int draws for all sixteen option
 * combinations, checking spelling rules on each word.
 */
#include <ostream>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "phonics/letter_classes.h"
#include "phonics/logatome_generator.h"
#include "phonics/phonics_state.h"
#include "phonics/random_source.h"
#include "test_support.h"

namespace {

// The defaults are two syllables with every option off. Apply copies these values into the
// generator's globals.
struct Options {
  int syllables = 2;
  bool l = false, r = false, doubled = false, inverse = false;
};

// The entry wanted among n choices. DrawFor turns it into the int the script returns.
struct Pick {
  int index;
  int n;
};

struct GeneratorCase {
  const char* name;
  std::vector<std::u16string_view> consonants;
  std::vector<std::u16string_view> vowels;
  Options options;
  std::vector<Pick> ints;  // in draw order: consonant, vowel, cluster, per syllable
  std::vector<double> reals;
  std::u16string_view word;
};

void PrintTo(const GeneratorCase& c, std::ostream* os) { *os << c.name; }

void Apply(const Options& o) {
  SyllablesPerItem = o.syllables;
  LClusters = o.l;
  RClusters = o.r;
  DoubleConsonants = o.doubled;
  InverseFirstSyllable = o.inverse;
}

const Options Two{};
const Options One{.syllables = 1};
const Options Three{.syllables = 3};
const Options TwoDouble{.doubled = true};
const Options ThreeDouble{.syllables = 3, .doubled = true};
const Options TwoInverse{.inverse = true};
const Options OneInverse{.syllables = 1, .inverse = true};
const Options OneL{.syllables = 1, .l = true};
const Options OneR{.syllables = 1, .r = true};
const Options OneLR{.syllables = 1, .l = true, .r = true};
const Options TwoL{.l = true};
const Options TwoR{.r = true};
const Options TwoLDouble{.l = true, .doubled = true};

// Names say which spelling rule each expected word exercises. The reals feed the redraw of an ill
// drawn where it cannot stand.
const GeneratorCase GeneratorCases[] = {
    {"ill alone, redrawn as b, then ill",
     {u"ill"},
     {u"a"},
     Two,
     {{0, 1}, {0, 1}, {0, 2}, {0, 1}},
     {1.5},
     u"bailla"},
    {"ill alone, redrawn as b, then b",
     {u"ill"},
     {u"a"},
     Two,
     {{0, 1}, {0, 1}, {1, 2}, {0, 1}},
     {1.5},
     u"baba"},
    {"redraw repeats while it gives ill; nc takes the last",
     {u"ill"},
     {u"a"},
     One,
     {{0, 1}, {0, 1}},
     {0.3, 2.0},
     u"ba"},
    {"ill under the inverse option",
     {u"ill"},
     {u"a"},
     TwoInverse,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"ailla"},
    {"first syllable takes s for ss",
     {u"ss"},
     {u"a"},
     Two,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"sassa"},
    {"doubled t",
     {u"t"},
     {u"a"},
     ThreeDouble,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"tattatta"},
    {"doubled l",
     {u"l"},
     {u"a"},
     ThreeDouble,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"lallalla"},
    {"nn undone without doubling",
     {u"n"},
     {u"an"},
     Two,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"nanan"},
    {"nnn kept as nn with doubling",
     {u"n"},
     {u"an"},
     TwoDouble,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"nannan"},
    {"np becomes mp", {u"p"}, {u"an"}, Two, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, {}, u"pampan"},
    {"nm becomes n", {u"m"}, {u"an"}, Two, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, {}, u"manan"},
    {"c cedilla before e and a",
     {u"ç"},
     {u"a", u"e"},
     Two,
     {{0, 1}, {1, 2}, {0, 1}, {0, 2}},
     {},
     u"ceça"},
    {"c cedilla before é", {u"ç"}, {u"é"}, One, {{0, 1}, {0, 1}}, {}, u"cé"},
    {"qu before u takes a", {u"qu"}, {u"u"}, Two, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, {}, u"quaqua"},
    {"gu before a", {u"gu"}, {u"a"}, One, {{0, 1}, {0, 1}}, {}, u"ga"},
    {"gu before e", {u"gu"}, {u"e"}, One, {{0, 1}, {0, 1}}, {}, u"gue"},
    {"gua written ga", {u"g"}, {u"ua"}, One, {{0, 1}, {0, 1}}, {}, u"ga"},
    {"ge before o and e",
     {u"ge"},
     {u"e", u"o"},
     Two,
     {{0, 1}, {1, 2}, {0, 1}, {0, 2}},
     {},
     u"geoge"},
    {"gn closing one syllable", {u"gn"}, {u"a"}, OneInverse, {{0, 1}, {0, 1}}, {}, u"agn"},
    {"gn dropped when a syllable follows",
     {u"gn"},
     {u"a"},
     TwoInverse,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"agna"},
    {"grave accent before b + e",
     {u"b"},
     {u"e", u"é"},
     Two,
     {{0, 1}, {1, 2}, {0, 1}, {0, 2}},
     {},
     u"bèbe"},
    {"grave accent before f + r + e",
     {u"f", u"m"},
     {u"e", u"é"},
     TwoR,
     {{1, 2}, {1, 2}, {0, 4}, {0, 2}, {0, 2}, {0, 4}},
     {},
     u"mèfre"},
    {"grave accent before ch + e",
     {u"b", u"ch"},
     {u"e", u"é"},
     Two,
     {{0, 2}, {1, 2}, {1, 2}, {0, 2}},
     {},
     u"bèche"},
    {"lead r dropped after m", {u"m"}, {u"é"}, OneR, {{0, 1}, {0, 1}, {0, 4}}, {}, u"mé"},
    {"tail r, then ér written er", {u"m"}, {u"é"}, OneR, {{0, 1}, {0, 1}, {2, 4}}, {}, u"mer"},
    {"both clusters: lead l", {u"b"}, {u"a"}, OneLR, {{0, 1}, {0, 1}, {0, 4}}, {}, u"bla"},
    {"both clusters: tail l", {u"b"}, {u"a"}, OneLR, {{0, 1}, {0, 1}, {1, 4}}, {}, u"bal"},
    {"both clusters: lead r", {u"b"}, {u"a"}, OneLR, {{0, 1}, {0, 1}, {2, 4}}, {}, u"bra"},
    {"both clusters: tail r", {u"b"}, {u"a"}, OneLR, {{0, 1}, {0, 1}, {3, 4}}, {}, u"bar"},
    {"l clusters: kind 1 leads", {u"b"}, {u"a"}, OneL, {{0, 1}, {0, 1}, {1, 4}}, {}, u"bla"},
    {"l clusters: kind 2 tails", {u"b"}, {u"a"}, OneL, {{0, 1}, {0, 1}, {2, 4}}, {}, u"bal"},
    {"r clusters: kind 1 leads", {u"b"}, {u"a"}, OneR, {{0, 1}, {0, 1}, {1, 4}}, {}, u"bra"},
    {"r clusters: kind 3 tails", {u"b"}, {u"a"}, OneR, {{0, 1}, {0, 1}, {3, 4}}, {}, u"bar"},
    {"lead l after v only past the first syllable",
     {u"v"},
     {u"a"},
     TwoL,
     {{0, 1}, {0, 1}, {0, 4}, {0, 1}, {0, 1}, {0, 4}},
     {},
     u"vavla"},
    {"tail l dropped after ai", {u"b"}, {u"ai"}, OneL, {{0, 1}, {0, 1}, {2, 4}}, {}, u"bai"},
    {"tail r dropped after a nasal", {u"b"}, {u"an"}, OneR, {{0, 1}, {0, 1}, {2, 4}}, {}, u"ban"},
    {"lrr undone",
     {u"r"},
     {u"a"},
     TwoLDouble,
     {{0, 1}, {0, 1}, {2, 4}, {0, 1}, {0, 1}, {0, 4}},
     {},
     u"ralra"},
    {"é before a double: e",
     {u"b", u"t"},
     {u"a", u"é"},
     TwoDouble,
     {{0, 2}, {1, 2}, {1, 2}, {0, 2}},
     {},
     u"betta"},
    {"nill, then ii",
     {u"b", u"ill"},
     {u"in"},
     Two,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"billin"},
    {"inverse: d then t",
     {u"d", u"t"},
     {u"a"},
     TwoInverse,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"adda"},
    {"inverse: g then c before a",
     {u"c", u"g"},
     {u"a"},
     TwoInverse,
     {{1, 2}, {0, 1}, {0, 2}, {0, 1}},
     {},
     u"agga"},
    {"inverse: g then c before i",
     {u"c", u"g"},
     {u"i"},
     TwoInverse,
     {{1, 2}, {0, 1}, {0, 2}, {0, 1}},
     {},
     u"igci"},
    {"inverse: c then g",
     {u"c", u"g"},
     {u"a"},
     TwoInverse,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"acca"},
    {"inverse: v then f",
     {u"f", u"v"},
     {u"a"},
     TwoInverse,
     {{1, 2}, {0, 1}, {0, 2}, {0, 1}},
     {},
     u"ava"},
    {"inverse: f then v",
     {u"f", u"v"},
     {u"a"},
     TwoInverse,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"affa"},
    {"inverse: ch then j loses its consonant",
     {u"ch", u"j"},
     {u"a"},
     TwoInverse,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"acha"},
    {"inverse: gu closes as g, qu follows",
     {u"gu", u"qu"},
     {u"a"},
     TwoInverse,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"agga"},
    {"inverse: qu closes as q, g follows",
     {u"g", u"qu"},
     {u"a"},
     TwoInverse,
     {{1, 2}, {0, 1}, {0, 2}, {0, 1}},
     {},
     u"aqqa"},
    {"inverse: ch then g before e",
     {u"ch", u"g"},
     {u"e"},
     TwoInverse,
     {{0, 2}, {0, 1}, {1, 2}, {0, 1}},
     {},
     u"eche"},
    {"inverse: é of the first syllable becomes e",
     {u"b"},
     {u"é"},
     OneInverse,
     {{0, 1}, {0, 1}},
     {},
     u"eb"},
    {"inverse: ss in the second syllable",
     {u"ss"},
     {u"a"},
     TwoInverse,
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"assa"},
    {"inverse: no doubling in the second syllable",
     {u"t"},
     {u"a"},
     Options{.syllables = 3, .doubled = true, .inverse = true},
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
     {},
     u"attatta"},
};

class GeneratorTest : public ::testing::TestWithParam<GeneratorCase> {
 protected:
  void SetUp() override {
    StartPhonicsTest();
    UseScriptedDraws();
  }
  void TearDown() override { UseDefaultDraws(); }
};

TEST_P(GeneratorTest, BuildsTheWordOfItsDraws) {
  const GeneratorCase& c = GetParam();
  SCOPED_TRACE(c.name);
  Select(c.consonants, c.vowels);
  Apply(c.options);
  // Picks are converted in order. Reals are queued exactly as listed.
  for (const Pick& p : c.ints) Script.ints.push_back(DrawFor(p.index, p.n));
  Script.reals.assign(c.reals.begin(), c.reals.end());
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), Utf8(c.word));
  // Leftover draws mean the generator took fewer draws than the case expects.
  EXPECT_TRUE(Script.ints.empty()) << "draws left: " << Script.ints.size();
  EXPECT_TRUE(Script.reals.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratorTest, ::testing::ValuesIn(GeneratorCases));

class GeneratorStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPhonicsTest();
    UseScriptedDraws();
  }
  void TearDown() override { UseDefaultDraws(); }
};

// With ill the only consonant, the redraw gives b. B is appended to the selection and its table
// flag, index 0, is ticked.
TEST_F(GeneratorStateTest, IllAloneAddsBToTheSelection) {
  Select({u"ill"}, {u"a"});
  SyllablesPerItem = 1;
  Script.ints = {1, 1};
  Script.reals = {1.0};
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "ba");
  EXPECT_EQ(SelectedConsonantCount, 2);
  EXPECT_EQ(Utf8(SelectedConsonants[0]), "ill");
  EXPECT_EQ(Utf8(SelectedConsonants[1]), "b");
  EXPECT_EQ(ConsonantFlags[0], 1);
  EXPECT_EQ(SlotConsonantIndex[ItemSlot], 0);  // the redraw does not update the stored index
}

// With another consonant selected, the reals 1.7 and 0.2 redraw to d, and b is neither added nor
// ticked.
TEST_F(GeneratorStateTest, IllWithOthersIsRedrawnWithoutAddingB) {
  Select({u"d", u"ill"}, {u"a"});
  SyllablesPerItem = 1;
  Script.ints = {DrawFor(1, 2), 1};
  Script.reals = {1.7, 0.2};
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "da");
  EXPECT_EQ(SelectedConsonantCount, 2);
  EXPECT_EQ(ConsonantFlags[0], 0);
}

TEST_F(GeneratorStateTest, DrawsUseTheSlotOffset) {
  Select({u"b", u"d", u"f"}, {u"a", u"o"});
  SyllablesPerItem = 1;
  ItemSlot = 3;
  SlotOffsets[3] = 20;
  // (20 + 1) mod 3 = 0 gives b; (20 + 1) mod 2 = 1 gives o.
  Script.ints = {1, 1};
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "bo");
  EXPECT_EQ(SlotConsonantIndex[3], 0);
  EXPECT_EQ(SlotVowelIndex[3], 1);
}

TEST_F(GeneratorStateTest, A_RepeatedWordIsDrawnAgain) {
  Select({u"b"}, {u"a", u"o"});
  LogatomeHistory = {u"baba", u""};
  LogatomeHistoryCount = 1;
  // Each attempt takes four ints: consonant and vowel for each of two syllables. Three attempts
  // rebuild baba, the history word, and the fourth picks o for the second vowel, giving babo.
  Script.ints = {1, DrawFor(0, 2), 1, DrawFor(0, 2), 1, DrawFor(0, 2), 1, DrawFor(1, 2)};
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "babo");
  EXPECT_TRUE(Script.ints.empty());
}

TEST_F(GeneratorStateTest, AfterFiveHundredAndOneAttemptsTheRepeatStands) {
  Select({u"b"}, {u"a"});
  LogatomeHistory = {u"baba", u""};
  LogatomeHistoryCount = 1;
  // Every attempt rebuilds baba. All 501 attempts of four draws are used, and the last word is
  // kept.
  for (int i = 0; i < 501 * 4; ++i) Script.ints.push_back(1);
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "baba");
  EXPECT_EQ(Script.intCalls, 501 * 4);
}

TEST_F(GeneratorStateTest, TheEmptySlotAfterTheCountIsCompared) {
  // A full history of distinct words, looked up through its index: the word in
  // the slot at the count is compared too, the one after it is not.
  Select({u"b"}, {u"a"});
  SyllablesPerItem = 1;
  LogatomeHistory.assign(40, std::u16string());
  // Words like wa, wb, up to wdx, all distinct and none equal to ba.
  for (int i = 0; i < 30; ++i)
    LogatomeHistory[i] = u"w" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                         std::u16string(i / 26 + 1, u'x');
  LogatomeHistory[30] = u"ba";
  LogatomeHistoryCount = 30;
  for (int i = 0; i < 501 * 2; ++i) Script.ints.push_back(1);
  GenerateLogatome();
  EXPECT_EQ(Script.intCalls, 501 * 2);

  LogatomeHistory[30] = u"";
  LogatomeHistory[31] = u"ba";
  // A fresh script also resets the call counters.
  Script = DrawScript{};
  Script.ints = {1, 1};
  GenerateLogatome();
  EXPECT_EQ(Script.intCalls, 2);
}

TEST_F(GeneratorStateTest, HistoryShorterThanItsCountIsReadOnlyWithinIt) {
  Select({u"b"}, {u"a"});
  SyllablesPerItem = 1;
  LogatomeHistory = {u"ba"};
  LogatomeHistoryCount = 5;
  // Enough draws for every attempt. The test requires only that the lookup stays within the one
  // real entry and a word still comes out.
  for (int i = 0; i < 501 * 2; ++i) Script.ints.push_back(1);
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "ba");
}

// With no consonant selected, no draw is taken and the item stays empty.
TEST_F(GeneratorStateTest, NoSelectionGivesNoWordInsteadOfDividingByZero) {
  Select({}, {u"a"});
  GenerateLogatome();
  EXPECT_EQ(Utf8(CurrentItem), "");
  EXPECT_EQ(Script.intCalls, 0);
}

// Exhaustive over every RandomInt draw: an odometer walks the tree of draws.
struct DrawTree {
  struct Step {
    int choice;
    int range;
  };
  std::vector<Step> path;
  // Index of the next draw within the current run.
  std::size_t position = 0;
  int realCounter = 0;

  bool Next() {
    while (!path.empty() && path.back().choice + 1 >= path.back().range) path.pop_back();
    if (path.empty()) return false;
    ++path.back().choice;
    return true;
  }
};
DrawTree Tree;

// At the end of the path a new step with choice 0 is added. Earlier steps replay their choice and
// must see the same range, which holds only if each draw depends on the draws before it.
int TreeInt(int min, int max) {
  const int range = max - min + 1;
  if (Tree.position == Tree.path.size()) Tree.path.push_back({0, range});
  EXPECT_EQ(Tree.path[Tree.position].range, range);
  return min + Tree.path[Tree.position++].choice;
}

double TreeReal(double min, double max) {
  // The ill redraw is covered by the table; here it cycles through the entries.
  const int n = static_cast<int>(max - min);
  // Cycles min+0.5, min+1.5, and so on through the n entries. For example, with min 0 and max 3 it
  // gives 0.5, 1.5, 2.5, then 0.5 again.
  return min + (Tree.realCounter++ % n) + 0.5;
}

// Endings where é is followed by a consonant, or consonant plus l or r, and a final e. The
// generator must write these with è.
bool EndsWithGraveEnding(std::u16string_view w) {
  static const std::u16string_view endings[] = {
      u"ébe",  u"éce",  u"éde",  u"éfe",  u"ége",  u"éhe",  u"éje",  u"éke",  u"éle",
      u"éme",  u"éne",  u"épe",  u"ére",  u"ése",  u"éte",  u"éve",  u"éwe",  u"éxe",
      u"éye",  u"éze",  u"éche", u"égue", u"égne", u"éphe", u"éque", u"ébre", u"écre",
      u"édre", u"éfre", u"égre", u"ékre", u"épre", u"ésre", u"étre", u"évre", u"éble",
      u"écle", u"édle", u"éfle", u"égle", u"ékle", u"étle", u"évle"};
  for (auto e : endings)
    if (w.ends_with(e)) return true;
  return false;
}

TEST(GeneratorExhaustive, EveryWordOfASmallSelectionKeepsTheSpellingRules) {
  StartPhonicsTest();
  // From here every int and real draw comes from the tree.
  SetRandomSource(TreeInt, TreeReal);
  const std::vector<std::u16string_view> consonants = {u"b",   u"ç", u"gu", u"qu",
                                                       u"ill", u"n", u"r"};
  const std::vector<std::u16string_view> vowels = {u"a", u"é", u"e", u"u", u"an"};
  long long words = 0;
  // Bit 0 turns on l clusters, bit 1 r clusters, bit 2 doubling and bit 3 the inverse first
  // syllable.
  for (int optionBits = 0; optionBits < 16; ++optionBits) {
    Select(consonants, vowels);
    SyllablesPerItem = 2;
    LClusters = optionBits & 1;
    RClusters = (optionBits >> 1) & 1;
    DoubleConsonants = (optionBits >> 2) & 1;
    InverseFirstSyllable = (optionBits >> 3) & 1;
    // Each option set starts a new walk from all-zero choices.
    Tree = DrawTree{};
    std::set<std::u16string> distinct;
    do {
      Tree.position = 0;
      // Selection as the panel leaves it, so the ill redraw never adds b.
      GenerateLogatome();
      // The run must read exactly the recorded path. The resize drops deeper steps left from an
      // earlier, longer run.
      EXPECT_EQ(Tree.position, Tree.path.size());
      Tree.path.resize(Tree.position);
      const std::u16string& w = CurrentItem;
      const std::string shown = Utf8(w) + " options " + std::to_string(optionBits);
      ASSERT_FALSE(w.empty()) << shown;
      ASSERT_FALSE(EndsWithGraveEnding(w)) << shown;
      // Spellings the generator must never produce: ç before e or é, gu before a or o, and qu
      // before u.
      for (std::u16string_view banned : {u"çe", u"çé", u"gua", u"guo", u"quu"})
        ASSERT_EQ(w.find(banned), std::u16string::npos) << shown << " holds " << Utf8(banned);
      if (!InverseFirstSyllable) {
        // (An inverted syllable may close on ç before a second syllable in ill.)
        ASSERT_EQ(w.find(u"çi"), std::u16string::npos) << shown;
        ASSERT_FALSE(w.starts_with(u"ill")) << shown;
      }
      // The indices stored per slot must stay inside the selection after every run.
      for (int s = 0; s < SlotCount; ++s) {
        ASSERT_LT(SlotConsonantIndex[s], SelectedConsonantCount);
        ASSERT_LT(SlotVowelIndex[s], SelectedVowelCount);
      }
      distinct.insert(w);
      ++words;
    } while (Tree.Next());
    // More than ten distinct words per option set, and over ten thousand runs in total, show the
    // walk really branched.
    EXPECT_GT(distinct.size(), 10u);
  }
  // Restores the default source so later tests do not draw from the tree.
  UseDefaultDraws();
  EXPECT_GT(words, 10000);
}

}  // namespace
