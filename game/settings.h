// The game's settings from the preferences file, the layout numbers derived from them once at
// start-up, and the options a user changes from the panel. Program-wide values, set by start-up.
#pragma once

#include <string>

// --- from the preferences file, bounded; fixed for the run
extern int WindowWidth;
extern int WindowHeight;
extern int PanelColumns;
extern bool DecorOn;
extern int FrameSkip;
extern std::u16string ListEditorCommand;

// --- derived once at start-up; fixed for the run
extern int GridHeight;
extern int PanelWidth;
extern int HalfPanel;
extern int PanelRowUnit;
extern int TimeRow;
extern int ItemsRow;
extern int SyllablesRow;
extern int ExportRow;
extern int GridTop;
extern int ToggleRow;
extern int MenuBottom;
extern int CentreL;
extern int NextL;
extern int NextR;
extern int PrevL;
extern int OptionsPanelX;
extern int OptionsPanelY;
// Where the open options plate stands: at OptionsPanelX unless that would run past the right edge,
// and at OptionsPanelY unless it would then cover the next arrow.
extern int OptionsOpenX;
extern int OptionsOpenY;
// Top left of the knob: below the board's right end, or where it clears the button row, the
// options plate and the board when the window is narrow for the panel.
extern int KnobX;
extern int KnobY;
extern int ErrorPictureCount;

// --- options (the same at every start); DisplayMode, CaseMode, SyllablesPerItem and the four
// syllable options live with the phonics state they share with the generator
extern float DisplayTime;
extern int ItemsPerSeries;
extern int FontSize;
extern int MirrorMode;
extern int HideCounters;
extern int AutoScore;
extern int HideScore;
extern int ShowChrono;
extern int KnobState;
// The options above as at every start.
void ResetOptions();

struct Stream;
// The settings from an open preferences file (closed afterwards), or their defaults when stream
// is null. No bounds yet.
void ReadPreferences(Stream* stream);
// Applies the bounds and derives GridHeight (start-up steps of the preferences). The window keeps
// to the usable desktop (but not below 780 x 520). Column counts below 4 are raised to 4 so that
// the letter grid keeps its rows, and further, up to 8, while the panel would not fit the window's
// height.
void BoundSettings();
// PanelWidth .. MenuBottom from the bounded settings; a negative free height gives PanelRowUnit 0.
void DerivePanelLayout();
// OptionsPanelX, OptionsPanelY, OptionsOpenX, OptionsOpenY, CentreL, NextL, NextR, PrevL, KnobX,
// KnobY.
void DeriveBoardLayout();
