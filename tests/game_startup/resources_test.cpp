/*
 * Tests how the game loads its pictures, fonts and sounds from a program folder. ProgramFolder
 * writes every picture of the catalogue, giving each single picture a width of its own, so the
 * width found in a slot tells which file filled it. Decorations on load the decorated set;
 * decorations off load the alternative files, 1 x 1 blanks, or nothing for decoration-only slots.
 * Files that cannot be decoded or would cost too much leave their slot empty, and
 * ReportMissingResources names them once on stderr. Also checked: blank layout pictures sized from
 * the window, and the count of error pictures.
 */
#include "game/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../support/silent_ogg.h"
#include "game/settings.h"
#include "platform/test_mode.h"
#include "startup_support.h"

namespace {

// A slot that is filled from the same file whether decorations are on or off.
struct Fixed {
  Image** slot;
  const char* file;
};
// A slot filled from the on file with decorations and from the off file without.
struct Varying {
  Image** slot;
  const char* on;
  const char* off;
};
// With frames above 0, the file is a horizontal strip of frames cells, each cellW by cellH.
struct DecorOnly {
  Image** slot;
  const char* file;
  int cellW = 0, cellH = 0, frames = 0;  // frames 0: a single picture
};

const Fixed FixedPictures[] = {
    {&ImgBordTabHG, "images/bordtabhg.lif"},
    {&ImgBordTabH, "images/bordtabh.lif"},
    {&ImgBordTabHD, "images/bordtabhd.lif"},
    {&ImgBordTabBG, "images/bordtabbg.lif"},
    {&ImgBordTabB, "images/bordtabb.lif"},
    {&ImgBordTabBD, "images/bordtabbd.lif"},
    {&ImgSol, "images/sol.lif"},
    {&ImgInfini, "images/infini.lif"},
    {&ImgBordureGauche, "images/borduregauche.lif"},
    {&ImgBordureDroite, "images/borduredroite.lif"},
    {&ImgBordureHaut, "images/bordurehaut.lif"},
    {&ImgBordureBas, "images/bordurebas.lif"},
    {&ImgCoinHautGauche, "images/coinhautgauche.lif"},
    {&ImgCoinHautDroit, "images/coinhautdroit.lif"},
    {&ImgCoinBasDroite, "images/coinbasdroite.lif"},
    {&ImgCoinBasGauche, "images/coinbasgauche.lif"},
    {&ImgTitle, "images/vizotitre2.lif"},
    {&ImgButtonOff, "images/bouton1b.lif"},
    {&ImgButtonOn, "images/bouton2b.lif"},
    {&ImgLongButtonOff, "images/bouton1btlong.lif"},
    {&ImgLongButtonOn, "images/bouton2btlong.lif"},
    {&ImgArrowButtonUp, "images/bouton1d.lif"},
    {&ImgArrowButtonDown, "images/bouton2d.lif"},
    {&ImgExportPlate, "images/boutonexport.lif"},
    {&ImgMenuPlate1, "images/plaquemenu1.lif"},
    {&ImgMenuPlate2, "images/plaquemenu2.lif"},
    {&ImgRadio1, "images/radio1.lif"},
    {&ImgRadio2, "images/radio2.lif"},
    {&ImgEditorIcon, "images/boutonr1a.lif"},
    {&ImgClearIcon, "images/boutonr1b.lif"},
    {&ImgHomeTile, "images/ci.lif"},
    {&ImgPauseButton, "images/boutpause.lif"},
    {&ImgPlayButton, "images/boutplay.lif"},
};

const Varying VaryingPictures[] = {
    {&ImgSeeAgainButton, "images/boutonrevoir.lif", "images/boutonrevoir2.lif"},
    {&ImgSeeAgainCaption, "images/boutrevoirtxt.lif", "images/boutrevoirtxt2.lif"},
    {&ImgNextArrow, "images/boutfleche.lif", "images/boutfleche_2.lif"},
    {&ImgPrevArrow, "images/boutfleche2.lif", "images/boutfleche2_2.lif"},
    {&ImgScenePlate, "images/plaque.lif", "images/plaque2.lif"},
    {&ImgOptionsPlate, "images/pplaque1.lif", "images/pplaque2.lif"},
    {&ImgOptionsPlateG, "images/pplaqueg1.lif", "images/pplaqueg2.lif"},
    {&ImgOptionsPlateFant, "images/pplaquefant1.lif", "images/pplaquefant2.lif"},
    {&ImgBtnAa, "images/boutonaa1.lif", "images/boutonaa2.lif"},
    {&ImgBtnAaPlus, "images/boutonaa+1.lif", "images/boutonaa+2.lif"},
    {&ImgBtnAaMinus, "images/boutonaa-1.lif", "images/boutonaa-2.lif"},
    {&ImgBtnAuto, "images/boutonauto1.lif", "images/boutonauto2.lif"},
    {&ImgBtnMaj, "images/boutonmaj1.lif", "images/boutonmaj2.lif"},
    {&ImgBtnMin, "images/boutonmin1.lif", "images/boutonmin2.lif"},
};

// The tap figure, antenna and knob are decorated files when on, 1 x 1 blanks when off.
const DecorOnly DecoratedOrBlank[] = {
    {&ImgTapFigure, "animations/tapeanim.lif", 111, 230, 2},
    {&ImgAntenna, "images/antenne.lif"},
    {&ImgKnob, "images/potardb.lif", 102, 26, 2},
};

// Slots that stay null when decorations are off.
const DecorOnly DecorOnlyPictures[] = {
    {&ImgRectScore, "images/rectscore.lif"},
    {&ImgScoreIm, "images/scoreim.lif"},
    {&ImgChrono, "images/chrono.lif"},
    {&ImgMotNoIm, "images/motnoim.lif"},
    {&ImgClavier, "images/clavier.lif"},
    {&ImgCompteurs, "images/compteurs.lif"},
    {&ImgRangeeBout, "images/rangeebout.lif"},
    {&ImgCable, "images/cable.lif"},
    {&ImgBalaiAnim, "animations/balai.lif", 129, 226, 3},
    {&ImgChifAnim, "animations/chif.lif", 137, 166, 3},
    {&ImgMarcheAnim, "animations/marcheanim.lif", 157, 240, 5},
    {&ImgRangeeBoutAnim, "animations/rangeeboutanim.lif", 129, 39, 3},
    {&ImgConfetti[0], "images/confet1.lif", 6, 6, 6},
    {&ImgConfetti[1], "images/confet2.lif", 6, 6, 6},
    {&ImgConfetti[2], "images/confet3.lif", 6, 6, 6},
    {&ImgConfetti[3], "images/confet4.lif", 6, 6, 6},
    {&ImgConfetti[4], "images/confet5.lif", 6, 6, 6},
    {&ImgConfettiB, "images/confetb.lif", 6, 4, 5},
};

void SavePicture(const std::string& folder, const std::string& file, int w, int h) {
  TestCanvas canvas;
  canvas.width = w;
  canvas.height = h;
  // The size_t cast makes w * h multiply without int overflow; every pixel gets one colour.
  canvas.pixels.assign(size_t(w) * h, 0xFF805080u);
  ASSERT_TRUE(TestSavePng(canvas, folder + "/" + file)) << file;
}

// A program folder holding every picture of the catalogue; each single picture has a width of its
// own, so a slot tells which file filled it.
struct ProgramFolder {
  std::string path = MakeTempFolder();
  std::map<std::string, int> widths;

