// Loading a class list of 399,998 lines (about 5 MB of UTF-8) through the open dialog, as the
// item menu does: the file read, decoded, composed and cut into entries.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/lists/list_text.h"
#include "game/lists/word_lists.h"
#include "game/series/item_chooser.h"
#include "platform/platform.h"
#include "platform/test_mode.h"

namespace {

// French-looking lines of 8 to 16 characters, some accented, CR LF ended.
std::string ClassList(int lines) {
  static const char* const syllables[] = {"ma", "ri", "lou", "é",  "cha", "ton", "pè", "re",
                                          "ça", "bu", "fin", "sé", "œu",  "gra", "vi", "ne"};
  std::string text = "\xEF\xBB\xBF";
  unsigned seed = 12345;
  for (int n = 0; n < lines; ++n) {
    std::string line;
    while (line.size() < 9) {
      seed = seed * 1103515245u + 12345u;
      line += syllables[(seed >> 16) % 16];
      if ((seed >> 8) % 5 == 0) line += ' ';
    }
    text += line + "\r\n";
  }
  return text;
}

// The list file in a fresh Documents folder, for the whole run.
const std::filesystem::path& ListFile() {
  static std::filesystem::path file;
  if (file.empty()) {
    std::string documents =
        (std::filesystem::temp_directory_path() / "quenzari-lists-XXXXXX").string();
    if (!mkdtemp(documents.data())) return file;
    file = std::filesystem::path(documents) / "classe.txt";
    std::ofstream(file, std::ios::binary) << ClassList(WordListMaxCount);
    std::atexit([] { std::filesystem::remove_all(ListFile().parent_path()); });
  }
  return file;
}

void LoadTheList(benchmark::State& state) {
  const std::filesystem::path& file = ListFile();
  if (file.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TestModeConfig config;
  config.documentsFolder = file.parent_path().string();
  TestModeBegin(config);
  for (auto _ : state) {
    state.PauseTiming();
    ReplaceWordList({});
    WordListLoaded = 0;
    TestQueueFileDialogAnswer(file.u16string());
    state.ResumeTiming();
    LoadWordList();
  }
  if (WordCount != WordListMaxCount) state.SkipWithError("the list was not loaded whole");
  state.counters["file_MB"] = double(std::filesystem::file_size(file)) / 1e6;
  // What the list keeps: its characters and where each entry ends.
  state.counters["list_MB"] = double(WordList.chars.size() * 2 + WordList.ends.size() * 4) / 1e6;
  state.counters["entries"] = WordCount;
}

// The first load of the run pays for fresh memory (and ICU's tables): what a teacher waits for
// once. Registered first, so that nothing before it has warmed the heap.
void BM_FirstLoadWordList(benchmark::State& state) { LoadTheList(state); }
// Later loads reuse the memory the previous list gave back.
void BM_LoadWordList(benchmark::State& state) { LoadTheList(state); }

// Its two parts: reading and decoding the file, then composing and cutting the text.
void BM_LoadTextFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadTextFile(ListFile().u16string()));
}

// The same list as Linux editors save it, with no mark: read once to tell UTF-8 from Latin-1,
// and once more to decode it as UTF-8.
void BM_LoadTextFileWithoutMark(benchmark::State& state) {
  const std::filesystem::path file = ListFile().parent_path() / "sans-marque.txt";
  {
    std::ifstream in(ListFile(), std::ios::binary);
    in.ignore(3);
    std::ofstream(file, std::ios::binary) << in.rdbuf();
  }
  for (auto _ : state) benchmark::DoNotOptimize(LoadTextFile(file.u16string()));
  if (LoadTextFile(file.u16string()) != LoadTextFile(ListFile().u16string()))
    state.SkipWithError("not read as UTF-8");
}

void BM_CutListText(benchmark::State& state) {
  const std::u16string text = LoadTextFile(ListFile().u16string());
  for (auto _ : state) {
    state.PauseTiming();
    std::u16string copy = text;
    state.ResumeTiming();
    benchmark::DoNotOptimize(CutListText(std::move(copy)));
  }
}

}  // namespace

BENCHMARK(BM_FirstLoadWordList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadTextFile)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadTextFileWithoutMark)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CutListText)->Unit(benchmark::kMillisecond)->Iterations(10);
