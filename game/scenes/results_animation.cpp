/*
 * Runs the end-of-series sequence as a phase machine. ResultsAnimationBegin measures the series
 * time, caps the score and enters Opening; each ResultsAnimationPass then runs one step of the
 * current phase, using what Enter prepared for it. A phase ends on its own measure: TimedPhaseRuns
 * for the timed ones, the walker's or tool's x for the moving ones. The pass then enters the next
 * phase and loops to run its first step at once. Every step sits between BeginPacedStep and
 * EndPacedStep, and each step tests SkipRequest, which a click sets, to end its phase early.
 */
#include "game/scenes/results_animation.h"

#include <cmath>

#include "game/music_channel.h"
#include "game/panel/letter_panel.h"
#include "game/panel/top_boxes.h"
#include "game/resources.h"
#include "game/scenes/animation_scene.h"
#include "game/scenes/animation_state.h"
#include "game/scenes/walk_cycle.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "platform/platform.h"

// Set by ResultsAnimationBegin before the first step, and not changed after that.
int SuccessRate = 0;

namespace {

// The order matters: ResultsAnimationPass enters Phase + 1 after each still phase (StillAfterWalk
// to Broom, StillAfterBroom to Cloth, StillAfterCloth to SwitchOff), and ResultsPhaseName indexes
// its names by this value.
enum ResultsPhase : int {
  Opening,
  WalkOut,
  StillAfterWalk,
  Broom,
  StillAfterBroom,
  Cloth,
  StillAfterCloth,
  SwitchOff,
  Over
};

// Lengths in ms of the timed phases, as passed to TimedPhaseRuns.
constexpr std::uint32_t OpeningLength = 1000;
constexpr std::uint32_t StillLength = 2000;
constexpr std::uint32_t SwitchOffLength = 8000;
constexpr int SlideStart = 50;

// Over until the first Enter, so ResultsPhaseName reads "over" before any animation has run.
int Phase = Over;
std::uint32_t SeriesTime = 0;  // ms, read when the animation starts
int Slide = 0;                 // offset of the texts, 49 down to 0 over the walk's first steps
int WalkerX = 0;
// Broom and cloth: position, stroke, strokes or wipes counted for their sounds.
constexpr int BroomStroke = 32, ClothStroke = 48;  // drawn steps
// ToolX moves 2 px per logic step, drawn or not. SoundCount counts broom strokes in the broom, but
// only wipes over the reading frame in the cloth.
int ToolX = 0, SoundCount = 0;
ToolStroke Stroke;
bool SwitchSilent = false;  // a click came before the switch-off

void StopMusic() {
  if (IsVoicePlaying(MusicChannel)) StopVoice(MusicChannel);
}

// Prepared paused, given its volume, then started.
void StartAtVolume(Sound* sound, double volume) {
  MusicChannel = PrepareSound(sound);
  SetVoiceVolume(MusicChannel, volume);
  UnpauseVoice(MusicChannel);
}

// Leaves the colour white for the draws that follow.
void DrawCounters() {
  DrawItemNumberBox();
  DrawScoreOrChrono();
  SetDrawColour(255, 255, 255);
}

// The board with the panel first: the figure leaves on the right.
void PaintBoard() {
  SetDrawColour(255, 255, 255);
  DrawMenuPanel();
  DrawSceneBack();
}

void PaintStill() {
  PaintBoard();
  DrawCounters();
  DrawAntenna();
}

void DrawResultTexts() {
  // c is the middle of the board right of the panel and m is the window's middle. Each line is
  // pushed by Slide in its own direction: the first left and down, the second right, the third
  // left and up. All three reach their places at s = 0.
  const int c = WindowWidth / 2 + HalfPanel, m = WindowHeight / 2, s = Slide;
  SetDrawColour(255, 255, 255);
  SelectDrawFont(AriFont22);
  DrawTextAt(u"mots affichés : " + FormatInt(ItemsPerSeries), c - 91 - s, m - 89 + s);
  DrawTextAt(u"score : " + FormatInt(Score), c - 56 + s, m - 57);
  if (ShowChrono == 0) {
    DrawTextAt(u"réussite : " + FormatInt(SuccessRate) + u"%", c - 78 - s, m - 25 - s);
  } else {
    // With the chronometer shown, the series time takes the success rate's place, centred on c by
    // its measured width.
    const std::u16string t = ReadingTimeText(SeriesTime);
    DrawTextAt(t, c - MeasureTextWidth(t) / 2 - s, m - 25 - s);
  }
}

// With figureAndTexts false, only the board, counters and antenna are painted: this is the frame
// shown for a clicked walk.
void PaintWalkOut(bool figureAndTexts) {
  PaintBoard();
  DrawCounters();
  if (figureAndTexts) {
    DrawResultTexts();
    DrawWalker(WalkerX);
  }
  DrawAntenna();
}

// Phase changes only here. Enter sets up the sound, timer or positions that the phase's passes
// then rely on.
void Enter(int phase) {
  Phase = phase;
  switch (phase) {
    case Opening:
      MusicChannel = StartSound(SndEtVoila);
      BeginTimedPhase();
      break;
    case WalkOut:
      // The pose the intro left stays until the walk's first window.
      WalkStep = 0;
      WalkDrop = 0;
      BeginWalk();
      // The figure starts where the intro's walk stopped it.
      WalkerX = TapFigureX() - 12;
      Slide = SlideStart;
      break;
    case Broom:
    case Cloth:
      // The broom crosses left to right starting at HalfPanel; the cloth crosses right to left
      // starting at the window's right edge.
      ToolX = phase == Broom ? HalfPanel : WindowWidth;
      Stroke = ToolStroke{};
      SoundCount = 0;
      break;
    case SwitchOff:
      // Read once, on entry: if SkipRequest is already 1, no switch sound plays and SwitchOffPass
      // draws nothing.
      SwitchSilent = SkipRequest == 1;
      if (!SwitchSilent) MusicChannel = StartSound(SndSwitch);
      BeginTimedPhase();
      break;
    case StillAfterWalk:
    case StillAfterBroom:
    case StillAfterCloth: BeginTimedPhase(); break;
    case Over:
      // SkipRequest is cleared so the click that shortened the phases is not left set after the
      // animation.
      SkipRequest = 0;
      AnimationRunning = 0;
      break;
    default: break;
  }
}

void OpeningPass() {
  const bool drawn = BeginPacedStep();
  if (!InputLeftScene()) {
    // A click stops "et voilà" and ends the timed phase in the same step, and that step draws
    // nothing.
    if (SkipRequest == 1) {
      StopMusic();
      EndTimedPhase();
    } else if (drawn) {
      PaintBoard();
      DrawTapFigure(1);
      DrawAntenna();
      DrawCounters();
      PresentPacedFrame(false);
    }
  }
  EndPacedStep();
}

void WalkOutPass() {
  const bool drawn = BeginPacedStep();
  // Slide and WalkerX change on every logic step, drawn or not, so the texts and the figure keep
  // pace when frames are skipped.
  if (Slide > 0) Slide -= 1;
  AdvanceWalk(drawn);
  if (drawn) {
    PaintWalkOut(true);
    if (!InputLeftScene()) {
      if (SkipRequest == 1) {
        // The += 2 below takes WalkerX past WindowWidth, so the next pass leaves the walk; this
        // frame already shows the board without the figure and texts.
        WalkerX = WindowWidth;
        PaintWalkOut(false);
        StopMusic();
      }
      PresentPacedFrame(true);
    }
  }
  WalkerX += 2;
  EndPacedStep();
}

void StillPass(bool sleepFirst) {
  const bool drawn = BeginPacedStep();
  if (!InputLeftScene()) {
    if (drawn) {
      PaintStill();
      PresentPacedFrame(sleepFirst);
    }
    if (SkipRequest == 1) EndTimedPhase();
  }
  EndPacedStep();
}

// Strokes of 32 drawn steps in a cycle of three: the first sounds at its 8th step at full volume
// or none, the second at its 24th at half, the third not.
void BroomPass() {
  const bool drawn = BeginPacedStep();
  if (drawn && !InputLeftScene()) {
    // After the += 2 below, ToolX is past WindowWidth, so the broom ends at the next pass.
    if (SkipRequest == 1) ToolX = WindowWidth;
    const int step = Stroke.Advance(BroomStroke);
    if (step == 8 && SoundCount % 3 == 0) StartAtVolume(SndBalai, RandomInt(0, 1));
    if (step == 24 && SoundCount % 3 == 1) StartAtVolume(SndBalai, 0.5);
    // The stroke count rises on a stroke's last step, so the sound pattern repeats every three
    // strokes.
    if (step == BroomStroke) SoundCount += 1;
    SetDrawColour(255, 255, 255);
    DrawSceneBack();
    DrawCounters();
    DrawBroom(ToolX, Stroke.frame, 2);
    // The panel is drawn after the broom, so the broom passes under it but over the counters.
    DrawMenuPanel();
    DrawAntenna();
    PresentPacedFrame(true);
  }
  ToolX += 2;
  EndPacedStep();
}

// Strokes of 48 drawn steps. Over the reading frame the 12th and 36th steps are wipes, and one
// wipe in three sounds, the first one included.
void ClothPass() {
  const bool drawn = BeginPacedStep();
  if (drawn && !InputLeftScene()) {
    // After the -= 2 below, ToolX falls under the bound that keeps the cloth running, so the cloth
    // ends at the next pass.
    if (SkipRequest == 1) ToolX = PanelWidth - 138;
    const int step = Stroke.Advance(ClothStroke);
    SetDrawColour(255, 255, 255);
    DrawSceneBack();
    // SoundCount++ runs only for a wipe over the frame, because of short-circuiting. Wipes 0, 3, 6
    // and so on sound: at step 12 at full volume or none, at step 36 at half volume.
    if (DrawCloth(ToolX, Stroke.frame) && (step == 12 || step == 36) && SoundCount++ % 3 == 0)
      StartAtVolume(SndVitre, step == 12 ? RandomInt(0, 1) : 0.5);
    DrawMenuPanel();
    DrawCounters();
    DrawAntenna();
    PresentPacedFrame(true);
  }
  ToolX -= 2;
  EndPacedStep();
}

// The board switched off; after an earlier click it shows nothing and lasts one step.
void SwitchOffPass() {
  const bool drawn = BeginPacedStep();
  if (!InputLeftScene()) {
    if (drawn && !SwitchSilent) {
      SetDrawColour(255, 255, 255);
      DrawMenuPanel();
      DrawSceneBack(true);
      DrawAntenna();
      DrawItemNumberBox();
      DrawScoreOrChrono();
      SetDrawColour(255, 255, 255);
      PresentPacedFrame(false);
    }
    if (SkipRequest == 1) EndTimedPhase();
  }
  EndPacedStep();
}

}  // namespace