  ProgramFolder() {
    std::filesystem::create_directories(path + "/images");
    std::filesystem::create_directories(path + "/animations");
    BeginTestMode(MakeTempFolder(), path);
    // Widths count up from 10 in catalogue order: the 33 fixed pictures take 10 to 42, so the
    // first varying pair gets 43 (on) and 44 (off); strips do not use a width.
    int width = 10;
    auto single = [&](const char* file) {
      widths[file] = width;
      SavePicture(path, file, width++, 3);
    };
    for (const auto& p : FixedPictures) single(p.file);
    for (const auto& p : VaryingPictures) {
      single(p.on);
      single(p.off);
    }
    auto decorOnly = [&](const DecorOnly& p) {
      if (p.frames == 0)
        single(p.file);
      else
        SavePicture(path, p.file, p.cellW * p.frames, p.cellH);
    };
    for (const auto& p : DecoratedOrBlank) decorOnly(p);
    for (const auto& p : DecorOnlyPictures) decorOnly(p);
  }
};

// A 960 x 680 window with 4 columns, the resources coming from the program folder given.
void OpenWindowFor(const std::string& program, bool decorations) {
  BeginTestMode(MakeTempFolder(), program);
  DecorOn = decorations;
  WindowWidth = 960;
  WindowHeight = 680;
  PanelColumns = 4;
  BoundSettings();
  DerivePanelLayout();
  ASSERT_EQ(OpenGraphicsWindow(WindowWidth, WindowHeight, 0, 60, 0), 1);
}

void LoadCatalogue(const ProgramFolder& folder, bool decorations) {
  OpenWindowFor(folder.path, decorations);
  LoadPictures();
}

// The loaded image reports one cell, so a 387-pixel strip of 3 frames must show width 129 and 3
// frames.
void ExpectStrip(Image* picture, const DecorOnly& p) {
  ASSERT_NE(picture, nullptr) << p.file;
  EXPECT_EQ(ImageWidth(picture), p.cellW) << p.file;
  EXPECT_EQ(ImageHeight(picture), p.cellH) << p.file;
  EXPECT_EQ(ImageFrameCount(picture), p.frames) << p.file;
}

}  // namespace

