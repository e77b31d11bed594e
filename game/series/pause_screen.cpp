#include "game/series/pause_screen.h"

#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

void PauseFrame(bool first) {
  const int W = WindowWidth, H = WindowHeight;
  DrawBoardScene(1);
  if (LeadInRunning == 0) {
    FitWordFont();
    // Drawn as stored: the pause shows the item without the case option.
    const int w = MeasureTextWidth(CurrentItem), h = MeasureTextHeight();
    DrawTextAt(CurrentItem, (W - PanelWidth - w) / 2 + PanelWidth, (H - h) / 2 - 48);
  } else if (first) {
    FitWordFont();
  }
  // The play state even on the last frame, presented after the pause has just been ended.
  if (DecorOn)
    SetDrawColour(53, 35, 88);
  else
    SetDrawColour(30, 20, 59);
  FillRectangle((W - 78) / 2 + HalfPanel, H / 2 + 73, 78, 34);
  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgSeeAgainButton, (W - 78) / 2 + HalfPanel + 1, H / 2 + 74, 0);
  DrawImageFrame(ImgPlayButton, (W - 58) / 2 + HalfPanel, H / 2 + 80, 0);
  PresentFrame(1);
}

}  // namespace

void PauseLoop() {
  ScreenEntry& self = TopScreen();
  if (!self.entered) {
    self.entered = true;
    SetBlendMode(3);
    if (DisplayMode == WordParade) PauseFrame(true);
  }
  const unsigned before = ScreenChangeCount();
  HandleInput();
  if (ScreenChangeCount() != before) return;
  if (DisplayMode == WordParade)
    PauseFrame(false);
  else
    SleepMillis(1);  // nothing is presented, so nothing else would pace the loop
  if (Paused == 0) EndOverlay();
}
