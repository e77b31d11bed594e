#include "game/settings.h"

#include <algorithm>

#include "editor/preferences_file.h"
#include "platform/platform.h"

int WindowWidth = 960;
int WindowHeight = 680;
int PanelColumns = 4;
bool DecorOn = true;
int FrameSkip = 0;
std::u16string ListEditorCommand(DefaultListEditor);

int GridHeight = 390;
int PanelWidth = 0;
int HalfPanel = 0;
int PanelRowUnit = 0;
int TimeRow = 0;
int ItemsRow = 0;
int SyllablesRow = 0;
int ExportRow = 0;
int GridTop = 0;
int ToggleRow = 0;
int MenuBottom = 0;
int CentreL = 0;
int NextL = 0;
int NextR = 0;
int PrevL = 0;
int OptionsPanelX = 0;
int OptionsPanelY = 0;
int OptionsOpenX = 0;
int OptionsOpenY = 0;
int KnobX = 0;
int KnobY = 0;
int ErrorPictureCount = 0;

float DisplayTime = 2.0f;
int ItemsPerSeries = 20;
int FontSize = 48;
int MirrorMode = 0;
int HideCounters = 0;
int AutoScore = 0;
int HideScore = 0;
int ShowChrono = 0;
int KnobState = 0;

void ReadPreferences(Stream* stream) {
  if (!stream) {
    WindowWidth = 960;
    WindowHeight = 680;
    PanelColumns = 4;
    DecorOn = true;
    FrameSkip = 0;
    ListEditorCommand = std::u16string(DefaultListEditor);
    return;
  }
  PreferencesLines lines = ReadPreferencesLines(stream);
  WindowWidth = ParseInt(lines[1]);
  WindowHeight = ParseInt(lines[3]);
  PanelColumns = ParseInt(lines[5]);
  DecorOn = PreferencesLineSaysYes(lines[7]);
  // The quotes keep a path with blanks in one piece on the command line.
  ListEditorCommand =
      lines[11].empty() ? std::u16string(DefaultListEditor) : u"\"" + lines[11] + u"\"";
  FrameSkip = ParseInt(lines[9]);
}

namespace {

// Height of the letter grid: 26 px per row, ceil(59 / columns) rows.
int GridHeightFor(int columns) {
  static const int gridHeights[] = {390, 312, 260, 234, 208};
  return gridHeights[columns - 4];
}

// The panel's free height split into seven gaps. A window too short for the panel closes the
// gaps instead of spreading the rows further.
int RowUnitFor(int gridHeight) {
  const int free = WindowHeight - 256 - gridHeight;
  return free > 0 ? free / 7 : 0;
}

int MenuBottomFor(int gridHeight) { return 6 * RowUnitFor(gridHeight) + 224 + gridHeight; }

// The menu-row buttons stand 2 px above MenuBottom and are 24 px high.
constexpr int MenuRowDepth = 22;

}  // namespace

void BoundSettings() {
  if (WindowWidth <= 779) WindowWidth = 780;
  if (WindowHeight <= 519) WindowHeight = 520;
  // A size no screen can show would leave the user without a window, and the editor that could
  // mend it is reached from the game: the window keeps to the desktop, never below the minimum.
  int desktopWidth = 0, desktopHeight = 0;
  GetUsableDesktopSize(&desktopWidth, &desktopHeight);
  if (desktopWidth > 0 && WindowWidth > desktopWidth) WindowWidth = std::max(desktopWidth, 780);
  if (desktopHeight > 0 && WindowHeight > desktopHeight)
    WindowHeight = std::max(desktopHeight, 520);
  if (PanelColumns > 8) PanelColumns = 8;
  // Fewer columns would leave the grid no rows and the panel's parts on top of each other.
  if (PanelColumns < 4) PanelColumns = 4;
  // A grid too tall for the window gets more columns, so every button stays reachable; eight
  // columns fit the smallest window.
  while (PanelColumns < 8 &&
         MenuBottomFor(GridHeightFor(PanelColumns)) + MenuRowDepth > WindowHeight)
    PanelColumns += 1;
  GridHeight = GridHeightFor(PanelColumns);
  if (FrameSkip > 2) FrameSkip = 2;
}

void DerivePanelLayout() {
  PanelWidth = PanelColumns * 45 + 32;
  HalfPanel = PanelWidth / 2;
  const int d = RowUnitFor(GridHeight);
  PanelRowUnit = d;
  TimeRow = d + 16;
  ItemsRow = 2 * d + 56;
  SyllablesRow = 3 * d + 96;
  ExportRow = 4 * d + 142;
  GridTop = 5 * d + 170;
  ToggleRow = GridTop + GridHeight + 28;
  MenuBottom = GridTop + GridHeight + d + 54;
}

void DeriveBoardLayout() {
  const int w = WindowWidth, h = WindowHeight;
  CentreL = HalfPanel + (w - 77) / 2;
  NextL = CentreL + 77;
  NextR = CentreL + 120;
  PrevL = CentreL - 41;
  OptionsPanelX = HalfPanel + (w - 201) / 2 + 209;
  OptionsPanelY = h / 2 + 66;
  // The open plate (138 x 142) keeps clear of the two rightmost columns, which stay black. Moved
  // left that far it would cover the next arrow: it then opens below the button row, where a
  // window of at least 520 px has room for it.
  OptionsOpenX = std::min(OptionsPanelX, w - 2 - 138);
  OptionsOpenY = OptionsOpenX < NextR ? h / 2 + 107 : OptionsPanelY;

  // The knob (102 x 26) keeps its place when it clears the button row and the closed plate
  // (48 px wide); else it goes right of the plate when there is room. Else it hangs on the wall
  // above the board, under the decor strip and left of the cable: the board and the button row
  // stand 4 px apart, and below them are the keyboard, the figure, the antenna and the dials.
  KnobX = w - 200;
  KnobY = h / 2 + 60;
  const bool clear =
      KnobX + 1 >= NextR && (KnobX + 102 <= OptionsPanelX || KnobX >= OptionsPanelX + 48);
  if (!clear) {
    if (OptionsPanelX + 48 + 4 + 102 <= w - 2) {
      KnobX = OptionsPanelX + 48 + 4;
    } else {
      const int stripBottom = h / 4 - 96 + 39, boardTop = h / 2 - 144;
      KnobX = w / 2 + HalfPanel + 20 - 8 - 102;
      KnobY = (stripBottom + boardTop - 26) / 2;
    }
  }
}

void ResetOptions() {
  DisplayTime = 2.0f;
  ItemsPerSeries = 20;
  FontSize = 48;
  MirrorMode = 0;
  HideCounters = 0;
  AutoScore = 0;
  HideScore = 0;
  ShowChrono = 0;
  KnobState = 0;
}
