/*
 * Counts the walk's logic steps and, on drawn steps only, sets WalkFrame and WalkDrop in the
 * two-step windows 6/7, 12/13 and so on up to 48/49, where the count restarts. FootstepPlayed
 * latches the left footstep at 6/7 and the right one at 30/31, so each plays once across its
 * window; the poses after each stride unlatch it.
 */
#include "game/scenes/walk_cycle.h"

#include "game/music_channel.h"
#include "game/resources.h"
#include "platform/platform.h"

int WalkStep = 0;
int WalkFrame = 0;
int WalkDrop = 0;

namespace {

bool FootstepPlayed = false;

void Pose(int frame, int drop) {
  WalkFrame = frame;
  WalkDrop = drop;
}

void Footstep(Sound* sound) {
  if (FootstepPlayed) return;
  FootstepPlayed = true;
  MusicChannel = StartSound(sound);
}

}  // namespace

void BeginWalk() { FootstepPlayed = false; }

void AdvanceWalk(bool drawn) {
  WalkStep += 1;
  if (!drawn) return;
  switch (WalkStep) {
    case 6:
    case 7:
      Pose(0, 5);
      Footstep(SndPiedG);
      break;
    case 12:
    case 13:
      Pose(1, 3);
      FootstepPlayed = false;
      break;
    case 18:
    case 19:
      Pose(2, 1);
      FootstepPlayed = false;
      break;
    case 24:
    case 25: Pose(3, 3); break;
    case 30:
    case 31:
      Pose(4, 5);
      Footstep(SndPiedD);
      break;
    case 36:
    case 37:
      Pose(3, 3);
      FootstepPlayed = false;
      break;
    case 42:
    case 43:
      Pose(2, 1);
      FootstepPlayed = false;
      break;
    case 48:
    case 49:
      Pose(1, 3);
      // The next step is 1, so the cycle is 48 steps long.
      WalkStep = 0;
      break;
    default: break;
  }
}
