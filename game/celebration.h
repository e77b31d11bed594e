// The celebration's phases (confetti, the score flying in, the finale), run one pass at a time by
// the celebration overlay. Until they exist the celebration ends at its first pass.
#pragma once

// Called when the overlay is pushed, after NavLocked became 1.
void CelebrationPhasesBegin();
// One pass; 1 when the phases are over (the overlay's end then runs).
int CelebrationPhasesPass();
