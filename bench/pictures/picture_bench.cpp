// Pictures from the bytes of their files: the hostile inputs of tests/fuzz/regressions/pictures
// (each refused right after its header), the largest picture accepted, 8192 x 4096, as a PNG
// and as a PGM, and progressive JPEGs of that size with many scans. "peak_rss_mb" is the
// process's peak resident memory after the runs.
#include <benchmark/benchmark.h>
#include <png.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "../../tests/support/progressive_jpeg.h"

#include "platform/internal.h"

namespace {

using platform_internal::DecodedPicture;
using platform_internal::DecodePictureBytes;

std::string Input(const std::string& name) {
  std::ifstream in(std::string(QUENZARI_FUZZ_INPUTS) + "/regressions/pictures/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

double PeakRssMb() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void Decode(benchmark::State& state, const std::string& bytes) {
  bool decoded = false;
  for (auto _ : state) {
    DecodedPicture picture;
    decoded = DecodePictureBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                 picture);
    benchmark::DoNotOptimize(picture.argb.data());
  }
  state.counters["decoded"] = decoded;
  state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_HostileHeader(benchmark::State& state, const char* file) { Decode(state, Input(file)); }
BENCHMARK_CAPTURE(BM_HostileHeader, png_1000000x1000000, "png-1000000x1000000.png");
BENCHMARK_CAPTURE(BM_HostileHeader, png_30000x30000, "png-30000x30000.png");
BENCHMARK_CAPTURE(BM_HostileHeader, jpeg_20000x20000, "jpeg-20000x20000.jpg");
BENCHMARK_CAPTURE(BM_HostileHeader, pgm_30000x30000, "pgm-30000x30000-cut.pgm");
BENCHMARK_CAPTURE(BM_HostileHeader, pgm16_8000x8000, "pgm16-8000x8000-cut.pgm");

// The largest accepted: its decoding is bounded, not free.
std::string LargestPng() {
  const int w = 8192, h = 4096;
  std::vector<unsigned char> grey(size_t(w) * h);
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = (unsigned char)(i * 7 >> 5);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = w, image.height = h, image.format = PNG_FORMAT_GRAY;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, grey.data(), 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, grey.data(), 0, nullptr);
  bytes.resize(size);
  return bytes;
}

void BM_LargestAcceptedPng(benchmark::State& state) { Decode(state, LargestPng()); }
BENCHMARK(BM_LargestAcceptedPng)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LargestAcceptedPgm(benchmark::State& state) {
  Decode(state, "P5\n8192 4096\n255\n" + std::string(size_t(8192) * 4096, '\x80'));
}
BENCHMARK(BM_LargestAcceptedPgm)->Unit(benchmark::kMillisecond)->Iterations(3);

// A progressive JPEG of the largest size: each repeated scan, a few bytes, is still decoded over
// all the picture's blocks.
std::string LargestProgressiveJpeg(int scans) { return ProgressiveJpeg(8192, 4096, scans); }

// 3000 scans: refused after the hundred accepted ones. 100: the slowest picture accepted.
void BM_JpegScans(benchmark::State& state) {
  Decode(state, LargestProgressiveJpeg(int(state.range(0))));
}
BENCHMARK(BM_JpegScans)->Arg(10)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
