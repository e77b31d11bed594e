/*
 * Runs the home screen and the start of a series. Entry clears the canvas and the series and
 * animation flags. Each pass draws the still screen or, with decorations on, the moving tiled
 * background, then handles Escape and input, and starts a series when StartRequest is 1. Starting
 * resets score, pause and skip state, then enters the intro screen when DecorOn is set, or else
 * begins the series at once; the intro's pass begins it when the intro is done. The background
 * offset moves one step every third pass in one of eight directions, and a new direction is drawn
 * after 538 steps.
 */
#include "game/title_screen.h"

#include "game/panel/letter_panel.h"
#include "game/panel/top_boxes.h"
#include "game/resources.h"
#include "game/scenes/animation_state.h"
#include "game/scenes/series_intro.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

int HomeTileDirection = 0;
int HomeTileStep = 0;

namespace {

constexpr int TileRun = 538;
int HomeStepCounter = 0;  // the step advances every third pass

// Starts from (538, 538) and moves by the step along the direction: 0 to 3 are diagonals, 4 to 7
// single axes. For example, direction 1 at step 10 gives (528, 528). A direction outside 0 to 7
// leaves the start point.
void TileOffset(int& x, int& y) {
  const int s = HomeTileStep;
  x = TileRun;
  y = TileRun;
  switch (HomeTileDirection) {
    case 0:
      x += s;
      y -= s;
      break;
    case 1:
      x -= s;
      y -= s;
      break;
    case 2:
      x -= s;
      y += s;
      break;
    case 3:
      x += s;
      y += s;
      break;
    case 4: x += s; break;
    case 5: x -= s; break;
    case 6: y += s; break;
    case 7: y -= s; break;
  }
}

// The tiled background, the faint band and the title of the still home screen. The first drawing
// places the band and title of the mirrored screen a little differently from the later passes.
void DrawStillRightArea(bool inAdvance) {
  const int W = WindowWidth, H = WindowHeight;
  const bool mirror = MirrorMode == 1;
  if (mirror) SetDrawScale(-1, 1);
  SetClipViewport(PanelWidth, 0, W - PanelWidth, H);
  TileImageOverViewport(ImgHomeTile, 0, 0, 0);
  SetClipViewport(0, 0, W, H);
  SetDrawColour(100, 30, 250);
  SetDrawAlpha(0.1);
  SelectDrawFont(ArFont22);
  const int th = MeasureTextHeight();
  const int tw = MeasureTextWidth(u"Quenzari");
  int bandX = PanelWidth + 200;
  int titleX = W - tw - 200;
  if (mirror) {
    bandX = inAdvance ? W - 200 : W - 50;
    titleX = inAdvance ? PanelWidth + 200 + tw : W + tw - 300;
  }
  FillRectangle(bandX, (H - th) / 2 + 4, W - PanelWidth - 240, th - 8);
  SetDrawColour(240, 240, 240);
  SetDrawAlpha(1);
  DrawTextAt(u"Quenzari", titleX, (H - th) / 2);
  SetDrawScale(1, 1);
}

void StillPass() {
  SetDrawColour(255, 255, 255);
  SetClipViewport(0, 0, PanelWidth, WindowHeight);
  DrawMenuPanel();
  DrawStillRightArea(false);
  PresentFrame(1);
}

void AnimatedPass() {
  const int W = WindowWidth, H = WindowHeight;
  const bool drawn = BeginPacedStep();
  // The step grows every third pass whether or not this pass is drawn, so the background's speed
  // follows passes, not drawn frames.
  if (++HomeStepCounter >= 3) {
    HomeStepCounter = 0;
    HomeTileStep += 1;
  }
  // The pointer's x + y, raised to at least 20, becomes slot 0's offset, which SlotDraw adds to
  // its draws when ItemSlot is 0. It is updated every pass, drawn or not.
  const int offset = GetPointerX() + GetPointerY();
  SlotOffsets[0] = offset < 20 ? 20 : offset;
  if (drawn) {
    const bool mirror = MirrorMode == 1;
    if (mirror) SetDrawScale(-1, 1);
    SetDrawColour(255, 255, 255);
    SetClipViewport(PanelWidth, 0, W - PanelWidth, H);
    int x, y;
    TileOffset(x, y);
    TileImageOverViewport(ImgHomeTile, x, y, 0);
    const int titleX = (W - 380) / 2 + PanelWidth / 2;
    DrawImageFrame(ImgTitle, mirror ? PanelWidth + W - titleX : titleX, (H - 119) / 2, 0);
    SetDrawScale(1, 1);
    DrawTopRightBoxes();
    SetClipViewport(0, 0, PanelWidth, H);
    DrawMenuPanel();
    PresentPacedFrame(true);
  }
  EndPacedStep();
  // After 538 steps a direction is drawn from 1 to 8 with 8 mapped to 0, giving 0 to 7, and the
  // walk restarts at step 0.
  if (HomeTileStep >= TileRun) {
    const int r = RandomInt(1, 8);
    HomeTileDirection = r == 8 ? 0 : r;
    HomeTileStep = 0;
  }
}

void SeriesBegins() {
  ItemShowing = 1;
  SeriesRunning = 1;
  SeeAgainState = 0;
  StartSeriesHistories(ItemsPerSeries);
  RunSeries();
}

void SeriesStart() {
  SetClipViewport(0, 0, WindowWidth, WindowHeight);
  Score = 0;
  PieceStartTime = 0;
  Paused = 0;
  SkipRequest = 0;
  ClearSeriesItems();
  if (DecorOn) {
    EnterBaseScreen(ScreenKind::SeriesIntro);
    SeriesIntroBegin();
    return;
  }
  SeriesBegins();
}

}  // namespace

void HomeScreenEntry() {
  const int W = WindowWidth, H = WindowHeight;
  ClearCanvas();
  SeriesRunning = 0;
  NavLocked = 0;
  AnimationRunning = 0;
  NextListIndex = 0;
  SetDrawColour(30, 20, 50);
  FillRectangle(PanelWidth, 0, W - PanelWidth - 2, H);
  SelectDrawFont(AriFont38);
  // Without decorations the still area is drawn once here with the entry placement. The font is
  // selected again afterwards because that drawing leaves ArFont22 selected.
  if (!DecorOn) DrawStillRightArea(true);
  SetDrawColour(255, 255, 255);
  SelectDrawFont(AriFont38);
  DrawTopRightBoxes();
  HomeTileStep = 0;
  HomeStepCounter = 0;
  FrameSkipCounter = 0;
}

void HomeScreenPass() {
  if (DecorOn)
    AnimatedPass();
  else
    StillPass();
  if (TakeKeyPressCount(Key::Escape)) ExitProgram();
  // A change count that moved during HandleInput means the input replaced the screen. This pass
  // then stops, so a series is not started from a screen that is gone.
  const unsigned before = ScreenChangeCount();
  HandleInput();
  if (ScreenChangeCount() != before) return;
  if (StartRequest == 1) SeriesStart();
}

void SeriesIntroScreenPass() {
  const unsigned before = ScreenChangeCount();
  const int done = SeriesIntroPass();
  if (ScreenChangeCount() == before && done) SeriesBegins();
}

void TitleLoop() {
  EnterBaseScreen(ScreenKind::HomeScreen);
  RunMainLoop();
}
