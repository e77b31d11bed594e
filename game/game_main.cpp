/*
 * Starts the game in a fixed order. The preferences file is opened, the generator seeded, and the
 * preferences read and bounded before the window opens at their size; layout, pictures and tables
 * follow. FinishStartUp then starts the music and clears the run's arrays before TitleLoop.
 * ResetGameState returns each listed module to its start-up state.
 */
#include "game/game_main.h"

#include <cstdio>

#include "editor/preferences_file.h"
#include "game/loading_screen.h"
#include "game/music_channel.h"
#include "game/panel/options_plate.h"
#include "game/panel/panel_menus.h"
#include "game/resources.h"
#include "game/scenes/animation_state.h"
#include "game/scenes/confetti.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "game/title_screen.h"
#include "phonics/phonics_state.h"
#include "phonics/random_source.h"
#include "platform/platform.h"

bool StartUpThroughLoadingScreen() {
  SetWindowTitle(u"Quenzari");
  SetWindowIcon(u"images/iconequenzari.lif");
  Stream* preferences = OpenFileForReading(PreferencesFilePath());
  SeedRandom(timeGetTime());
  // The phonics engine draws from the same seeded generator as the rest of the game.
  SetRandomSource(RandomInt, RandomReal);
  SetImageMaskColour(0, 255, 0);
  ReadPreferences(preferences);
  if (HasAudioDriver(WindowsName::PreferredAudioDriver))
    SelectAudioDriver(WindowsName::PreferredAudioDriver);
  // The values must be bounded here, before the window opens at WindowWidth x WindowHeight.
  BoundSettings();

  LoadFonts();
  LoadSounds();
  if (!OpenGraphicsWindow(WindowWidth, WindowHeight, 0, 60, 0)) {
    std::fprintf(stderr, "Quenzari: cannot open a %d x %d window\n", WindowWidth, WindowHeight);
    return false;
  }
  SetDrawColour(30, 20, 50);
  FillRectangle(0, 0, WindowWidth, WindowHeight);
  // This presents a filled frame before the pictures and tables load.
  PresentFrame(0);
  ClearCanvas();
  SetBlendMode(3);

  DerivePanelLayout();
  LoadPictures();
  ReportMissingResources();
  InitGraphemeTables();
  CreateButtonPictures();
  CountErrorPictures();
  BuildStartScreen();
  return true;
}

void FinishStartUp() {
  MusicChannel = StartSound(SndIntroMusique);
  DeriveBoardLayout();

  ClearPhonicsWork();
  ClearSeriesItems();
  ResetSeriesState();
  // This must come after BoundSettings, because the particles' positions are drawn from the
  // bounded window size.
  CreateConfettiParticles();
  SlotListIndex.fill(0);
}

int GameMain() {
  // When the window cannot open, this returns 1 before FinishStartUp, so no music starts.
  if (!StartUpThroughLoadingScreen()) return 1;
  FinishStartUp();
  TitleLoop();
  return 0;
}

void ResetGameState() {
  ResetOptions();
  ResetWordFitting();
  ResetPhonicsState();
  ResetItemChooserState();
  ResetSeriesState();
  ResetInputState();
  ResetAnimationState();
  CloseMenus();
  CloseOptionsPlate();
}
