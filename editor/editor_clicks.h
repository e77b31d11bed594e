// What a left click on Borvexan's screen does, and the actions of its plates.
#pragma once

// The click table, for a click at (x, y); the first row that matches acts.
void OnEditorClick(int x, int y);
// "sélectionner": the open dialog for the list-editor program; cancelling changes nothing.
void PickEditorProgram();
// "enregistrer": writes the preferences file (nothing when its folder is missing), then hands
// over to the game.
[[noreturn]] void SavePreferencesAndStartGame();
// Every way out of the editor: starts the game, then ends the program; nothing is saved.
[[noreturn]] void StartGameAndExit();
