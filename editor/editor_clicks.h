// What a left click on Borvexan's screen does, and the actions of its plates.
#pragma once

// The click table, for a click at (x, y); the first row that matches acts.
void OnEditorClick(int x, int y);
// "sélectionner": the open dialog for the list-editor program; cancelling changes nothing.
void PickEditorProgram();
// "enregistrer": writes the preferences file, then hands over to the game. A file that cannot be
// written (its folder missing, a full disk) is said in a message box, and the editor stays open
// with its values.
void SavePreferencesAndStartGame();
// Every way out of the editor: starts the game, then ends the program; nothing is saved. A game
// that cannot start is said in a message box first.
[[noreturn]] void StartGameAndExit();
