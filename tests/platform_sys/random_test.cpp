// The seeded generator: bounds, reproducibility, and no modulo bias.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/platform.h"

namespace {

TEST(RandomInt, InclusiveBoundsEitherWayRound) {
  SeedRandom(7);
  // Bounds may come either way round; each order gives only 1..6, and all six values appear in
  // 2000 draws.
  for (auto [a, b] : {std::pair{1, 6}, std::pair{6, 1}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int r = RandomInt(a, b);
      ASSERT_GE(r, 1);
      ASSERT_LE(r, 6);
      seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6u);
  }
  EXPECT_EQ(RandomInt(3, 3), 3);
  EXPECT_EQ(RandomInt(-5, -5), -5);
}

TEST(RandomInt, FullRangeAndExtremes) {
  SeedRandom(1);
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // INT_MAX and INT_MIN span 2^32 values; both signs must appear.
    int r = RandomInt(INT_MAX, INT_MIN);
    negative |= r < 0;
    positive |= r > 0;
  }
  EXPECT_TRUE(negative && positive);
  for (int i = 0; i < 100; ++i) EXPECT_GE(RandomInt(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(RandomInt, NoModuloBiasOnAWideRange) {
  // Over 3 * 2^30 values, reducing 32 random bits by modulo would make the lowest 2^30 values
  // twice as likely (half the draws instead of a third).
  SeedRandom(42);
  // high = INT_MIN + 3·2^30 − 1, computed in int64_t, so the range holds 3·2^30 values and
  // firstThird = INT_MIN + 2^30 splits off its lowest third.
  const int low = INT_MIN, high = int(int64_t(INT_MIN) + 3 * (int64_t(1) << 30) - 1);
  const int64_t firstThird = int64_t(INT_MIN) + (int64_t(1) << 30);
  int inFirst = 0, n = 30000;
  for (int i = 0; i < n; ++i) inFirst += RandomInt(low, high) < firstThird;
  // Over 30000 draws, the fraction below firstThird must stay within 0.02 of 1/3.
  EXPECT_NEAR(double(inFirst) / n, 1.0 / 3, 0.02);
}

// The same seed repeats the sequence; a different one may match at most two of twenty.
TEST(RandomInt, SameSeedSameSequence) {
  SeedRandom(123);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomInt(0, 1000000));
  SeedRandom(123);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomInt(0, 1000000), first[i]);
  SeedRandom(124);
  int same = 0;
  for (int i = 0; i < 20; ++i) same += RandomInt(0, 1000000) == first[i];
  EXPECT_LT(same, 3);
}

TEST(RandomReal, AtLeastMinBelowMax) {
  SeedRandom(9);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 20000; ++i) {
    // Bounds are swapped here. Results lie in the half-open range [0, 1) and come within 0.001 of
    // both ends.
    double r = RandomReal(1.0, 0.0);  // swapped
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
  // A range one step wide can only give its lower end.
  double next = std::nextafter(1.0, 2.0);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomReal(1.0, next), 1.0);
  EXPECT_EQ(RandomReal(2.5, 2.5), 2.5);
  for (int i = 0; i < 1000; ++i) {
    // The width, 2e308, is above the largest double, yet every result must stay finite and below
    // the upper end.
    double r = RandomReal(-1e308, 1e308);
    ASSERT_TRUE(std::isfinite(r));
    ASSERT_LT(r, 1e308);
  }
}

}  // namespace
