// The fonts and pictures of Borvexan's screen, loaded once at start-up from "images/".
#pragma once

#include "platform/platform.h"

namespace editor {

extern DrawFont* ArFont16;   // values, choice labels, button labels
extern DrawFont* AriFont13;  // hints
extern DrawFont* ArbFont15;  // row labels

extern Image* ImgPlate;      // behind each of the four button labels
extern Image* ImgChoiceOff;  // a choice button not chosen
extern Image* ImgChoiceOn;   // the chosen one
extern Image* ImgBorderLeft;
extern Image* ImgBorderRight;
extern Image* ImgBorderTop;
extern Image* ImgBorderBottom;
extern Image* ImgCornerTopLeft;
extern Image* ImgCornerTopRight;
extern Image* ImgCornerBottomLeft;
extern Image* ImgCornerBottomRight;

}  // namespace editor

// The three fonts, then the eleven pictures; a file that cannot be read leaves its handle null,
// and the files that did not load are named on the console (the screen is drawn without them).
void LoadEditorResources();