// Items below 1 count as 1, so the division is never by zero. Example: 2 of 3 gives 66.67, whole
// 66, fraction 0.67, so 67. 1 of 8 gives 12.5 with a fraction of exactly 0.5, so 12.
int ComputeSuccessRate(int score, int items) {
  if (items < 1) items = 1;
  if (score > items) return 100;
  const double r = static_cast<double>(score) / items * 100;
  const double whole = std::trunc(r);
  return static_cast<int>(whole) + (r - whole > 0.5 ? 1 : 0);
}

std::u16string ReadingTimeText(std::uint32_t ms) {
  // From 61 s on, not 60: a minute shows as "60 s" for one second more.
  if (ms < 61000) return u"temps de lecture : " + FormatInt(ms / 1000) + u" s";
  // Example: 125,000 ms gives minutes 2 and 125 - 120 = 5 s.
  const std::uint32_t minutes = ms / 60000;
  return u"temps de lecture : " + FormatInt(minutes) + u" min " +
         FormatInt(ms / 1000 - 60 * minutes) + u" s";
}

void ResultsAnimationBegin() {
  AnimationRunning = 1;
  FrameSkipCounter = 0;
  // Taken before the first step, so the animation's own length is left out.
  SeriesTime = timeGetTime() - SeriesStartTime;
  // This lowers the game's Score itself, and it keeps the rate from ResultsAnimationBegin at 100
  // or below.
  if (Score > ItemsPerSeries) Score = ItemsPerSeries;
  SuccessRate = ComputeSuccessRate(Score, ItemsPerSeries);
  Enter(Opening);
}

