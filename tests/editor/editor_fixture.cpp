/*
 * Sets up test mode on a fresh temporary Documents folder, optionally holding the preferences
 * file, and starts the editor screen the way EditorMain does. It also runs EditorMain until its
 * exit or a test deadline, and builds the expected file bytes and game launch arguments.
 */
#include "editor_fixture.h"

#include <filesystem>

#include "editor/editor_main.h"
#include "editor/editor_resources.h"
#include "editor/editor_screen.h"
#include "editor/preferences_file.h"
#include "editor/size_choice.h"
#include "startup_support.h"

EditorFolder BeginEditorTest(const std::optional<std::string>& bytes, bool withUserFolder) {
  const std::string documents = MakeTempFolder();
  EditorFolder folder{documents, documents + "/Quenzari/preferences.txt"};
  if (withUserFolder) std::filesystem::create_directory(documents + "/Quenzari");
  if (bytes) WriteBytes(folder.file, *bytes);

  TestModeConfig config;
  config.documentsFolder = folder.documents;
  TestModeBegin(config);
  // What one run of the editor starts with.
  editor::SizerFrameSize = {780, 540};
  editor::SelectPlateX = 152;
  return folder;
}

void StartEditorScreen() {
  editor::Values = ReadEditorPreferences();
  LoadEditorResources();
  OpenGraphicsWindow(600, 470, 0, 60, 0);
  DrawEditorScreen();
  DrawEditorValues();
}

bool RunEditorMain(uint32_t stopAfter) {
  TestStopAt(TestNow() + stopAfter);
  try {
    EditorMain();
  } catch (const TestProgramExit& exit) {
    // A stop at the TestStopAt deadline returns false, as does EditorMain returning without
    // exiting.
    return !exit.stopped;
  }
  return false;
}

std::string PreferencesBytes(const std::vector<std::string>& values) {
  // The labels as the file holds them: one Latin-1 byte per character.
  std::vector<std::string> lines;
  // Six label and value pairs make twelve lines; values.at throws if fewer than six values are
  // given.
  for (size_t k = 0; k < 6; ++k) {
    lines.emplace_back(PreferencesLabels[k].begin(), PreferencesLabels[k].end());
    lines.push_back(values.at(k));
  }
  return CrLfLines(lines);
}

std::vector<std::string> GameLaunch() { return {TextToUtf8(GetProgramFolder()) + "/Quenzari"}; }

// The mask drops the top byte, leaving only the colour.
uint32_t Rgb(const TestCanvas& canvas, int x, int y) { return canvas.At(x, y) & 0xFFFFFF; }
