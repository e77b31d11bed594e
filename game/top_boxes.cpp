/*
 * Empty drawing routines for the item number, score or chrono, and top-right boxes.
 */
#include "game/top_boxes.h"

void DrawItemNumber() {}
void DrawScoreOrChrono() {}
void DrawItemNumberBox() {}
void DrawTopRightBoxes() {}
