// The voice of the intro music, started at start-up; a series' Escape stops what it still plays.
#pragma once

#include "platform/platform.h"

extern Voice MusicChannel;
