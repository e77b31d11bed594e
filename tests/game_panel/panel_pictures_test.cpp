// Pictures of the panel for looking at, written only when QUENZARI_PANEL_SHOTS names a folder, and
// the looks of the panel, its menus and the options plate, drawn with the real pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/game_main.h"
#include "game/loading_screen.h"
#include "game/panel/letter_panel.h"
#include "game/panel/options_plate.h"
#include "game/panel/panel_menus.h"
#include "game/panel/top_boxes.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/test_mode.h"

namespace {

// Writes a CRLF-separated label/value preferences file into documents/Quenzari: width, height,
// columns, decor as "oui" or "non", "saut" 0 and an empty "editeur". It then starts test mode on
// that folder and runs the real start-up, so these values reach the game only through the file.
void StartWith(const std::filesystem::path& documents, int width, int height, int columns,
               bool decor) {
  std::filesystem::create_directories(documents / "Quenzari");
  std::ofstream prefs(documents / "Quenzari" / "preferences.txt", std::ios::binary);
  prefs << "largeur\r\n"
        << width << "\r\nhauteur\r\n"
        << height << "\r\ncolonnes\r\n"
        << columns << "\r\ndecor\r\n"
        << (decor ? "oui" : "non") << "\r\nsaut\r\n0\r\nediteur\r\n\r\n";
  // Closed before start-up, so the file is complete when it is read.
  prefs.close();
  TestModeConfig config;
  config.documentsFolder = documents.string();
  TestModeBegin(config);
  // This ASSERT returns only from StartWith, not from the calling test.
  ASSERT_TRUE(StartUpThroughLoadingScreen());
  FinishStartUp();
}

// A failed save is a non-fatal expectation; the remaining pictures are still written.
void Shot(const std::filesystem::path& folder, const std::string& name) {
  EXPECT_TRUE(TestSavePng(TestReadCanvas(), (folder / (name + ".png")).string()));
}

}  // namespace

TEST(PanelPictures, Write) {
  const char* out = std::getenv("QUENZARI_PANEL_SHOTS");
  if (!out || !*out) GTEST_SKIP() << "set QUENZARI_PANEL_SHOTS to a folder to write the pictures";
  const std::filesystem::path folder(out);
  std::filesystem::create_directories(folder);
  // The documents folder sits inside the output folder, so each run's preferences stay beside its
  // pictures.
  const std::filesystem::path documents = folder / "documents";

  // Four runs: 4 and 8 columns, each with decor on and off; the tag, e.g. "8-plain", names one
  // run's files.
  for (int columns : {4, 8}) {
    for (bool decor : {true, false}) {
      StartWith(documents, 960, 680, columns, decor);
      const std::string tag = std::to_string(columns) + (decor ? "-decor" : "-plain");
      // Turns on every third grapheme, k = 0, 3, ..., 57. Indices below 29 go to ConsonantFlags,
      // the rest to VowelFlags[k - 29]; for example, k = 30 sets VowelFlags[1].
      for (int k = 0; k < 59; k += 3) (k < 29 ? ConsonantFlags[k] : VowelFlags[k - 29]) = 1;
      RClusters = InverseFirstSyllable = 1;
      DisplayTime = 0.0f;
      ClearCanvas();
      SetDrawColour(255, 255, 255);
      // The scene is drawn right of the panel with a white draw colour, before the panel and boxes
      // go over it.
      DrawImageFrame(SceneImage, PanelWidth, 0, 0);
      DrawMenuPanel();
      DrawTopRightBoxes();
      Shot(folder, "panel-" + tag);

      DisplayTime = 2.0f;
      // Only one menu flag is set per picture, and each is cleared before the next is drawn.
      ModeMenuOpen = 1;
      HideScore = 1;
      ShowChrono = 1;
      DrawMenuPanel();
      Shot(folder, "mode-menu-" + tag);
      ModeMenuOpen = 0;
      ItemMenuOpen = 1;
      DrawMenuPanel();
      Shot(folder, "item-menu-" + tag);
      ItemMenuOpen = 0;

      CurrentItem = u"balo";
      ItemShowing = 0;
      OptionsPanelOpen = 1;
      OptionsPressed = 3;
      ClearCanvas();
      SetDrawColour(255, 255, 255);
      DrawImageFrame(SceneImage, PanelWidth, 0, 0);
      DrawImageFrame(ReadingFrameImage, PanelWidth + 30, WindowHeight / 2 - 144, 0);
      DrawMenuPanel();
      SetDrawColour(255, 255, 255);
      DrawFontCasePlate();
      DrawScoreOrChrono();
      DrawItemNumberBox();
      Shot(folder, "plate-open-" + tag);
      OptionsPanelOpen = 0;
      // The closed plate is drawn with hover on over the scene alone.
      OptionsHover = 1;
      ClearCanvas();
      DrawImageFrame(SceneImage, PanelWidth, 0, 0);
      DrawFontCasePlate();
      Shot(folder, "plate-closed-hover-" + tag);
      OptionsHover = 0;
    }
  }
}

