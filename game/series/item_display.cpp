#include "game/series/item_display.h"

#include "game/resources.h"
#include "game/scenes/cuckoo.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

enum DisplayPhase : int { PhaseStart = 0, PhaseCut, PhaseLeadIn, PhasePiece, PhaseHold };

constexpr std::uint32_t LeadInLength = 1499;
constexpr std::uint32_t BeepFrom = 900;    // exclusive
constexpr std::uint32_t BeepUntil = 1199;  // inclusive
constexpr std::uint32_t NoRedraw = 99;
constexpr std::uint32_t TapFigureStill = 400;
constexpr std::uint32_t HoldLength = 40;

// What the work arrays hold: the pieces of which item, of which kind (the one-piece-at-a-time mode
// that cuts syllable units, graphemes or letters), and whether they were reversed.
struct HeldPieces {
  std::u16string item;
  int kind = 0;
  bool reversed = false;
};
HeldPieces Held;

// The kind of pieces a mode shows: a progressive mode shows those of its one-at-a-time mode.
int PieceKind(int mode) {
  if (mode == SyllableBySyllable || mode == ProgressiveSyllables) return SyllableBySyllable;
  if (mode == GraphemeByGrapheme || mode == ProgressiveGraphemes) return GraphemeByGrapheme;
  if (mode == LetterByLetter || mode == ProgressiveLetters) return LetterByLetter;
  return 0;
}

void ReversePieces(int mode) {
  if (mode == SyllableBySyllable || mode == ProgressiveSyllables)
    std::reverse(SyllableUnits.begin(), SyllableUnits.begin() + (LastUnitIndex + 1));
  else if (mode == GraphemeByGrapheme || mode == ProgressiveGraphemes)
    std::reverse(Graphemes.begin(), Graphemes.begin() + GraphemeIndex);
  else if (mode == LetterByLetter || mode == ProgressiveLetters)
    std::reverse(Letters.begin(), Letters.begin() + (LastLetterIndex + 1));
}

int LastPieceIndex(int mode) {
  if (mode == SyllableBySyllable || mode == ProgressiveSyllables) return LastUnitIndex;
  if (mode == GraphemeByGrapheme || mode == ProgressiveGraphemes) return GraphemeIndex - 1;
  if (mode == LetterByLetter || mode == ProgressiveLetters) return LastLetterIndex;
  return 0;
}

void CutPieces(int mode, bool reversed) {
  CutItemForMode(mode);
  if (reversed && PieceKind(mode) != 0) {
    ReversePieces(mode);
    Held.reversed = true;
  }
}

// The mode may change at any time during a display, and the arrays may hold the pieces of another
// mode or item: the current item is cut again for the mode whenever they do not match.
void HoldPiecesOf(int mode, bool reversed) {
  const int kind = PieceKind(mode);
  if (kind == 0 || (Held.kind == kind && Held.reversed == reversed && Held.item == CurrentItem))
    return;
  CutPieces(mode, reversed);
}

// Piece i of the mode for the current item; "" past its last piece (a mode without pieces, chosen
// during the display).
const std::u16string& PieceOfMode(const DisplayState& d, int mode, int i) {
  static const std::u16string none;
  HoldPiecesOf(mode, d.mirrored);
  if (i < 0 || i > LastPieceIndex(mode)) return none;
  if (mode == SyllableBySyllable || mode == ProgressiveSyllables) return SyllableUnits[i];
  if (mode == GraphemeByGrapheme || mode == ProgressiveGraphemes) return Graphemes[i];
  return Letters[i];
}

// A mode chosen during the display goes on from the piece of its own that holds the first
// character of the piece on the board, and the display ends after its own last piece. Flash
// reading and the word parade have one piece: the whole item, shown for the rest of the piece's
// time; they keep where the pieces stood, so a piecewise mode chosen again within that time goes
// on with the piece that is due, for what is left of its time.
void FollowMode(DisplayState& d) {
  const int mode = DisplayMode;
  const int kind = PieceKind(mode);
  if (kind == d.kind) return;
  const int reached = d.shownChars;
  d.kind = kind;
  d.hold = 0;
  d.piece = 0;
  d.lastPiece = 0;
  if (kind == 0) return;
  d.shownChars = 0;
  HoldPiecesOf(mode, d.mirrored);
  d.lastPiece = LastPieceIndex(mode);
  while (d.piece < d.lastPiece) {
    const int length = static_cast<int>(PieceOfMode(d, mode, d.piece).size());
    if (d.shownChars + length > reached) break;
    d.shownChars += length;
    d.piece += 1;
  }
}

