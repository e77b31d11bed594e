#include "game/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "editor/preferences_file.h"
#include "platform/test_mode.h"
#include "startup_support.h"

namespace {

// Reads the given file (none when nullopt) as the game does at start-up and derives the layout.
void StartWith(const std::optional<std::string>& bytes) {
  std::string documents = MakeTempFolder();
  std::filesystem::create_directory(documents + "/Quenzari");
  if (bytes) WriteBytes(documents + "/Quenzari/preferences.txt", *bytes);
  BeginTestMode(documents);
  ReadPreferences(OpenFileForReading(PreferencesFilePath()));
  BoundSettings();
  DerivePanelLayout();
  DeriveBoardLayout();
}

std::string FileOf(const std::string& width, const std::string& height, const std::string& columns,
                   const std::string& decor = "oui", const std::string& skip = "0",
                   const std::string& editor = "") {
  return CrLfLines({"l", width, "l", height, "l", columns, "l", decor, "l", skip, "l", editor});
}

}  // namespace

TEST(Settings, DefaultsWithoutFile) {
  StartWith(std::nullopt);
  EXPECT_EQ(WindowWidth, 960);
  EXPECT_EQ(WindowHeight, 680);
  EXPECT_EQ(PanelColumns, 4);
  EXPECT_TRUE(DecorOn);
  EXPECT_EQ(FrameSkip, 0);
  EXPECT_EQ(ListEditorCommand, u"C:\\Windows\\notepad.exe");
}

TEST(Settings, EmptyFileGivesMinimumWindowAndNoDecorations) {
  StartWith(std::string());
  EXPECT_EQ(WindowWidth, 780);
  EXPECT_EQ(WindowHeight, 520);
  EXPECT_EQ(PanelColumns, 6);  // raised from 0 to 4, then to what fits 520 px
  EXPECT_EQ(GridHeight, 260);
  EXPECT_FALSE(DecorOn);
  EXPECT_EQ(FrameSkip, 0);
  EXPECT_EQ(ListEditorCommand, u"C:\\Windows\\notepad.exe");
}

TEST(Settings, LayoutNumbers) {
  struct Case {
    std::optional<std::string> file;
    int panelWidth, halfPanel, gridHeight, d, timeRow, itemsRow, syllablesRow, exportRow, gridTop,
        toggleRow, menuBottom, centreL, nextL, nextR, prevL, optionsX, optionsY, knobX, knobY;
  } cases[] = {
      {std::nullopt, 212, 106, 390, 4,   20,  64,  108, 158, 190,
       608,          638, 547, 624, 667, 506, 694, 406, 760, 400},
      // Four or five columns do not fit 520 px: six do, with the gaps closed (520 - 256 - 260 is 4).
      // The knob would lie on the next arrow and the plate: it goes up on the wall, over the board.
      {FileOf("780", "520", "4"),
       302,
       151,
       260,
       0,
       16,
       56,
       96,
       142,
       170,
       458,
       484,
       502,
       579,
       622,
       461,
       649,
       326,
       451,
       81},
      // 640 - 256 - 390 is negative: the gaps close, and four columns still fit.
      {FileOf("960", "640", "4"),
       212,
       106,
       390,
       0,
       16,
       56,
       96,
       142,
       170,
       588,
       614,
       547,
       624,
       667,
       506,
       694,
       386,
       760,
       380},
      // 600 - 256 - 390 is negative and four columns do not fit; five do, with gaps of 4.
      {FileOf("1024", "600", "4"),
       257,
       128,
       312,
       4,
       20,
       64,
       108,
       158,
       190,
       530,
       560,
       601,
       678,
       721,
       560,
       748,
       366,
       824,
       360},
      {FileOf("780", "520", "8"),
       392,
       196,
       208,
       8,
       24,
       72,
       120,
       174,
       210,
       446,
       480,
       547,
       624,
       667,
       506,
       694,
       326,
       496,
       81},
      // Six columns at 960: the closed plate would lie on the knob, which moves right of it.
      {FileOf("960", "680", "6"),
       302,
       151,
       260,
       23,
       39,
       102,
       165,
       234,
       285,
       573,
       622,
       592,
       669,
       712,
       551,
       739,
       406,
       791,
       400},
  };
  for (const auto& c : cases) {
    StartWith(c.file);
    SCOPED_TRACE(testing::Message()
                 << WindowWidth << " x " << WindowHeight << ", " << PanelColumns);
    EXPECT_EQ(PanelWidth, c.panelWidth);
    EXPECT_EQ(HalfPanel, c.halfPanel);
    EXPECT_EQ(GridHeight, c.gridHeight);
    EXPECT_EQ(PanelRowUnit, c.d);
    EXPECT_EQ(TimeRow, c.timeRow);
    EXPECT_EQ(ItemsRow, c.itemsRow);
    EXPECT_EQ(SyllablesRow, c.syllablesRow);
    EXPECT_EQ(ExportRow, c.exportRow);
    EXPECT_EQ(GridTop, c.gridTop);
    EXPECT_EQ(ToggleRow, c.toggleRow);
    EXPECT_EQ(MenuBottom, c.menuBottom);
    EXPECT_EQ(CentreL, c.centreL);
    EXPECT_EQ(NextL, c.nextL);
    EXPECT_EQ(NextR, c.nextR);
    EXPECT_EQ(PrevL, c.prevL);
    EXPECT_EQ(OptionsPanelX, c.optionsX);
    EXPECT_EQ(OptionsPanelY, c.optionsY);
    EXPECT_EQ(KnobX, c.knobX);
    EXPECT_EQ(KnobY, c.knobY);
  }
}

