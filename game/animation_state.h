// What the animations share with the screens around them: the skip request of a click, the flag
// that an animation runs and the frame pacing. (The voice of their last sound: music_channel.h.)
#pragma once

#include <cstdint>

#include "platform/platform.h"

extern int AnimationRunning;  // 1 while a skippable animation runs
extern int SkipRequest;       // 1 after a click right of the panel during an animation
extern int FrameSkipCounter;
extern std::uint32_t FrameStart;

// Waits until the frame begun at FrameStart has lasted 16 ms (32 ms when FrameSkip is 2).
void WaitFrame();
