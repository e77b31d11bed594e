// Deterministic-mode set-up shared by the panel tests: a window of the given size and column
// count, its layout, the grapheme tables and every option at its start value.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/test_mode.h"

void BeginPanelTest(int width = 960, int height = 680, int columns = 4, bool decor = false);
// Puts the left click being handled at (x, y).
void SetClick(int x, int y);
// A one-frame picture of one colour, made by drawing and grabbing it.
Image* SolidImage(int w, int h, int r, int g, int b);
// 0xRRGGBB of a canvas pixel.
uint32_t Rgb(const TestCanvas& canvas, int x, int y);
constexpr uint32_t RgbOf(int r, int g, int b) {
  return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
int ConsonantIndex(const std::u16string& grapheme);
int VowelIndex(const std::u16string& grapheme);
