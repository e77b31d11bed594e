// The game's entry point: start-up, then the home screen.
#pragma once

// Start-up steps up to the end of the loading screen (title, preferences, chance, bounds, fonts,
// sounds, window, layout, pictures, grapheme tables, error pictures, BuildStartScreen). False when
// the window cannot be opened.
bool StartUpThroughLoadingScreen();
// The remaining start-up steps: intro music, board layout and the arrays of the run.
void FinishStartUp();
// The state of every module as at start-up, after the preferences and the layout: the options,
// the selection, the item sources and word list, the series, the input, the animations, the
// menus. For a fresh run in the same process.
void ResetGameState();
// Runs start-up, then the home screen; 0 when the home screen's loop returns, 1 without a window.
int GameMain();
