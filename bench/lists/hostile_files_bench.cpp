// Files far larger than anything the game can use: a 500 MB word list (about 42 million lines,
// of which the list keeps the first 399,998) and a 200 MB preferences file of one line. Each file
// is made when its benchmark first runs, in a folder of its own. Run one at a time to read the
// peak memory each one takes (peak_MB is the whole process's):
//   build/bench/hostile_files_bench --benchmark_filter=HugeList
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/preferences_file.h"
#include "game/lists/word_lists.h"
#include "game/series/item_chooser.h"
#include "game/settings.h"
#include "platform/platform.h"
#include "platform/test_mode.h"

namespace {

constexpr size_t Megabyte = 1000 * 1000;

const std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  if (folder.empty()) {
    std::string made =
        (std::filesystem::temp_directory_path() / "quenzari-hostile-XXXXXX").string();
    if (!mkdtemp(made.data())) return folder;
    folder = made;
    std::atexit([] { std::filesystem::remove_all(Folder()); });
  }
  return folder;
}

// start, then lines cut from a run of French-looking words, CR LF ended, up to size bytes; written
// a megabyte at a time so that making it costs no memory.
std::filesystem::path HugeList(const std::string& name, const std::string& start, size_t size) {
  const std::filesystem::path file = Folder() / name;
  if (std::filesystem::exists(file)) return file;
  std::ofstream out(file, std::ios::binary);
  out << start;
  std::string block;
  static const char* const words[] = {"mari\xC3\xA9",
                                      "chaton",
                                      "p\xC3\xA8re",
                                      "\xC3\xA7"
                                      "a",
                                      "bu fin",
                                      "s\xC3\xA9ne",
                                      "\xC5\x93uf",
                                      "gravi"};
  for (unsigned n = 0; block.size() < Megabyte; ++n) block += std::string(words[n % 8]) + "\r\n";
  for (size_t written = start.size(); written < size; written += block.size()) out << block;
  return file;
}

double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void LoadThroughTheDialog(benchmark::State& state, const std::filesystem::path& file) {
  TestModeConfig config;
  config.documentsFolder = Folder().string();
  TestModeBegin(config);
  for (auto _ : state) {
    state.PauseTiming();
    ReplaceWordList({});
    WordListLoaded = 0;
    TestQueueFileDialogAnswer(file.u16string());
    state.ResumeTiming();
    LoadWordList();
  }
  if (WordCount != WordListMaxCount) state.SkipWithError("the list was not cut at its largest");
  state.counters["file_MB"] = double(std::filesystem::file_size(file)) / 1e6;
  state.counters["entries"] = WordCount;
  state.counters["peak_MB"] = PeakMegabytes();
}

// With its byte-order mark, and without (then the whole file is UTF-8 or not, as far as it goes).
void BM_HugeList(benchmark::State& state) {
  LoadThroughTheDialog(state, HugeList("enorme.txt", "\xEF\xBB\xBF", 500 * Megabyte));
}
void BM_HugeListWithoutMark(benchmark::State& state) {
  LoadThroughTheDialog(state, HugeList("enorme-sans-marque.txt", "", 500 * Megabyte));
}

std::filesystem::path OneLinePreferences() {
  const std::filesystem::path file = Folder() / "Quenzari" / "preferences.txt";
  if (std::filesystem::exists(file)) return file;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const std::string block(Megabyte, 'x');
  for (int n = 0; n < 200; ++n) out << block;
  return file;
}

void BM_OneLinePreferencesGame(benchmark::State& state) {
  OneLinePreferences();
  TestModeConfig config;
  config.documentsFolder = Folder().string();
  TestModeBegin(config);
  for (auto _ : state) ReadPreferences(OpenFileForReading(PreferencesFilePath()));
  state.counters["peak_MB"] = PeakMegabytes();
}

void BM_OneLinePreferencesEditor(benchmark::State& state) {
  OneLinePreferences();
  TestModeConfig config;
  config.documentsFolder = Folder().string();
  TestModeBegin(config);
  for (auto _ : state) benchmark::DoNotOptimize(ReadEditorPreferences());
  state.counters["peak_MB"] = PeakMegabytes();
}

}  // namespace

BENCHMARK(BM_HugeList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HugeListWithoutMark)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLinePreferencesGame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLinePreferencesEditor)->Unit(benchmark::kMillisecond)->Iterations(1);
