/*
 * Letter panel entry points, each defined with an empty body.
 */
#include "game/letter_panel.h"

// Bodies follow.
void DrawMenuPanel() {}
void DrawLetterPanel() {}
void CollectSelectedConsonants() {}
void OnLetterPanelClick() {}
