#include "game/scenes/animation_scene.h"

#include "game/panel/options_plate.h"
#include "game/resources.h"
#include "game/scenes/walk_cycle.h"
#include "game/settings.h"
#include "platform/platform.h"

int TapFigureX() { return 3 * PanelWidth / 4 + WindowWidth / 4 - 100; }

void DrawSceneBack(bool dimmed) {
  const int H = WindowHeight;
  if (dimmed)
    SetDrawColour(40, 20, 60);
  else
    SetDrawColour(255, 255, 255);
  DrawImageFrame(SceneImage, PanelWidth, 0, 0);
  DrawImageFrame(ReadingFrameImage, PanelWidth + 30, H / 2 - 144, 0);
  DrawImageFrame(ImgKnob, KnobX, KnobY, KnobState);
  DrawFontCasePlate();
}

void DrawTapFigure(int frame) {
  DrawImageFrame(ImgTapFigure, TapFigureX(), WindowHeight - 290, frame);
}

void DrawWalker(int x) {
  DrawImageFrame(ImgMarcheAnim, x, WindowHeight - 290 + WalkDrop, WalkFrame);
}

void DrawAntenna() {
  const int W = WindowWidth, H = WindowHeight;
  const int x = W / 2 + HalfPanel + 102, y = H - 175;
  // The plate stands in front of the antenna, so that in a low window the antenna's tips do not
  // cross the closed plate's "Aa" nor the open plate's lowest button: the antenna is drawn only
  // left of, right of and below the plate. (Above it the antenna never reaches.)
  const bool open = OptionsPanelOpen != 0;
  const int left = open ? OptionsOpenX : OptionsPanelX;
  const int right = left + (open ? 138 : 48);
  const int bottom = open ? OptionsOpenY + 142 : OptionsPanelY + 44;
  if (y >= bottom) {
    DrawImageFrame(ImgAntenna, x, y, 0);
    return;
  }
  SetClipViewport(0, 0, left, H);
  DrawImageFrame(ImgAntenna, x, y, 0);
  SetClipViewport(right, 0, W - right, H);
  DrawImageFrame(ImgAntenna, x, y, 0);
  SetClipViewport(left, bottom, right - left, H - bottom);
  DrawImageFrame(ImgAntenna, x, y, 0);
  SetClipViewport(0, 0, W, H);
}

void DrawDecorStrip(int frame) {
  DrawImageFrame(ImgRangeeBoutAnim, PanelWidth + 80, WindowHeight / 4 - 96, frame);
}

void DrawBroom(int x, int frame, int lift) {
  DrawImageFrame(ImgBalaiAnim, x, WindowHeight - 240 + lift * frame, frame);
}

bool DrawCloth(int x, int frame) {
  const int y = WindowHeight / 2 - 90;
  if (PanelWidth + 26 < x && x < WindowWidth - 158) {
    DrawImageFrame(ImgChifAnim, x, y + 2 * frame, frame);
    return true;
  }
  DrawImageFrame(ImgChifAnim, x, y + frame, 0);
  return false;
}

int ToolStroke::Advance(int length) {
  const int reached = ++step;
  const int quarter = length / 4;
  if (step == quarter || step == 3 * quarter) frame = 1;
  if (step == 2 * quarter) frame = 2;
  if (step == length) {
    frame = 0;
    step = 0;
  }
  return reached;
}
