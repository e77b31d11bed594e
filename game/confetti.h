// The confetti particles of the celebration, made once at start-up and kept for the run.
#pragma once

constexpr int ConfettiCount = 300;
constexpr int RestingConfettiCount = 100;  // particles 0..99 land on the board's floor

// Parallel fields, indexed by particle.
extern int ConfettiX[ConfettiCount];
extern float ConfettiSpeed[ConfettiCount];
extern int ConfettiColour[ConfettiCount];
extern int ConfettiRestY[RestingConfettiCount];

// Draws every particle's start values with the game's generator, particle by particle.
void CreateConfettiParticles();
