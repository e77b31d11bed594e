/*
 * Draws the staged loading screen, and between its stages draws the off-screen pictures the game
 * reuses, grabbing each from the canvas. These are the left panel, the grapheme buttons in both
 * states, the reading frame and the scene. BuildStartScreen keeps the order: every drawing is
 * grabbed before the next loading screen fills the whole window over it.
 */
#include "game/loading_screen.h"

#include "game/resources.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

// stage counts from 1: stage k fills the bar to LoadingBarFill[k - 1].
void DrawLoadingScreen(int stage) {
  SelectDrawFont(ArFont22);
  const int w = MeasureTextWidth(u"chargement en cours");
  // x0 centres only the measured words; the bar also starts at x0, so text and bar share their
  // left edge.
  const int x0 = WindowWidth / 2 - w / 2;
  const int hy = WindowHeight / 2;
  SetDrawColour(30, 20, 50);
  FillRectangle(0, 0, WindowWidth, WindowHeight);
  SetDrawColour(120, 80, 200);
  // Centred on the words alone, the dots trail to the right.
  DrawTextAt(u"chargement en cours......", x0, hy - 20);
  DrawTextAt(u"Quenzari v 1.2", 10, 10);
  SetDrawColour(20, 10, 20);
  // The fill is inset 2 pixels inside this 241 by 10 frame, so a fill of 237 reaches the frame's
  // inner right edge.
  FillRectangle(x0, hy + 10, 241, 10);
  SetDrawColour(255, 250, 166);
  FillRectangle(x0 + 2, hy + 12, LoadingBarFill[stage - 1], 6);
  PresentFrame(1);
}

