/*
 * Celebration phases: beginning does nothing, and each pass reports completion.
 */
#include "game/celebration.h"

void CelebrationPhasesBegin() {}

int CelebrationPhasesPass() { return 1; }
