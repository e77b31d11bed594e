/*
 * Reads what input is pending and acts on it in a fixed order: option toggles, font size, Escape,
 * the results window and start, then the score and navigation keys only while a series runs, then
 * digits, pause and display time, and the left click last. ClickDispatch hands the whole click to
 * an open mode menu, item menu or options plate before it tests the panel, board and button row.
 * The globals below are shared with other screens, and ResetInputState puts them back to start-up
 * values.
 */
#include "game/series/input_dispatch.h"

#include "game/lists/results_window.h"
#include "game/music_channel.h"
#include "game/panel/counters.h"
#include "game/panel/letter_panel.h"
#include "game/panel/options_plate.h"
#include "game/panel/panel_menus.h"
#include "game/resources.h"
#include "game/scenes/animation_state.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

int StartRequest = 0;
int Paused = 0;
int ClickX = 0;
int ClickY = 0;
std::u16string ScoreText;
int OptionsHover = 0;

namespace {

constexpr int KeyC = 67, KeyI = 73, KeyN = 78, KeyO = 79, KeyP = 80, KeyS = 83;

// The button row is a 29-pixel band below the window centre; with WindowHeight 600 it covers y 378
// to 406.
bool InButtonRow(int y) { return y > WindowHeight / 2 + 77 && y <= WindowHeight / 2 + 106; }
// Both arrow tests stop 2 pixels short of the centre button, so a click at its very edge hits
// neither arrow.
bool OnPrevArrow(int x, int y) { return InButtonRow(y) && x > PrevL && x < CentreL - 2; }
bool OnNextArrow(int x, int y) { return InButtonRow(y) && x > NextL + 2 && x < NextR; }

// Escape at any moment: silences the music channel, zeroes every series flag and request, and
// closes the options plate. It also restores the white draw colour and the blend mode and clears
// the items, so the home screen starts with no series state left behind.
void AbandonSeries() {
  if (IsVoicePlaying(MusicChannel)) StopVoice(MusicChannel);
  ItemNumber = 0;
  StartRequest = 0;
  SeriesEnding = 0;
  LeadInRunning = 0;
  SkipRequest = 0;
  AnimationRunning = 0;
  CloseOptionsPlate();
  SetDrawColour(255, 255, 255);
  SetBlendMode(3);
  ClearSeriesItems();
  // A start key left pending by the series, during a celebration or the results animation, would
  // start the next one as the home screen shows.
  DropPendingSeriesPresses();
  EnterBaseScreen(ScreenKind::HomeScreen);
}

// Returns 1 when the point requested the celebration.
int ScorePoint(bool oKey) {
  // During the lead-in ItemNumber already counts the coming item, so Space can raise Score only to
  // ItemNumber - 1. For example, with ItemNumber 5 in the lead-in, a Score of 4 refuses the point,
  // while the O key could still make it 5.
  const int limit = (LeadInRunning == 1 && !oKey) ? ItemNumber - 1 : ItemNumber;
  if (Score >= limit) return 0;
  Score += 1;
  if (!oKey) StartSound(SndReussi);
  // Score is capped at 1000 before its text is formatted.
  if (Score > 1000) Score = 1000;
  ScoreText = FormatInt(Score);
  // A point whose decimal text ends in 0 (10, 20, 30…) starts a celebration when the decor is on.
  // The 1 returned tells the O key not to move on to the next item.
  if (ScoreText.back() == u'0' && Score > 0 && DecorOn) {
    CelebrateScore(oKey ? StarterOKey : StarterScoreKey);
    return 1;
  }
  return 0;
}

// Pausing pushes the pause overlay; unpausing here only clears the flag.
void TogglePause() {
  if (Paused == 1) {
    Paused = 0;
  } else {
    Paused = 1;
    PushOverlay(ScreenKind::PauseScreen);
  }
}

// Draws the centre button pressed, then released a pixel away, presenting each frame, and only
// then starts the replay through SeeAgain.
void SeeAgainButton() {
  const int W = WindowWidth, H = WindowHeight;
  SeeAgainState = (DisplayMode != FlashReading && ItemShowing == 1) ? 1 : 0;
  StartRequest = 0;
  // Measured before the fitting can shorten the item.
  const std::u16string measured = CasedText(CurrentItem);
  // The released frame always redraws the item; the pressed frame draws it only in flash reading
  // or when the item was already showing.
  auto drawItem = [&](bool always) {
    FitWordFont();
    if (always || DisplayMode == FlashReading || SeeAgainState == 1) {
      const int w = MeasureTextWidth(measured), h = MeasureTextHeight();
      DrawWordCased(CurrentItem, (W - PanelWidth - w) / 2 + PanelWidth, (H - h) / 2 - 48);
    }
  };
  auto buttonColour = [] {
    if (DecorOn)
      SetDrawColour(53, 35, 88);
    else
      SetDrawColour(30, 20, 59);
  };
  // Pressed.
  buttonColour();
  FillRectangle((W - 78) / 2 + HalfPanel, H / 2 + 73, 78, 34);
  SetDrawColour(255, 255, 255);
  DrawBoardScene(0);
  DrawImageFrame(ImgSeeAgainButton, (W - 78) / 2 + HalfPanel + 1, H / 2 + 74, 0);
  if (ItemShowing == 0)
    DrawImageFrame(ImgSeeAgainCaption, (W - 58) / 2 + HalfPanel + 1, H / 2 + 81, 0);
  else
    drawItem(false);
  PresentFrame(1);
  // Released.
  buttonColour();
  FillRectangle((W - 78) / 2 + HalfPanel + 1, H / 2 + 74, 78, 34);
  SetDrawColour(255, 255, 255);
  DrawBoardScene(0);
  if (ItemShowing == 0)
    DrawImageFrame(ImgSeeAgainCaption, (W - 58) / 2 + HalfPanel, H / 2 + 80, 0);
  else
    drawItem(true);
  PresentFrame(1);
  SeeAgain();
}

// Reads the pointer once into ClickX and ClickY. An open mode menu, item menu or options plate
// then takes the click alone, in that order of priority.
void ClickDispatch() {
  StartSound(SndClick);
  ClickX = GetPointerX();
  ClickY = GetPointerY();
  const int x = ClickX, y = ClickY;
  if (ModeMenuOpen == 1) {
    OnModeMenuClick();
    return;
  }
  if (ItemMenuOpen == 1) {
    OnItemMenuClick();
    return;
  }
  if (OptionsPanelOpen == 1) {
    OnOptionsPlateClick();
    return;
  }
  // A click exactly on GridTop or on the PanelWidth column reaches neither the panel handlers nor
  // the board.
  if (x < PanelWidth) {
    if (y > GridTop)
      OnLetterPanelClick();
    else if (y < GridTop)
      OnCountersClick();
  } else if (x > PanelWidth) {
    // Any click on the board asks for a start. During an animation it also asks for a skip, unless
    // it lands on an arrow.
    StartRequest = 1;
    if (AnimationRunning == 1) SkipRequest = (OnPrevArrow(x, y) || OnNextArrow(x, y)) ? 0 : 1;
  }
  // The knob, options button, button row and guided reading below act only inside a running
  // series.
  if (SeriesRunning != 1) return;

  const int W = WindowWidth, H = WindowHeight;
  if (x >= KnobX + 1 && x < KnobX + 102 && y > KnobY && y <= KnobY + 25) KnobState = !KnobState;
  if (x > OptionsPanelX && x <= OptionsPanelX + 44 && y > OptionsPanelY && y <= OptionsPanelY + 41)
    OptionsPressed = 7;
  // The centre button pauses in the word parade and replays the item in every other mode. Each
  // button clears StartRequest so the same click does not also count as a start.
  if (InButtonRow(y)) {
    if (DisplayMode == WordParade && x >= CentreL && x <= NextL) {
      StartRequest = 0;
      ClearMouseState();
      ClearKeyboardState();
      TogglePause();
    } else if (DisplayMode != WordParade && x > CentreL && x < NextL) {
      SeeAgainButton();
    }
    // Going back needs at least item 2, and both arrows are ignored while NavLocked is set.
    if (OnPrevArrow(x, y) && ItemNumber > 1 && NavLocked == 0) {
      StartRequest = 0;
      PreviousItem();
    }
    if (OnNextArrow(x, y) && NavLocked == 0) {
      StartRequest = 0;
      NextItem();
    }
  }
  // The pointer is read again: a left button still held over the item area gives the guided
  // reading highlight instead of a start.
  if (IsButtonHeld(1)) {
    ClickX = GetPointerX();
    ClickY = GetPointerY();
    if (!CurrentItem.empty() && ClickX > PanelWidth + 30 && ClickX < W - 30 &&
        ClickY >= H / 2 - 143 && ClickY <= H / 2 + 47) {
      StartRequest = 0;
      GuidedReadingHighlight();
    }
  }
}

}  // namespace

