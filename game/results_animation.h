// The end-of-series animation (decorations on), as a base screen run one pass at a time.
// Until it exists it ends at its first pass.
#pragma once

void ResultsAnimationBegin();
// One pass; 1 when it is over (the home screen then returns).
int ResultsAnimationPass();
