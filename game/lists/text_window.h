// The native window that the results window and the list window share: 800 pixels wide and as
// high as the game window, centred on the desktop, a coloured band along its top and a serif
// text area between the band and the buttons' row.
#pragma once

#include <string>

struct Gadget;

struct TextWindow {
  Gadget* window = nullptr;
  Gadget* area = nullptr;
  Gadget* band = nullptr;
  int innerWidth = 0;
  int innerHeight = 0;
};

// Builds the window with its area holding text (with the keyboard focus) and its band; the
// buttons are the caller's, on the row at innerHeight - 40.
TextWindow OpenTextWindow(const std::u16string& title, const std::u16string& text);
