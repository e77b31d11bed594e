// The speed yardstick for the cutting in-process: libhyphen with the French patterns over the
// same list as the cutting benchmarks (bench/phonics), one word after another.
#include <hyphen.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

void BM_LibhyphenFrench(benchmark::State& state) {
  HyphenDict* dict = hnj_hyphen_load(QUENZARI_HYPHEN_PATTERNS);
  std::vector<std::string> words;
  std::ifstream in(QUENZARI_FRENCH_WORDS);
  for (std::string line; std::getline(in, line);) words.push_back(line);
  if (!dict || words.empty()) {
    state.SkipWithError("no patterns or no word list");
    return;
  }
  std::vector<char> hyphens, marked;
  for (auto _ : state) {
    for (const auto& word : words) {
      const int n = static_cast<int>(word.size());
      // The buffers are reused across words and resized for each one; a 6-byte word gets 11 bytes
      // of hyphen marks and 17 for the marked copy, room for a mark after every byte.
      hyphens.resize(word.size() + 5);
      marked.resize(word.size() * 2 + 5);
      char** rep = nullptr;
      int* pos = nullptr;
      int* cut = nullptr;
      hnj_hyphen_hyphenate2(dict, word.c_str(), n, hyphens.data(), marked.data(), &rep, &pos, &cut);
      // The replacement arrays are only set for words whose patterns call for a non-standard
      // hyphenation, so they are freed here, one entry per byte, only when present.
      if (rep) {
        for (int i = 0; i < n; ++i) std::free(rep[i]);
        std::free(rep);
        std::free(pos);
        std::free(cut);
      }
      benchmark::DoNotOptimize(marked.data());
    }
  }
  // Items are words, so the rate reads as words cut per second, comparable with the cutting
  // benchmarks.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(words.size()));
  hnj_hyphen_free(dict);
}
BENCHMARK(BM_LibhyphenFrench)->Unit(benchmark::kMillisecond);

}  // namespace
