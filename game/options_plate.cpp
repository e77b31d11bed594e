/*
 * Defines the options plate's two state bytes, both starting at zero, and gives its three entry
 * points empty bodies.
 */
#include "game/options_plate.h"

std::uint8_t OptionsPanelOpen = 0;
std::uint8_t OptionsPressed = 0;

void DrawFontCasePlate() {}
void OnOptionsPlateClick() {}
void GuidedReadingHighlight() {}
