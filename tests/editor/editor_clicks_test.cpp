/*
 * Tests the editor screen's click handling: a table of points around the edges of each click area,
 * each tried on its own editor screen, and two runs of the program picker. ClickOutcome turns one
 * click into a short word by checking, in a fixed order, for a program exit, an opened size picker
 * or file dialog, and then a change to one of three values that start at "-". The picker tests
 * queue file-dialog answers and compare the saved preferences bytes, with the picked path stored
 * in the last field.
 */
#include "editor/editor_clicks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editor_screen.h"
#include "editor_fixture.h"

namespace {

// Saved preferences the picker tests start from; they check whether the last field, the program
// path, is replaced or kept.
const std::string Saved = PreferencesBytes({"984", "664", "6", "oui", "1", "/usr/bin/gedit"});

// What one click does, from a screen whose values no click would give.
std::string ClickOutcome(int x, int y) {
  EditorFolder folder = BeginEditorTest(std::nullopt);
  StartEditorScreen();
  // No click sets "-", so whichever of these values changes shows which row took the click.
  editor::Values.PanelColumns = u"-";
  editor::Values.DecorOn = u"-";
  editor::Values.FrameSkip = u"-";
  bool exited = false;
  try {
    OnEditorClick(x, y);
  } catch (const TestProgramExit&) {
    exited = true;
  }
  // True only if the run launched exactly one program, the game.
  const bool started = TestLaunches() == std::vector<std::vector<std::string>>{GameLaunch()};
  // An exit counts as "save" when the preferences file exists afterwards; BeginEditorTest was
  // given no saved file.
  if (exited)
    return std::string(std::filesystem::exists(folder.file) ? "save" : "quit") +
           (started ? "" : " without game");
  // Dialogs are checked before values, so a click that opens one is reported by the dialog it
  // opened.
  if (!TestSizePickers().empty()) return "size picker";
  if (!TestDialogs().empty()) return "program picker";
  if (editor::Values.PanelColumns != u"-")
    return "columns " + TextToUtf8(editor::Values.PanelColumns);
  if (editor::Values.DecorOn != u"-") return "animations " + TextToUtf8(editor::Values.DecorOn);
  if (editor::Values.FrameSkip != u"-") return "skip " + TextToUtf8(editor::Values.FrameSkip);
  return "nothing";
}

}  // namespace

// Bounds are inclusive; with no program name the "sélectionner" plate stands at x 152.
TEST(EditorClicks, ClickTableEdges) {
  // Each area is tried at opposite corners, inside, and one pixel past each edge: the size picker
  // takes x from 347 and y 39 to 64, so (346, 50), (347, 38) and (347, 65) give "nothing".
  struct Case {
    int x, y;
    const char* outcome;
  } cases[] = {
      {347, 39, "size picker"},
      {590, 60, "size picker"},
      {347, 64, "size picker"},
      {346, 50, "nothing"},
      {347, 38, "nothing"},
      {347, 65, "nothing"},

      {380, 120, "nothing"},
      {381, 120, "columns 4"},
      {420, 109, "columns 4"},
      {421, 133, "columns 5"},
      {500, 120, "columns 6"},
      {501, 120, "columns 7"},
      {580, 133, "columns 8"},
      {581, 133, "nothing"},
      {400, 108, "nothing"},
      {400, 134, "nothing"},

      // The animations buttons take their clicks over their own pictures, like the other rows.
      {321, 181, "animations oui"},
      {360, 205, "animations oui"},
      {361, 190, "animations non"},
      {400, 190, "animations non"},
      {320, 190, "nothing"},
      {401, 190, "nothing"},
      {340, 180, "nothing"},
      {340, 206, "nothing"},

      {343, 251, "skip 0"},
      {382, 275, "skip 0"},
      {383, 260, "skip 1"},
      {423, 260, "skip 2"},
      {462, 260, "skip 2"},
      {342, 260, "nothing"},
      {463, 260, "nothing"},
      {400, 250, "nothing"},
      {400, 276, "nothing"},

      {153, 321, "program picker"},
      {299, 345, "program picker"},
      {152, 330, "nothing"},
      {300, 330, "nothing"},
      {200, 320, "nothing"},
      {200, 346, "nothing"},

      {137, 399, "save"},
      {283, 424, "save"},
      {136, 410, "nothing"},
      {284, 410, "nothing"},
      {200, 398, "nothing"},
      {200, 425, "nothing"},

      {317, 399, "quit"},
      {463, 424, "quit"},
      {316, 410, "nothing"},
      {464, 410, "nothing"},
      {20, 200, "nothing"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClickOutcome(c.x, c.y), c.outcome) << "(" << c.x << ", " << c.y << ")";
}

TEST(EditorClicks, ProgramFromAFolderWithSpacesIsShownByNameAndSavedWhole) {
  EditorFolder folder = BeginEditorTest(Saved);
  const std::u16string path = u"/home/élève/Mes programmes/bloc notes/Éditeur de listes.sh";
  TestQueueFileDialogAnswer(path);
  // (200, 330) lies in the program picker's area (x 153 to 299, y 321 to 345); the later time puts
  // the click at (200, 410), in the save area, after it.
  TestClick(TestNow() + 100, 1, 200, 330);
  TestClick(TestNow() + 600, 1, 200, 410);
  ASSERT_TRUE(RunEditorMain());

  ASSERT_EQ(TestDialogs().size(), 1u);
  EXPECT_EQ(TestDialogs()[0].title, u"Sélectionner un programme");
  EXPECT_EQ(TestDialogs()[0].filter, u"Programmes Windows:exe");
  EXPECT_EQ(TestDialogs()[0].save, 0);
  // Where the system's programs are, not the program's own folder.
  EXPECT_EQ(TestDialogs()[0].initial, u"/usr/bin/");
  EXPECT_EQ(editor::Values.ShownProgramName, u"Éditeur de listes");
  // The plate moved right of the name, and its click area with it.
  EXPECT_GT(editor::SelectPlateX, 152 + 100);
  // The path is saved with one byte per accented letter. "\xC9" stands apart because a following
  // "d" would continue the hex escape.
  EXPECT_EQ(ReadBytes(folder.file), PreferencesBytes({"984", "664", "6", "oui", "1",
                                                      "/home/\xE9l\xE8ve/Mes programmes/bloc notes/"
                                                      "\xC9"
                                                      "diteur de listes.sh"}));
}

TEST(EditorClicks, CancelledPickerKeepsTheProgramPickedBefore) {
  EditorFolder folder = BeginEditorTest(Saved);
  TestQueueFileDialogAnswer(u"/opt/bloc/mousepad");
  // The empty answer is the cancelled second pick.
  TestQueueFileDialogAnswer(u"");
  StartEditorScreen();
  PickEditorProgram();
  const int plateX = editor::SelectPlateX;
  PickEditorProgram();
  EXPECT_EQ(TestDialogs().size(), 2u);
  EXPECT_EQ(editor::Values.ListEditorPath, u"/opt/bloc/mousepad");
  EXPECT_EQ(editor::Values.ShownProgramName, u"mousepad");
  EXPECT_EQ(editor::SelectPlateX, plateX);
  // Saving ends the program, which the test harness reports as TestProgramExit.
  EXPECT_THROW(SavePreferencesAndStartGame(), TestProgramExit);
  EXPECT_EQ(ReadBytes(folder.file),
            PreferencesBytes({"984", "664", "6", "oui", "1", "/opt/bloc/mousepad"}));
}
