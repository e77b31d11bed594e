#include "game/scenes/cuckoo.h"

#include <cstdint>

#include "game/music_channel.h"
#include "game/resources.h"
#include "game/scenes/animation_scene.h"
#include "game/scenes/animation_state.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "platform/platform.h"

int CuckooDone = 0;

namespace {

constexpr int CounterStart = 200;  // 200, 196, ... 4: 50 steps
constexpr int CounterStep = 4;

int Counter = 0;
std::uint32_t SavedSeriesStart = 0;

bool ClockTimeHas(const char16_t* part) {
  return FormatClockTime().find(part) != std::u16string::npos;
}

void RearmInMinuteOne() {
  if (ClockTimeHas(u":01:")) CuckooDone = 0;
}

void PlayCuckoo() {
  PushOverlay(ScreenKind::CuckooScreen);
  SavedSeriesStart = SeriesStartTime;
  // Done from the start: a navigation that cuts the cuckoo short does not bring it back at the
  // next display.
  CuckooDone = 1;
  MusicChannel = StartSound(SndCoucou);
  FrameSkipCounter = 0;
  Counter = CounterStart;
}

}  // namespace

void CuckooCheck() {
  if (CuckooDone == 0 && ClockTimeHas(u":00:")) {
    PlayCuckoo();
    return;  // the minute-01 test follows the cuckoo
  }
  RearmInMinuteOne();
}

int CuckooPass() {
  if (Counter <= 0) {
    CuckooDone = 1;
    // What the input handled during the cuckoo did to the chronometer is undone.
    SeriesStartTime = SavedSeriesStart;
    RearmInMinuteOne();
    return 1;
  }
  const bool drawn = BeginPacedStep();
  if (drawn && !InputLeftScene()) {
    // Only the strip, over what the screen already shows.
    SetDrawColour(255, 255, 255);
    DrawDecorStrip(DecorStripFrame(Counter));
    PresentPacedFrame(false);
  }
  Counter -= CounterStep;
  EndPacedStep();
  return 0;
}
