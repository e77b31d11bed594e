// The native window listing the recorded items of the series, with their reading times, the total
// and mean time and the number of correct answers; its text can be copied to the clipboard.
#pragma once

#include <string>

// Every result line written in the series, in item order, then an empty line, the total and mean
// reading time and the correct answers, each line ended by CR LF. "" when no line is written.
std::u16string ResultsText();

// Opens the window when at least one result line is written, and blocks the game until it is
// closed; pending mouse and key presses are dropped afterwards.
void ShowResultsWindow();
