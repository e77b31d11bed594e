// The one input handler every screen pass runs: keys, buttons, the pointer and the close box,
// in a fixed order; it changes options directly and asks the screen machine for transitions.
#pragma once

#include <string>

extern int StartRequest;  // Enter or a click right of the panel; starts a series from home
extern int Paused;        // 1 while the pause screen holds the game
extern int ClickX;        // pointer position of the left click being handled
extern int ClickY;
extern std::u16string ScoreText;  // decimal text of Score when it was last raised
extern int OptionsHover;          // 1 while the pointer is over the options plate

// Handles what is pending and returns; never waits.
void HandleInput();
// Every value above as at start-up.
void ResetInputState();
// Drops the pending presses of the score, navigation and start keys and of the right button; the
// other keys keep theirs.
void DropPendingSeriesPresses();
