/*
 * Drives a series of items. RunSeries resets the results and the clock; SeriesStep or
 * NextItemAdvance moves to the next item and starts its screen, until ItemNumber reaches
 * ItemsPerSeries and EndSeries runs. NextItem stores the item's result line, may add the automatic
 * point, and may hand over to a celebration overlay, whose CelebrationEnd resumes along the path
 * its starter names. EndSeries waits 0.8 s in display mode 0, then moves SeriesStartTime past the
 * wait and goes to the results animation (decorations on) or home. Each pass function stops once
 * ScreenChangeCount shows the screen changed under it.
 */
#include "game/series.h"

#include "game/animation_scene.h"
#include "game/celebration.h"
#include "game/input_dispatch.h"
#include "game/item_chooser.h"
#include "game/item_display.h"
#include "game/letter_panel.h"
#include "game/options_plate.h"
#include "game/resources.h"
#include "game/results_animation.h"
#include "game/screen_stack.h"
#include "game/settings.h"
#include "game/top_boxes.h"
#include "game/word_fitting.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

int Score = 0;
// NextItem counts the item correct when Score differs from this value.
int ScoreAtItemStart = 0;
int CorrectCount = 0;
int TotalReadingTime = 0;
// Rises by one only when a higher item stores its line, so a revisited item is not counted twice.
int ResultCount = 0;
std::uint32_t ItemStartTime = 0;
// EndSeriesAfterWait moves this later by the end wait's length, so the results animation's series
// time leaves the wait out.
std::uint32_t SeriesStartTime = 0;
std::uint32_t PieceStartTime = 0;
int SeriesRunning = 0;
int SeriesEnding = 0;
int NavLocked = 0;
int NavHappened = 0;
int ItemShowing = 0;
int SeeAgainState = 0;
int LeadInRunning = 0;
// Indexed by item number; RunSeries and ResizeResultLines size it to the item count plus 3.
std::vector<std::u16string> ResultLines(20);

