#include "game/scenes/series_intro.h"

#include <cstdint>
#include <vector>

#include "game/music_channel.h"
#include "game/panel/letter_panel.h"
#include "game/panel/top_boxes.h"
#include "game/resources.h"
#include "game/scenes/animation_scene.h"
#include "game/scenes/animation_state.h"
#include "game/scenes/walk_cycle.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"

Image* ErrorPicture = nullptr;

namespace {

enum IntroPhase : int {
  Walk,
  FirstTap,
  Slide,
  Hold,
  Oups,
  SecondTap,
  Wait,
  Attention,
  Closing,
  Over
};

constexpr std::uint32_t TapLength = 500;
constexpr std::uint32_t HoldLength = 200;
constexpr std::uint32_t OupsLength = 400;
constexpr std::uint32_t WaitLength = 1000;
constexpr std::uint32_t AttentionLength = 3500;
constexpr std::uint32_t ClosingLength = 1000;
constexpr int SlideStart = 408;  // 18 steps of 24 px down to 0
constexpr int SlideStep = 24;

int Phase = Over;
int WalkerX = 0;
int SlideOffset = 0;

// The half-second tap: a first frame, then the same frame on every pass until the time is up or a
// click came, then the resting frame once.
struct TapState {
  bool started = false;
  std::uint32_t start = 0;
};
TapState Tap;

// The platform frees no picture, so each error picture is loaded once and kept.
Image* LoadErrorPicture(int index) {
  static std::vector<Image*> loaded;
  if (index < 0) return nullptr;
  if (loaded.size() <= static_cast<size_t>(index)) loaded.resize(index + 1, nullptr);
  if (!loaded[index]) loaded[index] = LoadImageFile(u"images/err" + FormatInt(index) + u".lif", -1);
  return loaded[index];
}

void DrawCounters() {
  DrawItemNumberBox();
  DrawScoreOrChrono();
  SetDrawColour(255, 255, 255);
}

// The picture repeated over the error window, one copy s px left of and below its place at rest.
void DrawErrorPicture(int s) {
  const int W = WindowWidth, H = WindowHeight;
  SetClipViewport(PanelWidth + 58, H / 2 - 116, W - PanelWidth - 116, 136);
  TileImageOverViewport(ErrorPicture, (W - 360) / 2 + HalfPanel - s, H / 2 - 116 + s, 0);
  SetClipViewport(0, 0, W, H);
}

void PaintWalk(bool walker) {
  DrawSceneBack();
  if (walker) DrawWalker(WalkerX);
  DrawAntenna();
  DrawCounters();
  DrawMenuPanel();
}

// The figure resting after its tap, with or without the error picture at rest.
void PaintResting(bool errorPicture) {
  DrawSceneBack();
  if (errorPicture) DrawErrorPicture(0);
  DrawTapFigure(1);
  DrawAntenna();
  DrawCounters();
  DrawMenuPanel();
}

void PaintTap(int frame) {
  DrawSceneBack();
  DrawMenuPanel();
  DrawAntenna();
  DrawCounters();
  DrawTapFigure(frame);
}

void Enter(int phase) {
  Phase = phase;
  switch (phase) {
    case FirstTap:
    case SecondTap: Tap = TapState{}; break;
    case Slide:
      MusicChannel = StartSound(SndBoing);
      SlideOffset = SlideStart;
      break;
    case Oups:
      MusicChannel = StartSound(SndOups);
      BeginTimedPhase();
      break;
    case Attention:
      MusicChannel = StartSound(SndAttention);
      BeginTimedPhase();
      break;
    case Hold:
    case Wait:
    case Closing: BeginTimedPhase(); break;
    case Over:
      SkipRequest = 0;
      AnimationRunning = 0;
      break;
    default: break;
  }
}

// After a click: straight to the closing second, in silence.
void SkipToClosing() {
  if (IsVoicePlaying(MusicChannel)) StopVoice(MusicChannel);
  Enter(Closing);
}

// The next phase after a timed one, or the closing one when a click ended it.
void EndTimed(int next) {
  if (SkipRequest == 1)
    SkipToClosing();
  else
    Enter(next);
}

void WalkPass() {
  const bool drawn = BeginPacedStep();
  AdvanceWalk(drawn);
  if (drawn) {
    PaintWalk(true);
    if (!InputLeftScene()) {
      if (SkipRequest == 1) {
        WalkerX = TapFigureX() - 12;
        PaintWalk(false);
      }
      PresentPacedFrame(true);
    }
  }
  WalkerX += 2;
  EndPacedStep();
  if (WalkStep > 47) WalkStep = 0;
}

// 1 once the resting frame has been presented.
int TapPass() {
  if (!Tap.started) {
    Tap.started = true;
    Tap.start = timeGetTime();
    PaintTap(0);
    PresentFrame(1);
    return 0;
  }
  if (timeGetTime() - Tap.start <= TapLength - 1) {
    if (InputLeftScene()) return 0;
    if (SkipRequest != 1) {
      PaintTap(0);
      PresentFrame(1);
      return 0;
    }
  }
  PaintTap(1);
  PresentFrame(1);
  return 1;
}

// The canvas is cleared under the sliding picture; a click waits for the hold.
void SlidePass() {
  const bool drawn = BeginPacedStep();
  if (drawn) {
    ClearCanvas();
    DrawSceneBack();
    if (!InputLeftScene()) {
      DrawErrorPicture(SlideOffset);
      DrawTapFigure(1);
      DrawAntenna();
      DrawCounters();
      DrawMenuPanel();
      PresentPacedFrame(true);
    }
  }
  SlideOffset -= SlideStep;
  EndPacedStep();
}

// Not paced: vertical sync and a 1 ms sleep.
void HoldPass() {
  if (InputLeftScene()) return;
  if (SkipRequest == 1) EndTimedPhase();
  PaintResting(true);
  PresentFrame(1);
  SleepMillis(1);
}

// A step of a timed phase with input on every step.
void TimedPass(bool errorPicture, bool sleepFirst, bool clickEnds) {
  const bool drawn = BeginPacedStep();
  if (!InputLeftScene()) {
    if (clickEnds && SkipRequest == 1) EndTimedPhase();
    if (drawn) {
      PaintResting(errorPicture);
      PresentPacedFrame(sleepFirst);
    }
  }
  EndPacedStep();
}

}  // namespace

