/*
 * Runs the game in its deterministic test mode for series tests. Start-up happens once per
 * process, with the documents folder placed in the system temp folder; a build given
 * QUENZARI_TEST_WINDOW also writes preferences for that window size first. Before each test the
 * game state and input are reset and a present hook is installed that appends one FrameRecord per
 * presented frame. RunUntil then drives TitleLoop up to a time relative to the test's start, and
 * FrameAt reads the recorded frames afterwards. The free helpers measure item text and scan the
 * canvas so tests can compare drawn positions.
 */
#include "tests/game_series/series_fixture.h"

#include <filesystem>

#include "editor/preferences_file.h"
#include "game/game_main.h"
#include "game/panel/options_plate.h"
#include "game/resources.h"
#include "game/scenes/animation_state.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "game/title_screen.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

// The static flag keeps start-up to once per process, so any later suite built on this fixture
// reuses the game that is already running.
void SeriesTest::SetUpTestSuite() {
  static bool started = false;
  if (started) return;
  started = true;
#ifdef QUENZARI_TEST_WINDOW
  // A test program of its own for another window size: its preferences in a folder of its own.
  const int window[3] = {QUENZARI_TEST_WINDOW};
  // Each window size gets its own folder name, e.g. {1024, 768, 6} gives
  // "quenzari_series_docs_1024x768x6", so builds for different sizes do not share preferences.
  const std::string name = "quenzari_series_docs_" + std::to_string(window[0]) + "x" +
                           std::to_string(window[1]) + "x" + std::to_string(window[2]);
#else
  const std::string name = "quenzari_series_docs";
#endif
  const auto docs = std::filesystem::temp_directory_path() / name;
  // create_directories does not fail when the folder already exists, so the folder from an earlier
  // run is reused.
  std::filesystem::create_directories(docs);
  TestModeConfig config;
  config.documentsFolder = docs.string();
  TestModeBegin(config);
#ifdef QUENZARI_TEST_WINDOW
  // This runs after TestModeBegin so that WritePreferencesFile writes into the test documents
  // folder; the user folder must exist first.
  std::filesystem::create_directories(docs / "Quenzari");
  EditorPreferences prefs = EditorDefaultPreferences();
  prefs.WindowWidth = window[0];
  prefs.WindowHeight = window[1];
  prefs.PanelColumns = FormatInt(window[2]);
  WritePreferencesFile(prefs);
#endif
  // ASSERT_TRUE returns from this function on failure, so FinishStartUp is then skipped.
  ASSERT_TRUE(StartUpThroughLoadingScreen());
  FinishStartUp();
}

void SeriesTest::SetUp() {
  // The largest 32-bit time clears any stop left by an earlier test's RunUntil before the state is
  // reset.
  TestStopAt(0xFFFFFFFFu);
  // Whatever an earlier test changed. The animations have tests of their own; the series flow is
  // tested without them unless a test turns them on.
  ResetGameState();
  DecorOn = false;
  ClearKeyboardState();
  ClearMouseState();
  // The +1 puts At(0) after every frame presented so far, e.g. TestNow() 5000 gives At(0) = 5001.
  start_ = TestNow() + 1;
  frames.clear();
  // The hook captures this; TearDown removes it before the fixture is destroyed.
  TestOnPresent([this] {
    FrameRecord r{TestNow(),   ScreenKindName(TopScreenKind()),
                  ItemNumber,  LeadInRunning,
                  CurrentItem, Score,
                  ResultCount, Paused};
    frames.push_back(r);
    if (onPresent) onPresent();
  });
}

void SeriesTest::TearDown() {
  TestOnPresent(nullptr);
  onPresent = nullptr;
  TestStopAt(0xFFFFFFFFu);
}

// A normal return from TitleLoop counts as success; when TestProgramExit is thrown, its stopped
// flag tells whether the stop time was reached or the program ended.
bool SeriesTest::RunUntil(std::uint32_t ms) {
  TestStopAt(At(ms));
  try {
    TitleLoop();
  } catch (const TestProgramExit& e) {
    return e.stopped;
  }
  return true;
}

// Frames are appended in presentation order, so the last match is the latest one; before any frame
// it returns a value-initialised record.
const FrameRecord& SeriesTest::FrameAt(std::uint32_t ms) const {
  static const FrameRecord none{};
  const FrameRecord* last = &none;
  for (const FrameRecord& f : frames)
    if (f.at <= At(ms)) last = &f;
  return *last;
}

void SeriesTest::UseWords(const std::vector<std::u16string>& words) {
  WordListStore list;
  for (const std::u16string& word : words) list.Append(word);
  ReplaceWordList(std::move(list));
  WordListLoaded = 1;
  SourceWordList = 1;
  SourceLogatomes = 0;
  RandomOrder = 0;
}

// For each column between 30 pixels right of the panel and 30 pixels from the window edge, the
// first pixel with all three channels above 200 marks the column (0xFFE0E0E0 passes at 224 each),
// and break moves on to the next column.
Extent BrightExtent(const TestCanvas& canvas, int top, int bottom) {
  Extent e;
  for (int x = PanelWidth + 30; x < WindowWidth - 30; ++x) {
    for (int y = top; y < bottom; ++y) {
      const uint32_t p = canvas.At(x, y);
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (r > 200 && g > 200 && b > 200) {
        if (e.left < 0) e.left = x;
        e.right = x;
        break;
      }
    }
  }
  return e;
}

int ItemTextWidth(const std::u16string& text, int fontSize) {
  SelectDrawFont(ItemFontForSize(fontSize));
  return MeasureTextWidth(text);
}

int ItemTextHeight(int fontSize) {
  SelectDrawFont(ItemFontForSize(fontSize));
  return MeasureTextHeight();
}

// The text is centred in the area right of the panel, e.g. window 960, panel 212, text 200: (960 -
// 212 - 200) / 2 + 212 = 486.
int OriginX(const std::u16string& text, int fontSize) {
  return (WindowWidth - PanelWidth - ItemTextWidth(text, fontSize)) / 2 + PanelWidth;
}

// Vertical centre raised by 48, e.g. window 680, text 60: (680 - 60) / 2 - 48 = 262.
int OriginY(int fontSize) { return (WindowHeight - ItemTextHeight(fontSize)) / 2 - 48; }
