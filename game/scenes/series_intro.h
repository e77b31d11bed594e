// The intro animation before a series (decorations on), as a base screen run one logic step per
// pass: the figure walks to the machine and taps it, an error picture scrolls onto the reading
// frame with a boing and an "oups", the figure taps again and the machine says "attention". A
// click right of the panel skips what is left up to the closing second.
#pragma once

#include "platform/platform.h"

extern Image* ErrorPicture;  // the error picture of the current intro (null when there is none)

// Draws the index of this intro's error picture, "images/errB.lif": B is SlotOffsets[0] plus a
// random number from 1 to the number of pictures, modulo that number. -1 when there is none.
int ChooseErrorPicture();

void SeriesIntroBegin();
// One pass; 1 when the intro is over (the series then begins).
int SeriesIntroPass();
// The phase now playing, for diagnostics: "walk", "tap", "slide", "hold", "oups", "tap2", "wait",
// "attention", "closing" or "over".
const char* SeriesIntroPhaseName();