// A piece keeps the previous frame for its first 100 ms, but never for more than half its time,
// so a piece shown for less than that still holds the board for the rest.
std::uint32_t NoRedrawSpan() {
  if (DisplayTime == 0.0f) return NoRedraw;
  const float half = DisplayTime * 500.0f;
  return half < static_cast<float>(NoRedraw) ? static_cast<std::uint32_t>(half) : NoRedraw;
}

bool PieceLasts(std::uint32_t now) {
  if (DisplayTime == 0.0f) return true;
  return static_cast<float>(now - PieceStartTime) < DisplayTime * 1000.0f;
}

void EndDisplay(DisplayState& d) {
  ItemShowing = 0;
  if (d.replay) {
    EndOverlay();
    SeeAgainState = 2;
    PresentFrame(1);
    return;
  }
  if (DisplayMode == WordParade)
    SeriesStep();
  else
    ContinueWait();
}

void BeginPiece(DisplayState& d) {
  PieceStartTime = timeGetTime();
  d.hold = 0;
  d.phase = PhasePiece;
}

void BeginPiecePhase(DisplayState& d) {
  // The pieces are those of the mode now, which may not be the mode the display started in.
  HoldPiecesOf(DisplayMode, d.mirrored);
  d.kind = PieceKind(DisplayMode);
  d.lastPiece = LastPieceIndex(DisplayMode);
  if (d.lastPiece < 0) {
    EndDisplay(d);
    return;
  }
  d.pieceStart = timeGetTime();
  d.shownChars = 0;
  d.piece = 0;
  BeginPiece(d);
}

int TapFrame(const DisplayState& d) {
  return timeGetTime() - d.pieceStart > TapFigureStill ? 1 : 0;
}

void DrawGhost(const std::u16string& cased, int x0, int y0) {
  SetDrawAlpha(GhostAlpha);
  DrawTextAt(cased, x0, y0);
  SetDrawAlpha(1);
}

// Where the current piece stands: after the pieces before it, measured in the font now selected.
int WidthBefore(const DisplayState& d, int mode) {
  int sum = 0;
  for (int i = 0; i < d.piece; ++i) sum += MeasureTextWidth(CasedText(PieceOfMode(d, mode, i)));
  return sum;
}

std::u16string PrefixThrough(const DisplayState& d, int mode) {
  std::u16string prefix;
  for (int i = 0; i <= d.piece; ++i) prefix += PieceOfMode(d, mode, i);
  return prefix;
}

void DrawPieceFrame(DisplayState& d) {
  FollowMode(d);
  DrawBoardScene(TapFrame(d));
  FitWordFont();
  const std::u16string cased = CasedItem();
  int x0, y0;
  ItemOrigin(cased, x0, y0);
  const int mode = DisplayMode;
  if (mode == WordParade || mode == FlashReading || SeeAgainState == 1 || SeeAgainState == 2) {
    SetDrawAlpha(1);
    DrawTextAt(cased, x0, y0);
  } else if (mode >= SyllableBySyllable && mode <= LetterByLetter) {
    // Mirrored pieces run backwards, so the whole word behind them would read wrong.
    if (MirrorMode != 1) DrawGhost(cased, x0, y0);
    const std::u16string& piece = PieceOfMode(d, mode, d.piece);
    DrawTextAt(CasedText(piece), x0 + WidthBefore(d, mode), y0);
    if (mode == SyllableBySyllable)
      d.hold = !piece.empty() && piece.back() == u' ' ? static_cast<int>(HoldLength) : 0;
  } else {
    if (MirrorMode != 1) DrawGhost(cased, x0, y0);
    DrawTextAt(CasedText(PrefixThrough(d, mode)), x0, y0);
  }
  if (mode == WordParade) DrawCentreButton();
  PresentFrame(1);
}

// After the piece's time and its hold.
void FinishPiece(DisplayState& d) {
  if (SeeAgainState == 2) {
    SeeAgainState = 0;
    EndDisplay(d);
    return;
  }
  FollowMode(d);
  d.shownChars += static_cast<int>(d.kind == 0 ? CurrentItem.size()
                                               : PieceOfMode(d, DisplayMode, d.piece).size());
  d.piece += 1;
  if (d.piece > d.lastPiece) {
    EndDisplay(d);
    return;
  }
  BeginPiece(d);
}

