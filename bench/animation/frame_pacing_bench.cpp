// The wait that paces every animation step, on the real clock: one iteration is one whole frame
// period (16 ms, or 32 ms with FrameSkip 2), from a step that drew nothing. The "cores" counter is
// the processor time the wait took over the time it lasted: a spinning wait would be near 1.
#include <benchmark/benchmark.h>

#include <ctime>

#include "game/scenes/animation_state.h"
#include "game/settings.h"
#include "platform/platform.h"

namespace {

double ProcessSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_WaitFrame(benchmark::State& state) {
  FrameSkip = static_cast<int>(state.range(0));
  const double cpu0 = ProcessSeconds(), wall0 = WallSeconds();
  for (auto _ : state) {
    FrameStart = timeGetTime();
    WaitFrame();
  }
  const double cpu = ProcessSeconds() - cpu0, wall = WallSeconds() - wall0;
  state.counters["cores"] = wall > 0 ? cpu / wall : 0;
  FrameSkip = 0;
}

}  // namespace

BENCHMARK(BM_WaitFrame)
    ->Arg(0)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
