/*
 * Initialises the platform layer with the program path, then returns GameMain's result as the exit
 * code.
 */
#include "game/game_main.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  PlatformInit(argv[0]);
  return GameMain();
}
