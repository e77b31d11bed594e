// The end-of-series animation (decorations on), as a base screen run one logic step per pass:
// "et voilà", the figure walks out to the right while the results slide onto the reading frame,
// a broom crosses the board, a cloth the reading frame, and after the switch the board stays
// dimmed for 8 s. A click makes every phase left last one step.
#pragma once

#include <cstdint>
#include <string>

extern int SuccessRate;  // percentage of correct answers, computed at the start

// The success rate of score out of items, rounded to the nearest whole percent (a half rounds
// down). A score above the item count (the count was lowered during the series) is 100.
int ComputeSuccessRate(int score, int items);
// "temps de lecture : 59 s", and from 61,000 ms on "temps de lecture : 1 min 1 s".
std::u16string ReadingTimeText(std::uint32_t ms);

void ResultsAnimationBegin();
// One pass; 1 when it is over (the home screen then returns).
int ResultsAnimationPass();
// The phase now playing, for diagnostics: "opening", "walk", "still1", "broom", "still2", "cloth",
// "still3", "switchoff" or "over".
const char* ResultsPhaseName();
