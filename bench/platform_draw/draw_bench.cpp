// A frame's worth of text and sprites: a frame draws a few hundred glyphs, and the game's
// budget is one 60 Hz frame (16.7 ms) for everything. Runs on the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/platform.h"
#include "platform/test_mode.h"

namespace {

const char16_t* kLine = u"Bœuf à l'été : ça coûte très cher, garçon ! 0123456789";

void Start() {
  static bool started = false;
  if (started) return;
  started = true;
  TestModeConfig config;
  config.documentsFolder = std::filesystem::temp_directory_path().string();
  TestModeBegin(config);
  OpenGraphicsWindow(960, 680, 0, 60, 0);
  SelectDrawFont(
      LoadDrawFont(u"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 22, 4));
}

void BM_MeasureLine(benchmark::State& state) {
  Start();
  std::u16string line = kLine;
  for (auto _ : state) benchmark::DoNotOptimize(MeasureTextWidth(line));
  state.SetItemsProcessed(state.iterations() * int64_t(line.size()));
}
BENCHMARK(BM_MeasureLine);

// Opening a font, as start-up does 24 times; every font stays loaded (nothing is freed), so the
// runs are few.
void BM_LoadFont(benchmark::State& state) {
  Start();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        LoadDrawFont(u"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                     int(state.range(0)), 4));
}
BENCHMARK(BM_LoadFont)->Arg(16)->Arg(80)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Six lines of about 50 glyphs: 300 glyphs, drawn and mirrored.
void BM_DrawText300Glyphs(benchmark::State& state) {
  Start();
  std::u16string line = kLine;
  SetDrawScale(state.range(0) ? -1 : 1, 1);
  for (auto _ : state) {
    for (int i = 0; i < 6; ++i) DrawTextAt(line, state.range(0) ? 900 : 20, 20 + 30 * i);
    benchmark::DoNotOptimize(TestReadCanvas().pixels[0]);  // flushes the renderer
  }
  SetDrawScale(1, 1);
  state.SetItemsProcessed(state.iterations() * 6 * int64_t(line.size()));
}
BENCHMARK(BM_DrawText300Glyphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole-window picture and 300 blended 16 x 16 sprites, the heaviest frames of the game.
void BM_FrameOfSprites(benchmark::State& state) {
  Start();
  Image* backdrop = CreateBlankImage(960, 680, 1, -1);
  Image* sprite = CreateBlankImage(16, 16, 1, -1);
  SetDrawColour(200, 100, 50);
  FillRectangle(0, 0, 16, 16);
  GrabScreenIntoImage(sprite, 0, 0, 0);
  SetDrawColour(255, 255, 255);
  for (auto _ : state) {
    DrawImageFrame(backdrop, 0, 0, 0);
    SetDrawAlpha(0.7);
    for (int i = 0; i < 300; ++i) DrawImageFrame(sprite, (i * 37) % 940, (i * 53) % 660, 0);
    SetDrawAlpha(1);
    PresentFrame(0);
  }
}
BENCHMARK(BM_FrameOfSprites)->Unit(benchmark::kMillisecond);

}  // namespace
