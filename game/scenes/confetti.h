// The confetti particles of the celebration, made once at start-up and kept for the run, and the
// drawing of their fall and of the ones that rest on the board's floor.
#pragma once

constexpr int ConfettiCount = 300;
constexpr int RestingConfettiCount = 100;  // particles 0..99 land on the board's floor

// Parallel fields, indexed by particle.
extern int ConfettiX[ConfettiCount];
extern float ConfettiSpeed[ConfettiCount];
extern int ConfettiColour[ConfettiCount];
extern int ConfettiRestY[RestingConfettiCount];
// Fall progress in pixels: 0 at the start of a fall, 4 more at every step.
extern int ConfettiProgress;

// Draws every particle's start values with the game's generator, particle by particle.
void CreateConfettiParticles();
// One drawn step of the fall: each particle at ConfettiProgress times its speed, or at its rest
// place once a resting one has got there; the falling ones drift a pixel sideways, kept within the
// range their x started in.
void DrawFallingConfetti();
// The resting set in white.
void DrawConfetti();
// Resting particles 0 .. count - 1 whose x on the window is beyond leftEdge.
void DrawRestingConfetti(int count, int leftEdge);
