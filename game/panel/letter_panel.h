// The left panel: its picture, the counters, the grapheme grid, the four option toggles and the
// menu row, redrawn from the current settings in every frame of every screen.
#pragma once

// Draws the whole panel (and an open menu over it). Called in every frame.
void DrawMenuPanel();
// The grid, the toggles and the menu row.
void DrawLetterPanel();
// Rebuilds SelectedConsonants from the flags and recounts the possible pseudo-words.
void CollectSelectedConsonants();
// A left click on the panel below the top of the grid, with no menu and no plate open.
void OnLetterPanelClick();
