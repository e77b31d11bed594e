// Start-up up to the end of the loading screen, 960 x 680 with decorations, from the program's
// folder. In the deterministic mode the loading screen's 250 ms pause is virtual, so the wall
// time measured is the work alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/game_main.h"
#include "platform/test_mode.h"

namespace {

void BM_StartUpThroughLoadingScreen(benchmark::State& state) {
  std::string documents =
      (std::filesystem::temp_directory_path() / "quenzari-bench-XXXXXX").string();
  if (!mkdtemp(documents.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    TestModeConfig config;
    config.documentsFolder = documents;  // no preferences file: 960 x 680, decorations on
    TestModeBegin(config);
    if (!StartUpThroughLoadingScreen()) state.SkipWithError("no window");
  }
  std::filesystem::remove_all(documents);
}

}  // namespace

// Every run loads the whole resource set again and nothing is freed, so the runs are few.
BENCHMARK(BM_StartUpThroughLoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(20);
