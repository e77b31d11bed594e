// Prints N pseudo-words for a selection given on the command line, one per
// line, avoiding repeats as the game's export does.
//   generate_logatomes N -c b,d,ch -v a,ou [-s SYLLABLES] [--l] [--r]
//                      [--double] [--inverse] [--seed SEED]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unicode/unistr.h>

#include "phonics/logatome_generator.h"
#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"
#include "phonics/random_source.h"

namespace {

// Writes the usage text to standard error and returns 2, which main returns as its exit status.
int Usage() {
  std::fprintf(stderr,
               "usage: generate_logatomes N -c CONSONANTS -v VOWELS [-s SYLLABLES]\n"
               "                          [--l] [--r] [--double] [--inverse] [--seed SEED]\n"
               "  CONSONANTS, VOWELS: comma-separated graphemes of the letter panel (UTF-8)\n"
               "  SYLLABLES: 1 to 8 (default 2)\n");
  return 2;
}

// UTF-16 text turned into UTF-8 by ICU, for printing.
std::string Utf8(std::u16string_view text) {
  std::string out;
  icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
  return out;
}

// Ticks each listed grapheme; false (with a message) for one the table lacks.
template <std::size_t N, std::size_t M>
bool Tick(const char* list, const std::array<std::u16string, N>& table,
          std::array<std::int32_t, M>& flags) {
  // The list is decoded from UTF-8 before being compared, so graphemes outside ASCII match the
  // UTF-16 table entries.
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(list);
  const std::u16string all(text.getBuffer(), text.getBuffer() + text.length());
  std::size_t from = 0;
  // The test is <= so that the piece after the last comma is read. After it, to equals the size,
  // from becomes size + 1 and the loop ends.
  while (from <= all.size()) {
    std::size_t to = all.find(u',', from);
    if (to == std::u16string::npos) to = all.size();
    const std::u16string item = all.substr(from, to - from);
    // An empty piece, as in "b,,d" or after a trailing comma, is skipped without error.
    if (!item.empty()) {
      bool found = false;
      // The scan does not stop at the first match, so every table entry equal to the item gets its
      // flag.
      for (std::size_t i = 0; i < N; ++i)
        if (table[i] == item) {
          flags[i] = 1;
          found = true;
        }
      if (!found) {
        std::fprintf(stderr, "generate_logatomes: \"%s\" is not a grapheme of the panel\n",
                     Utf8(item).c_str());
        return false;
      }
    }
    from = to + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  char* end = nullptr;
  const long count = std::strtol(argv[1], &end, 10);
  // The whole argument must be a number from 0 to 1000000: "12x" leaves end on 'x' and is refused.
  if (*end != '\0' || count < 0 || count > 1000000) return Usage();

  const char* consonants = nullptr;
  const char* vowels = nullptr;
  long syllables = 2;
  // Without --seed, each run gets a seed from the clock and so its own words.
  std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but comes last falls through to Usage.
    const bool hasValue = i + 1 < argc;
    if (arg == "-c" && hasValue)
      consonants = argv[++i];
    else if (arg == "-v" && hasValue)
      vowels = argv[++i];
    else if (arg == "-s" && hasValue)
      syllables = std::strtol(argv[++i], nullptr, 10);
    else if (arg == "--seed" && hasValue)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--l")
      LClusters = 1;
    else if (arg == "--r")
      RClusters = 1;
    else if (arg == "--double")
      DoubleConsonants = 1;
    else if (arg == "--inverse")
      InverseFirstSyllable = 1;
    else
      return Usage();
  }
  // -s is read with no end check, so "-s abc" gives 0 and is refused here.
  if (!consonants || !vowels || syllables < 1 || syllables > 8) return Usage();

  // The tables are filled before Tick compares the given graphemes with them.
  InitGraphemeTables();
  if (!Tick(consonants, ConsonantTable, ConsonantFlags) || !Tick(vowels, VowelTable, VowelFlags))
    return 2;
  SyllablesPerItem = static_cast<int>(syllables);
  SeedDefaultRandom(seed);

  RebuildSelectionAndCount();
  // If no consonant or no vowel ended up selected, the usage text is printed.
  if (SelectedConsonantCount == 0 || SelectedVowelCount == 0) return Usage();
  std::fprintf(stderr, "possible pseudo-words (estimate, at most 500): %d\n", PossibleItemCount);

  // The export's history: count + 1 entries, emptied when it holds as many
  // words as the estimate.
  LogatomeHistory.assign(static_cast<std::size_t>(count) + 1, std::u16string());
  LogatomeHistoryCount = 0;
  for (long n = 0; n < count; ++n) {
    CurrentItem.clear();
    GenerateLogatome();
    LogatomeHistory[LogatomeHistoryCount++] = CurrentItem;
    // With an estimate of 4, the history is emptied after the fourth word and the fifth is added
    // to an empty history.
    if (LogatomeHistoryCount == PossibleItemCount) {
      for (int i = 0; i < LogatomeHistoryCount; ++i) LogatomeHistory[i].clear();
      LogatomeHistoryCount = 0;
    }
    std::printf("%s\n", Utf8(CurrentItem).c_str());
  }
  return 0;
}
