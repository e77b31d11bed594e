/*
 * Starts with no state to set up and reports the end at every pass.
 */
#include "game/results_animation.h"

void ResultsAnimationBegin() {}

int ResultsAnimationPass() { return 1; }
