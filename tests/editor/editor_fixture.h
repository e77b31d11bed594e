// Deterministic-mode set-up for the editor tests: a fresh Documents folder holding "Quenzari/"
// (and its preferences file when given), the editor's values read from it, its resources and
// its window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/test_mode.h"
#include "startup_support.h"

struct EditorFolder {
  std::string documents;
  std::string file;  // documents + "/Quenzari/preferences.txt"
};

// Test mode on a new folder; the preferences file holds bytes when given. withUserFolder false
// leaves "Quenzari/" out.
EditorFolder BeginEditorTest(const std::optional<std::string>& bytes, bool withUserFolder = true);
// As EditorMain does before its loop: the file read, the resources, the window, one frame drawn.
void StartEditorScreen();
// Runs EditorMain to its end; true when it ended through ExitProgram (not a test stop).
bool RunEditorMain(uint32_t stopAfter = 60000);

// The twelve lines of a preferences file with these six values, Latin-1, CR LF.
std::string PreferencesBytes(const std::vector<std::string>& values);
// The argument vector that starts the game from the program's folder.
std::vector<std::string> GameLaunch();
// 0xRRGGBB of a canvas pixel.
uint32_t Rgb(const TestCanvas& canvas, int x, int y);
constexpr uint32_t Background = 0x503C50;  // (80, 60, 80)