void HandleInput() {
  if (TakeQuitRequest()) ExitProgram();

  const int px = GetPointerX(), py = GetPointerY();
  // The hover zone reaches beyond the options button: 11 pixels to its left and 19 above it.
  OptionsHover = (px >= OptionsPanelX - 11 && px <= OptionsPanelX + 119 &&
                  py >= OptionsPanelY - 19 && py <= OptionsPanelY + 64)
                     ? 1
                     : 0;

  if (TakeKeyPressCount(Key::A)) {
    AutoScore = !AutoScore;
    StartSound(SndAutoScore);
  }
  if (TakeKeyPressCount(KeyC) && IsKeyHeld(Key::LeftCtrl)) {
    HideCounters = !HideCounters;
    StartSound(SndAutoScore);
  }
  if (TakeKeyPressCount(KeyI) && IsKeyHeld(Key::LeftCtrl)) {
    MirrorMode = !MirrorMode;
    StartSound(SndAutoScore);
  }
  // Font size moves in steps of 4 between 12 and 80; for example, 78 + 4 gives 80.
  if (TakeKeyPressCount(Key::NumpadPlus)) FontSize = FontSize + 4 > 80 ? 80 : FontSize + 4;
  if (TakeKeyPressCount(Key::NumpadMinus)) FontSize = FontSize - 4 < 12 ? 12 : FontSize - 4;
  if (TakeKeyPressCount(Key::Escape)) AbandonSeries();
  if (TakeKeyPressCount(KeyS)) ShowResultsWindow();  // opens only once a result line is written
  // Outside a series Enter starts one; inside a series Enter is taken below as "next item".
  if (SeriesRunning == 0 && TakeKeyPressCount(Key::Enter)) StartRequest = 1;

  if (SeriesRunning == 1) {
    // From the results animation on the results stand: a late point could start a celebration
    // that writes the last line again.
    if (SeriesEnding == 0 && (TakeKeyPressCount(Key::Space) || TakeButtonPressCount(2)))
      ScorePoint(false);
    if (NavLocked == 0 && (TakeKeyPressCount(Key::Backspace) || TakeKeyPressCount(Key::Left)))
      PreviousItem();
    // SeriesRunning is tested again before each later key, so these keys act only while it is
    // still 1 after the actions before them.
    if (SeriesRunning == 1 && NavLocked == 0 &&
        (TakeKeyPressCount(Key::Enter) || TakeKeyPressCount(Key::Right) || TakeKeyPressCount(KeyN)))
      NextItem();
    if (SeriesRunning == 1 && NavLocked == 0 && TakeKeyPressCount(KeyO)) {
      // O scores and moves on. When the point starts a celebration, it does not move on here.
      if (!ScorePoint(true)) NextItem();
    }
    if (SeriesRunning == 1 && SeriesEnding == 0 && TakeKeyPressCount(Key::Delete))
      Score = Score - 1 < 0 ? 0 : Score - 1;
  }

  // Digits 1 to 8, on the top row or the numpad, set the syllables per item.
  for (int n = 1; n <= 8; ++n) {
    if (TakeKeyPressCount(Key::Digit0 + n) || TakeKeyPressCount(Key::Numpad0 + n)) {
      SyllablesPerItem = n;
      DrawSyllablesCounter();
    }
  }
  if (TakeKeyPressCount(KeyP)) TogglePause();
  // Down never goes below 0; for example, 0.05 becomes 0.
  if (TakeKeyPressCount(Key::Down)) DisplayTime = DisplayTime < 0.1f ? 0.0f : DisplayTime - 0.1f;
  // The keys give the fine steps of everyday reading times; past 20 s a hundred presses would be
  // needed to reach 30 s, so Up goes straight to the longest time there.
  if (TakeKeyPressCount(Key::Up)) DisplayTime = DisplayTime > 19.9f ? 30.0f : DisplayTime + 0.1f;
  if (TakeButtonPressCount(1)) ClickDispatch();
}

// Taking each count discards presses that are still pending, so they cannot act on a later screen.
void DropPendingSeriesPresses() {
  for (int key :
       {Key::Space, Key::Backspace, Key::Left, Key::Enter, Key::Right, KeyN, KeyO, Key::Delete})
    TakeKeyPressCount(key);
  TakeButtonPressCount(2);
}

void ResetInputState() {
  StartRequest = 0;
  Paused = 0;
  ClickX = 0;
  ClickY = 0;
  ScoreText.clear();
  OptionsHover = 0;
}
