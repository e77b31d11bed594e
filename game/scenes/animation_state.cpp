#include "game/scenes/animation_state.h"

#include "game/series/input_dispatch.h"
#include "game/series/screen_stack.h"
#include "game/settings.h"

int AnimationRunning = 0;
int SkipRequest = 0;
int FrameSkipCounter = 0;
std::uint32_t FrameStart = 0;
std::uint32_t PhaseStart = 0;

namespace {

// Far enough back that every phase has run out, near enough that differences stay positive.
constexpr std::uint32_t LongAgo = 0x40000000u;

}  // namespace

bool BeginPacedStep() {
  FrameStart = timeGetTime();
  if (FrameSkipCounter >= FrameSkip) FrameSkipCounter = 0;
  return FrameSkipCounter == 0;
}

void PresentPacedFrame(bool sleepFirst) {
  PresentFrame(1);
  if (sleepFirst) SleepMillis(1);
  WaitFrame();
}

void EndPacedStep() { FrameSkipCounter += 1; }

void WaitFrame() {
  const std::uint32_t period = FrameSkip == 2 ? 32 : 16;
  for (;;) {
    const std::uint32_t elapsed = timeGetTime() - FrameStart;
    if (elapsed >= period) return;
    // A sleep may end a little late; the last millisecond is waited for on the clock.
    if (period - elapsed > 1) SleepMillis(static_cast<int>(period - elapsed - 1));
  }
}

void BeginTimedPhase() { PhaseStart = timeGetTime(); }

bool TimedPhaseRuns(std::uint32_t length) {
  return static_cast<std::int32_t>(timeGetTime() - PhaseStart) <=
         static_cast<std::int32_t>(length) - 1;
}

void EndTimedPhase() { PhaseStart = timeGetTime() - LongAgo; }

bool InputLeftScene() {
  const unsigned before = ScreenChangeCount();
  HandleInput();
  return ScreenChangeCount() != before;
}

int DecorStripFrame(int c) {
  if (c > 150) return 1;
  if (c > 100) return 2;
  if (c > 50) return 1;
  return 0;
}

void ResetAnimationState() {
  AnimationRunning = 0;
  SkipRequest = 0;
  FrameSkipCounter = 0;
  FrameStart = 0;
  PhaseStart = 0;
}
