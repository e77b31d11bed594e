// The layers of the board that the animations paint, each at its fixed place. A drawn step paints,
// as a rule: the back layers, the figures (tap figure, walker, broom, cloth, error picture), the
// antenna, the two counters, the front layers (texts, confetti), then the left panel, so that a
// figure entering or leaving on the left passes behind the panel. Colour white unless said.
#pragma once

// x of the tap figure, at the machine's keyboard.
int TapFigureX();
// SceneImage, ReadingFrameImage, the knob and the options plate, in white (dimmed: in the colour
// of the board switched off).
void DrawSceneBack(bool dimmed = false);
// The tap figure strip in frame 0 (tapping) or 1 (resting).
void DrawTapFigure(int frame);
// The walker strip at x in the current pose of the walk.
void DrawWalker(int x);
void DrawAntenna();
// The decor strip over the lamp row of the scene (frame 0 is the row as the scene shows it).
void DrawDecorStrip(int frame);
// The broom at x in its frame, lifted `lift` px for each frame number.
void DrawBroom(int x, int frame, int lift);
// The cloth at x: over the reading frame in its frame, 2 px lower for each frame number;
// elsewhere in frame 0. True when it is over the reading frame.
bool DrawCloth(int x, int frame);

// A stroke of the broom or the cloth, counted in drawn steps: its frame becomes 1, 2, 1 and 0 at
// each quarter of the stroke, then the next stroke begins.
struct ToolStroke {
  int step = 0;   // drawn steps into the stroke
  int frame = 0;  // frame of the strip
  // One drawn step of a stroke of `length` steps; returns the step reached, 1 to length.
  int Advance(int length);
};
