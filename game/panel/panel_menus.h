// The two pop-up menus above the panel's menu row: display modes (with the score and chronometer
// choices) and item sources (with the word-list entries).
#pragma once

#include <cstdint>

// At most one is 1. A menu open takes every left click.
extern std::uint8_t ModeMenuOpen;
extern std::uint8_t ItemMenuOpen;
void CloseMenus();

void DrawModeMenu();
void DrawItemMenu();
// Each consumes the click at ClickX, ClickY.
void OnModeMenuClick();
void OnItemMenuClick();