TEST(Settings, Bounds) {
  struct Case {
    std::string width, height, columns, skip;
    int windowWidth, windowHeight, panelColumns, frameSkip, panelWidth, gridHeight;
  } cases[] = {
      // The smallest window needs six columns for the grid to fit its height.
      {"779", "519", "4", "0", 780, 520, 6, 0, 302, 260},
      {"780", "520", "5", "1", 780, 520, 6, 1, 302, 260},
      {"780", "557", "4", "0", 780, 557, 6, 0, 302, 260},
      {"780", "558", "4", "0", 780, 558, 5, 0, 257, 312},
      {"780", "635", "4", "0", 780, 635, 5, 0, 257, 312},
      {"780", "636", "4", "0", 780, 636, 4, 0, 212, 390},
      {"-5", "0", "6", "2", 780, 520, 6, 2, 302, 260},
      {"1200", "900", "7", "7", 1200, 900, 7, 2, 347, 234},
      {"961", "681", "12", "-1", 961, 681, 8, -1, 392, 208},
      // Fewer than four columns are raised to four, so the letter grid keeps its rows.
      {"960", "680", "3", "0", 960, 680, 4, 0, 212, 390},
      {"960", "680", "1", "0", 960, 680, 4, 0, 212, 390},
      {"960", "680", "-2", "0", 960, 680, 4, 0, 212, 390},
      {"960", "680", "", "", 960, 680, 4, 0, 212, 390},
  };
  for (const auto& c : cases) {
    StartWith(FileOf(c.width, c.height, c.columns, "oui", c.skip));
    SCOPED_TRACE(c.width + " " + c.height + " " + c.columns + " " + c.skip);
    EXPECT_EQ(WindowWidth, c.windowWidth);
    EXPECT_EQ(WindowHeight, c.windowHeight);
    EXPECT_EQ(PanelColumns, c.panelColumns);
    EXPECT_EQ(FrameSkip, c.frameSkip);
    EXPECT_EQ(PanelWidth, c.panelWidth);
    EXPECT_EQ(GridHeight, c.gridHeight);
  }
}

// The window keeps to the usable desktop, but never below the smallest window the game draws.
TEST(Settings, WindowKeepsToTheDesktop) {
  struct Case {
    int desktopWidth, desktopHeight;
    std::string width, height;
    int windowWidth, windowHeight;
  } cases[] = {
      {1920, 1080, "20000", "680", 1920, 680},
      {1920, 1080, "960", "20000", 960, 1080},
      {1920, 1080, "99999999999", "99999999999", 1920, 1080},
      {1920, 1080, "1920", "1080", 1920, 1080},
      {1920, 1080, "1921", "1081", 1920, 1080},
      {1366, 738, "1600", "900", 1366, 738},
      {800, 480, "960", "680", 800, 520},
      {800, 480, "700", "400", 780, 520},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on " << c.desktopWidth
                                    << " x " << c.desktopHeight);
    std::string documents = MakeTempFolder();
    std::filesystem::create_directory(documents + "/Quenzari");
    WriteBytes(documents + "/Quenzari/preferences.txt", FileOf(c.width, c.height, "4"));
    TestModeConfig config;
    config.documentsFolder = documents;
    config.desktopWidth = c.desktopWidth;
    config.desktopHeight = c.desktopHeight;
    TestModeBegin(config);
    ReadPreferences(OpenFileForReading(PreferencesFilePath()));
    BoundSettings();
    EXPECT_EQ(WindowWidth, c.windowWidth);
    EXPECT_EQ(WindowHeight, c.windowHeight);
  }
}