void CutAndBegin(DisplayState& d) {
  const int mode = DisplayMode;
  d.mirrored = MirrorMode == 1;
  CutPieces(mode, d.mirrored);
  if (mode == WordParade && NavHappened == 0) {
    d.leadInStart = timeGetTime();
    d.beeped = false;
    LeadInRunning = 1;
    d.phase = PhaseLeadIn;
    return;
  }
  NavHappened = 0;
  LeadInRunning = 0;
  BeginPiecePhase(d);
}

void StartPass(DisplayState& d) {
  if (DecorOn) {
    const unsigned before = ScreenChangeCount();
    CuckooCheck();
    if (ScreenChangeCount() != before) {
      d.phase = PhaseCut;  // once the cuckoo has ended
      return;
    }
  }
  CutAndBegin(d);
}

void LeadInPass(DisplayState& d) {
  std::uint32_t now = timeGetTime();
  if (HideCounters == 1 && !d.beeped && now > d.leadInStart + BeepFrom &&
      now <= d.leadInStart + BeepUntil) {
    StartSound(SndAutoScore);
    d.beeped = true;
  }
  const unsigned before = ScreenChangeCount();
  HandleInput();
  if (ScreenChangeCount() != before) return;
  // The coming item's number shows only with the item.
  ItemNumber -= 1;
  DrawBoardScene(1);
  ItemNumber += 1;
  DrawCentreButton();
  PresentFrame(1);
  if (timeGetTime() > d.leadInStart + LeadInLength) {
    NavHappened = 0;
    LeadInRunning = 0;
    BeginPiecePhase(d);
  }
}

void PiecePass(DisplayState& d) {
  if (!PieceLasts(timeGetTime())) {
    if (d.hold == static_cast<int>(HoldLength)) {
      d.phase = PhaseHold;
      d.holdStart = timeGetTime();
      return;
    }
    FinishPiece(d);
    return;
  }
  const unsigned before = ScreenChangeCount();
  HandleInput();
  if (ScreenChangeCount() != before) return;
  ItemShowing = 1;
  if (timeGetTime() - PieceStartTime > NoRedrawSpan()) DrawPieceFrame(d);
}

void HoldPass(DisplayState& d) {
  if (timeGetTime() > d.holdStart + HoldLength) {
    FinishPiece(d);
    return;
  }
  const unsigned before = ScreenChangeCount();
  HandleInput();
  if (ScreenChangeCount() != before) return;
  DrawBoardScene(TapFrame(d));
  FitWordFont();
  const std::u16string cased = CasedItem();
  int x0, y0;
  ItemOrigin(cased, x0, y0);
  DrawGhost(cased, x0, y0);
  PresentFrame(1);
  SleepMillis(1);
}

}  // namespace

std::u16string CasedItem() { return CasedText(CurrentItem); }

void ItemOrigin(const std::u16string& cased, int& x0, int& y0) {
  const int w = MeasureTextWidth(cased);
  const int h = MeasureTextHeight();
  x0 = (WindowWidth - PanelWidth - w) / 2 + PanelWidth;
  y0 = (WindowHeight - h) / 2 - 48;
}

void CutItemForMode(int mode) {
  if (mode < SyllableBySyllable || mode > ProgressiveLetters) return;
  // An item too wide for the board even at the smallest size is shortened by the fitting: cut
  // what the board will show, not the whole line.
  FitWordFont();
  Held = HeldPieces{CurrentItem, PieceKind(mode), false};
  if (mode == LetterByLetter || mode == ProgressiveLetters) {
    SplitItemIntoLetters();
    return;
  }
  CutCurrentItem(mode == SyllableBySyllable || mode == ProgressiveSyllables);
}

void StartItemScreen() { EnterBaseScreen(ScreenKind::ItemScreen).display = DisplayState{}; }

void StartReplayScreen() {
  ScreenEntry& entry = PushOverlay(ScreenKind::ItemScreen);
  entry.display = DisplayState{};
  entry.display.replay = true;
}

void DisplayItem() {
  DisplayState& d = TopScreen().display;
  switch (d.phase) {
    case PhaseStart: StartPass(d); break;
    case PhaseCut: CutAndBegin(d); break;
    case PhaseLeadIn: LeadInPass(d); break;
    case PhasePiece: PiecePass(d); break;
    case PhaseHold: HoldPass(d); break;
  }
}
