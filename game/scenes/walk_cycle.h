// The walk of the figure in the intro and the results animation: a 48-step cycle of poses from the
// walker strip, each with how far the figure sinks, and a footstep at each stride.
#pragma once

extern int WalkStep;   // steps into the cycle
extern int WalkFrame;  // frame of the walker strip, 0 to 4
extern int WalkDrop;   // pixels added to the walker's y

// A walk begins: both footsteps may sound again.
void BeginWalk();
// One logic step: WalkStep advances; on a drawn step its new value may select the next pose and
// start a footstep (into MusicChannel), each footstep once per cycle. The pose windows are two
// steps wide so that with every second step drawn each one is still met.
void AdvanceWalk(bool drawn);
