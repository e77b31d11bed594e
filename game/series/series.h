// The series flow: its counters and flags, the result lines, the steps from item to item, the
// waits after an item and after the last one, and the board drawing every item screen shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// --- series state (0 outside a series unless said otherwise)
extern int Score;             // correct answers, 0 to 1000
extern int ScoreAtItemStart;  // Score when the latest line was written or the reader went back
// Counted from the written lines whenever one is written or the array is re-sized.
extern int CorrectCount;      // lines without " X"
extern int TotalReadingTime;  // ms, sum over the lines
extern int ResultCount;       // lines written, one per item
extern std::uint32_t ItemStartTime;
extern std::uint32_t SeriesStartTime;
extern std::uint32_t PieceStartTime;
extern int SeriesRunning;
extern int SeriesEnding;   // 1 from the end wait's end to the home screen: no key scores
extern int NavLocked;      // 1 while the arrows and navigation keys are ignored
extern int NavHappened;    // the next display follows a navigation: no lead-in
extern int ItemShowing;    // 1 while the pieces of a display are being shown
extern int SeeAgainState;  // 1 during a whole-item replay, 2 after one until the next navigation
extern int LeadInRunning;  // 1 during the word-parade lead-in

// Line n at index n (1 to ItemsPerSeries); ItemsPerSeries + 3 entries.
extern std::vector<std::u16string> ResultLines;

// Who raised the score to a multiple of ten; decides what follows the celebration.
enum CelebrationStarter : int { StarterScoreKey = 0, StarterOKey = 1, StarterAutoPoint = 2 };

// "2,345 s": the whole seconds, ",", the milliseconds in three digits, " s".
std::u16string FormatReadingTime(std::uint32_t ms);
// "3 -  balo - 2,345 s X": item number, item as stored, reading time, " X" when not correct.
std::u16string FormatResultLine(int itemNumber, const std::u16string& item, std::uint32_t ms,
                                bool correct);
// Writes the line of an item at its number, in place of an earlier one, and counts the totals
// again. A line past the end grows the array first, so none is lost.
void WriteResultLine(int itemNumber, const std::u16string& item, std::uint32_t ms, bool correct);
// The item count changed: ResultLines becomes itemsPerSeries + 3 entries long, or longer to keep
// every written line, which the results window still lists and counts.
void ResizeResultLines(int itemsPerSeries);
// Every value of the series state as at start-up, before any series: no line, no counter.
void ResetSeriesState();

// --- the flow
void RunSeries();
void SeriesStep();
void NextItem();
void PreviousItem();
void SeeAgain();
// Enters the wait after an item (display modes 1 to 7).
void ContinueWait();
void EndSeries();
// Pushes the celebration overlay; its end (below) decides what follows.
void CelebrateScore(CelebrationStarter starter);
// Run when the celebration's phases are over.
void CelebrationEnd(CelebrationStarter starter);

// Passes of the screens this module owns.
void ContinueWaitPass();
void SeriesEndWaitPass();
void CelebrationScreenPass();
void ResultsAnimationScreenPass();

// --- drawing shared by the item screens
// The left panel, scene, reading frame, knob, options plate, antenna, counters and tap figure.
void DrawBoardScene(int tapFrame);
// The pause or play state of the centre button, word parade only.
void DrawCentreButton();
