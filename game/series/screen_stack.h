// The flat screen machine: a stack of one base screen and the overlays above it, and the one main
// loop that runs one pass of the top screen per iteration.
#pragma once

#include <deque>

#include "game/series/item_display.h"
#include "game/series/series.h"

enum class ScreenKind : int {
  LoadingScreen,
  HomeScreen,
  SeriesIntro,
  ItemScreen,
  ContinueWait,
  SeriesEndWait,
  ResultsAnimation,
  PauseScreen,
  CelebrationScreen,
  CuckooScreen,
};

struct ScreenEntry {
  ScreenKind kind;
  DisplayState display;                          // ItemScreen only
  CelebrationStarter starter = StarterScoreKey;  // CelebrationScreen only
  bool entered = false;                          // PauseScreen: its first frame was presented
};

// Bottom first. References to entries stay valid while overlays are pushed above them.
extern std::deque<ScreenEntry> ScreenStack;

// A base screen replaces the whole stack. Abandoning a pause this way also ends it.
ScreenEntry& EnterBaseScreen(ScreenKind kind);
// An overlay is pushed; the screen below continues where it was once the overlay ends.
ScreenEntry& PushOverlay(ScreenKind kind);
// Removes the top screen (an overlay that ended).
void EndOverlay();
ScreenKind TopScreenKind();
ScreenEntry& TopScreen();
// Counts every change of the stack; a pass compares it around the input handler and stops when
// the handler moved to another screen.
unsigned ScreenChangeCount();
const char* ScreenKindName(ScreenKind kind);

// One pass of the top screen.
void RunTopScreenPass();
// The main loop; the program ends from inside it (ExitProgram).
[[noreturn]] void RunMainLoop();
