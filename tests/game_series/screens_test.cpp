#include "tests/game_series/series_fixture.h"

#include <cstdlib>
#include <string>

#include "game/screen_stack.h"
#include "game/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

// Every mode shows "le chat" from the item origin while its pieces play. With QUENZARI_SHOTS set
// to a folder, a frame of each mode is saved there for a look.
TEST_F(SeriesTest, EveryModeDrawsFromTheItemOrigin) {
  const char* shots = std::getenv("QUENZARI_SHOTS");
  for (int mode = 0; mode < 8; ++mode) {
    SetUp();
    UseWords({u"le chat"});
    DisplayMode = mode;
    DisplayTime = 1.0f;
    Extent seen;
    const std::uint32_t probeAt = At(mode == 0 ? 2300 : 700);
    onPresent = [&] {
      if (seen.left < 0 && TestNow() >= probeAt && TopScreenKind() == ScreenKind::ItemScreen) {
        TestCanvas canvas = TestReadCanvas();
        seen = BrightExtent(canvas, OriginY(48), OriginY(48) + ItemTextHeight(48));
        if (shots) TestSavePng(canvas, std::string(shots) + "/mode" + std::to_string(mode) + ".png");
      }
    };
    Key(50, Key::Enter);
    RunUntil(mode == 0 ? 2500 : 900);
    EXPECT_NEAR(seen.left, OriginX(u"le chat", 48), 4) << "mode " << mode;
  }
}
