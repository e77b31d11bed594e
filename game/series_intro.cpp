/*
 * Stub: beginning does nothing, and each pass reports the intro over.
 */
#include "game/series_intro.h"

void SeriesIntroBegin() {}

int SeriesIntroPass() { return 1; }
