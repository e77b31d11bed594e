/*
 * Holds the global pointers to every font, sound and picture, and loads them from files at
 * start-up. Each file load goes through Noted, which records the file and whether it loaded in
 * TriedFiles, so ReportMissingResources can report all failures at once and then empty the list.
 * LoadFonts clears the list, so it must run first. LoadPictures picks decorated or plain variants
 * by DecorOn, leaves decor-only pictures null or as 1-px blanks when decor is off, and creates the
 * blank working images sized from the window and panel. CreateButtonPictures creates the blank
 * grid-button pictures, and ItemFontForSize maps a point size to one of the item fonts, which are
 * loaded in steps of 4 from 80 down.
 */
#include "game/resources.h"

#include <string>
#include <vector>

#include "game/settings.h"
#include "phonics/format_int.h"
#include "phonics/phonics_state.h"

// ItemFonts[k] holds the item font at size 80-4k, filled by LoadFonts.
DrawFont* ItemFonts[ItemFontCount] = {};
DrawFont* ArFont22 = nullptr;
DrawFont* ArFont16 = nullptr;
DrawFont* ArFont20 = nullptr;
DrawFont* ArFont18 = nullptr;
DrawFont* AriFont22 = nullptr;
DrawFont* AriFont38 = nullptr;

Sound* SndReussi = nullptr;
Sound* SndIntroMusique = nullptr;
Sound* SndScorePlus = nullptr;
Sound* SndClick = nullptr;
Sound* SndOups = nullptr;
Sound* SndAttention = nullptr;
Sound* SndBoing = nullptr;
Sound* SndEtVoila = nullptr;
Sound* SndSwitch = nullptr;
Sound* SndBalai = nullptr;
Sound* SndVitre = nullptr;
Sound* SndPiedG = nullptr;
Sound* SndPiedD = nullptr;
Sound* SndCoucou = nullptr;
Sound* SndAutoScore = nullptr;

Image* ImgBordTabHG = nullptr;
Image* ImgBordTabH = nullptr;
Image* ImgBordTabHD = nullptr;
Image* ImgBordTabBG = nullptr;
Image* ImgBordTabB = nullptr;
Image* ImgBordTabBD = nullptr;
Image* ImgSol = nullptr;
Image* ImgInfini = nullptr;
Image* ImgBordureGauche = nullptr;
Image* ImgBordureDroite = nullptr;
Image* ImgBordureHaut = nullptr;
Image* ImgBordureBas = nullptr;
Image* ImgCoinHautGauche = nullptr;
Image* ImgCoinHautDroit = nullptr;
Image* ImgCoinBasDroite = nullptr;
Image* ImgCoinBasGauche = nullptr;
Image* ImgTitle = nullptr;
Image* ImgButtonOff = nullptr;
Image* ImgButtonOn = nullptr;
Image* ImgLongButtonOff = nullptr;
Image* ImgLongButtonOn = nullptr;
Image* ImgArrowButtonUp = nullptr;
Image* ImgArrowButtonDown = nullptr;
Image* ImgExportPlate = nullptr;
Image* ImgMenuPlate1 = nullptr;
Image* ImgMenuPlate2 = nullptr;
Image* ImgRadio1 = nullptr;
Image* ImgRadio2 = nullptr;
Image* ImgEditorIcon = nullptr;
Image* ImgClearIcon = nullptr;
Image* ImgHomeTile = nullptr;
Image* ImgPauseButton = nullptr;
Image* ImgPlayButton = nullptr;

Image* ImgSeeAgainButton = nullptr;
Image* ImgSeeAgainCaption = nullptr;
Image* ImgNextArrow = nullptr;
Image* ImgPrevArrow = nullptr;
Image* ImgScenePlate = nullptr;
Image* ImgOptionsPlate = nullptr;
Image* ImgOptionsPlateG = nullptr;
Image* ImgOptionsPlateFant = nullptr;
Image* ImgBtnAa = nullptr;
Image* ImgBtnAaPlus = nullptr;
Image* ImgBtnAaMinus = nullptr;
Image* ImgBtnAuto = nullptr;
Image* ImgBtnMaj = nullptr;
Image* ImgBtnMin = nullptr;
Image* ImgTapFigure = nullptr;
Image* ImgAntenna = nullptr;
Image* ImgKnob = nullptr;