namespace {

std::uint32_t EndSeriesStart = 0;
TickTimer* EndWaitTimer = nullptr;

// Fills the area behind pressed or paused buttons. There is one colour with decorations on;
// without them, the previous-item frames get a slightly different colour.
void SetButtonColour(bool previousFrames) {
  if (DecorOn)
    SetDrawColour(53, 35, 88);
  else if (previousFrames)
    SetDrawColour(30, 20, 50);
  else
    SetDrawColour(30, 20, 59);
}

void DrawCentreButtonStyled(bool previousFrames) {
  // Only display mode 0 has a centre button. Unpaused, it shows pause, with see-again behind it in
  // previous-item frames. Paused, it fills the area and shows see-again and play.
  if (DisplayMode != 0) return;
  const int W = WindowWidth, H = WindowHeight;
  if (Paused == 0) {
    if (previousFrames) DrawImageFrame(ImgSeeAgainButton, (W - 78) / 2 + HalfPanel, H / 2 + 73, 0);
    DrawImageFrame(ImgPauseButton, (W - 58) / 2 + HalfPanel, H / 2 + 80, 0);
    return;
  }
  SetButtonColour(previousFrames);
  FillRectangle((W - 78) / 2 + HalfPanel, H / 2 + 73, 78, 34);
  SetDrawColour(255, 255, 255);
  DrawImageFrame(ImgSeeAgainButton, (W - 78) / 2 + HalfPanel + 1, H / 2 + 74, 0);
  DrawImageFrame(ImgPlayButton, (W - 58) / 2 + HalfPanel, H / 2 + 80, 0);
}

// Keeps every write inside the array: a line past the end (the item count was lowered during the
// series) grows the array instead of being lost.
void StoreResultLine(int itemNumber, const std::u16string& line) {
  if (itemNumber < 0) return;
  // Example: with 23 lines, item 25 grows the array to 28.
  if (static_cast<size_t>(itemNumber) >= ResultLines.size()) ResultLines.resize(itemNumber + 3);
  ResultLines[itemNumber] = line;
}

void RememberInHistory() {
  // Only an empty slot is filled, so an item shown again keeps its first text. Slot 0 and slots
  // from ItemHistorySize on are never written.
  if (ItemNumber >= 1 && ItemNumber < ItemHistorySize && ItemHistory[ItemNumber].empty())
    ItemHistory[ItemNumber] = CurrentItem;
}

// The item as the navigation frames show it.
void DrawNavigationItem(bool previous) {
  FitWordFont();
  const std::u16string cased = CasedItem();
  int x0, y0;
  ItemOrigin(cased, x0, y0);
  const int mode = DisplayMode;
  // Mode 0 hides the item while navigation is locked, and mode 1 shows it only while ItemShowing
  // is 1. Previous-item frames always show it.
  if (mode == 0 || mode == 1) {
    bool show = previous || (mode == 0 ? NavLocked == 0 : ItemShowing == 1);
    if (show) DrawTextAt(cased, x0, y0);
  } else if (mode >= 2 && mode <= 4) {
    if (!previous && ItemShowing != 1) return;
    // Modes 2 to 4 draw the item faint and, in previous-item frames, draw the first entry of
    // SyllableUnits, Graphemes or Letters over it at full alpha when the mode's count is above 0.
    SetDrawAlpha(GhostAlpha);
    DrawTextAt(cased, x0, y0);
    SetDrawAlpha(1);
    if (previous) {
      const int count = mode == 2   ? LastUnitIndex + 1
                        : mode == 3 ? GraphemeIndex
                                    : LastLetterIndex + 1;
      if (count > 0) {
        const std::u16string& first = mode == 2   ? SyllableUnits[0]
                                      : mode == 3 ? Graphemes[0]
                                                  : Letters[0];
        DrawTextAt(CasedText(first), x0, y0);
      }
    }
  }
}

// The pressed arrow is drawn over the board in every frame of its 200 ms, so the press shows
// while it lasts.
void DrawPressedArrow(bool previous) {
  const int H = WindowHeight;
  // The previous arrow sits 41 px left of CentreL; the next arrow sits 80 px right of the centre
  // button's left edge.
  const int x = previous ? CentreL - 41 : (WindowWidth - 78) / 2 + HalfPanel + 80;
  SetButtonColour(previous);
  FillRectangle(x, H / 2 + 77, 40, 27);
  SetDrawColour(255, 255, 255);
  DrawImageFrame(previous ? ImgPrevArrow : ImgNextArrow, x + 1, H / 2 + 78, 0);
}

void PressedArrowFrame(bool previous) {
  // Previous-item frames draw the arrow before the item and use the see-again styling. Next-item
  // frames draw the item first and use the plain centre button.
  DrawBoardScene(1);
  if (previous) {
    DrawPressedArrow(true);
    DrawNavigationItem(true);
    DrawCentreButtonStyled(true);
  } else {
    DrawNavigationItem(false);
    DrawPressedArrow(false);
    DrawCentreButton();
  }
  PresentFrame(1);
}

void PressedArrow(bool previous) {
  PressedArrowFrame(previous);
  const std::uint32_t t = timeGetTime();
  while (timeGetTime() - t <= 199) PressedArrowFrame(previous);
}

// NextItem from the pressed arrow on; also where the automatic point's celebration returns.
void NextItemAdvance() {
  PressedArrow(false);
  // Cleared even when the series ends here; EndSeries sets it again.
  NavLocked = 0;
  RememberInHistory();
  if (ItemNumber >= ItemsPerSeries) {
    EndSeries();
    return;
  }
  // Unlike SeriesStep, this path leaves ItemSlot unchanged and sets NavHappened.
  ItemNumber += 1;
  CurrentItem.clear();
  ChooseNextItem();
  ItemStartTime = timeGetTime();
  NavHappened = 1;
  StartItemScreen();
}

void ReturnHome() {
  // A click during the end wait or the results animation may have opened it again.
  CloseOptionsPlate();
  NavLocked = 0;
  ItemNumber = 0;
  StartRequest = 0;
  EnterBaseScreen(ScreenKind::HomeScreen);
}

void EndSeriesAfterWait() {
  // Example: if the end began at 70,000 ms and this runs at 70,800 ms, SeriesStartTime moves 800
  // ms later.
  SeriesStartTime += timeGetTime() - EndSeriesStart;
  if (DecorOn) {
    EnterBaseScreen(ScreenKind::ResultsAnimation);
    ResultsAnimationBegin();
    return;
  }
  ReturnHome();
}

}  // namespace