int ChooseErrorPicture() {
  const int n = ErrorPictureCount;
  if (n <= 0) return -1;
  const int b = (SlotOffsets[0] + RandomInt(1, n)) % n;
  return b < 0 ? b + n : b;
}

void SeriesIntroBegin() {
  AnimationRunning = 1;
  FrameSkipCounter = 0;
  WalkStep = 0;
  SkipRequest = 0;
  ErrorPicture = LoadErrorPicture(ChooseErrorPicture());
  SetDrawColour(255, 255, 255);
  SetDrawAlpha(1);
  ClearCanvas();
  Phase = Walk;
  WalkerX = PanelWidth / 2;
  BeginWalk();
}

int SeriesIntroPass() {
  for (;;) {
    switch (Phase) {
      case Walk:
        if (WalkerX <= TapFigureX() - 12) {
          WalkPass();
          return 0;
        }
        if (IsVoicePlaying(MusicChannel)) StopVoice(MusicChannel);  // the last footstep
        Enter(FirstTap);
        continue;
      case FirstTap:
        if (TapPass()) {
          if (SkipRequest == 1)
            SkipToClosing();
          else
            Enter(Slide);
        }
        return 0;
      case Slide:
        if (SlideOffset >= 0) {
          SlidePass();
          return 0;
        }
        Enter(Hold);
        continue;
      case Hold:
        if (TimedPhaseRuns(HoldLength)) {
          HoldPass();
          return 0;
        }
        EndTimed(Oups);
        continue;
      case Oups:
        if (TimedPhaseRuns(OupsLength)) {
          TimedPass(true, true, true);
          return 0;
        }
        EndTimed(SecondTap);
        continue;
      case SecondTap:
        // A click here shortens the tap; the wait after it then lasts one step.
        if (TapPass()) Enter(Wait);
        return 0;
      case Wait:
        if (TimedPhaseRuns(WaitLength)) {
          TimedPass(false, true, true);
          return 0;
        }
        EndTimed(Attention);
        continue;
      case Attention:
        if (TimedPhaseRuns(AttentionLength)) {
          TimedPass(false, true, true);
          return 0;
        }
        EndTimed(Closing);
        continue;
      case Closing:
        // Always the whole second, clicked or not.
        if (TimedPhaseRuns(ClosingLength)) {
          TimedPass(false, false, false);
          return 0;
        }
        Enter(Over);
        return 1;
      default: return 1;
    }
  }
}

const char* SeriesIntroPhaseName() {
  static const char* const names[] = {"walk", "tap",  "slide",     "hold",    "oups",
                                      "tap2", "wait", "attention", "closing", "over"};
  return names[Phase];
}
