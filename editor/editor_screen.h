// Borvexan's one screen: the values being edited and how they are drawn. The screen is drawn
// whole every frame, in two halves; the second half also presents the frame.
#pragma once

#include <string>

#include "editor/preferences_file.h"

namespace editor {

// The values being edited, as read from the preferences file and changed on the screen.
extern EditorPreferences Values;
// x of the "sélectionner" plate, right of the shown program name; set whenever the plate is
// drawn, and it places the plate's click area.
extern int SelectPlateX;

// One row of choice buttons: its values, the value text it shows and sets, and where its
// pictures (40 x 26, side by side) and labels stand.
struct ChoiceRow {
  std::u16string_view values[5];
  int count;
  std::u16string EditorPreferences::*text;
  int pictureX, pictureY;  // of the first picture
  int labelDx, labelY;     // label x from its picture's x
};
extern const ChoiceRow ChoiceRows[3];  // columns, animations, frame skipping
// The picture of the row that shows as chosen, or -1 when the row's text is none of its values
// (then the row's pictures are not drawn). Any text but "oui" marks "non" in the animations row.
int ChosenIndex(const ChoiceRow& row);

// A plate button: the plate picture and its label.
struct PlateButton {
  int plateX, plateY;
  int labelX, labelY;
  std::u16string_view label;
};
constexpr PlateButton DimensionsButton{346, 38, 359, 40, u"régler dimensions"};
constexpr PlateButton SaveButton{136, 398, 173, 400, u"enregistrer"};
constexpr PlateButton QuitButton{316, 398, 369, 400, u"quitter"};

}  // namespace editor

// The background, the frame, the row labels, the plates and the hints.
void DrawEditorScreen();
// The window size, the three rows of choice buttons; then presents the frame.
void DrawEditorValues();
// The program's name and the "sélectionner" plate after it (sets SelectPlateX).
void DrawProgramRow();
// The plate pressed in by one pixel for one frame, then back in place for another.
void PressAnimation(const editor::PlateButton& button);
