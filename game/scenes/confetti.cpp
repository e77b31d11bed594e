// The confetti particles' start values, their fall and their rest.
#include "game/scenes/confetti.h"

#include <climits>

#include "game/resources.h"
#include "game/settings.h"
#include "platform/platform.h"

// Parallel arrays indexed by particle. x is measured from the panel's right edge, because every
// draw adds PanelWidth.
int ConfettiX[ConfettiCount] = {};
float ConfettiSpeed[ConfettiCount] = {};
int ConfettiColour[ConfettiCount] = {};
int ConfettiRestY[RestingConfettiCount] = {};
int ConfettiProgress = 0;

void CreateConfettiParticles() {
  for (int i = 0; i < ConfettiCount; ++i) {
    ConfettiX[i] = static_cast<int>(RandomReal(0, WindowWidth - 8));
    ConfettiSpeed[i] = static_cast<float>(RandomReal(1, 6));
    ConfettiColour[i] = static_cast<int>(RandomReal(0, 5));
    // Only particles 0 to RestingConfettiCount - 1 get a rest y, between 62 and 10 px above the
    // window's bottom.
    if (i < RestingConfettiCount)
      ConfettiRestY[i] = static_cast<int>(RandomReal(WindowHeight - 62, WindowHeight - 10));
  }
}

void DrawFallingConfetti() {
  const int maxX = WindowWidth - 9;
  for (int i = 0; i < ConfettiCount; ++i) {
    // Example: at progress 40, a particle of speed 2.5 is drawn at y 100.
    const int y = static_cast<int>(static_cast<float>(ConfettiProgress) * ConfettiSpeed[i]);
    // The drift is drawn for every particle, resting ones too, so each step takes ConfettiCount
    // numbers from the generator.
    const int drift = RandomInt(1, 2) == 2 ? -1 : 1;
    if (i < RestingConfettiCount && y > ConfettiRestY[i]) {
      DrawImageFrame(ImgConfettiB, PanelWidth + ConfettiX[i], ConfettiRestY[i], ConfettiColour[i]);
      continue;
    }
    DrawImageFrame(ImgConfetti[ConfettiColour[i]], PanelWidth + ConfettiX[i], y, 0);
    // Without a bound the drift of many celebrations would carry particles off the board.
    const int x = ConfettiX[i] + drift;
    ConfettiX[i] = x < 0 ? 0 : x > maxX ? maxX : x;
  }
}

// INT_MIN lets every resting particle pass the edge test.
void DrawConfetti() { DrawRestingConfetti(RestingConfettiCount, INT_MIN); }

void DrawRestingConfetti(int count, int leftEdge) {
  SetDrawColour(255, 255, 255);
  for (int i = 0; i < count && i < RestingConfettiCount; ++i)
    if (PanelWidth + ConfettiX[i] > leftEdge)
      DrawImageFrame(ImgConfettiB, PanelWidth + ConfettiX[i], ConfettiRestY[i], ConfettiColour[i]);
}
