/*
 * Holds the shared animation flags and busy-waits each frame out against timeGetTime.
 */
#include "game/animation_state.h"

#include "game/settings.h"

int AnimationRunning = 0;
int SkipRequest = 0;
int FrameSkipCounter = 0;
std::uint32_t FrameStart = 0;

void WaitFrame() {
  // 32 ms instead of 16 halves the frame rate when FrameSkip is 2.
  const std::uint32_t frame = FrameSkip == 2 ? 32 : 16;
  while (timeGetTime() - FrameStart < frame) {
  }
}
