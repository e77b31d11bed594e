// The home screen: the left panel and the title (still, or a slowly moving background with
// decorations on); Enter or a click right of the panel starts a series, Escape ends the program.
#pragma once

extern int HomeTileDirection;  // 0 to 7, kept from one visit to the next
extern int HomeTileStep;       // 0 to 538

// Enters the home screen and runs the game's main loop; the program ends from inside it.
void TitleLoop();
// The entry steps, run whenever the home screen replaces the stack.
void HomeScreenEntry();
void HomeScreenPass();
// The series start after the intro (or at once without it).
void SeriesIntroScreenPass();
