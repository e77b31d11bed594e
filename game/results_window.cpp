#include "game/results_window.h"

// The window itself comes with the results list; until then S opens nothing.
void ShowResultsWindow() {}
