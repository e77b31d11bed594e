// The pseudo-word export: the file written, the list editor started, the series left as it was.
#include <gtest/gtest.h>

#include <set>

#include "game/lists/word_lists.h"
#include "game/series/input_dispatch.h"
#include "game/settings.h"
#include "list_files.h"
#include "panel_fixture.h"
#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"

namespace {

// Each test starts from a fresh panel test and an emptied Documents/Quenzari/utilisateur folder,
// with a series already under way whose history and current item the export must leave as they
// were.
class Export : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginPanelTest();
    folder = FreshFolder("utilisateur");
    for (const char16_t* c : {u"b", u"t", u"m", u"l"}) ConsonantFlags[ConsonantIndex(c)] = 1;
    for (const char16_t* v : {u"a", u"o", u"i"}) VowelFlags[VowelIndex(v)] = 1;
    // The selection is rebuilt only after every flag above is set, so whatever it derives from
    // them takes in b, t, m, l and a, o, i.
    RebuildSelectionAndCount();
    // With this command the first test expects the file to be launched through xdg-open, not
    // through the program named here.
    ListEditorCommand = u"C:\\Windows\\notepad.exe";
    ItemsPerSeries = 20;
    // A series in progress, with its own history and item.
    StartSeriesHistories(ItemsPerSeries);
    // Two history entries and their count are set by hand; the tests check afterwards that these,
    // the count and CurrentItem are unchanged.
    LogatomeHistory[0] = u"tabo";
    LogatomeHistory[1] = u"mili";
    LogatomeHistoryCount = 2;
    CurrentItem = u"mili";
  }
  // Splits the file on CR LF pairs, moving start two bytes past each pair. For "ab\r\ncd\r\n" (8
  // bytes) it gives "ab" and "cd" and ends with start at 8, the size. A last line without CR LF,
  // or a lone LF, leaves start short of the size and fails the check. An empty file gives no
  // lines.
  std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const std::string bytes = ReadBytes(path);
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
  }
  std::filesystem::path folder;
};

}  // namespace

TEST_F(Export, WritesTheSeriesCountOfNewPseudoWordsAndOpensThem) {
  const auto file = folder / "logatomes.txt";
  // The answer is queued before the call because ExportLogatomes asks the file dialog for the path
  // while it runs.
  TestQueueFileDialogAnswer(file.u16string());
  // A pending start request is set so the end of the test can show that the export resets it to 0.
  StartRequest = 1;
  ExportLogatomes();

  const std::vector<std::string> lines = FileLines(file);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 20u) << "no repeats";
  for (const std::string& line : lines) EXPECT_FALSE(line.empty());

  // Save mode is 1, and the dialog's initial path is the file's own path written with backslashes
  // under the Documents folder.
  ExpectOneDialog(u"Sauver le fichier texte sous", 1,
                  GetDocumentsFolder() + u"\\Quenzari\\utilisateur\\logatomes.txt");
  EXPECT_EQ(TestLaunches(), (std::vector<std::vector<std::string>>{{"xdg-open", file.string()}}));

  // The history still has size ItemsPerSeries + 1 = 21 with only its first two entries filled, so
  // the exported words were not put into the series.
  EXPECT_EQ(LogatomeHistoryCount, 2);
  EXPECT_EQ(LogatomeHistory.size(), 21u);
  EXPECT_EQ(LogatomeHistory[0], u"tabo");
  EXPECT_EQ(LogatomeHistory[1], u"mili");
  EXPECT_EQ(LogatomeHistory[2], u"");
  EXPECT_EQ(CurrentItem, u"mili");
  EXPECT_EQ(StartRequest, 0);
}

TEST_F(Export, CancelledDialogWritesAndStartsNothing) {
  TestQueueFileDialogAnswer(u"");
  StartRequest = 1;
  ExportLogatomes();
  // An empty answer creates no file in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_TRUE(TestLaunches().empty());
  EXPECT_EQ(StartRequest, 0);
  EXPECT_EQ(LogatomeHistoryCount, 2);
  EXPECT_EQ(CurrentItem, u"mili");
}

TEST_F(Export, ProgramWithBlanksAndADotZeroName) {
  // The quotes around a program path that holds a blank are removed: the expected launch below
  // names the program alone, without them.
  ListEditorCommand = u"\"/opt/Mon éditeur/edit\"";
  ItemsPerSeries = 3;
  // The chosen name ends in ".0", and the export writes to "essai 1.txt" in its place.
  TestQueueFileDialogAnswer((folder / "essai 1.0").u16string());
  ExportLogatomes();
  EXPECT_EQ(FileLines(folder / "essai 1.txt").size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(folder / "essai 1.0"));
  EXPECT_EQ(TestLaunches(), (std::vector<std::vector<std::string>>{
                                {"/opt/Mon éditeur/edit", (folder / "essai 1.txt").string()}}));
}

// The file reaches the list editor as one argument, whatever its name holds.
TEST_F(Export, FileNamesWithQuotesAndBlanksReachTheEditorWhole) {
  ItemsPerSeries = 2;
  // Four names times two commands make eight exports of the same file, in this order. The notepad
  // command expects xdg-open and the quoted one expects its own program, which command[0] tells
  // apart.
  std::vector<std::vector<std::string>> expected;
  for (const char* name : {"a\"b c.txt", "\"cité\".txt", "x\" \"y.txt", " deux  blancs .txt"}) {
    const auto file = folder / name;
    for (const char16_t* command : {u"C:\\Windows\\notepad.exe", u"\"/opt/Mon éditeur/edit\""}) {
      TestQueueFileDialogAnswer(file.u16string());
      ListEditorCommand = command;
      ExportLogatomes();
      expected.push_back(
          {command[0] == u'C' ? "xdg-open" : "/opt/Mon éditeur/edit", file.string()});
      // Each export rewrites the file, so it still holds two lines after its second export.
      EXPECT_EQ(FileLines(file).size(), 2u) << name;
    }
  }
  EXPECT_EQ(TestLaunches(), expected);
}

// Nothing can be written there: the user is told, and no old file or none is opened as if it
// held the export.
TEST_F(Export, MissingFolderIsSaidAndStartsNoEditor) {
  const auto file = DocumentsPath() / "Quenzari" / "absent" / "logatomes.txt";
  TestQueueFileDialogAnswer(file.u16string());
  ExportLogatomes();
  // The export does not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
  EXPECT_TRUE(TestLaunches().empty());
  const auto messages = TestMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, u"Enregistrement impossible");
  EXPECT_EQ(messages[0].text, u"Les logatomes n'ont pas pu être enregistrés dans « " +
                                  file.u16string() + u" » : le dossier « " +
                                  file.parent_path().u16string() + u" » n'existe pas.");
  // A failed save leaves the series item as it was.
  EXPECT_EQ(CurrentItem, u"mili");
}
