// The celebration's phases, run one logic step per pass by the celebration overlay: confetti rain
// onto the board, the score and " points !" fly in and blink, and a finale clears the confetti
// (a quick sweep, a broom, or a sweep and a cloth that wipes the reading frame). The item's
// reading time and the series chronometer do not count the celebration.
#pragma once

extern int CelebrationFinale;  // 0 sweep, 1 or 3 broom, 2 sweep and cloth; drawn at each one

// Called when the overlay is pushed, after NavLocked became 1.
void CelebrationPhasesBegin();
// One pass; 1 when the phases are over and the clocks were moved on by their length (the
// overlay's end then runs).
int CelebrationPhasesPass();
// The quick sweep: ten frames, not paced, reading no input, in which the resting confetti vanish
// ten at a time.
void SweepConfettiAnimation();
// The phase now playing, for diagnostics: "fall", "slide", "blink", "finale", "broom", "cloth",
// "closing" or "over".
const char* CelebrationPhaseName();
