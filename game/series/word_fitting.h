// Choosing the item font so the item fits on the board, and drawing text in the chosen case.
#pragma once

#include <cstdint>
#include <string>

// 0 as written, 1 upper case, 2 lower case; applies to every drawing of the item.
extern std::uint8_t CaseMode;
// CaseMode as at start-up.
void ResetWordFitting();

// The case the item is shown in: 0 as written, 1 upper case, 2 lower case.
std::u16string CasedText(const std::u16string& text);
// The item font the latest FitWordFont chose (and left selected).
struct DrawFont;
extern DrawFont* WordFont;

// Width limit of the board: a text fits when narrower than this.
int WordWidthLimit();
// Selects the largest item font not above FontSize in which the cased item fits; an item too wide
// even at 12 px is cut to its first nine characters.
void FitWordFont();
// Draws the cased text at (x, y) in the current font and colour.
void DrawWordCased(const std::u16string& text, int x, int y);
