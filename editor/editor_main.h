// Borvexan, the preferences editor.
#pragma once

// The program. Never returns: every way out starts the game first, then ends the program.
[[noreturn]] void EditorMain();
