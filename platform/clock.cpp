// The millisecond clock, sleeping, the clock time and the tick timer, on the real clock or the
// virtual one of test mode.
#include <errno.h>
#include <time.h>

#include <cmath>
#include <cstdio>

#include "platform/internal.h"

struct TickTimer {
  uint64_t startMicros;
  double hertz;
};

namespace platform_internal {
namespace {

uint64_t virtualMicros = 0;
bool stopSet = false;
int64_t stopAfterMs = 0;  // elapsed virtual milliseconds after which a run stops
// The local clock time of test mode: clockTimeSeconds at the virtual moment clockTimeSetMicros.
int64_t clockTimeSeconds = 0;
uint64_t clockTimeSetMicros = 0;

uint64_t MonotonicMicros() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return uint64_t(t.tv_sec) * 1000000u + uint64_t(t.tv_nsec) / 1000u;
}

// Microseconds on whichever clock is in force.
uint64_t NowMicros() { return TestModeOn() ? virtualMicros : MonotonicMicros(); }

}  // namespace

void ResetClockForTest() {
  virtualMicros = 0;
  stopSet = false;
  stopAfterMs = 0;
  clockTimeSeconds = TestConfig().startClockTimeSeconds;
  clockTimeSetMicros = 0;
}

uint64_t VirtualMicros() { return virtualMicros; }

void AdvanceVirtualMicros(uint64_t us) { virtualMicros += us; }

void CheckTestStop() {
  if (TestModeOn() && stopSet && int64_t(virtualMicros / 1000) > stopAfterMs)
    throw TestProgramExit{true};
}

}  // namespace platform_internal

using namespace platform_internal;

uint32_t TestNow() { return uint32_t(TestConfig().startClock + virtualMicros / 1000); }

void TestAdvance(uint32_t ms) { AdvanceVirtualMicros(uint64_t(ms) * 1000); }

void TestSetClockTime(int secondsAfterMidnight) {
  clockTimeSeconds = secondsAfterMidnight;
  clockTimeSetMicros = virtualMicros;
}

void TestStopAt(uint32_t clock) {
  stopSet = true;
  stopAfterMs = int64_t(clock) - int64_t(TestConfig().startClock);
}

uint32_t timeGetTime() {
  if (!TestModeOn()) return uint32_t(MonotonicMicros() / 1000);
  uint32_t now = TestNow();
  // Each read costs a little virtual time, so a loop that waits on the clock ends.
  AdvanceVirtualMicros(TestConfig().clockReadMicros);
  return now;
}

void SleepMillis(int ms) {
  if (TestModeOn()) {
    if (ms > 0) AdvanceVirtualMicros(uint64_t(ms) * 1000);
    CheckTestStop();
    return;
  }
  if (ms <= 0) return;
  timespec t{ms / 1000, long(ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {}
}

std::u16string FormatClockTime() {
  int h, m, s;
  if (TestModeOn()) {
    int64_t seconds = clockTimeSeconds + int64_t((virtualMicros - clockTimeSetMicros) / 1000000);
    seconds %= 86400;
    if (seconds < 0) seconds += 86400;
    h = int(seconds / 3600), m = int(seconds / 60 % 60), s = int(seconds % 60);
  } else {
    time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    h = local.tm_hour, m = local.tm_min, s = local.tm_sec;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  return FromUtf8(text);
}

TickTimer* StartTickTimer(double hertz) { return new TickTimer{NowMicros(), hertz}; }

int GetTimerTicks(TickTimer* timer) {
  if (!timer || !(timer->hertz > 0)) return 0;
  uint64_t elapsedMs = (NowMicros() - timer->startMicros) / 1000;
  // Polling a timer reads the clock, and costs as much, so a loop waiting for a tick ends.
  if (TestModeOn()) AdvanceVirtualMicros(TestConfig().clockReadMicros);
  double ticks = double(elapsedMs) * timer->hertz / 1000.0;
  double whole = std::floor(ticks);
  // A rate such as 0.8 is not exact in binary: a product a hair below a whole tick is that tick.
  if (ticks - whole > 1.0 - 1e-9) whole += 1.0;
  return whole >= double(INT32_MAX) ? INT32_MAX : int(whole);
}
