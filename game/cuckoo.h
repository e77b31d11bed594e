// The hourly cuckoo at the start of an item display (decorations on), an overlay.
#pragma once

// At the start of every display: pushes the cuckoo overlay when it is due. Until the cuckoo
// exists it is never due.
void CuckooCheck();
// One pass of the cuckoo overlay; 1 when it is over (the display then goes on).
int CuckooPass();
