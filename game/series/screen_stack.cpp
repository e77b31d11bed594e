/*
 * Keeps the stack of screens and runs one pass of whichever screen is on top on each loop
 * iteration. Base screens clear the stack and overlays push onto it. Every change bumps a counter,
 * which passes compare around their handlers to stop once something moved to another screen. An
 * empty stack or a loading screen becomes the home screen on the next pass.
 */
#include "game/series/screen_stack.h"

#include "game/scenes/cuckoo.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_display.h"
#include "game/series/pause_screen.h"
#include "game/series/series.h"
#include "game/title_screen.h"

std::deque<ScreenEntry> ScreenStack;

namespace {
unsigned Changes = 0;
}

ScreenEntry& EnterBaseScreen(ScreenKind kind) {
  // A navigation or a series end taken from the pause screen ends the pause with it, so the new
  // screen does not run half-paused.
  for (const ScreenEntry& entry : ScreenStack)
    if (entry.kind == ScreenKind::PauseScreen) Paused = 0;
  // Clearing comes first, so the new base screen is the only entry whatever overlays stood above
  // it.
  ScreenStack.clear();
  ScreenStack.push_back(ScreenEntry{kind, {}});
  ++Changes;
  if (kind == ScreenKind::HomeScreen) HomeScreenEntry();
  return ScreenStack.back();
}

ScreenEntry& PushOverlay(ScreenKind kind) {
  ScreenStack.push_back(ScreenEntry{kind, {}});
  ++Changes;
  return ScreenStack.back();
}

void EndOverlay() {
  // The base screen is never popped; the counter still moves, so a pass that called this stops
  // even when nothing was removed.
  if (ScreenStack.size() > 1) ScreenStack.pop_back();
  ++Changes;
}

ScreenKind TopScreenKind() {
  // An empty stack reads as the loading screen, which the next pass turns into the home screen.
  return ScreenStack.empty() ? ScreenKind::LoadingScreen : ScreenStack.back().kind;
}

ScreenEntry& TopScreen() { return ScreenStack.back(); }

unsigned ScreenChangeCount() { return Changes; }

const char* ScreenKindName(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::LoadingScreen: return "LoadingScreen";
    case ScreenKind::HomeScreen: return "HomeScreen";
    case ScreenKind::SeriesIntro: return "SeriesIntro";
    case ScreenKind::ItemScreen: return "ItemScreen";
    case ScreenKind::ContinueWait: return "ContinueWait";
    case ScreenKind::SeriesEndWait: return "SeriesEndWait";
    case ScreenKind::ResultsAnimation: return "ResultsAnimation";
    case ScreenKind::PauseScreen: return "PauseScreen";
    case ScreenKind::CelebrationScreen: return "CelebrationScreen";
    case ScreenKind::CuckooScreen: return "CuckooScreen";
  }
  // Reached only for a value outside the named kinds.
  return "?";
}

void RunTopScreenPass() {
  // Ensures the switch below always has a top entry to read.
  if (ScreenStack.empty()) EnterBaseScreen(ScreenKind::HomeScreen);
  switch (ScreenStack.back().kind) {
    case ScreenKind::LoadingScreen: EnterBaseScreen(ScreenKind::HomeScreen); break;
    case ScreenKind::HomeScreen: HomeScreenPass(); break;
    case ScreenKind::SeriesIntro: SeriesIntroScreenPass(); break;
    case ScreenKind::ItemScreen: DisplayItem(); break;
    case ScreenKind::ContinueWait: ContinueWaitPass(); break;
    case ScreenKind::SeriesEndWait: SeriesEndWaitPass(); break;
    case ScreenKind::ResultsAnimation: ResultsAnimationScreenPass(); break;
    case ScreenKind::PauseScreen: PauseLoop(); break;
    case ScreenKind::CelebrationScreen: CelebrationScreenPass(); break;
    case ScreenKind::CuckooScreen: {
      const unsigned before = Changes;
      const int done = CuckooPass();
      // The overlay is ended only when the cuckoo pass finished without changing the stack itself,
      // so a screen it entered or pushed is not popped in its place.
      if (Changes == before && done) EndOverlay();
      break;
    }
  }
}

void RunMainLoop() {
  for (;;) RunTopScreenPass();
}