namespace {

void DrawCentredLabel(const std::u16string& text, int y) {
  DrawTextAt(text, (PanelWidth - MeasureTextWidth(text)) / 2, y);
}

void DrawLeftPanel() {
  SetDrawColour(80, 60, 80);
  FillRectangle(16, 16, PanelWidth - 31, WindowHeight - 31);
  SetDrawColour(255, 255, 255);
  // Border tiles are 16 pixels. The last tile lands on a corner's spot, and the corners drawn
  // afterwards cover it.
  for (int y = 16; y <= WindowHeight - 16; y += 16) {
    DrawImageFrame(ImgBordureGauche, 0, y, 0);
    DrawImageFrame(ImgBordureDroite, PanelWidth - 16, y, 0);
  }
  for (int x = 16; x <= PanelWidth - 16; x += 16) {
    DrawImageFrame(ImgBordureHaut, x, 0, 0);
    DrawImageFrame(ImgBordureBas, x, WindowHeight - 16, 0);
  }
  DrawImageFrame(ImgCoinHautGauche, 0, 0, 0);
  DrawImageFrame(ImgCoinHautDroit, PanelWidth - 16, 0, 0);
  DrawImageFrame(ImgCoinBasDroite, PanelWidth - 16, WindowHeight - 16, 0);
  DrawImageFrame(ImgCoinBasGauche, 0, WindowHeight - 16, 0);
  DrawImageFrame(ImgEditorIcon, 12, 12, 0);
  DrawImageFrame(ImgClearIcon, 28, 12, 0);

  SelectDrawFont(ArFont16);
  DrawCentredLabel(u"nombre d'items :", ItemsRow);
  // Centred as if the colon followed the word directly.
  DrawTextAt(u"nombre de syllabes :", (PanelWidth - MeasureTextWidth(u"nombre de syllabes:")) / 2,
             SyllablesRow);

  // c is the left edge of a 60-pixel field centred in the panel. The time and item rows get arrows
  // at c-52, c-26, c+60 and c+85, the syllable row only the inner two, matching its single < and
  // >.
  const int c = (PanelWidth - 60) / 2;
  for (int row : {TimeRow, ItemsRow})
    for (int x : {c - 26, c - 52, c + 60, c + 85}) DrawImageFrame(ImgArrowButtonUp, x, row + 19, 0);
  for (int x : {c - 26, c + 60}) DrawImageFrame(ImgArrowButtonUp, x, SyllablesRow + 19, 0);
  DrawImageFrame(ImgExportPlate, (PanelWidth - 148) / 2 - 1, ExportRow - 2, 0);

  SetDrawColour(240, 240, 240);
  DrawCentredLabel(u"temps (s) :", TimeRow);
  for (int row : {TimeRow, ItemsRow}) {
    DrawTextAt(u"<", c - 19, row + 22);
    DrawTextAt(u">", c + 70, row + 22);
    DrawTextAt(u">>", c + 89, row + 22);
    DrawTextAt(u"<<", c - 47, row + 22);
  }
  DrawTextAt(u"<", c - 19, SyllablesRow + 22);
  DrawTextAt(u">", c + 70, SyllablesRow + 22);
  const std::u16string exportLabel = u"  export  logatomes ";
  DrawTextAt(exportLabel, (PanelWidth - MeasureTextWidth(exportLabel)) / 2 - 2, ExportRow);

  // Everything drawn above is kept in LeftPanelImage; the loading screen that follows overwrites
  // the canvas.
  GrabScreenIntoImage(LeftPanelImage, 0, 0, 0);
}

// A label keeps 5 px clear of each side of its 40 px button.
constexpr int GraphemeLabelWidth = 30;

// Each picture is drawn on fresh ground, so a missing button picture leaves only its own label.
// The labels are a little smaller than the font of the panel, so descenders and three-letter
// graphemes stay clear of the button's edges; the smaller size keeps the same baseline.
template <size_t N>
void DrawButtonPass(const std::array<std::u16string, N>& table, Image* const (&pictures)[N],
                    Image* ground, int r, int g, int b) {
  for (size_t k = 0; k < N; ++k) {
    SetDrawColour(80, 60, 80);
    FillRectangle(10, 10, ImageWidth(pictures[k]), ImageHeight(pictures[k]));
    SetDrawColour(255, 255, 255);
    DrawImageFrame(ground, 10, 10, 0);
    SelectDrawFont(ArFont20);
    // The height is taken at the larger size. If ArFont20 measured 23 and ArFont18 21, the smaller
    // label would be drawn 2 pixels lower.
    const int height = MeasureTextHeight();
    if (MeasureTextWidth(table[k]) > GraphemeLabelWidth) SelectDrawFont(ArFont18);
    SetDrawColour(r, g, b);
    // The label is centred in 45 pixels starting 8 in: a 25-wide label starts at 18 and ends at
    // 43.
    DrawTextAt(table[k], (45 - MeasureTextWidth(table[k])) / 2 + 8,
               10 + height - MeasureTextHeight());
    // The grab takes the picture's size: a vowel picture also keeps the ground below the button.
    GrabScreenIntoImage(pictures[k], 10, 10, 0);
  }
}

void DrawGraphemeButtons() {
  // One fill for the whole window, so any ground a picture's grab takes below its button has the
  // panel colour.
  SetDrawColour(80, 60, 80);
  FillRectangle(0, 0, WindowWidth, WindowHeight);
  DrawButtonPass(ConsonantTable, ConsonantButtonsOff, ImgButtonOff, 50, 20, 50);
  DrawButtonPass(ConsonantTable, ConsonantButtonsOn, ImgButtonOn, 240, 240, 240);
  DrawButtonPass(VowelTable, VowelButtonsOff, ImgButtonOff, 50, 20, 50);
  DrawButtonPass(VowelTable, VowelButtonsOn, ImgButtonOn, 240, 240, 240);
}

void DrawReadingFrame() {
  SetDrawColour(30, 20, 50);
  FillRectangle(0, 0, WindowWidth, WindowHeight);
  // fw is the width to the right of the panel.
  const int fw = WindowWidth - PanelWidth;
  const int hy = WindowHeight / 2;
  if (DecorOn) {
    // top centres a 192-high frame. The grab at hy - 96 starts at the same row, up to rounding.
    const int top = (WindowHeight - 192) / 2;
    SetDrawColour(255, 255, 255);
    DrawImageFrame(ImgBordTabHG, 0, top, 0);
    DrawImageFrame(ImgBordTabBG, 0, hy - 1, 0);
    if (fw - 180 > 119) {
      // Middle tiles, 60 pixels apart, fill the span between the left corner pieces and the right
      // ones at fw - 220.
      for (int x = 120; x <= fw - 180; x += 60) {
        DrawImageFrame(ImgBordTabH, x, top, 0);
        DrawImageFrame(ImgBordTabB, x, hy - 1, 0);
      }
    }
    DrawImageFrame(ImgBordTabHD, fw - 220, top - 1, 0);
    DrawImageFrame(ImgBordTabBD, fw - 220, hy - 1, 0);
  } else {
    SetDrawColour(10, 30, 25);
    // Without decor, a plain 137-high band runs from hy - 69.
    FillRectangle(0, hy - 69, fw - 60, 137);
  }
  GrabScreenIntoImage(ReadingFrameImage, 0, hy - 96, 0);
}

void DrawScene() {
  SetDrawColour(30, 20, 50);
  // The two rightmost columns stay black.
  FillRectangle(PanelWidth, 0, WindowWidth - PanelWidth - 2, WindowHeight);
  SetDrawColour(255, 255, 255);
  // Centred on the window, then shifted right by HalfPanel.
  DrawImageFrame(ImgScenePlate, (WindowWidth - 201) / 2 + HalfPanel, WindowHeight / 2 + 56, 0);
  if (DecorOn) {
    for (int x = PanelWidth; x <= WindowWidth; x += 160)
      DrawImageFrame(ImgSol, x, WindowHeight - 76, 0);
    DrawImageFrame(ImgClavier, 3 * PanelWidth / 4 + WindowWidth / 4 - 112, WindowHeight - 180, 0);
    DrawImageFrame(ImgCompteurs, WindowWidth - 120, WindowHeight - 164, 0);
    DrawImageFrame(ImgRangeeBout, PanelWidth + 80, WindowHeight / 4 - 96, 0);
    DrawImageFrame(ImgCable, WindowWidth / 2 + HalfPanel + 20, 0, 0);
  }
  // b places the see-again button; the next and previous arrows sit 80 to its right and 41 to its
  // left.
  const int b = (WindowWidth - 78) / 2 + HalfPanel;
  DrawImageFrame(ImgSeeAgainButton, b, WindowHeight / 2 + 73, 0);
  DrawImageFrame(ImgNextArrow, b + 80, WindowHeight / 2 + 77, 0);
  DrawImageFrame(ImgPrevArrow, b - 41, WindowHeight / 2 + 77, 0);
  if (DecorOn) {
    DrawImageFrame(ImgMotNoIm, WindowWidth - 97, 8, 0);
  } else {
    SelectDrawFont(ArFont22);
    const std::u16string label = u"mot n° :";
    DrawTextAt(label, WindowWidth - MeasureTextWidth(label) - 30, 10);
  }
  SetDrawColour(255, 255, 255);
  // The grab starts at PanelWidth, so SceneImage leaves out the panel.
  GrabScreenIntoImage(SceneImage, PanelWidth, 0, 0);
}

}  // namespace

void BuildStartScreen() {
  DrawLoadingScreen(1);
  DrawLeftPanel();
  DrawLoadingScreen(2);
  DrawGraphemeButtons();
  DrawLoadingScreen(3);
  DrawReadingFrame();
  DrawLoadingScreen(4);
  ClearCanvas();
  DrawScene();
  DrawLoadingScreen(5);
  // The last stage stays on screen for 250 milliseconds before the caller goes on.
  SleepMillis(250);
}
