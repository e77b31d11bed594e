// The three counters of the panel's top (display time, items per series, syllables per item),
// the two icons and the export button.
#pragma once

#include <string>

// Each redraws its value field.
void DrawTimeCounter();
void DrawItemsCounter();
void DrawSyllablesCounter();
// A left click on the panel above the grid, with no menu and no plate open.
void OnCountersClick();

// The arrow buttons of a counter.
enum CounterButton : int { CounterFastDown = 0, CounterDown = 1, CounterUp = 2, CounterFastUp = 3 };
// Shows the button at the counter row pressed for one frame, runs change, then draws it released.
void CounterPressFeedback(int row, CounterButton button, void (*change)());

// The display time as the counter shows it: units, a comma and tenths ("2,3"); a remainder of
// exactly one half of a tenth rounds down.
std::u16string FormatDisplayTime(float seconds);
