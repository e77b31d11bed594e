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
