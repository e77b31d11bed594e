// One item shown in the current display mode: the word-parade lead-in, then the pieces one by one
// for the display time each, as a base screen or as a see-again replay over the screen below.
#pragma once

#include <cstdint>
#include <string>

struct DisplayState {
  bool replay = false;
  int phase = 0;  // DisplayPhase of item_display.cpp
  std::uint32_t leadInStart = 0;
  bool beeped = false;
  bool mirrored = false;  // MirrorMode when the display started: its pieces are reversed
  int kind = 0;       // what the pieces are: 2 syllable units, 3 graphemes, 4 letters, 0 the item
  int lastPiece = 0;  // of the mode now
  int piece = 0;
  int shownChars = 0;            // characters of the item in the pieces before this one (kept by a
                                 // whole-item mode chosen during the display)
  std::uint32_t pieceStart = 0;  // the piece phase's start (tap figure)
  int hold = 0;                  // 40 after a syllable unit that ends with a space
  std::uint32_t holdStart = 0;
};

// Ghost alpha of the whole item behind its pieces.
inline constexpr float GhostAlpha = 0.011f;

// Enters a new base ItemScreen for CurrentItem.
void StartItemScreen();
// Pushes a replay ItemScreen over the current screen.
void StartReplayScreen();
// One pass of the ItemScreen on top of the stack.
void DisplayItem();
// CurrentItem converted by CaseMode.
std::u16string CasedItem();
// The item origin for the font FitWordFont left selected.
void ItemOrigin(const std::u16string& cased, int& x0, int& y0);
// Cuts CurrentItem into the pieces of the mode (letters; graphemes in 2, 3, 5, 6; syllable units in 2, 5),
// after the fitting has shortened an item too wide for the board.
void CutItemForMode(int mode);