Image* ImgRectScore = nullptr;
Image* ImgScoreIm = nullptr;
Image* ImgChrono = nullptr;
Image* ImgMotNoIm = nullptr;
Image* ImgClavier = nullptr;
Image* ImgCompteurs = nullptr;
Image* ImgRangeeBout = nullptr;
Image* ImgCable = nullptr;
Image* ImgBalaiAnim = nullptr;
Image* ImgChifAnim = nullptr;
Image* ImgMarcheAnim = nullptr;
Image* ImgRangeeBoutAnim = nullptr;
Image* ImgConfetti[5] = {};
Image* ImgConfettiB = nullptr;

// Blank working pictures created by LoadPictures and CreateButtonPictures; they are not recorded
// in TriedFiles.
Image* LeftPanelImage = nullptr;
Image* SceneImage = nullptr;
Image* ReadingFrameImage = nullptr;
Image* HighlightBackupImage = nullptr;
Image* ConsonantButtonsOff[29] = {};
Image* ConsonantButtonsOn[29] = {};
Image* VowelButtonsOff[30] = {};
Image* VowelButtonsOn[30] = {};

// Fails the build if either phonics table changes size, because the four button arrays above have
// literal lengths.
static_assert(ConsonantTableSize == 29 && VowelTableSize == 30);

// Index (80 - fontSize)/4 is clamped into the table. 48 gives 8, the 48-point font; 50 gives 7 (52
// points), since integer division truncates; 90 gives -2, raised to 0 (80 points); sizes below the
// smallest loaded one take the last font.
DrawFont* ItemFontForSize(int fontSize) {
  int index = (80 - fontSize) / 4;
  if (index < 0) index = 0;
  if (index >= ItemFontCount) index = ItemFontCount - 1;
  return ItemFonts[index];
}

namespace {

constexpr int SmoothedFont = 4;
constexpr int DefaultImageFlags = -1;
constexpr int UnmaskedImageFlags = 8;

// Every resource file tried since LoadFonts, and whether it loaded, for the one report.
std::vector<ResourceLoad> TriedFiles;

// Keeps one entry per file name. A file loaded more than once, like the item font file, stays
// marked loaded only if every load succeeded. The resource is returned unchanged, so each load can
// be wrapped in place.
template <typename T>
T* Noted(T* resource, const char16_t* file) {
  for (ResourceLoad& t : TriedFiles)
    if (t.file == file) {
      t.loaded = t.loaded && resource;
      return resource;
    }
  TriedFiles.push_back({file, resource != nullptr});
  return resource;
}

DrawFont* Font(const char16_t* file, int size) {
  return Noted(LoadDrawFont(file, size, SmoothedFont), file);
}

Sound* SoundFile(const char16_t* file) { return Noted(LoadSoundFile(file, 0), file); }

Image* Picture(const char16_t* file) { return Noted(LoadImageFile(file, DefaultImageFlags), file); }

// Loads a picture cut into frames of cellW×cellH.
Image* Strip(const char16_t* file, int cellW, int cellH, int frames) {
  return Noted(LoadImageStrip(file, cellW, cellH, 0, frames, DefaultImageFlags), file);
}

// DecorOn is read at load time, so the chosen variant stays until LoadPictures runs again.
Image* Varying(const char16_t* decorated, const char16_t* plain) {
  return Picture(DecorOn ? decorated : plain);
}

}  // namespace

void LoadFonts() {
  TriedFiles.clear();  // start-up loads the fonts first
  // Loads ItemFontCount sizes from 80 down in steps of 4, the same mapping ItemFontForSize
  // inverts.
  for (int k = 0; k < ItemFontCount; ++k) ItemFonts[k] = Font(u"images/tm.lif", 80 - 4 * k);
  ArFont22 = Font(u"images/ar.lif", 22);
  ArFont16 = Font(u"images/ar.lif", 16);
  ArFont20 = Font(u"images/ar.lif", 20);
  ArFont18 = Font(u"images/ar.lif", 18);
  AriFont22 = Font(u"images/ari.lif", 22);
  AriFont38 = Font(u"images/ari.lif", 38);
}

// A sound that fails to load leaves its pointer null and is marked failed for the report.
void LoadSounds() {
  SndReussi = SoundFile(u"sons/reussi.lsf");
  SndIntroMusique = SoundFile(u"sons/intromusiquec.lsf");
  SndScorePlus = SoundFile(u"sons/scoreplus.lsf");
  SndClick = SoundFile(u"sons/click.lsf");
  SndOups = SoundFile(u"sons/oups.lsf");
  SndAttention = SoundFile(u"sons/attention.lsf");
  SndBoing = SoundFile(u"sons/boing.lsf");
  SndEtVoila = SoundFile(u"sons/etvoila.lsf");
  SndSwitch = SoundFile(u"sons/switch.lsf");
  SndBalai = SoundFile(u"sons/balai.lsf");
  SndVitre = SoundFile(u"sons/vitre.lsf");
  SndPiedG = SoundFile(u"sons/piedg.lsf");
  SndPiedD = SoundFile(u"sons/piedd.lsf");
  SndCoucou = SoundFile(u"sons/coucou.lsf");
  SndAutoScore = SoundFile(u"sons/autoscore.lsf");
}

