#include "editor/editor_clicks.h"

#include "editor/editor_resources.h"
#include "editor/editor_screen.h"
#include "editor/preferences_file.h"
#include "editor/size_choice.h"
#include "platform/platform.h"

using namespace editor;

namespace {

bool Between(int v, int low, int high) { return v >= low && v <= high; }

// A choice button takes the clicks from one pixel right of its picture's left edge to one pixel
// past its right edge, and from one pixel below its top to its bottom.
bool OnChoiceRowClick(const ChoiceRow& row, int x, int y) {
  if (!Between(y, row.pictureY + 1, row.pictureY + 25)) return false;
  for (int k = 0; k < row.count; ++k) {
    const int left = row.pictureX + 40 * k;
    if (Between(x, left + 1, left + 40)) Values.*row.text = std::u16string(row.values[k]);
  }
  return true;
}

}  // namespace

void OnEditorClick(int x, int y) {
  if (Between(y, 39, 64)) {
    if (x >= 347) OnSetDimensionsButton();
    return;
  }
  for (const ChoiceRow& row : ChoiceRows)
    if (OnChoiceRowClick(row, x, y)) return;
  if (Between(y, 321, 345)) {
    if (x > SelectPlateX && x <= SelectPlateX + 147) PickEditorProgram();
    return;
  }
  if (Between(y, 399, 424)) {
    if (Between(x, 137, 283)) SavePreferencesAndStartGame();
    if (Between(x, 317, 463)) {
      PressAnimation(QuitButton);
      StartGameAndExit();
    }
  }
}

// The picker opens where the system's programs are, not in the program's own folder.
constexpr char16_t ProgramsFolder[] = u"/usr/bin/";

void PickEditorProgram() {
  const std::u16string path =
      AskForFilePath(u"Sélectionner un programme", u"Programmes Windows:exe", 0, ProgramsFolder);
  if (!path.empty()) {
    Values.ListEditorPath = path;
    Values.ShownProgramName = StripExtension(StripFolder(path));
    SetDrawColour(80, 60, 80);
    // 432 is the window's width less 168.
    FillRectangle(144, 320, 432, 29);
    SetDrawColour(255, 255, 255);
    DrawProgramRow();
    PresentFrame(-1);
  }
  ClearMouseState();
}

void SavePreferencesAndStartGame() {
  PressAnimation(SaveButton);
  SaveFailure failure;
  if (!WritePreferencesFile(Values, &failure)) {
    // The editor stays open with its values, so that nothing set is lost.
    ShowErrorMessage(u"Enregistrement impossible",
                     u"Les préférences n'ont pas pu être "
                     u"enregistrées dans « " +
                         failure.file + u" » : " + failure.reason + u".");
    return;
  }
  StartGameAndExit();
}

void StartGameAndExit() {
  // The editor ends all the same: every way out of it would try the game again and fail again,
  // so staying would only keep the user from leaving. Saying so is what was missing.
  StartFailure failure;
  if (!OpenWithShell(WindowsName::GameProgram, &failure))
    ShowErrorMessage(
        u"Démarrage impossible",
        u"Le jeu n'a pas pu être lancé (« " + failure.program + u" ») : " + failure.reason + u".");
  ExitProgram();
}