// The knob, the three buttons of the button row, the plate's opener and the open plate take
// clicks in areas that never overlap each other or the reading area, and stay inside the window.
// Where the usual places fit, they are kept.
TEST(Settings, BoardControlsDoNotOverlap) {
  struct Area {
    int x0, y0, x1, y1;  // inclusive
    bool Meets(const Area& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  };
  for (int width : {780, 820, 870, 900, 960, 1100}) {
    for (int height : {520, 680}) {
      for (int columns = 4; columns <= 8; ++columns) {
        StartWith(FileOf(std::to_string(width), std::to_string(height), std::to_string(columns)));
        SCOPED_TRACE(testing::Message()
                     << width << " x " << height << ", " << PanelColumns << " columns");
        const int w = WindowWidth, h = WindowHeight;
        const Area knob{KnobX + 1, KnobY + 1, KnobX + 101, KnobY + 25};
        const Area row{PrevL + 1, h / 2 + 78, NextR - 1, h / 2 + 106};
        const Area opener{OptionsPanelX + 1, OptionsPanelY + 1, OptionsPanelX + 44,
                          OptionsPanelY + 41};
        const Area reading{PanelWidth + 31, h / 2 - 143, w - 31, h / 2 + 47};
        EXPECT_FALSE(knob.Meets(row));
        EXPECT_FALSE(knob.Meets(opener));
        EXPECT_FALSE(knob.Meets(reading));
        EXPECT_FALSE(opener.Meets(row));
        EXPECT_GE(KnobX, PanelWidth);
        EXPECT_LE(KnobX + 102, w - 2);
        // The open plate leaves the button row's arrows and their clicks alone.
        const int b = (w - 78) / 2 + HalfPanel;
        const Area open{OptionsOpenX, OptionsOpenY, OptionsOpenX + 137, OptionsOpenY + 141};
        const Area nextArrow{b + 80, h / 2 + 77, b + 80 + 38, h / 2 + 77 + 25};
        EXPECT_FALSE(open.Meets(row));
        EXPECT_FALSE(open.Meets(nextArrow));
        EXPECT_LE(OptionsOpenX + 138, w - 2);
        EXPECT_LE(OptionsOpenY + 142, h);
        // The knob's picture stands clear of the board's pieces, drawn or painted in the scene.
        const Area drawn{KnobX, KnobY, KnobX + 101, KnobY + 25};
        const int figureX = 3 * PanelWidth / 4 + w / 4 - 100;
        const struct {
          const char* name;
          Area area;
        } pieces[] = {
            {"board", {PanelWidth + 30, h / 2 - 144, w - 31, h / 2 + 51}},
            {"button row", {b - 61, h / 2 + 56, b - 61 + 200, h / 2 + 56 + 65}},
            {"closed plate",
             {OptionsPanelX, OptionsPanelY, OptionsPanelX + 47, OptionsPanelY + 43}},
            {"antenna", {w / 2 + HalfPanel + 102, h - 175, w / 2 + HalfPanel + 145, h - 64}},
            {"dials", {w - 120, h - 164, w - 5, h - 61}},
            {"keyboard", {figureX - 12, h - 180, figureX - 12 + 223, h - 61}},
            {"figure", {figureX, h - 290, figureX + 110, h - 61}},
            {"decor strip", {PanelWidth + 80, h / 4 - 96, PanelWidth + 208, h / 4 - 58}},
            {"cable", {w / 2 + HalfPanel + 20, 0, w / 2 + HalfPanel + 55, 299}},
            {"top right boxes", {w - 108, 0, w - 1, 130}},
        };
        for (const auto& piece : pieces) EXPECT_FALSE(drawn.Meets(piece.area)) << piece.name;
        if (w - 200 + 1 >= NextR && w - 200 >= OptionsPanelX + 48) {
          EXPECT_EQ(KnobX, w - 200);
          EXPECT_EQ(KnobY, h / 2 + 60);
        }
        if (OptionsPanelX + 138 <= w - 2) {
          EXPECT_EQ(OptionsOpenX, OptionsPanelX);
        }
      }
    }
  }
}

TEST(Settings, DecorationsLine) {
  struct Case {
    std::string line8;
    bool on;
  } cases[] = {{"oui", true},   {"Oui", true},  {"o", true},
               {" oui", false}, {"non", false}, {"", false}};
  for (const auto& c : cases) {
    StartWith(FileOf("960", "680", "4", c.line8));
    EXPECT_EQ(DecorOn, c.on) << c.line8;
  }
}

TEST(Settings, ListEditorCommandQuotesThePath) {
  StartWith(FileOf("960", "680", "4", "oui", "0",
                   "/opt/Mon \xC9"
                   "diteur/edit"));
  EXPECT_EQ(ListEditorCommand, u"\"/opt/Mon Éditeur/edit\"");
  StartWith(FileOf("960", "680", "4", "oui", "0", ""));
  EXPECT_EQ(ListEditorCommand, u"C:\\Windows\\notepad.exe");
}

// The list editor saved by the editor is the program the export starts, whatever its path holds.
TEST(Settings, ListEditorSavedBeyondLatin1IsTheProgramStarted) {
  const std::string paths[] = {
      "/home/s\xC5\x93ur/\xC3\x89"
      "diteur \xE2\x82\xAC/ed",
      "/mnt/cl\xE9/\xE9"
      "diteur/ed"};
  for (const std::string& path : paths) {
    std::string documents = MakeTempFolder();
    std::filesystem::create_directory(documents + "/Quenzari");
    BeginTestMode(documents);
    EditorPreferences prefs = EditorDefaultPreferences();
    prefs.ListEditorPath = PathFromSystemBytes(path);
    WritePreferencesFile(prefs);
    ReadPreferences(OpenFileForReading(PreferencesFilePath()));
    ASSERT_EQ(StartChildProcess(ListEditorCommand + u" \"liste.txt\"", 0), 1);
    EXPECT_EQ(TestLaunches(), (std::vector<std::vector<std::string>>{{path, "liste.txt"}}));
  }
}
