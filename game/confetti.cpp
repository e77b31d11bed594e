// The confetti particles' start values.
#include "game/confetti.h"

#include "game/settings.h"
#include "platform/platform.h"

int ConfettiX[ConfettiCount] = {};
float ConfettiSpeed[ConfettiCount] = {};
int ConfettiColour[ConfettiCount] = {};
int ConfettiRestY[RestingConfettiCount] = {};

void CreateConfettiParticles() {
  for (int i = 0; i < ConfettiCount; ++i) {
    // WindowWidth must already be final when this runs; for a width of 960, x falls between 0 and
    // 952.
    ConfettiX[i] = static_cast<int>(RandomReal(0, WindowWidth - 8));
    ConfettiSpeed[i] = static_cast<float>(RandomReal(1, 6));
    ConfettiColour[i] = static_cast<int>(RandomReal(0, 5));
    if (i < RestingConfettiCount)
      ConfettiRestY[i] = static_cast<int>(RandomReal(WindowHeight - 62, WindowHeight - 10));
  }
}
