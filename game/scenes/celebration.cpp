#include "game/scenes/celebration.h"

#include <climits>
#include <cstdint>
#include <string>

#include "game/panel/letter_panel.h"
#include "game/panel/top_boxes.h"
#include "game/resources.h"
#include "game/scenes/animation_scene.h"
#include "game/scenes/animation_state.h"
#include "game/scenes/confetti.h"
#include "game/series/input_dispatch.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "platform/platform.h"

int CelebrationFinale = 0;

namespace {

enum CelebrationPhase : int { Fall, TextSlide, Blink, Finale, Broom, Cloth, Closing, Over };

constexpr std::uint32_t BlinkLength = 2000;
constexpr std::uint32_t ClosingLength = 1500;
constexpr int FigureToggleSteps = 16;  // drawn fall steps between two frames of the figure
constexpr char16_t PointsText[] = u" points !";

int Phase = Over;
std::uint32_t StartTime = 0;  // the celebration's start; its length is taken out of the clocks
int FigureFrame = 0;
int FallDrawnSteps = 0;
// The texts: where they rest, and the counter that brings them in (200 down to 4).
int TextX = 0, TextY = 0, TextCounter = 0;
std::uint32_t BlinkStart = 0, BlinkNow = 0;
// Broom and cloth: position, stroke (24 drawn steps), strokes counted for their sounds.
constexpr int StrokeLength = 24;
int ToolX = 0, SoundingStrokes = 0;
ToolStroke Stroke;

void DrawCounters() {
  DrawScoreOrChrono();
  DrawItemNumberBox();
  SetDrawColour(255, 255, 255);
}

// The back layers, the figure and the counters, under every frame of the celebration.
void PaintBase(int figureFrame) {
  SetDrawColour(255, 255, 255);
  DrawSceneBack();
  DrawTapFigure(figureFrame);
  DrawCounters();
}

// The number from the right and below, the words from the left and above, b px from their rest.
void DrawTexts(int b) {
  SelectDrawFont(AriFont38);
  SetDrawColour(255, 255, 255);
  DrawTextAt(ScoreText, TextX + b, TextY + b / 10);
  DrawTextAt(PointsText, TextX - b + MeasureTextWidth(ScoreText) + 10, TextY - b / 10);
}

void Enter(int phase) {
  Phase = phase;
  switch (phase) {
    case TextSlide: {
      CelebrationFinale = static_cast<int>(RandomReal(0, 4));
      SelectDrawFont(AriFont38);
      // Centred together on the board, measured as one text without the gap.
      const int w = MeasureTextWidth(ScoreText + PointsText);
      TextX = (WindowWidth - PanelWidth - w) / 2 + PanelWidth;
      TextY = (WindowHeight - MeasureTextHeight()) / 2 - 48;
      FrameSkipCounter = 0;
      TextCounter = 200;
      break;
    }
    case Blink:
      BlinkStart = timeGetTime();
      BlinkNow = BlinkStart;
      break;
    case Broom:
    case Cloth:
      ToolX = phase == Broom ? HalfPanel : WindowWidth;
      Stroke = ToolStroke{};
      SoundingStrokes = 0;
      break;
    case Closing: BeginTimedPhase(); break;
    default: break;
  }
}

void FallPass() {
  const bool drawn = BeginPacedStep();
  if (drawn) {
    if (++FallDrawnSteps % FigureToggleSteps == 0) FigureFrame = 1 - FigureFrame;
    PaintBase(FigureFrame);
    DrawFallingConfetti();
    SetDrawColour(255, 255, 255);
    DrawAntenna();
    DrawMenuPanel();
    if (!InputLeftScene()) PresentPacedFrame(true);
  }
  ConfettiProgress += 4;
  EndPacedStep();
}

void TextSlidePass() {
  const bool drawn = BeginPacedStep();
  if (drawn && !InputLeftScene()) {
    SetBlendMode(3);
    PaintBase(FigureFrame);
    DrawDecorStrip(DecorStripFrame(TextCounter));
    DrawTexts(TextCounter);
    DrawConfetti();
    DrawAntenna();
    DrawMenuPanel();
    PresentPacedFrame(true);
  }
  TextCounter -= 4;
  EndPacedStep();
}

// Shown 0.3 s, hidden 0.6 s, shown 0.6 s, hidden for the rest.
bool TextsShowDuringBlink(std::uint32_t t) { return t <= 300 || (t > 899 && t <= 1499); }

void BlinkPass() {
  const bool drawn = BeginPacedStep();
  if (!InputLeftScene() && drawn) {
    BlinkNow = timeGetTime();
    PaintBase(FigureFrame);
    if (TextsShowDuringBlink(BlinkNow - BlinkStart)) DrawTexts(0);
    DrawConfetti();
    DrawMenuPanel();
    DrawAntenna();
    PresentPacedFrame(true);
  }
  EndPacedStep();
}

// The broom comes out from behind the panel and sweeps the confetti ahead of it off the board.
void BroomPass() {
  const bool drawn = BeginPacedStep();
  if (drawn && !InputLeftScene()) {
    if (SkipRequest == 1) ToolX = WindowWidth;
    // Every second stroke sounds, the first one included.
    if (Stroke.Advance(StrokeLength) == 6 && ++SoundingStrokes % 2 == 1) StartSound(SndBalai);
    PaintBase(FigureFrame);
    DrawRestingConfetti(RestingConfettiCount, ToolX + 60);
    DrawBroom(ToolX, Stroke.frame, 1);
    DrawMenuPanel();
    DrawAntenna();
    PresentPacedFrame(true);
  }
  ToolX += 3;
  EndPacedStep();
}

// The cloth wipes the reading frame from right to left and leaves behind the panel.
void ClothPass() {
  const bool drawn = BeginPacedStep();
  if (drawn && !InputLeftScene()) {
    if (SkipRequest == 1) ToolX = PanelWidth - 138;
    const int step = Stroke.Advance(StrokeLength);
    PaintBase(FigureFrame);
    // One wipe in three over the reading frame sounds, the first one included.
    if (DrawCloth(ToolX, Stroke.frame) && step == 12 && ++SoundingStrokes % 3 == 1)
      StartSound(SndVitre);
    DrawMenuPanel();
    DrawAntenna();
    PresentPacedFrame(true);
  }
  ToolX -= 3;
  EndPacedStep();
}

void ClosingPass() {
  const bool drawn = BeginPacedStep();
  if (InputLeftScene()) {
    EndPacedStep();
    return;
  }
  if (drawn) {
    SetDrawColour(255, 255, 255);
    DrawSceneBack();
    DrawTapFigure(1);
    DrawAntenna();
    DrawCounters();
    DrawMenuPanel();
    PresentPacedFrame(false);
  }
  if (SkipRequest == 1) EndTimedPhase();
  EndPacedStep();
}

// The celebration is over: the item's reading time and the chronometer skip its length.
void Finish() {
  const std::uint32_t d = timeGetTime() - StartTime;
  ItemShowing = 0;
  ItemStartTime += d;
  SeriesStartTime += d;
  AnimationRunning = 0;
  SeeAgainState = 0;
  SkipRequest = 0;
  Phase = Over;
}

}  // namespace

