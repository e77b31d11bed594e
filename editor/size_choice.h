// "régler dimensions": the game window's size, picked by resizing a native frame.
#pragma once

namespace editor {

struct FrameSize {
  int width, height;
};
// The outer size the size-picking frame opens with: 780 x 540 at first, then the last size
// confirmed. Kept for the editor's whole run.
extern FrameSize SizerFrameSize;

}  // namespace editor

// The button's press, then the frame, until it is closed (confirmed or not).
void OnSetDimensionsButton();
// The frame confirmed at this outer size: the game window gets it less the frame's borders and
// title bar, each lowered to a multiple of 8; the frame opens at this size next time.
void OnSizeChosen(int outerWidth, int outerHeight);
// The nearest multiple of 8 at or below v (-5 gives -8).
int MultipleOf8AtOrBelow(int v);
