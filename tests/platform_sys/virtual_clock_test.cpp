// The virtual clock of test mode: reads cost time, sleeps advance it exactly, runs stop on time,
// and the clock time and tick timer follow it.
#include <gtest/gtest.h>

#include "platform/internal.h"
#include "platform/test_mode.h"

namespace {

// By default the millisecond clock starts at 100000, the clock time at 09:00:00, and each clock
// read costs 20 µs.
TestModeConfig Config(uint32_t startClock = 100000, int startSeconds = 9 * 3600,
                      uint32_t readMicros = 20) {
  TestModeConfig c;
  c.documentsFolder = "/tmp";
  c.startClock = startClock;
  c.startClockTimeSeconds = startSeconds;
  c.clockReadMicros = readMicros;
  return c;
}

TEST(VirtualClock, ReadsCostTimeSoBusyWaitsEnd) {
  TestModeBegin(Config());
  EXPECT_TRUE(IsTestMode());
  EXPECT_EQ(timeGetTime(), 100000u);
  // The first read returns the start value and then costs its 20 µs.
  EXPECT_EQ(platform_internal::VirtualMicros(), 20u);
  // This read happens at 20 µs and moves the clock to 40 µs. Loop read k happens at 40 + 20k µs,
  // and the first one to see 10 ms is at 10 000 µs, where k = 498. That leaves 498 counted reads
  // and an end at 100010.
  uint32_t start = timeGetTime();
  int reads = 0;
  while (timeGetTime() - start < 10) ++reads;
  EXPECT_EQ(reads, 498);  // 20 us a read from 40 us on, until a read sees 10 ms
  EXPECT_EQ(TestNow(), 100010u);
}

TEST(VirtualClock, SleepAndAdvanceAreExact) {
  // A read cost of 0 keeps reads from moving the clock, so only sleeps and advances count here.
  TestModeBegin(Config(5000, 9 * 3600, 0));
  SleepMillis(250);
  EXPECT_EQ(TestNow(), 5250u);
  TestAdvance(750);
  EXPECT_EQ(timeGetTime(), 6000u);
  SleepMillis(0);
  // Zero and negative sleeps leave the clock where it is.
  SleepMillis(-5);
  EXPECT_EQ(TestNow(), 6000u);
}

TEST(VirtualClock, WrapsLikeAMillisecondCounter) {
  // Starting 16 below the 32-bit wrap and advancing 32 lands on 16.
  TestModeBegin(Config(0xFFFFFFF0u, 0, 0));
  TestAdvance(0x20);
  EXPECT_EQ(TestNow(), 0x10u);
}

TEST(VirtualClock, BeginStartsAFreshRun) {
  TestModeBegin(Config());
  TestAdvance(5000);
  TestStopAt(100001);
  // A new Begin resets both the clock and the stop time set just before.
  TestModeBegin(Config());
  EXPECT_EQ(TestNow(), 100000u);
  SleepMillis(10);  // no stop left over from the previous run
}

TEST(TestStop, SleepPastTheStopTimeEndsTheRun) {
  TestModeBegin(Config());
  TestStopAt(100500);
  SleepMillis(400);
  SleepMillis(100);  // exactly at the stop time: not past it yet
  try {
    // The first sleep that passes the stop throws TestProgramExit with stopped set. Even so, the
    // clock has advanced the full millisecond, to one past the stop.
    SleepMillis(1);
    FAIL() << "no stop";
  } catch (const TestProgramExit& e) {
    EXPECT_TRUE(e.stopped);
  }
  EXPECT_EQ(TestNow(), 100501u);
}

TEST(TestStop, ExitProgramThrowsInsteadOfEnding) {
  TestModeBegin(Config());
  try {
    // ExitProgram throws with stopped false, which lets a test tell a program's own exit apart
    // from a stop.
    ExitProgram();
  } catch (const TestProgramExit& e) {
    EXPECT_FALSE(e.stopped);
  }
}

TEST(FormatClockTime, FollowsTheVirtualClock) {
  TestModeBegin(Config(100000, 9 * 3600));
  EXPECT_EQ(FormatClockTime(), u"09:00:00");
  // 61 999 ms is 61.999 s, and the shown time drops the fraction, giving 09:01:01.
  TestAdvance(61999);
  EXPECT_EQ(FormatClockTime(), u"09:01:01");
  TestModeBegin(Config(100000, 23 * 3600 + 59 * 60 + 59));
  TestAdvance(2000);
  // 23:59:59 plus 2 s wraps past midnight to 00:00:01.
  EXPECT_EQ(FormatClockTime(), u"00:00:01");
}

TEST(FormatClockTime, CanBeSetAndRunsOnFromThere) {
  TestModeBegin(Config(100000, 9 * 3600));
  TestAdvance(5500);
  // The set time counts from this moment on. The 500 ms already run since the last whole second is
  // not carried over, so 999 ms later the time still reads :30, and 30 s after the set it reads
  // 10:01:00.
  TestSetClockTime(10 * 3600 + 30);
  EXPECT_EQ(FormatClockTime(), u"10:00:30");
  TestAdvance(999);
  EXPECT_EQ(FormatClockTime(), u"10:00:30");
  TestAdvance(29001);
  EXPECT_EQ(FormatClockTime(), u"10:01:00");
  TestModeBegin(Config(100000, 9 * 3600));  // a new run starts from its configured time again
  EXPECT_EQ(FormatClockTime(), u"09:00:00");
}

TEST(TickTimer, CountsWholeTicksAtFractionalRates) {
  struct Case {
    double hertz;
    uint32_t ms;
    int ticks;
  };
  // Ticks are the whole periods elapsed. At 0.8 Hz one period is 1250 ms, so 1249 ms gives 0 and
  // 125 000 ms gives 100. At 60 Hz, 16 ms is 0.96 of a period, giving 0, and 17 ms is 1.02, giving
  // 1. Zero and negative rates never tick.
  const Case cases[] = {
      {0.8, 0, 0},    {0.8, 1249, 0},        {0.8, 1250, 1},  {0.8, 2499, 1}, {0.8, 2500, 2},
      {0.8, 3750, 3}, {0.8, 125000, 100},    {60, 16, 0},     {60, 17, 1},    {60, 999, 59},
      {60, 1000, 60}, {60, 3600000, 216000}, {0.1, 30000, 3}, {0, 5000, 0},   {-1, 5000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hertz << " Hz after " << c.ms << " ms");
    TestModeBegin(Config());
    TickTimer* t = StartTickTimer(c.hertz);
    TestAdvance(c.ms);
    EXPECT_EQ(GetTimerTicks(t), c.ticks);
  }
  // A null timer gives 0 ticks.
  EXPECT_EQ(GetTimerTicks(nullptr), 0);
}

TEST(TickTimer, AWaitForATickEnds) {
  TestModeBegin(Config());
  TickTimer* t = StartTickTimer(0.8);
  // The loop ends only because each GetTimerTicks read costs 20 µs of virtual time. It stops at
  // the first tick, 1250 ms after the start.
  while (GetTimerTicks(t) == 0) {}
  EXPECT_EQ(TestNow(), 101250u);
}

TEST(TickTimer, CountsFromItsOwnStart) {
  TestModeBegin(Config());
  TestAdvance(1000);
  // The timer counts from its own start, so the 1000 ms before it do not count.
  TickTimer* t = StartTickTimer(0.8);
  TestAdvance(1249);
  EXPECT_EQ(GetTimerTicks(t), 0);
  TestAdvance(1);
  EXPECT_EQ(GetTimerTicks(t), 1);
}

}  // namespace
