// What the animations share with the screens around them: the skip request of a click, the flag
// that an animation runs, the frame pacing of their logic steps and the timed phases. (The voice
// of their last sound: music_channel.h.)
//
// Every animation is a screen whose pass is one logic step. A paced step:
//   const bool drawn = BeginPacedStep();
//   ... motion and counters advance, drawn or not ...
//   if (drawn) { paint; PresentPacedFrame(sleep); }
//   EndPacedStep();
#pragma once

#include <cstdint>

#include "platform/platform.h"

extern int AnimationRunning;      // 1 while a skippable animation runs
extern int SkipRequest;           // 1 after a click right of the panel during an animation
extern int FrameSkipCounter;      // logic steps since the last drawn one
extern std::uint32_t FrameStart;  // clock at the start of the current logic step
extern std::uint32_t PhaseStart;  // clock at the start of the current timed phase

// Every value above as at start-up: no animation, no skip.
void ResetAnimationState();

// FrameStart := now; true when this step is drawn (every step with FrameSkip 0 or 1, every
// second one with FrameSkip 2).
bool BeginPacedStep();
// A drawn step's end: the present with vertical sync, the 1 ms sleep where the phase has one,
// then WaitFrame.
void PresentPacedFrame(bool sleepFirst);
// Every step's end, drawn or not.
void EndPacedStep();
// Waits until the step begun at FrameStart has lasted 16 ms (32 ms when FrameSkip is 2). It sleeps
// through all but the last millisecond and reads the clock only for that one.
void WaitFrame();

// A timed phase of length ms runs while the clock is at most PhaseStart + length - 1.
void BeginTimedPhase();
bool TimedPhaseRuns(std::uint32_t length);
// A click ends the phase at its next test.
void EndTimedPhase();

// Runs the input handler; true when it moved to another screen, which ends the pass: nothing more
// is drawn or presented in it.
bool InputLeftScene();

// Frame of the decor strip (the cuckoo's door) for a counter running 200, 196, ... 4: the door
// opens, the bird comes out, goes back in and the door shuts.
int DecorStripFrame(int c);
