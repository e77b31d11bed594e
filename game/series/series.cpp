#include "game/series/series.h"

#include "game/panel/letter_panel.h"
#include "game/panel/options_plate.h"
#include "game/panel/top_boxes.h"
#include "game/resources.h"
#include "game/scenes/animation_scene.h"
#include "game/scenes/celebration.h"
#include "game/scenes/results_animation.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/item_display.h"
#include "game/series/screen_stack.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

int Score = 0;
int ScoreAtItemStart = 0;
int CorrectCount = 0;
int TotalReadingTime = 0;
int ResultCount = 0;
std::uint32_t ItemStartTime = 0;
std::uint32_t SeriesStartTime = 0;
std::uint32_t PieceStartTime = 0;
int SeriesRunning = 0;
int SeriesEnding = 0;
int NavLocked = 0;
int NavHappened = 0;
int ItemShowing = 0;
int SeeAgainState = 0;
int LeadInRunning = 0;
std::vector<std::u16string> ResultLines(20);

namespace {

std::uint32_t EndSeriesStart = 0;
TickTimer* EndWaitTimer = nullptr;
std::uint32_t SeriesStartAtCelebration = 0;

bool InSeriesEndWait() {
  return !ScreenStack.empty() && ScreenStack.front().kind == ScreenKind::SeriesEndWait;
}

void SetButtonColour(bool previousFrames) {
  if (DecorOn)
    SetDrawColour(53, 35, 88);
  else if (previousFrames)
    SetDrawColour(30, 20, 50);
  else
    SetDrawColour(30, 20, 59);
}

void DrawCentreButtonStyled(bool previousFrames) {
  if (DisplayMode != WordParade) return;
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

// The reading time of each written line, at its item's number as in ResultLines.
std::vector<std::uint32_t> ResultTimes;
// How far the score moved while an item was on screen before the reader went back from it, at its
// item's number; it counts in that item's next line, not in the line of the item gone back to.
std::vector<int> ChangeLeftBehind;
// The item as it was chosen or taken from the history: the fitting may shorten CurrentItem for
// the board, but the history and the result line keep the entry as the list holds it.
std::u16string ChosenItem;

bool EndsWithMark(const std::u16string& line) {
  return line.size() >= 2 && line.compare(line.size() - 2, 2, u" X") == 0;
}

// The totals are those of the lines the results window lists, so they cannot disagree with them.
void CountResults() {
  ResultCount = 0;
  CorrectCount = 0;
  TotalReadingTime = 0;
  for (size_t n = 1; n < ResultLines.size(); ++n) {
    if (ResultLines[n].empty()) continue;
    ResultCount += 1;
    if (!EndsWithMark(ResultLines[n])) CorrectCount += 1;
    if (n < ResultTimes.size()) TotalReadingTime += static_cast<int>(ResultTimes[n]);
  }
}

void SizeResultLines(size_t size) {
  ResultLines.resize(size);
  ResultTimes.resize(size);
}

int& LeftBehind(int itemNumber) {
  const size_t n = itemNumber < 0 ? 0 : static_cast<size_t>(itemNumber);
  if (n >= ChangeLeftBehind.size()) ChangeLeftBehind.resize(n + 1, 0);
  return ChangeLeftBehind[n];
}

// A point given and not taken back while the item was on screen marks it correct, a point taken
// back marks it not correct; with neither, a line written again keeps its earlier mark, so going
// back and forth, or O where the score cannot rise any more, changes no mark.
bool MarkedCorrect(int itemNumber) {
  const int change = Score - ScoreAtItemStart + LeftBehind(itemNumber);
  if (change != 0) return change > 0;
  const size_t n = static_cast<size_t>(itemNumber);
  return n < ResultLines.size() && !ResultLines[n].empty() && !EndsWithMark(ResultLines[n]);
}

// The item's line is written: what the score did while it was on screen is in it.
void WriteItemLine(std::uint32_t ms, bool correct) {
  WriteResultLine(ItemNumber, ChosenItem, ms, correct);
  LeftBehind(ItemNumber) = 0;
}

void TakeChosenItem() { ChosenItem = CurrentItem; }

void RememberInHistory() {
  if (ItemNumber >= 1 && ItemNumber < ItemHistorySize && ItemHistory[ItemNumber].empty())
    ItemHistory[ItemNumber] = ChosenItem;
}

// The item as the navigation frames show it.
void DrawNavigationItem(bool previous) {
  FitWordFont();
  const std::u16string cased = CasedItem();
  int x0, y0;
  ItemOrigin(cased, x0, y0);
  const int mode = DisplayMode;
  if (mode == WordParade || mode == FlashReading) {
    bool show = previous || (mode == WordParade ? NavLocked == 0 : ItemShowing == 1);
    if (show) DrawTextAt(cased, x0, y0);
  } else if (mode >= SyllableBySyllable && mode <= LetterByLetter) {
    if (!previous && ItemShowing != 1) return;
    SetDrawAlpha(GhostAlpha);
    DrawTextAt(cased, x0, y0);
    SetDrawAlpha(1);
    if (previous) {
      const int count = mode == SyllableBySyllable   ? LastUnitIndex + 1
                        : mode == GraphemeByGrapheme ? GraphemeIndex
                                                     : LastLetterIndex + 1;
      if (count > 0) {
        const std::u16string& first = mode == SyllableBySyllable   ? SyllableUnits[0]
                                      : mode == GraphemeByGrapheme ? Graphemes[0]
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
  const int x = previous ? CentreL - 41 : (WindowWidth - 78) / 2 + HalfPanel + 80;
  SetButtonColour(previous);
  FillRectangle(x, H / 2 + 77, 40, 27);
  SetDrawColour(255, 255, 255);
  DrawImageFrame(previous ? ImgPrevArrow : ImgNextArrow, x + 1, H / 2 + 78, 0);
}

void PressedArrowFrame(bool previous) {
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
  NavLocked = 0;
  RememberInHistory();
  if (ItemNumber >= ItemsPerSeries) {
    EndSeries();
    return;
  }
  ItemNumber += 1;
  CurrentItem.clear();
  ChooseNextItem();
  TakeChosenItem();
  ItemStartTime = timeGetTime();
  NavHappened = 1;
  StartItemScreen();
}

void ReturnHome() {
  // A click during the end wait or the results animation may have opened it again.
  CloseOptionsPlate();
  NavLocked = 0;
  SeriesEnding = 0;
  ItemNumber = 0;
  StartRequest = 0;
  // Enter pressed during the end wait or the results animation would start a new series, and
  // empty the results, the moment the home screen shows.
  DropPendingSeriesPresses();
  EnterBaseScreen(ScreenKind::HomeScreen);
}

void EndSeriesAfterWait() {
  // The results stand from here on; the end wait still counted a late point for the last item.
  SeriesEnding = 1;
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
  std::u16string millis = FormatInt(ms % 1000);
  while (millis.size() < 3) millis.insert(millis.begin(), u'0');
  return FormatInt(ms / 1000) + u"," + millis + u" s";
}

std::u16string FormatResultLine(int itemNumber, const std::u16string& item, std::uint32_t ms,
                                bool correct) {
  std::u16string line = FormatInt(itemNumber) + u" -  " + item + u" - " + FormatReadingTime(ms);
  if (!correct) line += u" X";
  return line;
}

void WriteResultLine(int itemNumber, const std::u16string& item, std::uint32_t ms, bool correct) {
  if (itemNumber < 1) return;
  const size_t n = static_cast<size_t>(itemNumber);
  if (n >= ResultLines.size()) SizeResultLines(n + 3);
  if (ResultTimes.size() < ResultLines.size()) ResultTimes.resize(ResultLines.size());
  ResultLines[n] = FormatResultLine(itemNumber, item, ms, correct);
  ResultTimes[n] = ms;
  CountResults();
}

void ResizeResultLines(int itemsPerSeries) {
  size_t size = itemsPerSeries < 0 ? 3 : static_cast<size_t>(itemsPerSeries) + 3;
  for (size_t n = ResultLines.size(); n-- > size;)
    if (!ResultLines[n].empty()) {
      size = n + 1;
      break;
    }
  SizeResultLines(size);
  CountResults();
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
  // Every line goes, also past the new count: the results window lists every line written.
  ResultLines.assign(static_cast<size_t>(ItemsPerSeries) + 3, std::u16string());
  ResultTimes.assign(ResultLines.size(), 0);
  ChangeLeftBehind.assign(ResultLines.size(), 0);
  CountResults();
  ScoreAtItemStart = 0;
  SeriesEnding = 0;
  // Presses made before the first item is on screen (on the home screen, during the intro or the
  // previous series' results animation) would score it or move past it unseen.
  DropPendingSeriesPresses();
  SeriesStep();
}

void SeriesStep() {
  RememberInHistory();
  CurrentItem.clear();
  if (ItemNumber >= ItemsPerSeries) {
    EndSeries();
    return;
  }
  ItemNumber += 1;
  ChooseNextItem();
  TakeChosenItem();
  ItemSlot += 1;
  if (ItemSlot >= 50) ItemSlot = 0;
  ItemStartTime = timeGetTime();
  StartItemScreen();
}

void NextItem() {
  SeeAgainState = 0;
  const std::uint32_t e = timeGetTime() - ItemStartTime;
  // The automatic point is the item's own: it counts in the line of the item moved on from.
  bool autoPoint = false;
  if (AutoScore == 1 && Score < ItemNumber) {
    autoPoint = true;
    Score += 1;
    if (Score > 1000) Score = 1000;
    ScoreText = FormatInt(Score);
  }
  WriteItemLine(e, MarkedCorrect(ItemNumber));
  ScoreAtItemStart = Score;
  ClearMouseState();
  ClearKeyboardState();
  SetBlendMode(3);
  if (autoPoint) {
    StartSound(SndReussi);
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
  // On item 1 the item stays on screen: its clock and its score go on.
  const bool leaves = ItemNumber > 1;
  if (leaves) {
    LeftBehind(ItemNumber) += Score - ScoreAtItemStart;
    ScoreAtItemStart = Score;
    ItemNumber -= 1;
  }
  if (ItemNumber >= 0 && ItemNumber < ItemHistorySize) CurrentItem = ItemHistory[ItemNumber];
  TakeChosenItem();
  if (DisplayMode >= SyllableBySyllable && DisplayMode <= LetterByLetter)
    CutItemForMode(DisplayMode);
  PressedArrow(true);
  // Its line, written again when the reader moves on, times this reading: from now, when the
  // item is back on screen.
  if (leaves) ItemStartTime = timeGetTime();
  StartItemScreen();
}

void SeeAgain() {
  SeeAgainState = (DisplayMode != FlashReading && ItemShowing == 1) ? 1 : 0;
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
  if (ScreenChangeCount() != before) return;
  DrawBoardScene(1);
  DrawImageFrame(ImgSeeAgainCaption, (WindowWidth - 58) / 2 + HalfPanel, WindowHeight / 2 + 80, 0);
  PresentFrame(1);
  if (DisplayMode == WordParade) SeriesStep();
}

void EndSeries() {
  CloseOptionsPlate();
  NavLocked = 1;
  EndSeriesStart = timeGetTime();
  if (DisplayMode == WordParade) {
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
  if (ScreenChangeCount() == before && done) ReturnHome();
}

void CelebrateScore(CelebrationStarter starter) {
  ScreenEntry& entry = PushOverlay(ScreenKind::CelebrationScreen);
  entry.starter = starter;
  NavLocked = 1;
  SeriesStartAtCelebration = SeriesStartTime;
  CelebrationPhasesBegin();
}

void CelebrationScreenPass() {
  const CelebrationStarter starter = TopScreen().starter;
  const unsigned before = ScreenChangeCount();
  const int done = CelebrationPhasesPass();
  if (ScreenChangeCount() != before || !done) return;
  CelebrationEnd(starter);
}

void CelebrationEnd(CelebrationStarter starter) {
  if (InSeriesEndWait()) {
    // A point in the end wait: the series has already ended, and its last item is no longer on
    // screen, so no line is written and the wait goes on. The wait leaves out of the chronometer
    // all its time, the celebration's included.
    SeriesStartTime = SeriesStartAtCelebration;
    EndOverlay();
    return;
  }
  if (ItemNumber >= ItemsPerSeries && starter != StarterAutoPoint) {
    WriteItemLine(timeGetTime() - ItemStartTime, true);
    EndSeries();
    return;
  }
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
      if (LeadInRunning == 1)
        NavLocked = 0;
      else
        NextItem();
      break;
  }
}

void ResetSeriesState() {
  Score = 0;
  ScoreAtItemStart = 0;
  CorrectCount = 0;
  TotalReadingTime = 0;
  ResultCount = 0;
  ItemStartTime = 0;
  SeriesStartTime = 0;
  PieceStartTime = 0;
  SeriesRunning = 0;
  SeriesEnding = 0;
  NavLocked = 0;
  NavHappened = 0;
  ItemShowing = 0;
  SeeAgainState = 0;
  LeadInRunning = 0;
  ResultLines.assign(20, std::u16string());
  ResultTimes.clear();
  ChangeLeftBehind.clear();
  ChosenItem.clear();
  EndSeriesStart = 0;
  SeriesStartAtCelebration = 0;
}
