// The hourly cuckoo at the start of an item display (decorations on), an overlay: the door of the
// lamp row opens, the bird comes out and goes back, painted over the frame already on screen.
#pragma once

extern int CuckooDone;  // 1 once the cuckoo has played in the current hour

// At the start of every display: pushes the cuckoo overlay at the first display of minute 00 of
// an hour; a display during minute 01 arms it again for the next hour.
void CuckooCheck();
// One pass (one step) of the cuckoo overlay; 1 when it is over (the display then goes on).
int CuckooPass();