TEST(Catalogue, DecorationsOnLoadTheDecoratedSet) {
  ProgramFolder folder;
  LoadCatalogue(folder, true);
  for (const auto& p : FixedPictures)
    EXPECT_EQ(ImageWidth(*p.slot), folder.widths[p.file]) << p.file;
  for (const auto& p : VaryingPictures) EXPECT_EQ(ImageWidth(*p.slot), folder.widths[p.on]) << p.on;
  auto expectLoaded = [&](const DecorOnly& p) {
    if (p.frames == 0)
      EXPECT_EQ(ImageWidth(*p.slot), folder.widths[p.file]) << p.file;
    else
      ExpectStrip(*p.slot, p);
  };
  for (const auto& p : DecoratedOrBlank) expectLoaded(p);
  for (const auto& p : DecorOnlyPictures) expectLoaded(p);
}

TEST(Catalogue, DecorationsOffOpenNoDecorationOnlyFile) {
  ProgramFolder folder;
  LoadCatalogue(folder, false);
  for (const auto& p : FixedPictures)
    EXPECT_EQ(ImageWidth(*p.slot), folder.widths[p.file]) << p.file;
  for (const auto& p : VaryingPictures)
    EXPECT_EQ(ImageWidth(*p.slot), folder.widths[p.off]) << p.off;
  // Decoration-only slots are left null when decorations are off.
  for (const auto& p : DecorOnlyPictures) EXPECT_EQ(*p.slot, nullptr) << p.file;
  for (const auto& p : DecoratedOrBlank) {
    ASSERT_NE(*p.slot, nullptr) << p.file;
    EXPECT_EQ(ImageWidth(*p.slot), 1) << p.file;
    EXPECT_EQ(ImageHeight(*p.slot), 1) << p.file;
  }
  // The blank tap figure still reports 2 frames.
  EXPECT_EQ(ImageFrameCount(ImgTapFigure), 2);
}

// Pictures copied over from elsewhere may be anything: a hostile one leaves its slot empty, like
// a missing file, and the rest of the catalogue loads.
TEST(Catalogue, AHostilePictureIsAPictureThatFailedToLoad) {
  ProgramFolder folder;
  const std::string hostile = std::string(QUENZARI_FUZZ_INPUTS) + "/regressions/pictures/";
  const std::pair<const char*, const char*> replaced[] = {
      {"images/bordtabhg.lif", "pgm16-8000x8000-cut.pgm"},
      {"images/sol.lif", "png-1000000x1000000.png"},
      {"images/infini.lif", "jpeg-20000x20000.jpg"},
      {"animations/balai.lif", "png-30000x30000.png"},
      {"images/confet1.lif", "tga-2x1.tga"},
      {"images/ci.lif", "jpeg-progressive-200-scans.jpg"},
  };
  for (const auto& [file, input] : replaced)
    WriteBytes(folder.path + "/" + file, ReadBytes(hostile + input));
  LoadCatalogue(folder, true);
  // Each replaced file leaves its slot null, as a missing file would.
  for (Image* slot : {ImgBordTabHG, ImgSol, ImgInfini, ImgBalaiAnim, ImgConfetti[0], ImgHomeTile})
    EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(ImageWidth(ImgBordTabH), folder.widths["images/bordtabh.lif"]);
  // Index 9 of DecorOnlyPictures is the ImgChifAnim strip, which still loads in full.
  ExpectStrip(ImgChifAnim, DecorOnlyPictures[9]);
}

// What the console says after loading: one line naming the folders of which nothing loaded and
// the other files that did not, or nothing at all.
std::string ReportAfterLoading(const std::string& program, bool decorations = true) {
  // Captures stderr around fonts, sounds, pictures and the report, and returns what was written.
  OpenWindowFor(program, decorations);
  testing::internal::CaptureStderr();
  LoadFonts();
  LoadSounds();
  LoadPictures();
  ReportMissingResources();
  return testing::internal::GetCapturedStderr();
}

TEST(Catalogue, MissingResourcesAreNamedOnceOnTheConsole) {
  const std::string empty = MakeTempFolder();
  // With nothing present, each folder is named as a whole once, not file by file.
  EXPECT_EQ(ReportAfterLoading(empty),
            "Quenzari: missing or unreadable in " + empty +
                ": images/ (the whole folder), sons/ (the whole folder), animations/ "
                "(the whole folder); the game runs without them\n");

  // The picture folder alone: its fonts and one picture are named, the sounds as a folder.
  ProgramFolder folder;
  std::filesystem::remove(folder.path + "/images/sol.lif");
  // Fonts and one picture are named individually and the sounds as a whole folder, in the order
  // fonts, sounds, pictures are loaded above.
  EXPECT_EQ(ReportAfterLoading(folder.path),
            "Quenzari: missing or unreadable in " + folder.path +
                ": images/tm.lif, images/ar.lif, images/ari.lif, sons/ (the whole "
                "folder), images/sol.lif; the game runs without them\n");
  // Decoration-only files are not looked for without decorations.
  std::filesystem::remove_all(folder.path + "/animations");
  // The animations folder is gone, yet it is not named, because decorations are off.
  EXPECT_EQ(ReportAfterLoading(folder.path, false).find("animations"), std::string::npos);

  // The folder the programs are built into holds everything: nothing is said.
  EXPECT_EQ(ReportAfterLoading(QUENZARI_RUN_DIR), "");
}

