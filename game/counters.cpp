/*
 * Counter entry points that draw nothing; the press feedback only runs the given change callback.
 */
#include "game/counters.h"

void DrawTimeCounter() {}
void DrawItemsCounter() {}
void DrawSyllablesCounter() {}
void OnCountersClick() {}
void CounterPressFeedback(int, CounterButton, void (*change)()) { if (change) change(); }
std::u16string FormatDisplayTime(float) { return u"0,0"; }
