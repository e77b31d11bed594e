// The pause screen, an overlay held while Paused is 1: in word parade it redraws the board with the
// play symbol, in the other modes it draws nothing and the last frame stays.
#pragma once

// One pass of the pause screen; it removes itself once Paused is 0.
void PauseLoop();
