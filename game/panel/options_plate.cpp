/*
 * Handles the options plate over the board and the guided-reading drag. While closed,
 * DrawFontCasePlate draws a faint plate, or on hover a plate with its "Aa" button. Once
 * OptionsPressed is 7, one drawing shows the button pressed and moves it to 8, and the next
 * drawing opens the plate. While open, it draws five buttons with the one named by OptionsPressed
 * pressed, previews the item if none is showing, then clears OptionsPressed and OptionsHover, so a
 * press shows for one drawing. OnOptionsPlateClick closes the plate on a click outside it, or else
 * sets FontSize or CaseMode and records which button to draw pressed. GuidedReadingHighlight runs
 * its own frame loop while the left button is held.
 */
#include "game/panel/options_plate.h"

#include <algorithm>
#include <string>

#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

std::uint8_t OptionsPanelOpen = 0;
std::uint8_t OptionsPressed = 0;

namespace {

constexpr int MinFontSize = 12;
constexpr int MaxFontSize = 80;

// The current item as CasedText renders it under the current case setting.
std::u16string CasedItem() { return CasedText(CurrentItem); }

void DrawPlateButton(Image* picture, int number, int x, int y) {
  // The pressed button is drawn one pixel right and down.
  const int p = OptionsPressed == number ? 1 : 0;
  DrawImageFrame(picture, x + p, y + p, 0);
}

void DrawPreview() {
  FitWordFont();
  // Measured after the fitting, which may shorten the item, so the preview stands where the
  // item display draws it.
  const std::u16string text = CasedItem();
  const int h = MeasureTextHeight();
  // Centred horizontally in the area right of the panel, and 48 px above the vertical centre.
  DrawTextAt(text, (WindowWidth - PanelWidth - MeasureTextWidth(text)) / 2 + PanelWidth,
             (WindowHeight - h) / 2 - 48);
}

}  // namespace

void CloseOptionsPlate() {
  OptionsPanelOpen = 0;
  OptionsPressed = 0;
}

void DrawFontCasePlate() {
  const int x = OptionsPanelX;
  const int y = OptionsPanelY;
  if (OptionsPanelOpen == 0) {
    if (OptionsHover == 1) {
      DrawImageFrame(ImgOptionsPlate, x, y, 0);
      const int p = OptionsPressed == 7 ? 1 : 0;
      DrawImageFrame(ImgBtnAa, x + 6 + p, y + 6 + p, 0);
    } else {
      DrawImageFrame(ImgOptionsPlateFant, x, y, 0);
    }
    // The opening takes two drawings: the pressed button, then the plate opens.
    if (OptionsPressed == 8) {
      OptionsPressed = 0;
      OptionsPanelOpen = 1;
    } else if (OptionsPressed == 7) {
      OptionsPressed = 8;
    }
    return;
  }

  const int open = OptionsOpenX, top = OptionsOpenY;
  DrawImageFrame(ImgOptionsPlateG, open, top, 0);
  DrawPlateButton(ImgBtnAaMinus, 1, open + 6, top + 13);
  DrawPlateButton(ImgBtnAaPlus, 2, open + 70, top + 13);
  DrawPlateButton(ImgBtnMaj, 3, open + 16, top + 46);
  DrawPlateButton(ImgBtnAuto, 4, open + 16, top + 76);
  DrawPlateButton(ImgBtnMin, 5, open + 16, top + 106);
  // The preview is drawn only while no item is showing, so it never covers a displayed item.
  if (ItemShowing == 0) DrawPreview();
  OptionsPressed = 0;
  OptionsHover = 0;
}

void OnOptionsPlateClick() {
  const int x = ClickX;
  const int y = ClickY;
  const int px = OptionsOpenX;
  const int py = OptionsOpenY;
  // Open area: x in (px, px+138] and y in (py, py+142]. Outside it only OptionsPanelOpen is
  // cleared and the click does nothing else.
  if (!(x > px && x <= px + 138 && y > py && y <= py + 142)) {
    OptionsPanelOpen = 0;
    return;
  }
  // Size row: minus covers x (px+6, px+67] and plus covers x above px+70. Steps of 4 are clamped
  // to 12..80, so 14 gives 12 and 80 stays 80.
  if (y > py + 13 && y <= py + 42) {
    if (x > px + 6 && x <= px + 67) {
      OptionsPressed = 1;
      FontSize = std::max(MinFontSize, FontSize - 4);
    } else if (x > px + 70) {
      OptionsPressed = 2;
      FontSize = std::min(MaxFontSize, FontSize + 4);
    }
  }
  // Case column: upper case sets CaseMode 1 (pressed 3), as written sets 0 (pressed 4), lower case
  // sets 2 (pressed 5). A click in the size row at the same x can also fall through to these
  // tests, though their y ranges lie below it.
  if (x > px + 16 && x <= px + 121) {
    if (y > py + 46 && y <= py + 73) {
      CaseMode = 1;
      OptionsPressed = 3;
    } else if (y > py + 76 && y <= py + 103) {
      CaseMode = 0;
      OptionsPressed = 4;
    } else if (y > py + 106 && y <= py + 133) {
      CaseMode = 2;
      OptionsPressed = 5;
    }
  }
}

// The band covers the item's measured width plus 4 px on each side, 137 px tall. The anchor is the
// pointer x at the start, clamped into the band. Each frame restores the board, darkens the band,
// redraws the board clipped between the anchor and the current pointer x (either may be the left
// end), tints that part red, restores the full clip and presents.
void GuidedReadingHighlight() {
  const int w = WindowWidth;
  const int h = WindowHeight;
  const int p = PanelWidth;
  const int top = h / 2 - 117;
  const int boardX = p + 30;
  const int boardY = h / 2 - 144;

  // The time shown so far is taken before the drag and PieceStartTime is moved forward afterwards.
  // Unsigned 32-bit subtraction keeps the interval right even if timeGetTime wraps.
  const uint32_t elapsed = timeGetTime() - PieceStartTime;
  FitWordFont();
  const int width = MeasureTextWidth(CasedItem());
  const int x0 = (w - p - width) / 2 + p - 4;
  const int right = x0 + width + 8;
  const int anchor = std::clamp(GetPointerX(), x0, right);

  // The board is grabbed once before the loop. Every frame and the final redraw restore it from
  // this copy, so the overlay never accumulates.
  GrabScreenIntoImage(HighlightBackupImage, boardX, boardY, 0);
  while (IsButtonHeld(1)) {
    SetDrawColour(255, 255, 255);
    DrawImageFrame(HighlightBackupImage, boardX, boardY, 0);
    const int c = std::clamp(GetPointerX(), x0, right);

    SetDrawAlpha(0.9);
    SetDrawColour(0, 0, 0);
    FillRectangle(x0, top, width + 8, 137);

    SetDrawAlpha(1);
    SetDrawColour(255, 255, 255);
    const int a = std::min(anchor, c);
    const int b = std::max(anchor, c);
    SetClipViewport(a, top, b - a, 137);
    DrawImageFrame(HighlightBackupImage, boardX, boardY, 0);
    SetDrawAlpha(0.2);
    SetDrawColour(250, 0, 50);
    FillRectangle(a, top, b - a, 137);

    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
    SetClipViewport(0, 0, w, h);
    PresentFrame(1);
  }
  ClearMouseState();
  SetDrawAlpha(1);
  SetDrawColour(255, 255, 255);
  DrawImageFrame(HighlightBackupImage, boardX, boardY, 0);
  PresentFrame(1);
  PieceStartTime = timeGetTime() - elapsed;
}
