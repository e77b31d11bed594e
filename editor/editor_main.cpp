// Borvexan's screen: for now a plain window that hands back to the game when it ends.
#include "editor/editor_main.h"

#include "platform/platform.h"

namespace {

void StartGameAndExit() {
  OpenWithShell(WindowsName::GameProgram);
  ExitProgram();
}

}  // namespace

void EditorMain() {
  SetWindowTitle(u"Borvexan");
  OpenGraphicsWindow(600, 470, 0, 60, 0);
  for (;;) {
    SetBlendMode(3);
    SetDrawColour(80, 60, 80);
    SetDrawAlpha(1);
    FillRectangle(0, 0, 800, 600);
    PresentFrame(-1);
    if (TakeKeyPressCount(Key::Escape) || TakeQuitRequest()) StartGameAndExit();
  }
}