void SweepConfettiAnimation() {
  for (int n = RestingConfettiCount; n >= 10; n -= 10) {
    PaintBase(0);
    if (n > 20) DrawRestingConfetti(n, INT_MIN);
    DrawMenuPanel();
    DrawAntenna();
    PresentFrame(1);
  }
}

void CelebrationPhasesBegin() {
  ClearMouseState();
  ClearKeyboardState();
  SkipRequest = 0;
  AnimationRunning = 1;
  FrameSkipCounter = 0;
  NavLocked = 1;
  StartTime = timeGetTime();
  StartSound(SndScorePlus);
  SetBlendMode(3);
  ConfettiProgress = 0;
  FigureFrame = 0;
  FallDrawnSteps = 0;
  Phase = Fall;
}

int CelebrationPhasesPass() {
  for (;;) {
    switch (Phase) {
      case Fall:
        if (ConfettiProgress <= WindowHeight - 100) {
          FallPass();
          return 0;
        }
        Enter(TextSlide);
        continue;
      case TextSlide:
        if (TextCounter > 0) {
          TextSlidePass();
          return 0;
        }
        Enter(Blink);
        continue;
      case Blink:
        if (BlinkNow - BlinkStart <= BlinkLength - 1) {
          BlinkPass();
          return 0;
        }
        Enter(Finale);
        continue;
      case Finale:
        if (CelebrationFinale == 1 || CelebrationFinale == 3) {
          Enter(Broom);
          continue;
        }
        SweepConfettiAnimation();
        Enter(CelebrationFinale == 2 ? Cloth : Closing);
        return 0;
      case Broom:
        if (ToolX <= WindowWidth) {
          BroomPass();
          return 0;
        }
        Enter(Closing);
        continue;
      case Cloth:
        if (ToolX >= PanelWidth - 138) {
          ClothPass();
          return 0;
        }
        Enter(Closing);
        continue;
      case Closing:
        if (TimedPhaseRuns(ClosingLength)) {
          ClosingPass();
          return 0;
        }
        Finish();
        return 1;
      default: return 1;
    }
  }
}

const char* CelebrationPhaseName() {
  static const char* const names[] = {"fall",  "slide", "blink",   "finale",
                                      "broom", "cloth", "closing", "over"};
  return names[Phase];
}
