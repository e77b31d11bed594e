// GenerateLogatome in its worst case: every one of the 501 attempts repeats a
// word of the history, so the call runs all of them.
#include <string>

#include <benchmark/benchmark.h>

#include "phonics/logatome_generator.h"
#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"
#include "phonics/random_source.h"

namespace {

void SelectOnly(int consonant, int vowel) {
  InitGraphemeTables();
  ConsonantFlags[consonant] = 1;
  VowelFlags[vowel] = 1;
  SelectedConsonantCount = 0;
  SelectedVowelCount = 0;
  SelectedConsonants[SelectedConsonantCount++] = ConsonantTable[consonant];
  CountPossibleItems();
}

// A history of historySize entries, full but for its last slot, whose final
// word is the only word the selection can make.
void FillHistory(int historySize) {
  CurrentItem.clear();
  LogatomeHistory.assign(static_cast<std::size_t>(historySize) + 1, std::u16string());
  GenerateLogatome();  // the one possible word
  const std::u16string only = CurrentItem;
  for (int i = 0; i < historySize - 1; ++i)
    LogatomeHistory[i] = u"mot" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                         std::u16string(1, static_cast<char16_t>(u'a' + i / 26 % 26));
  LogatomeHistory[historySize - 1] = only;
  LogatomeHistoryCount = historySize;
}

// Only "b" and "a", two syllables: every attempt gives baba.
void BM_GenerateRepeatingTwoSyllables(benchmark::State& state) {
  SelectOnly(0, 0);
  SyllablesPerItem = 2;
  LClusters = RClusters = DoubleConsonants = InverseFirstSyllable = 0;
  FillHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    GenerateLogatome();
    benchmark::DoNotOptimize(CurrentItem.data());
  }
  state.SetLabel("501 attempts");
}
BENCHMARK(BM_GenerateRepeatingTwoSyllables)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);

// The heaviest attempts: eight syllables with every option on, every draw made,
// and "m" with "an", which every cluster drops, so still only one word.
void BM_GenerateRepeatingEightSyllablesAllOptions(benchmark::State& state) {
  SelectOnly(15, 3);  // m, an
  SyllablesPerItem = 8;
  LClusters = RClusters = DoubleConsonants = InverseFirstSyllable = 1;
  FillHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    GenerateLogatome();
    benchmark::DoNotOptimize(CurrentItem.data());
  }
  state.SetLabel("501 attempts");
}
BENCHMARK(BM_GenerateRepeatingEightSyllablesAllOptions)
    ->Arg(1)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