// Plain pictures first, then those with decorated and plain variants, then the decor-only
// pictures, and last the working images.
void LoadPictures() {
  ImgBordTabHG = Picture(u"images/bordtabhg.lif");
  ImgBordTabH = Picture(u"images/bordtabh.lif");
  ImgBordTabHD = Picture(u"images/bordtabhd.lif");
  ImgBordTabBG = Picture(u"images/bordtabbg.lif");
  ImgBordTabB = Picture(u"images/bordtabb.lif");
  ImgBordTabBD = Picture(u"images/bordtabbd.lif");
  ImgSol = Picture(u"images/sol.lif");
  ImgInfini = Picture(u"images/infini.lif");
  ImgBordureGauche = Picture(u"images/borduregauche.lif");
  ImgBordureDroite = Picture(u"images/borduredroite.lif");
  ImgBordureHaut = Picture(u"images/bordurehaut.lif");
  ImgBordureBas = Picture(u"images/bordurebas.lif");
  ImgCoinHautGauche = Picture(u"images/coinhautgauche.lif");
  ImgCoinHautDroit = Picture(u"images/coinhautdroit.lif");
  ImgCoinBasDroite = Picture(u"images/coinbasdroite.lif");
  ImgCoinBasGauche = Picture(u"images/coinbasgauche.lif");
  ImgTitle = Picture(u"images/vizotitre2.lif");
  ImgButtonOff = Picture(u"images/bouton1b.lif");
  ImgButtonOn = Picture(u"images/bouton2b.lif");
  ImgLongButtonOff = Picture(u"images/bouton1btlong.lif");
  ImgLongButtonOn = Picture(u"images/bouton2btlong.lif");
  ImgArrowButtonUp = Picture(u"images/bouton1d.lif");
  ImgArrowButtonDown = Picture(u"images/bouton2d.lif");
  ImgExportPlate = Picture(u"images/boutonexport.lif");
  ImgMenuPlate1 = Picture(u"images/plaquemenu1.lif");
  ImgMenuPlate2 = Picture(u"images/plaquemenu2.lif");
  ImgRadio1 = Picture(u"images/radio1.lif");
  ImgRadio2 = Picture(u"images/radio2.lif");
  ImgEditorIcon = Picture(u"images/boutonr1a.lif");
  ImgClearIcon = Picture(u"images/boutonr1b.lif");
  ImgHomeTile = Picture(u"images/ci.lif");
  ImgPauseButton = Picture(u"images/boutpause.lif");
  ImgPlayButton = Picture(u"images/boutplay.lif");

  ImgSeeAgainButton = Varying(u"images/boutonrevoir.lif", u"images/boutonrevoir2.lif");
  ImgSeeAgainCaption = Varying(u"images/boutrevoirtxt.lif", u"images/boutrevoirtxt2.lif");
  ImgNextArrow = Varying(u"images/boutfleche.lif", u"images/boutfleche_2.lif");
  ImgPrevArrow = Varying(u"images/boutfleche2.lif", u"images/boutfleche2_2.lif");
  ImgScenePlate = Varying(u"images/plaque.lif", u"images/plaque2.lif");
  ImgOptionsPlate = Varying(u"images/pplaque1.lif", u"images/pplaque2.lif");
  ImgOptionsPlateG = Varying(u"images/pplaqueg1.lif", u"images/pplaqueg2.lif");
  ImgOptionsPlateFant = Varying(u"images/pplaquefant1.lif", u"images/pplaquefant2.lif");
  ImgBtnAa = Varying(u"images/boutonaa1.lif", u"images/boutonaa2.lif");
  ImgBtnAaPlus = Varying(u"images/boutonaa+1.lif", u"images/boutonaa+2.lif");
  ImgBtnAaMinus = Varying(u"images/boutonaa-1.lif", u"images/boutonaa-2.lif");
  ImgBtnAuto = Varying(u"images/boutonauto1.lif", u"images/boutonauto2.lif");
  ImgBtnMaj = Varying(u"images/boutonmaj1.lif", u"images/boutonmaj2.lif");
  ImgBtnMin = Varying(u"images/boutonmin1.lif", u"images/boutonmin2.lif");
  // Without decor these three become 1×1 blank pictures rather than null, the tap figure with two
  // frames like its strip.
  if (DecorOn) {
    ImgTapFigure = Strip(u"animations/tapeanim.lif", 111, 230, 2);
    ImgAntenna = Picture(u"images/antenne.lif");
    ImgKnob = Strip(u"images/potardb.lif", 102, 26, 2);
  } else {
    ImgTapFigure = CreateBlankImage(1, 1, 2, DefaultImageFlags);
    ImgAntenna = CreateBlankImage(1, 1, 1, DefaultImageFlags);
    ImgKnob = CreateBlankImage(1, 1, 1, DefaultImageFlags);
  }

  if (DecorOn) {
    ImgRectScore = Picture(u"images/rectscore.lif");
    ImgScoreIm = Picture(u"images/scoreim.lif");
    ImgChrono = Picture(u"images/chrono.lif");
    ImgMotNoIm = Picture(u"images/motnoim.lif");
    ImgClavier = Picture(u"images/clavier.lif");
    ImgCompteurs = Picture(u"images/compteurs.lif");
    ImgRangeeBout = Picture(u"images/rangeebout.lif");
    ImgCable = Picture(u"images/cable.lif");
    ImgBalaiAnim = Strip(u"animations/balai.lif", 129, 226, 3);
    ImgChifAnim = Strip(u"animations/chif.lif", 137, 166, 3);
    ImgMarcheAnim = Strip(u"animations/marcheanim.lif", 157, 240, 5);
    ImgRangeeBoutAnim = Strip(u"animations/rangeeboutanim.lif", 129, 39, 3);
    static const char16_t* const confetti[5] = {u"images/confet1.lif", u"images/confet2.lif",
                                                u"images/confet3.lif", u"images/confet4.lif",
                                                u"images/confet5.lif"};
    for (int k = 0; k < 5; ++k) ImgConfetti[k] = Strip(confetti[k], 6, 6, 6);
    ImgConfettiB = Strip(u"images/confetb.lif", 6, 4, 5);
  } else {
    // Without decor these stay null and are never passed through Noted, so they are not reported
    // as missing.
    for (Image** slot : {&ImgRectScore, &ImgScoreIm, &ImgChrono, &ImgMotNoIm, &ImgClavier,
                         &ImgCompteurs, &ImgRangeeBout, &ImgCable, &ImgBalaiAnim, &ImgChifAnim,
                         &ImgMarcheAnim, &ImgRangeeBoutAnim, &ImgConfetti[0], &ImgConfetti[1],
                         &ImgConfetti[2], &ImgConfetti[3], &ImgConfetti[4], &ImgConfettiB})
      *slot = nullptr;
  }

  // The board width is the window width less the panel and 60 px; with a 1024-px window and a
  // 300-px panel it is 664. The frame image is 196 px tall and the highlight backup 192.
  const int boardWidth = WindowWidth - PanelWidth - 60;
  LeftPanelImage = CreateBlankImage(PanelWidth, WindowHeight, 1, DefaultImageFlags);
  SceneImage = CreateBlankImage(WindowWidth - PanelWidth, WindowHeight, 1, DefaultImageFlags);
  // Unmasked, so that the grab keeps every pixel of the frame as drawn.
  ReadingFrameImage = CreateBlankImage(boardWidth, 196, 1, UnmaskedImageFlags);
  HighlightBackupImage = CreateBlankImage(boardWidth, 192, 1, DefaultImageFlags);
}

// Creates blank button pictures: 40×26 for each consonant and 40×60 for each vowel, in both
// states, to be drawn into later.
void CreateButtonPictures() {
  for (int k = 0; k < ConsonantTableSize; ++k) {
    ConsonantButtonsOff[k] = CreateBlankImage(40, 26, 1, UnmaskedImageFlags);
    ConsonantButtonsOn[k] = CreateBlankImage(40, 26, 1, UnmaskedImageFlags);
  }
  for (int k = 0; k < VowelTableSize; ++k) {
    VowelButtonsOff[k] = CreateBlankImage(40, 60, 1, UnmaskedImageFlags);
    VowelButtonsOn[k] = CreateBlankImage(40, 60, 1, UnmaskedImageFlags);
  }
}

// Hands every tried file to the report, then empties the list, so a later report covers only later
// loads.
void ReportMissingResources() {
  ReportUnloadedResources("Quenzari", "the game", TriedFiles);
  TriedFiles.clear();
}

// With err0, err1 and err3 present, the count is 2.
void CountErrorPictures() {
  int n = 0;
  // A file or a folder of that name counts; the first missing number ends the count.
  while (GetPathKind(u"images/err" + FormatInt(n) + u".lif") != 0) ++n;
  ErrorPictureCount = n;
}
