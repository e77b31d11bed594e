// Every way out of the editor starts the game; only "enregistrer" writes the file, which the
// game then reads as it does at start-up.
#include <gtest/gtest.h>

#include <cerrno>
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

// No file: the defaults are saved, with the notepad path for the list editor.
TEST(EditorExits, SaveWithoutFile) {
  EditorFolder folder = BeginEditorTest(std::nullopt);
  TestClick(TestNow() + 100, 1, 200, 410);
  ASSERT_TRUE(RunEditorMain());
  EXPECT_EQ(TestLaunches(), std::vector<std::vector<std::string>>{GameLaunch()});
  EXPECT_EQ(ReadBytes(folder.file),
            PreferencesBytes({"960", "680", "4", "oui", "0", "C:\\Windows\\notepad.exe"}));
  EXPECT_TRUE(TestMessages().empty());
}

// No "Quenzari" folder: nothing is written, and the user is told; the editor stays open with its
// values instead of starting the game as if they were saved.
TEST(EditorExits, SaveWithoutFolderIsSaidAndTheEditorStays) {
  EditorFolder folder = BeginEditorTest(std::nullopt, false);
  TestClick(TestNow() + 100, 1, 430, 120);  // 5 columns
  TestClick(TestNow() + 300, 1, 200, 410);
  TestKeyPress(TestNow() + 2000, Key::Escape);
  ASSERT_TRUE(RunEditorMain());
  EXPECT_TRUE(std::filesystem::is_empty(folder.documents));
  const auto messages = TestMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, u"Enregistrement impossible");
  EXPECT_EQ(messages[0].text, u"Les préférences n'ont pas pu être enregistrées dans « " +
                                  TextFromUtf8(folder.file) + u" » : le dossier « " +
                                  TextFromUtf8(folder.documents) + u"/Quenzari » n'existe pas.");
  EXPECT_EQ(editor::Values.PanelColumns, u"5");
  // Started once, by Escape.
  EXPECT_EQ(TestLaunches(), std::vector<std::vector<std::string>>{GameLaunch()});
}

// A game that cannot start is said before the editor ends: every way out would try it again.
TEST(EditorExits, GameThatCannotStartIsSaid) {
  BeginEditorTest(Old);
  TestRefuseLaunches(EACCES);
  TestKeyPress(TestNow() + 100, Key::Escape);
  ASSERT_TRUE(RunEditorMain());
  const auto messages = TestMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, u"Démarrage impossible");
  EXPECT_EQ(messages[0].text, u"Le jeu n'a pas pu être lancé (« " + GetProgramFolder() +
                                  u"/Quenzari ») : le fichier n'est pas exécutable (droits "
                                  u"insuffisants).");
}
