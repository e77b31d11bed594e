// One frame of Borvexan's screen, drawn whole as every frame is, on the deterministic mode's
// software canvas. The editor paces itself to 60 frames a second, so a frame's drawing must stay
// far below 16.7 ms. Run from the programs' folder (build/bin), where "images/" stands.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/editor_resources.h"
#include "editor/editor_screen.h"
#include "platform/test_mode.h"

namespace {

void BM_EditorFrame(benchmark::State& state) {
  std::string documents = (std::filesystem::temp_directory_path() / "editor-bench-XXXXXX").string();
  if (!mkdtemp(documents.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TestModeConfig config;
  config.documentsFolder = documents;
  TestModeBegin(config);
  editor::Values = EditorDefaultPreferences();
  editor::Values.ShownProgramName = u"gedit";
  LoadEditorResources();
  if (!editor::ImgPlate || !OpenGraphicsWindow(600, 470, 0, 60, 0)) {
    state.SkipWithError("no pictures (run from build/bin) or no window");
    return;
  }
  for (auto _ : state) {
    DrawEditorScreen();
    DrawEditorValues();
  }
  std::filesystem::remove_all(documents);
}

}  // namespace

BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMicrosecond);
