// Every way out of the editor starts the game; only "enregistrer" writes the file, which the
// game then reads as it does at start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editor_screen.h"
#include "editor/preferences_file.h"
#include "editor_fixture.h"
#include "game/settings.h"

namespace {

const std::string Old = PreferencesBytes({"1024", "700", "5", "non", "0", "/usr/bin/gedit"});

}  // namespace

TEST(EditorExits, EscapeCloseBoxAndQuitSaveNothingAndStartTheGame) {
  struct Case {
    const char* name;
    void (*end)(uint32_t at);
  } cases[] = {
      {"Escape", [](uint32_t at) { TestKeyPress(at, Key::Escape); }},
      {"close box", [](uint32_t at) { TestQuitRequest(at); }},
      {"quitter", [](uint32_t at) { TestClick(at, 1, 390, 410); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFolder folder = BeginEditorTest(Old);
    // Values changed on the screen first are dropped.
    TestClick(TestNow() + 100, 1, 500, 120);
    TestClick(TestNow() + 200, 1, 390, 190);
    TestQueueSizePickerAnswer(1000, 700);
    TestClick(TestNow() + 300, 1, 400, 50);
    c.end(TestNow() + 500);
    ASSERT_TRUE(RunEditorMain());
    EXPECT_EQ(editor::Values.PanelColumns, u"6");
    EXPECT_EQ(ReadBytes(folder.file), Old);
    EXPECT_FALSE(std::filesystem::exists(folder.file + ".tmp"));
    EXPECT_EQ(TestLaunches(), std::vector<std::vector<std::string>>{GameLaunch()});
  }
}

TEST(EditorExits, SavedFileIsWhatTheGameReads) {
  EditorFolder folder = BeginEditorTest(Old);
  TestClick(TestNow() + 100, 1, 530, 120);  // 7 columns
  TestClick(TestNow() + 200, 1, 330, 190);  // animations on
  TestClick(TestNow() + 300, 1, 440, 260);  // frame skipping 2
  TestQueueSizePickerAnswer(1000, 700);
  TestClick(TestNow() + 400, 1, 400, 50);
  TestQueueFileDialogAnswer(u"/home/u/Mes outils/bloc notes");
  TestClick(TestNow() + 500, 1, 200, 330);
  TestClick(TestNow() + 900, 1, 200, 410);
  ASSERT_TRUE(RunEditorMain());
  EXPECT_EQ(TestLaunches(), std::vector<std::vector<std::string>>{GameLaunch()});
  EXPECT_EQ(ReadBytes(folder.file),
            PreferencesBytes({"984", "664", "7", "oui", "2", "/home/u/Mes outils/bloc notes"}));

  ReadPreferences(OpenFileForReading(PreferencesFilePath()));
  BoundSettings();
  EXPECT_EQ(WindowWidth, 984);
  EXPECT_EQ(WindowHeight, 664);
  EXPECT_EQ(PanelColumns, 7);
  EXPECT_TRUE(DecorOn);
  EXPECT_EQ(FrameSkip, 2);
  EXPECT_EQ(ListEditorCommand, u"\"/home/u/Mes outils/bloc notes\"");
}

TEST(EditorExits, SaveWithoutFileOrFolder) {
  struct Case {
    bool userFolder;
    bool written;
  } cases[] = {
      // No file: the defaults are saved, with the notepad path for the list editor.
      {true, true},
      // No "Quenzari" folder: nothing is written, the game starts all the same.
      {false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userFolder);
    EditorFolder folder = BeginEditorTest(std::nullopt, c.userFolder);
    TestClick(TestNow() + 100, 1, 200, 410);
    ASSERT_TRUE(RunEditorMain());
    EXPECT_EQ(TestLaunches(), std::vector<std::vector<std::string>>{GameLaunch()});
    if (c.written) {
      EXPECT_EQ(ReadBytes(folder.file),
                PreferencesBytes({"960", "680", "4", "oui", "0", "C:\\Windows\\notepad.exe"}));
    } else {
      EXPECT_TRUE(std::filesystem::is_empty(folder.documents));
    }
  }
}
