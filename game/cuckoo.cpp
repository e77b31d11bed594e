/*
 * The cuckoo check does nothing, and every pass reports completion.
 */
#include "game/cuckoo.h"

void CuckooCheck() {}

int CuckooPass() { return 1; }
