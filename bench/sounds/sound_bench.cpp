// Ogg Vorbis sounds of silence from their bytes: thirty minutes (a couple of megabytes as a real
// encoder writes it, under a megabyte here), refused from its length; five minutes at 48 kHz, the
// longest accepted; and five seconds, the game's longest sound. "peak_rss_mb" is the process's
// peak resident memory after the runs: run one benchmark at a time to read it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "platform/sound_data.h"
#include "silent_ogg.h"

namespace {

using platform_internal::DecodeSound;

double PeakRssMb() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void BM_DecodeSilence(benchmark::State& state) {
  const int rate = int(state.range(0)), channels = 2;
  const std::string bytes = SilentOgg(rate, channels, state.range(1) * rate);
  bool decoded = false;
  for (auto _ : state) {
    std::unique_ptr<Sound> sound(DecodeSound(bytes));
    decoded = sound != nullptr;
    benchmark::DoNotOptimize(sound.get());
  }
  state.counters["decoded"] = decoded;
  state.counters["file_kb"] = double(bytes.size()) / 1024.0;
  state.counters["peak_rss_mb"] = PeakRssMb();
}
// Rate and seconds.
BENCHMARK(BM_DecodeSilence)
    ->Args({44100, 1800})
    ->Args({48000, 300})
    ->Args({44100, 5})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
