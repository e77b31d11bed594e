// A readable summary of the game's state, for the replay tool and tests.
#pragma once

#include <string>

// Lines such as "screen=ItemScreen", "item=3", "score=1", "current=balo", "result[1]=...".
std::string DescribeGameState();
