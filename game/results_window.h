// The native window listing the recorded items of the series, with their reading times, the total
// and mean time and the number of correct answers.
#pragma once

// Blocks the game while open.
void ShowResultsWindow();