std::u16string FormatReadingTime(std::uint32_t ms) {
  // Milliseconds are padded to three digits: 5007 gives "5,007 s" and 42 gives "0,042 s".
  std::u16string millis = FormatInt(ms % 1000);
  while (millis.size() < 3) millis.insert(millis.begin(), u'0');
  return FormatInt(ms / 1000) + u"," + millis + u" s";
}

std::u16string FormatResultLine(int itemNumber, const std::u16string& item, std::uint32_t ms,
                                bool correct) {
  // Example: item 3, read in 2450 ms and wrong, gives "3 -  " then the item, then " - 2,450 s X".
  std::u16string line = FormatInt(itemNumber) + u" -  " + item + u" - " + FormatReadingTime(ms);
  if (!correct) line += u" X";
  return line;
}

void ResizeResultLines(int itemsPerSeries) {
  size_t size = itemsPerSeries < 0 ? 3 : static_cast<size_t>(itemsPerSeries) + 3;
  // The lines already recorded stay, so the results window can still show them.
  if (ResultCount >= 0 && size < static_cast<size_t>(ResultCount) + 1) size = ResultCount + 1;
  ResultLines.resize(size);
}

void DrawBoardScene(int tapFrame) {
  SetDrawColour(255, 255, 255);
  DrawMenuPanel();
  DrawSceneBack();
  DrawAntenna();
  DrawScoreOrChrono();
  DrawItemNumberBox();
  DrawTapFigure(tapFrame);
}

void DrawCentreButton() { DrawCentreButtonStyled(false); }

void RunSeries() {
  SeriesStartTime = timeGetTime();
  ResultLines.resize(static_cast<size_t>(ItemsPerSeries) + 3);
  // Every line goes, also past the new count: the results window lists every line written.
  for (std::u16string& line : ResultLines) line.clear();
  TotalReadingTime = 0;
  CorrectCount = 0;
  ResultCount = 0;
  ScoreAtItemStart = 0;
  SeriesStep();
}

void SeriesStep() {
  RememberInHistory();
  CurrentItem.clear();
  // The end test comes before the increment. With ItemsPerSeries at 10, items 1 to 10 are shown,
  // and the call after item 10 ends the series.
  if (ItemNumber >= ItemsPerSeries) {
    EndSeries();
    return;
  }
  ItemNumber += 1;
  ChooseNextItem();
  ItemSlot += 1;
  // ItemSlot cycles from 0 to 49.
  if (ItemSlot >= 50) ItemSlot = 0;
  ItemStartTime = timeGetTime();
  StartItemScreen();
}

void NextItem() {
  SeeAgainState = 0;
  // Taken first, before the pressed-arrow frames or a celebration can add time.
  const std::uint32_t e = timeGetTime() - ItemStartTime;
  const bool correct = Score != ScoreAtItemStart;
  StoreResultLine(ItemNumber, FormatResultLine(ItemNumber, CurrentItem, e, correct));
  if (correct) CorrectCount += 1;
  if (ItemNumber > ResultCount) ResultCount += 1;
  TotalReadingTime += static_cast<int>(e);
  ScoreAtItemStart = Score;
  ClearMouseState();
  ClearKeyboardState();
  SetBlendMode(3);
  // The point is given only while the score is below the item number, so the automatic point never
  // takes the score past the items shown.
  if (AutoScore == 1 && Score < ItemNumber) {
    Score += 1;
    StartSound(SndReussi);
    if (Score > 1000) Score = 1000;
    ScoreText = FormatInt(Score);
    // A positive score whose text ends in '0' starts a celebration. Its end calls NextItemAdvance,
    // because the line is already stored.
    if (ScoreText.back() == u'0' && Score > 0 && DecorOn) {
      CelebrateScore(StarterAutoPoint);
      return;
    }
  }
  NextItemAdvance();
}

void PreviousItem() {
  SeeAgainState = 0;
  ClearMouseState();
  ClearKeyboardState();
  SetBlendMode(3);
  ItemShowing = 1;
  NavHappened = 1;
  RememberInHistory();
  // Item 1 is the lowest; at item 1, the same item is shown again.
  if (ItemNumber > 1) ItemNumber -= 1;
  if (ItemNumber >= 0 && ItemNumber < ItemHistorySize) CurrentItem = ItemHistory[ItemNumber];
  // The segmented display modes need the history text cut again.
  if (DisplayMode >= 2 && DisplayMode <= 4) CutItemForMode(DisplayMode);
  // Runs after CurrentItem is set, so the pressed frames show the previous item.
  PressedArrow(true);
  StartItemScreen();
}