namespace {

uint32_t Pixel(const TestCanvas& c, int x, int y) { return c.At(x, y) & 0xFFFFFF; }

// The pixels of a picture drawn alone at (0, 0) on the panel ground.
TestCanvas OnGround(Image* picture) {
  // Fills a 60 x 70 ground in the panel colour at the origin, then draws frame 0 of the picture in
  // white. Two pictures read this way differ only where their own pixels differ.
  ClearCanvas();
  SetDrawAlpha(1);
  SetDrawColour(80, 60, 80);
  FillRectangle(0, 0, 60, 70);
  SetDrawColour(255, 255, 255);
  DrawImageFrame(picture, 0, 0, 0);
  return TestReadCanvas();
}

struct Ink {
  // Start values form an empty box. After LabelInk, x1 < 0 means no pixel differed, which the
  // tests check before using the bounds.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

// Where a label picture differs from the bare button, within the button's 40 x 26.
Ink LabelInk(const TestCanvas& label, const TestCanvas& bare) {
  Ink ink;
  // Scans the button's 40 x 26 area and widens the box to cover each differing pixel.
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 40; ++x)
      if (Pixel(label, x, y) != Pixel(bare, x, y)) {
        ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
        ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

// A Documents folder for the looks tests, removed when the tests end.
const std::filesystem::path& LooksFolder() {
  // A function-local static. The process id keeps parallel test processes apart, and the
  // destructor removes the folder at program exit, ignoring errors.
  static const struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("panel-looks-" + std::to_string(::getpid()));
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } folder;
  return folder.path;
}

}  // namespace

// Every grapheme label keeps clear of its button's edges: descenders above the bottom edge, the
// three-letter graphemes inside the sides.
TEST(PanelLooks, GraphemeLabelsKeepClearOfTheButtonEdges) {
  StartWith(LooksFolder(), 960, 680, 4, true);
  struct Set {
    Image* const* pictures;
    int count;
    const std::u16string* names;
    Image* bare;
  };
  // Each set pairs a row of grapheme pictures with the bare button, off or on, that they are
  // compared against, plus the names used for tracing.
  const Set sets[] = {
      {ConsonantButtonsOff, ConsonantTableSize, ConsonantTable.data(), ImgButtonOff},
      {ConsonantButtonsOn, ConsonantTableSize, ConsonantTable.data(), ImgButtonOn},
      {VowelButtonsOff, VowelTableSize, VowelTable.data(), ImgButtonOff},
      {VowelButtonsOn, VowelTableSize, VowelTable.data(), ImgButtonOn}};
  for (const Set& set : sets) {
    const TestCanvas bare = OnGround(set.bare);
    for (int i = 0; i < set.count; ++i) {
      const Ink ink = LabelInk(OnGround(set.pictures[i]), bare);
      SCOPED_TRACE(TextToUtf8(set.names[i]));
      ASSERT_GE(ink.x1, 0) << "no label";
      // The ink must lie within x 4..35 of the 40-pixel width and y 2..23 of the 26-pixel height.
      EXPECT_GE(ink.x0, 4);
      EXPECT_LE(ink.x1, 35);
      EXPECT_GE(ink.y0, 2);
      EXPECT_LE(ink.y1, 23);
    }
  }
}

// Without the button picture each grapheme picture still holds its own label only.
TEST(PanelLooks, MissingButtonPictureLeavesEachLabelAlone) {
  StartWith(LooksFolder(), 960, 680, 4, true);
  ImgButtonOff = nullptr;
  // BuildStartScreen runs again with the off button cleared, and the ground alone serves as the
  // comparison base.
  BuildStartScreen();
  const TestCanvas ground = OnGround(nullptr);
  SelectDrawFont(ArFont20);
  for (int i = 0; i < ConsonantTableSize; ++i) {
    const Ink ink = LabelInk(OnGround(ConsonantButtonsOff[i]), ground);
    const int w = MeasureTextWidth(ConsonantTable[i]);
    SCOPED_TRACE(TextToUtf8(ConsonantTable[i]));
    // The ink must lie within the label's measured width centred in 40 pixels, with 3 pixels of
    // slack; for example, w = 20 allows x from 7 to 33.
    EXPECT_GE(ink.x0, (40 - w) / 2 - 3);
    EXPECT_LE(ink.x1, (40 + w) / 2 + 3);
  }
}

// The plate, closed or open, is drawn over the antenna, whose tips reach it in low windows: drawn
// again on the finished scene it changes no pixel.
TEST(PanelLooks, PlateShowsWholeOverTheAntenna) {
  struct Case {
    int width, height, columns;
    bool open;
  } cases[] = {
      {780, 680, 4, true},  {960, 680, 4, true},  {1200, 680, 4, true},  {780, 520, 8, true},
      {780, 520, 8, false}, {780, 520, 4, false}, {1024, 600, 4, false}, {960, 680, 4, false},
  };
  for (const Case& c : cases) {
    StartWith(LooksFolder(), c.width, c.height, c.columns, true);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << PanelColumns
                                    << " columns, " << (c.open ? "open" : "closed"));
    OptionsPanelOpen = c.open ? 1 : 0;
    OptionsHover = 0;
    ItemShowing = 1;
    ClearCanvas();
    // The finished scene is read, then the plate is drawn once more on top. Any pixel this changes
    // inside the plate's rectangle was not the plate in the scene.
    DrawBoardScene(1);
    const TestCanvas scene = TestReadCanvas();
    SetDrawColour(255, 255, 255);
    DrawFontCasePlate();
    const TestCanvas again = TestReadCanvas();
    const int x0 = c.open ? OptionsOpenX : OptionsPanelX,
              y0 = c.open ? OptionsOpenY : OptionsPanelY;
    // Open plate 138 x 142 at OptionsOpenX/Y, closed plate 48 x 44 at OptionsPanelX/Y.
    const int w = c.open ? 138 : 48, h = c.open ? 142 : 44;
    int covered = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) covered += Pixel(scene, x, y) != Pixel(again, x, y);
    EXPECT_EQ(covered, 0);
    OptionsPanelOpen = 0;
  }
}