int ResultsAnimationPass() {
  // A finished phase enters the next one and the loop continues, so the same pass runs the new
  // phase's first step. Only the end of SwitchOff, or Over, returns 1.
  for (;;) {
    switch (Phase) {
      case Opening:
        if (TimedPhaseRuns(OpeningLength)) {
          OpeningPass();
          return 0;
        }
        Enter(WalkOut);
        continue;
      case WalkOut:
        if (WalkerX <= WindowWidth) {
          WalkOutPass();
          return 0;
        }
        StopMusic();  // the last footstep
        Enter(StillAfterWalk);
        continue;
      case StillAfterWalk:
      case StillAfterBroom:
      case StillAfterCloth:
        if (TimedPhaseRuns(StillLength)) {
          StillPass(Phase == StillAfterCloth);
          return 0;
        }
        Enter(Phase + 1);
        continue;
      case Broom:
        if (ToolX <= WindowWidth) {
          BroomPass();
          return 0;
        }
        Enter(StillAfterBroom);
        continue;
      case Cloth:
        if (ToolX >= PanelWidth - 138) {
          ClothPass();
          return 0;
        }
        // The last wipe may have started its sound at half volume; the voice is set back to full
        // here.
        SetVoiceVolume(MusicChannel, 1);
        Enter(StillAfterCloth);
        continue;
      case SwitchOff:
        if (TimedPhaseRuns(SwitchOffLength)) {
          SwitchOffPass();
          return 0;
        }
        Enter(Over);
        return 1;
      default: return 1;
    }
  }
}

const char* ResultsPhaseName() {
  static const char* const names[] = {"opening", "walk",   "still1",    "broom", "still2",
                                      "cloth",   "still3", "switchoff", "over"};
  // Phase indexes the array directly; the array has one name per enum value, in enum order.
  return names[Phase];
}