void SeeAgain() {
  // 1 only when the item is visible and the mode is not 1.
  SeeAgainState = (DisplayMode != 1 && ItemShowing == 1) ? 1 : 0;
  StartReplayScreen();
}

void ContinueWait() {
  EnterBaseScreen(ScreenKind::ContinueWait);
  ClearMouseState();
  SelectDrawFont(ArFont22);
  SetDrawColour(255, 255, 255);
}

void ContinueWaitPass() {
  const unsigned before = ScreenChangeCount();
  HandleInput();
  // Input that changed the screen ends this pass before anything is drawn.
  if (ScreenChangeCount() != before) return;
  DrawBoardScene(1);
  DrawImageFrame(ImgSeeAgainCaption, (WindowWidth - 58) / 2 + HalfPanel, WindowHeight / 2 + 80, 0);
  PresentFrame(1);
  // In display mode 0, the wait lasts a single pass: one frame, then the next item.
  if (DisplayMode == 0) SeriesStep();
}

void EndSeries() {
  CloseOptionsPlate();
  NavLocked = 1;
  EndSeriesStart = timeGetTime();
  // Only display mode 0 waits. The board is shown once, and SeriesEndWaitPass polls the timer.
  if (DisplayMode == 0) {
    DrawBoardScene(1);
    PresentFrame(1);
    EnterBaseScreen(ScreenKind::SeriesEndWait);
    // The platform keeps every timer for the run, so each wait starts one of its own.
    EndWaitTimer = StartTickTimer(0.8);
    return;
  }
  EndSeriesAfterWait();
}

void SeriesEndWaitPass() {
  const unsigned before = ScreenChangeCount();
  HandleInput();
  if (ScreenChangeCount() != before) return;
  if (GetTimerTicks(EndWaitTimer) > 0) EndSeriesAfterWait();
}

void ResultsAnimationScreenPass() {
  const unsigned before = ScreenChangeCount();
  const int done = ResultsAnimationPass();
  // Goes home only when the animation finished and input did not already change the screen.
  if (ScreenChangeCount() == before && done) ReturnHome();
}

void CelebrateScore(CelebrationStarter starter) {
  ScreenEntry& entry = PushOverlay(ScreenKind::CelebrationScreen);
  entry.starter = starter;
  // Set before the phases begin, which CelebrationPhasesBegin expects.
  NavLocked = 1;
  CelebrationPhasesBegin();
}

void CelebrationScreenPass() {
  // Read before the pass, since the pass may change the stack.
  const CelebrationStarter starter = TopScreen().starter;
  const unsigned before = ScreenChangeCount();
  const int done = CelebrationPhasesPass();
  if (ScreenChangeCount() != before || !done) return;
  CelebrationEnd(starter);
}

void CelebrationEnd(CelebrationStarter starter) {
  // On the last item, a celebration not started by the automatic point stores the item as correct
  // here and ends the series without going through NextItem.
  if (ItemNumber >= ItemsPerSeries && starter != StarterAutoPoint) {
    const std::uint32_t e = timeGetTime() - ItemStartTime;
    StoreResultLine(ItemNumber, FormatResultLine(ItemNumber, CurrentItem, e, true));
    CorrectCount += 1;
    if (ItemNumber > ResultCount) ResultCount += 1;
    TotalReadingTime += static_cast<int>(e);
    EndSeries();
    return;
  }
  // The overlay is ended only if it is still on top.
  if (TopScreenKind() == ScreenKind::CelebrationScreen) EndOverlay();
  switch (starter) {
    case StarterAutoPoint:
      NavLocked = 0;
      NextItemAdvance();
      break;
    case StarterOKey:
      NavLocked = 0;
      NextItem();
      break;
    case StarterScoreKey:
      // A score key during the lead-in only unlocks navigation; otherwise the item closes through
      // NextItem.
      if (LeadInRunning == 1)
        NavLocked = 0;
      else
        NextItem();
      break;
  }
}