// The menus hide what lies under them, their last row inside the plate's frame; the source
// button's label is centred on the button.
TEST(PanelLooks, MenusAndMenuRowKeepTheirTextClear) {
  StartWith(LooksFolder(), 960, 680, 4, true);
  // m centres a 92-pixel item in the panel's left half, and f is the same point in the right half;
  // in a 960 x 680 window with 4 columns, m = 7 and n = 638.
  const int m = (HalfPanel - 92) / 2, f = HalfPanel + m, n = MenuBottom;
  struct Menu {
    std::uint8_t* open;
    Image* plate;
    int x, y;
    int lastTextY;
  };
  // Each menu gives its open flag, its plate picture, the plate's top-left corner and the y of its
  // last text row.
  const Menu menus[] = {{&ModeMenuOpen, ImgMenuPlate1, m + 18, n - 336, n - 20},
                        {&ItemMenuOpen, ImgMenuPlate2, f - 89, n - 210, n - 16}};
  SelectDrawFont(ArFont16);
  const int textHeight = MeasureTextHeight();
  for (const Menu& menu : menus) {
    // Draws the panel with this menu open over every grapheme and cluster option set to the given
    // value, and closes the menu again before the canvas is read.
    auto drawn = [&](int option) {
      for (int& flag : ConsonantFlags) flag = option;
      for (int& flag : VowelFlags) flag = option;
      RClusters = LClusters = DoubleConsonants = InverseFirstSyllable =
          static_cast<std::uint8_t>(option);
      *menu.open = 1;
      ClearCanvas();
      DrawMenuPanel();
      *menu.open = 0;
      return TestReadCanvas();
    };
    const TestCanvas off = drawn(0), on = drawn(1);
    const int w = ImageWidth(menu.plate), h = ImageHeight(menu.plate);
    int showing = 0;
    // The menu is drawn over all options off and all on. A differing pixel inside the plate, 10
    // pixels in from each edge, means the options beneath show through.
    for (int y = menu.y + 10; y < menu.y + h - 10; ++y)
      for (int x = menu.x + 10; x < menu.x + w - 10; ++x)
        showing += Pixel(off, x, y) != Pixel(on, x, y);
    EXPECT_EQ(showing, 0) << "the panel shows through the menu";
    // The plate's bottom must lie at least 8 pixels below the bottom of the last row's text.
    EXPECT_GE(menu.y + h - (menu.lastTextY + textHeight), 8)
        << "the last row reaches the plate's frame";
  }

  ClearCanvas();
  DrawLetterPanel();
  const TestCanvas panel = TestReadCanvas();
  Ink label;
  // Collects the 0xF0F0F0 label pixels in the source button's 85 x 18 box at (f - 4, n), keeping
  // only their leftmost and rightmost x.
  for (int y = n; y < n + 18; ++y)
    for (int x = f - 4; x < f - 4 + 85; ++x)
      if (Pixel(panel, x, y) == 0xF0F0F0)
        label.x0 = std::min(label.x0, x), label.x1 = std::max(label.x1, x);
  ASSERT_GE(label.x1, 0);
  // The left and right margins inside the box must match to within 2 pixels.
  EXPECT_NEAR(label.x0 - (f - 4), f - 4 + 84 - label.x1, 2)
      << "\"logatomes\" is not centred on its button";
}
