/*
 * Draws Borvexan's single screen from the shared Values. DrawEditorScreen paints the fixed part:
 * background, frame, row labels, plates and hints. DrawEditorValues then paints the window size
 * and the three choice rows and presents the frame, so each frame calls them in that order.
 * DrawProgramRow recomputes SelectPlateX whenever it draws. PressAnimation redraws one plate
 * shifted by a pixel and presents two extra frames.
 */
#include "editor/editor_screen.h"

#include "editor/editor_resources.h"
#include "phonics/format_int.h"
#include "platform/platform.h"

namespace editor {

EditorPreferences Values;
// This is the value before the first draw, as for a program name of width 0 (152 + 0).
int SelectPlateX = 152;

// Row 0 puts picture k at x 380 + 40k and y 108, with its label 15 pixels further right at y 111.
// So "6" (k = 2) has its picture at x 460 and its label at x 475.
const ChoiceRow ChoiceRows[3] = {
    {{u"4", u"5", u"6", u"7", u"8"}, 5, &EditorPreferences::PanelColumns, 380, 108, 15, 111},
    {{u"oui", u"non"}, 2, &EditorPreferences::DecorOn, 320, 180, 8, 182},
    {{u"0", u"1", u"2"}, 3, &EditorPreferences::FrameSkip, 342, 250, 15, 253},
};

int ChosenIndex(const ChoiceRow& row) {
  // This reads the row's own string field of Values through the member pointer, so drawing always
  // follows the current value.
  const std::u16string& text = Values.*row.text;
  for (int k = 0; k < row.count; ++k)
    if (text == row.values[k]) return k;
  // For the animations row, text matching neither value picks index 1, "non", so this row is never
  // hidden.
  if (row.text == &EditorPreferences::DecorOn) return 1;
  return -1;
}

}  // namespace editor

using namespace editor;

namespace {

void UseBackgroundColour() { SetDrawColour(80, 60, 80); }
void UseWhite() { SetDrawColour(255, 255, 255); }

void DrawFramePieces() {
  // 454 and 584 are the window's height and width less one piece.
  for (int y = 16; y <= 454; y += 16) {
    DrawImageFrame(ImgBorderLeft, 0, y, 0);
    DrawImageFrame(ImgBorderRight, 584, y, 0);
  }
  for (int x = 16; x <= 584; x += 16) {
    DrawImageFrame(ImgBorderTop, x, 0, 0);
    DrawImageFrame(ImgBorderBottom, x, 454, 0);
  }
  DrawImageFrame(ImgCornerTopLeft, 0, 0, 0);
  DrawImageFrame(ImgCornerTopRight, 584, 0, 0);
  DrawImageFrame(ImgCornerBottomRight, 584, 454, 0);
  DrawImageFrame(ImgCornerBottomLeft, 0, 454, 0);
}

void DrawPlate(const PlateButton& b, int shift) {
  // shift moves the plate and its label together; 1 gives the pressed look.
  DrawImageFrame(ImgPlate, b.plateX + shift, b.plateY + shift, 0);
  DrawTextAt(std::u16string(b.label), b.labelX + shift, b.labelY + shift);
}

}  // namespace

void DrawEditorScreen() {
  SelectDrawFont(ArbFont15);
  SetBlendMode(3);
  UseBackgroundColour();
  SetDrawAlpha(1);
  // The 800 x 600 fill covers more than the whole 600 x 470 window.
  FillRectangle(0, 0, 800, 600);
  UseWhite();
  DrawFramePieces();

  DrawTextAt(u"Nombre de colonnes pour l'affichage des lettres :", 10, 112);
  DrawTextAt(u"Affichage des décors et des animations :", 10, 182);
  DrawTextAt(u"Accélération des animation (saut d'images) :", 10, 252);
  DrawTextAt(u"Editeur de listes :", 10, 322);

  SelectDrawFont(ArFont16);
  DrawPlate(DimensionsButton, 0);
  // This is drawn every frame, so SelectPlateX always follows the current program name.
  DrawProgramRow();
  DrawPlate(SaveButton, 0);
  DrawPlate(QuitButton, 0);

  SelectDrawFont(AriFont13);
  DrawTextAt(
      u"Réglez la fenêtre qui s'ouvre à la taille désirée en déplaçant ses bords, puis validez "
      u"les réglages.",
      10, 70);
  DrawTextAt(
      u"Sur les très petits écrans, il peut être nécessaire d'augmenter le nombre de colonnes.", 10,
      140);
  DrawTextAt(
      u"Pour une utilisation avec des adultes, désactivez l'affichage des décors et des animations "
      u"du jeu.",
      10, 210);
  DrawTextAt(
      u"Si les animations sont trop lentes, essayez les positions 1 ou 2 (=forte accélération).",
      10, 280);
  DrawTextAt(
      u"Sélectionnez un programme de type traitement de textes ou bloc notes pour éditer les "
      u"listes.",
      10, 350);
}

void DrawProgramRow() {
  SelectDrawFont(ArFont16);
  DrawTextAt(Values.ShownProgramName, 144, 322);
  // For example, a name 100 pixels wide at x 144 puts the plate at 252 and its label at 284.
  SelectPlateX = 152 + MeasureTextWidth(Values.ShownProgramName);
  DrawImageFrame(ImgPlate, SelectPlateX, 320, 0);
  DrawTextAt(u"sélectionner", SelectPlateX + 32, 322);
}

void DrawEditorValues() {
  UseBackgroundColour();
  // OnSizeChosen calls this without DrawEditorScreen, so the old size text's strip must be cleared
  // before redrawing.
  FillRectangle(10, 40, 326, 26);
  UseWhite();
  SelectDrawFont(ArbFont15);
  DrawTextAt(u"Dimensions de la fenêtre de jeu : ", 10, 42);
  SelectDrawFont(ArFont16);
  DrawTextAt(FormatInt(Values.WindowWidth) + u" x " + FormatInt(Values.WindowHeight), 257, 42);

  for (const ChoiceRow& row : ChoiceRows) {
    const int chosen = ChosenIndex(row);
    // A row matching none of its values gets no pictures, but the loop below still draws its
    // labels.
    if (chosen < 0) continue;
    for (int k = 0; k < row.count; ++k)
      DrawImageFrame(k == chosen ? ImgChoiceOn : ImgChoiceOff, row.pictureX + 40 * k, row.pictureY,
                     0);
  }
  for (const ChoiceRow& row : ChoiceRows)
    for (int k = 0; k < row.count; ++k)
      DrawTextAt(std::u16string(row.values[k]), row.pictureX + 40 * k + row.labelDx, row.labelY);

  PresentFrame(-1);
}

void PressAnimation(const PlateButton& button) {
  SelectDrawFont(ArFont16);
  UseBackgroundColour();
  // This clears 148 x 27 behind the plate before drawing it one pixel right and down.
  FillRectangle(button.plateX, button.plateY, 148, 27);
  UseWhite();
  DrawPlate(button, 1);
  PresentFrame(-1);

  UseBackgroundColour();
  // This clears the shifted spot, which starts one pixel further in, before the plate is drawn
  // back in place.
  FillRectangle(button.plateX + 1, button.plateY + 1, 148, 27);
  UseWhite();
  DrawPlate(button, 0);
  PresentFrame(-1);
}
