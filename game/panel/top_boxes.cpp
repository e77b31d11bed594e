/*
 * Draws the top-right boxes: the item number and, below it, either the score or the chronometer.
 * With DecorOn they sit on decor pictures; otherwise they are text labels over dark value fields.
 * The score shows when HideScore is 0, the chronometer only when the score is hidden and
 * ShowChrono is 1, and neither otherwise. Values are right-aligned 40 px from the window's right
 * edge in ArFont22. While HideCounters is set, a dark cover replaces the item number.
 */
#include "game/panel/top_boxes.h"

#include <string>

#include "game/resources.h"
#include "game/scenes/animation_state.h"
#include "game/series/item_chooser.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "platform/platform.h"

namespace {

void DrawValueField(int x, int y, int w, int h) {
  SetDrawColour(10, 30, 25);
  FillRectangle(x, y, w, h);
}

// Right-aligned 40 px from the window's right edge.
void DrawBoxValue(const std::u16string& text, int y) {
  SetDrawColour(240, 240, 240);
  SelectDrawFont(ArFont22);
  DrawTextAt(text, WindowWidth - 40 - MeasureTextWidth(text), y);
}

void DrawPlainLabel(const std::u16string& text, int y) {
  SetDrawColour(240, 240, 240);
  DrawTextAt(text, WindowWidth - 30 - MeasureTextWidth(text), y);
}

// Shows "-" during an animation, whole seconds since SeriesStartTime while a series runs (12 345
// ms shows "12"), and "0" otherwise.
std::u16string ChronoText() {
  if (AnimationRunning != 0) return u"-";
  if (SeriesRunning == 1) return FormatInt((timeGetTime() - SeriesStartTime) / 1000);
  return u"0";
}

// The cover spans the top-right 114×133 corner, the score box included, so DrawTopRightBoxes draws
// the score or chronometer after it.
void CoverItemNumber() {
  SetDrawColour(30, 20, 50);
  FillRectangle(WindowWidth - 114, 0, 114, 133);
  SetDrawColour(255, 255, 255);
}

}  // namespace

void DrawItemNumber() {
  const int w = WindowWidth;
  if (DecorOn) {
    SetDrawColour(255, 255, 255);
    DrawImageFrame(ImgRectScore, w - 108, 35, 0);
  } else {
    DrawValueField(w - 100, 40, 80, 26);
  }
  DrawBoxValue(FormatInt(ItemNumber), 40);
  SetDrawColour(255, 255, 255);
}

void DrawScoreOrChrono() {
  const int w = WindowWidth;
  const bool score = HideScore == 0;
  // The chronometer is shown only with the score hidden, so the two never share the box.
  const bool chrono = HideScore == 1 && ShowChrono == 1;
  if (!score && !chrono) {
    // The colour is left white whichever slot shows, the empty one too.
    SetDrawColour(255, 255, 255);
    return;
  }
  if (DecorOn) {
    SetDrawColour(255, 255, 255);
    if (score)
      DrawImageFrame(ImgScoreIm, w - 92, 71, 0);
    else
      DrawImageFrame(ImgChrono, w - 102, 74, 0);
    DrawImageFrame(ImgRectScore, w - 108, 96, 0);
  } else {
    SelectDrawFont(ArFont22);
    DrawPlainLabel(score ? u"score :" : u"chrono :", 75);
    DrawValueField(w - 94, 101, 74, 24);
  }
  DrawBoxValue(score ? FormatInt(Score) : ChronoText(), 101);
  SetDrawColour(255, 255, 255);
}

void DrawItemNumberBox() {
  if (HideCounters == 0)
    DrawItemNumber();
  else
    CoverItemNumber();
}

// The labels or the decor picture are drawn first and the boxes over them, in both branches.
void DrawTopRightBoxes() {
  if (DecorOn) {
    SetDrawColour(255, 255, 255);
    DrawImageFrame(ImgMotNoIm, WindowWidth - 97, 8, 0);
  } else {
    DrawPlainLabel(u"score :", 75);
    DrawPlainLabel(u"mot n° :", 10);
  }
  if (HideCounters == 0) {
    DrawItemNumber();
    DrawScoreOrChrono();
  } else {
    CoverItemNumber();
    DrawScoreOrChrono();
  }
}
