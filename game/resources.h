// Every font, sound and picture of the game, loaded once at start-up and kept for the run.
// Absent (null) when not loaded; pictures only used with decorations on stay null when they are off.
#pragma once

#include "platform/platform.h"

constexpr int ItemFontCount = 18;  // 80, 76, ... 12 px, one per FontSize value
extern DrawFont* ItemFonts[ItemFontCount];
// The item font of a FontSize value (80 .. 12, step 4).
DrawFont* ItemFontForSize(int fontSize);
extern DrawFont* ArFont22;
extern DrawFont* ArFont16;
// The labels of the grapheme buttons: 20 px, and 18 px for a label too wide for 20.
extern DrawFont* ArFont20;
extern DrawFont* ArFont18;
extern DrawFont* AriFont22;
extern DrawFont* AriFont38;

// Sounds, named by their files in "sons/".
extern Sound* SndReussi;
extern Sound* SndIntroMusique;
extern Sound* SndScorePlus;
extern Sound* SndClick;
extern Sound* SndOups;
extern Sound* SndAttention;
extern Sound* SndBoing;
extern Sound* SndEtVoila;
extern Sound* SndSwitch;
extern Sound* SndBalai;
extern Sound* SndVitre;
extern Sound* SndPiedG;
extern Sound* SndPiedD;
extern Sound* SndCoucou;
extern Sound* SndAutoScore;

// Pictures loaded whatever DecorOn is.
extern Image* ImgBordTabHG;
extern Image* ImgBordTabH;
extern Image* ImgBordTabHD;
extern Image* ImgBordTabBG;
extern Image* ImgBordTabB;
extern Image* ImgBordTabBD;
extern Image* ImgSol;
extern Image* ImgInfini;
extern Image* ImgBordureGauche;
extern Image* ImgBordureDroite;
extern Image* ImgBordureHaut;
extern Image* ImgBordureBas;
extern Image* ImgCoinHautGauche;
extern Image* ImgCoinHautDroit;
extern Image* ImgCoinBasDroite;
extern Image* ImgCoinBasGauche;
extern Image* ImgTitle;            // "images/vizotitre2.lif"
extern Image* ImgButtonOff;        // "images/bouton1b.lif"
extern Image* ImgButtonOn;         // "images/bouton2b.lif"
extern Image* ImgLongButtonOff;    // "images/bouton1btlong.lif"
extern Image* ImgLongButtonOn;     // "images/bouton2btlong.lif"
extern Image* ImgArrowButtonUp;    // "images/bouton1d.lif"
extern Image* ImgArrowButtonDown;  // "images/bouton2d.lif"
extern Image* ImgExportPlate;      // "images/boutonexport.lif"
extern Image* ImgMenuPlate1;
extern Image* ImgMenuPlate2;
extern Image* ImgRadio1;
extern Image* ImgRadio2;
extern Image* ImgEditorIcon;   // "images/boutonr1a.lif"
extern Image* ImgClearIcon;    // "images/boutonr1b.lif"
extern Image* ImgHomeTile;     // "images/ci.lif"
extern Image* ImgPauseButton;  // "images/boutpause.lif"
extern Image* ImgPlayButton;   // "images/boutplay.lif"

// Pictures whose file depends on DecorOn.
extern Image* ImgSeeAgainButton;
extern Image* ImgSeeAgainCaption;
extern Image* ImgNextArrow;
extern Image* ImgPrevArrow;
extern Image* ImgScenePlate;
extern Image* ImgOptionsPlate;      // pplaque
extern Image* ImgOptionsPlateG;     // pplaqueg
extern Image* ImgOptionsPlateFant;  // pplaquefant
extern Image* ImgBtnAa;
extern Image* ImgBtnAaPlus;
extern Image* ImgBtnAaMinus;
extern Image* ImgBtnAuto;
extern Image* ImgBtnMaj;
extern Image* ImgBtnMin;
extern Image* ImgTapFigure;  // strip, 2 frames (1 x 1 blank when decorations are off)
extern Image* ImgAntenna;
extern Image* ImgKnob;  // strip, 2 frames; KnobState is its frame

// Decorations only.
extern Image* ImgRectScore;
extern Image* ImgScoreIm;
extern Image* ImgChrono;
extern Image* ImgMotNoIm;
extern Image* ImgClavier;
extern Image* ImgCompteurs;
extern Image* ImgRangeeBout;
extern Image* ImgCable;
extern Image* ImgBalaiAnim;       // 129 x 226, 3
extern Image* ImgChifAnim;        // 137 x 166, 3
extern Image* ImgMarcheAnim;      // 157 x 240, 5
extern Image* ImgRangeeBoutAnim;  // 129 x 39, 3
extern Image* ImgConfetti[5];     // 6 x 6, 6 each
extern Image* ImgConfettiB;       // 6 x 4, 5

// Pre-rendered by the loading screen.
extern Image* LeftPanelImage;
extern Image* SceneImage;
extern Image* ReadingFrameImage;
extern Image* HighlightBackupImage;
extern Image* ConsonantButtonsOff[29];
extern Image* ConsonantButtonsOn[29];
extern Image* VowelButtonsOff[30];
extern Image* VowelButtonsOn[30];

// The loaders of start-up, in their order.
void LoadFonts();
void LoadSounds();
void LoadPictures();
void CreateButtonPictures();
void CountErrorPictures();
// Says once on the console which resource folders or files tried since LoadFonts did not load
// (nothing when all did). The game runs on without them.
void ReportMissingResources();
