/*
 * Defines the shared voice handle of the intro music, which starts at zero.
 */
#include "game/music_channel.h"

Voice MusicChannel = 0;
