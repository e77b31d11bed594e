// The two boxes at the window's top right: the item number and, below it, the score or the
// series chronometer.
#pragma once

void DrawItemNumber();
void DrawScoreOrChrono();
// The item number, or its cover while the counters are hidden.
void DrawItemNumberBox();
// Labels and both boxes, as the home screen shows them.
void DrawTopRightBoxes();
