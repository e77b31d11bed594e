// Cutting real French words into graphemes and syllable units, per display mode.
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unicode/unistr.h>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"

namespace {

const std::vector<std::u16string>& FrenchWords() {
  static const std::vector<std::u16string> words = [] {
    std::vector<std::u16string> list;
    std::ifstream in(QUENZARI_FRENCH_WORDS);
    std::string line;
    while (std::getline(in, line)) {
      const icu::UnicodeString text = icu::UnicodeString::fromUTF8(line);
      list.emplace_back(text.getBuffer(), text.getBuffer() + text.length());
    }
    return list;
  }();
  return words;
}

// Every word of the list cut as the display cuts it in mode; the syllable modes build the units.
void CutEveryWord(benchmark::State& state, int mode) {
  const auto& words = FrenchWords();
  if (words.empty()) {
    state.SkipWithError("no word list");
    return;
  }
  DisplayMode = mode;
  const bool withUnits = mode == 2 || mode == 5;
  for (auto _ : state) {
    for (const auto& word : words) {
      CurrentItem = word;
      CutCurrentItem(withUnits);
      benchmark::DoNotOptimize(withUnits ? LastUnitIndex : GraphemeIndex);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(words.size()));
}

// Mode 2: graphemes, then the syllable units the display shows.
void BM_SyllableMode(benchmark::State& state) { CutEveryWord(state, 2); }
BENCHMARK(BM_SyllableMode)->Unit(benchmark::kMillisecond);

// Mode 3: the graphemes themselves.
void BM_GraphemeMode(benchmark::State& state) { CutEveryWord(state, 3); }
BENCHMARK(BM_GraphemeMode)->Unit(benchmark::kMillisecond);

}  // namespace
