// Cutting real French words into graphemes and syllable units, per display mode.
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unicode/unistr.h>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/syllable_units.h"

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

// Mode 2: graphemes, then the syllable units the display shows, as the display cuts them.
void BM_SyllableMode(benchmark::State& state) {
  const auto& words = FrenchWords();
  if (words.empty()) {
    state.SkipWithError("no word list");
    return;
  }
  DisplayMode = 2;
  for (auto _ : state) {
    for (const auto& word : words) {
      CurrentItem = word;
      CutCurrentItem(true);
      benchmark::DoNotOptimize(LastUnitIndex);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(words.size()));
}
BENCHMARK(BM_SyllableMode)->Unit(benchmark::kMillisecond);

// Mode 3: the graphemes themselves, as the display cuts them.
void BM_GraphemeMode(benchmark::State& state) {
  const auto& words = FrenchWords();
  if (words.empty()) {
    state.SkipWithError("no word list");
    return;
  }
  DisplayMode = 3;
  for (auto _ : state) {
    for (const auto& word : words) {
      CurrentItem = word;
      CutCurrentItem(false);
      benchmark::DoNotOptimize(GraphemeIndex);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(words.size()));
}
BENCHMARK(BM_GraphemeMode)->Unit(benchmark::kMillisecond);

}  // namespace
