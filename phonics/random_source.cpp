#include "phonics/random_source.h"

#include <cmath>
#include <utility>

RandomIntFunction RandomIntSource = DefaultRandomInt;
RandomRealFunction RandomRealSource = DefaultRandomReal;

namespace {

std::uint64_t DefaultState = 0x9E3779B97F4A7C15ull;

// splitmix64: tiny, fast and good enough for drawing letters.
std::uint64_t NextDefault() {
  std::uint64_t z = (DefaultState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

int DrawRandomInt(int min, int max) { return RandomIntSource(min, max); }

double DrawRandomReal(double min, double max) { return RandomRealSource(min, max); }

void SetRandomSource(RandomIntFunction intSource, RandomRealFunction realSource) {
  RandomIntSource = intSource ? intSource : DefaultRandomInt;
  RandomRealSource = realSource ? realSource : DefaultRandomReal;
}

void SeedDefaultRandom(std::uint64_t seed) { DefaultState = seed; }

int DefaultRandomInt(int min, int max) {
  if (max < min) std::swap(min, max);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  // Multiply-shift range reduction: uniform enough for spans this small, and no division.
  const std::uint64_t r =
      static_cast<std::uint64_t>((static_cast<unsigned __int128>(NextDefault()) * span) >> 64);
  return static_cast<int>(min + static_cast<std::int64_t>(r));
}

double DefaultRandomReal(double min, double max) {
  if (max < min) std::swap(min, max);
  // 53 random bits give a value in [0, 1).
  const double unit = static_cast<double>(NextDefault() >> 11) * 0x1.0p-53;
  double r = min + unit * (max - min);
  if (r >= max && max > min)
    r = std::nextafter(max, min);  // rounding must never reach the upper bound
  return r;
}
