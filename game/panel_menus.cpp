#include "game/panel_menus.h"

std::uint8_t ModeMenuOpen = 0;
std::uint8_t ItemMenuOpen = 0;

void DrawModeMenu() {}
void DrawItemMenu() {}
void OnModeMenuClick() {}
void OnItemMenuClick() {}
