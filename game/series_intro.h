// The intro animation before a series (decorations on), as a base screen run one pass at a time.
// Until it exists the intro ends at its first pass.
#pragma once

void SeriesIntroBegin();
// One pass; 1 when the intro is over (the series then begins).
int SeriesIntroPass();
