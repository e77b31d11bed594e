/*
 * Sets up the deterministic test mode for the panel tests and supplies small drawing and lookup
 * helpers. BeginPanelTest must run first. It points the documents folder at one temporary folder
 * per process and sets the window globals. It then bounds the settings, derives the panel and
 * board layouts, opens the window, and resets the game state and series histories. The other
 * helpers act on the window and canvas it leaves behind.
 */
#include "panel_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "game/game_main.h"
#include "game/panel/options_plate.h"
#include "game/panel/panel_menus.h"
#include "game/scenes/animation_state.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"

namespace {

std::string DocumentsFolder() {
  // Made once per process and reused by every later call; if mkdtemp fails, the bare temp
  // directory is used instead.
  static std::string folder;
  if (folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "panel-docs-XXXXXX").string();
    folder = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
  }
  return folder;
}

}  // namespace

void BeginPanelTest(int width, int height, int columns, bool decor) {
  TestModeConfig config;
  config.documentsFolder = DocumentsFolder();
  TestModeBegin(config);

  WindowWidth = width;
  WindowHeight = height;
  PanelColumns = columns;
  DecorOn = decor;
  // Settings are bounded before any layout is derived from them, and the panel layout is derived
  // before the board layout.
  BoundSettings();
  DerivePanelLayout();
  DeriveBoardLayout();
  OpenGraphicsWindow(WindowWidth, WindowHeight, 0, 60, 0);
  SetBlendMode(3);

  ResetGameState();
  StartSeriesHistories(ItemsPerSeries);
  // One empty line per item of the series just started, plus three.
  ResultLines.assign(ItemsPerSeries + 3, u"");
}

void SetClick(int x, int y) {
  ClickX = x;
  ClickY = y;
}

Image* SolidImage(int w, int h, int r, int g, int b) {
  // The rectangle is filled on the canvas and grabbed into the image. Colour and canvas are then
  // reset to white and blank, so the next drawing starts clean.
  Image* picture = CreateBlankImage(w, h, 1, 8);
  SetDrawAlpha(1);
  SetDrawColour(r, g, b);
  FillRectangle(0, 0, w, h);
  GrabScreenIntoImage(picture, 0, 0, 0);
  SetDrawColour(255, 255, 255);
  ClearCanvas();
  return picture;
}

// Masking with 0xFFFFFF drops the top byte, so colours compare without it.
uint32_t Rgb(const TestCanvas& canvas, int x, int y) { return canvas.At(x, y) & 0xFFFFFF; }

// Linear search of the table; -1 when the grapheme is absent.
int ConsonantIndex(const std::u16string& grapheme) {
  for (int i = 0; i < ConsonantTableSize; ++i)
    if (ConsonantTable[i] == grapheme) return i;
  return -1;
}

int VowelIndex(const std::u16string& grapheme) {
  for (int i = 0; i < VowelTableSize; ++i)
    if (VowelTable[i] == grapheme) return i;
  return -1;
}
