// The options plate below the board (item font size and case, with a preview of the item) and
// guided reading (the band that shows the item while the mouse is dragged over the board).
#pragma once

#include <cstdint>

// 1 while the plate is open. The series end closes it.
extern std::uint8_t OptionsPanelOpen;
// The button drawn pressed in the next drawing of the open plate: 0 none, 1 smaller, 2 larger,
// 3 upper case, 4 as written, 5 lower case; 7 and 8 are the two steps of the opening.
extern std::uint8_t OptionsPressed;

// Closes the plate and forgets an opening under way: leaving a series (its end, Escape) leaves
// no plate to take clicks on screens that do not draw it.
void CloseOptionsPlate();
// Draws the plate in every frame of the series screens, and advances its opening.
void DrawFontCasePlate();
// A left click while the plate is open (and no menu is).
void OnOptionsPlateClick();
// Runs the drag until the left button is released; the drag does not count toward the piece's
// display time.
void GuidedReadingHighlight();
