// Borvexan: shows the preferences, lets the user change them and hands back to the game.
#include "editor/editor_main.h"

#include <cstdio>

#include "editor/editor_clicks.h"
#include "editor/editor_resources.h"
#include "editor/editor_screen.h"
#include "editor/preferences_file.h"
#include "platform/platform.h"

void EditorMain() {
  SetWindowTitle(u"Borvexan");
  SetWindowIcon(u"images/iconeborvexan.lif");
  editor::Values = ReadEditorPreferences();
  LoadEditorResources();
  if (!OpenGraphicsWindow(600, 470, 0, 60, 0)) {
    // Nothing could be shown: the user is handed back to the game as on every other way out.
    std::fprintf(stderr, "Borvexan: cannot open its window\n");
    StartGameAndExit();
  }
  for (;;) {
    DrawEditorScreen();
    DrawEditorValues();
    if (TakeKeyPressCount(Key::Escape) || TakeQuitRequest()) StartGameAndExit();
    if (TakeButtonPressCount(1)) OnEditorClick(GetPointerX(), GetPointerY());
  }
}