// Files that open but would hold start-up (or its memory) for far too long, or a font cut short
// that draws nothing, are unreadable like missing ones, and named the same way.
TEST(Catalogue, FilesThatOpenButCannotServeAreNamedAsUnreadable) {
  const std::string program = MakeTempFolder();
  for (const char* folder : {"/images", "/sons", "/animations"})
    std::filesystem::copy(QUENZARI_RUN_DIR + std::string(folder), program + folder,
                          std::filesystem::copy_options::recursive);
  // The font file is cut to its first 100,000 bytes, so it opens but cannot serve.
  WriteBytes(program + "/images/ar.lif", ReadBytes(program + "/images/ar.lif").substr(0, 100000));
  // A valid but very long silent sound, which the loader refuses and names as unreadable.
  WriteBytes(program + "/sons/intromusiquec.lsf", SilentOgg(44100, 1, 44100LL * 1800));
  WriteBytes(program + "/images/ci.lif",
             ReadBytes(std::string(QUENZARI_FUZZ_INPUTS) +
                       "/regressions/pictures/jpeg-progressive-200-scans.jpg"));
  EXPECT_EQ(ReportAfterLoading(program),
            "Quenzari: missing or unreadable in " + program +
                ": images/ar.lif, sons/intromusiquec.lsf, images/ci.lif; the game runs "
                "without them\n");
  // All four ArFont sizes come from the cut file and stay null, while fonts and sounds from other
  // files still load.
  for (DrawFont* font : {ArFont22, ArFont16, ArFont20, ArFont18}) EXPECT_EQ(font, nullptr);
  EXPECT_NE(AriFont22, nullptr);
  EXPECT_EQ(SndIntroMusique, nullptr);
  EXPECT_NE(SndReussi, nullptr);
}

TEST(Catalogue, BlankPicturesFollowTheLayout) {
  ProgramFolder folder;
  for (bool decorations : {true, false}) {
    LoadCatalogue(folder, decorations);
    // For the 960 x 680 window, the left panel is 212 wide and the scene takes the other 748; the
    // sizes are the same with decorations on and off.
    EXPECT_EQ(ImageWidth(LeftPanelImage), 212);
    EXPECT_EQ(ImageHeight(LeftPanelImage), 680);
    EXPECT_EQ(ImageWidth(SceneImage), 748);
    EXPECT_EQ(ImageHeight(SceneImage), 680);
    EXPECT_EQ(ImageWidth(ReadingFrameImage), 688);
    EXPECT_EQ(ImageHeight(ReadingFrameImage), 196);
    EXPECT_EQ(ImageWidth(HighlightBackupImage), 688);
    EXPECT_EQ(ImageHeight(HighlightBackupImage), 192);
  }
  // Button pictures come from the layout already loaded, e.g. consonant button 28 is 40 x 26 and
  // vowel button 29 is 40 x 60.
  CreateButtonPictures();
  EXPECT_EQ(ImageWidth(ConsonantButtonsOn[28]), 40);
  EXPECT_EQ(ImageHeight(ConsonantButtonsOn[28]), 26);
  EXPECT_EQ(ImageWidth(VowelButtonsOff[29]), 40);
  EXPECT_EQ(ImageHeight(VowelButtonsOff[29]), 60);
}

TEST(Catalogue, ErrorPicturesAreCountedUpToTheFirstGap) {
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int count;
  } cases[] = {
      {{"err0", "err1", "err2", "err4"}, {}, 3},
      {{"err1", "err2"}, {}, 0},
      {{}, {}, 0},
      {{"err1"}, {"err0"}, 2},  // a folder of that name counts too
  };
  for (const auto& c : cases) {
    std::string program = MakeTempFolder();
    std::filesystem::create_directories(program + "/images");
    // The content is a single byte; only the file's existence is counted.
    for (const auto& f : c.files) WriteBytes(program + "/images/" + f + ".lif", "x");
    for (const auto& f : c.folders)
      std::filesystem::create_directory(program + "/images/" + f + ".lif");
    BeginTestMode(MakeTempFolder(), program);
    CountErrorPictures();
    EXPECT_EQ(ErrorPictureCount, c.count) << c.files.size() << " files";
  }
}
