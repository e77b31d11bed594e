// The seeded generator behind RandomInt and RandomReal: xoshiro128**, seeded through splitmix32.
#include <cmath>
#include <utility>

#include "platform/internal.h"

namespace {

uint32_t state[4];
bool seeded = false;

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix32(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

void Seed(uint32_t seed) {
  uint32_t x = seed;
  for (auto& word : state) word = SplitMix32(x);
  seeded = true;  // splitmix never gives four zero words from one seed
}

uint32_t Next() {
  if (!seeded) Seed(0);
  uint32_t result = Rotl(state[1] * 5, 7) * 9;
  uint32_t t = state[1] << 9;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 11);
  return result;
}

}  // namespace

namespace platform_internal {
void ResetRandomForTest() { Seed(0); }
}  // namespace platform_internal

void SeedRandom(uint32_t seed) { Seed(seed); }

int RandomInt(int min, int max) {
  if (max < min) std::swap(min, max);
  uint64_t span = uint64_t(int64_t(max) - int64_t(min)) + 1;  // 1 .. 2^32
  if (span == (uint64_t(1) << 32)) return int(int64_t(min) + Next());
  // Rejecting the top partial copy of the range keeps every value equally likely.
  uint64_t limit = (uint64_t(1) << 32) - (uint64_t(1) << 32) % span;
  uint32_t x;
  do x = Next();
  while (x >= limit);
  return int(int64_t(min) + int64_t(x % span));
}

double RandomReal(double min, double max) {
  if (max < min) std::swap(min, max);
  if (!(max > min)) return min;
  uint64_t bits = (uint64_t(Next() >> 5) << 26) | (Next() >> 6);  // 53 random bits
  double u = double(bits) * 0x1p-53;
  double span = max - min;
  double r = std::isfinite(span) ? min + span * u
                                 : min * (1 - u) + max * u;  // huge ranges overflow the span
  // Rounding can land on max for wide ranges; the result stays below it.
  return r < max ? r : std::nextafter(max, min);
}
