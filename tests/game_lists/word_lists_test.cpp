// Loading a word list through the open dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include "game/lists/word_lists.h"
#include "game/series/item_chooser.h"
#include "list_files.h"
#include "panel_fixture.h"

namespace {

class LoadList : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginPanelTest();
    listes = FreshFolder("listes");
  }
  // Loads the file answered to the dialog ("" cancels).
  void Load(const std::u16string& answer) {
    TestQueueFileDialogAnswer(answer);
    LoadWordList();
  }
  std::filesystem::path listes;
};

std::u16string Cwd() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? TextFromUtf8(buffer) : u"";
}

}  // namespace

TEST_F(LoadList, FileChosenInTheListsFolderReplacesTheList) {
  WriteBytes(listes / "classe.txt",
             "\xEF\xBB\xBF"
             "chat\r\n\r\n \r\nours\r\n");
  NextListIndex = 7;
  // A bare name resolves in the lists folder, the current one while the dialog is open.
  Load(u"classe.txt");
  EXPECT_EQ(ListEntries(), (std::vector<std::u16string>{u"chat", u" ours"}));
  EXPECT_EQ(WordListLoaded, 1);
  EXPECT_EQ(SourceWordList, 1);
  EXPECT_EQ(NextListIndex, 0);
  EXPECT_EQ(RecentWindowSize, 2);
  EXPECT_EQ(Cwd(), GetProgramFolder());

  ExpectOneDialog(u"Sélectionner un fichier texte à ouvrir", 0, u"");
}

// Without the lists' folder the dialog opens in the Documents folder, never in the program's,
// read-only once installed; the program's folder is the current one again afterwards.
TEST_F(LoadList, OpenDialogOpensInTheListsFolderElseTheDocumentsFolder) {
  WriteBytes(listes / "classe.txt", "listes\r\n");
  WriteBytes(DocumentsPath() / "classe.txt", "documents\r\n");
  // A bare name resolves in the folder that is the current one while the dialog is open.
  Load(u"classe.txt");
  EXPECT_EQ(ListEntries(), (std::vector<std::u16string>{u"listes"}));
  std::filesystem::remove_all(listes);
  Load(u"classe.txt");
  EXPECT_EQ(ListEntries(), (std::vector<std::u16string>{u"documents"}));
  EXPECT_EQ(Cwd(), GetProgramFolder());
  std::filesystem::remove(DocumentsPath() / "classe.txt");
}

TEST_F(LoadList, ShorterListAfterALongerOne) {
  WriteBytes(listes / "long.txt", NumberedLines("long", 20));
  WriteBytes(listes / "court.txt", NumberedLines("court", 10));
  Load((listes / "long.txt").u16string());
  Load((listes / "court.txt").u16string());
  ASSERT_EQ(WordCount, 10);
  EXPECT_EQ(WordList[9], u"court10");
  EXPECT_EQ(WordList[10], u"");
  EXPECT_EQ(RecentWindowSize, 10);
}

TEST_F(LoadList, RecentWindowStopsAtFiveHundred) {
  WriteBytes(listes / "grande.txt", NumberedLines("m", 600));
  Load((listes / "grande.txt").u16string());
  EXPECT_EQ(WordCount, 600);
  EXPECT_EQ(RecentWindowSize, 500);
}

// Cancelled, unreadable, empty: a list loaded before stays, flags included; with none, no list.
TEST_F(LoadList, NothingReadKeepsWhatWasThere) {
  WriteBytes(listes / "vide.txt", "");
  WriteBytes(listes / "liste.txt", "un\r\ndeux\r\n");
  const std::u16string nothing[] = {u"", (listes / "absent.txt").u16string(),
                                    (listes / "vide.txt").u16string(), listes.u16string()};
  for (const std::u16string& answer : nothing) {
    ReplaceWordList({});
    WordListLoaded = 0;
    SourceWordList = 1;  // stale: there is no list to draw from
    Load(answer);
    EXPECT_EQ(WordListLoaded, 0) << TextToUtf8(answer);
    EXPECT_EQ(SourceWordList, 0) << TextToUtf8(answer);

    Load((listes / "liste.txt").u16string());
    SourceWordList = 0;  // the reader turned the list off
    NextListIndex = 1;
    Load(answer);
    EXPECT_EQ(ListEntries(), (std::vector<std::u16string>{u"un", u"deux"})) << TextToUtf8(answer);
    EXPECT_EQ(WordListLoaded, 1);
    EXPECT_EQ(SourceWordList, 0);
    EXPECT_EQ(NextListIndex, 1);
  }
}

TEST_F(LoadList, TextWithoutEntriesLeavesNoList) {
  WriteBytes(listes / "liste.txt", "un\r\n");
  WriteBytes(listes / "blancs.txt", "\r\n\x03 \r\n\r\n");
  Load((listes / "liste.txt").u16string());
  Load((listes / "blancs.txt").u16string());
  EXPECT_EQ(WordCount, 0);
  EXPECT_EQ(WordList[0], u"");
  EXPECT_EQ(WordListLoaded, 0);
  EXPECT_EQ(SourceWordList, 0);
  EXPECT_EQ(RecentWindowSize, 0);
}

// The list keeps its first entries whatever follows them, and reading stops there: what the file
// holds past the cut changes nothing, but for the bytes that tell UTF-8 from Latin-1 in a file
// with no mark, which are all of them.
TEST_F(LoadList, FileOverTheCutKeepsTheSameEntries) {
  const std::string accented = NumberedLines("\xC3\xA9l\xC3\xA8ve ", 450'000);
  const std::string latin1 = NumberedLines("\xE9l\xE8ve ", 450'000);
  std::string utf16;
  for (char c : NumberedLines("mot ", 450'000)) utf16 += std::string{c, '\0'};
  const struct {
    const char* name;
    std::string bytes;
    std::u16string stem;
  } cases[] = {
      {"marked UTF-8", "\xEF\xBB\xBF" + accented, u"élève "},
      {"unmarked UTF-8", accented, u"élève "},
      {"unmarked UTF-8 but its last byte", accented + "\xE9", u"\u00C3\u00A9l\u00C3\u00A8ve "},
      {"Latin-1", latin1, u"élève "},
      {"UTF-16 little-endian", "\xFF\xFE" + utf16, u"mot "},
      {"lines cut by empty ones and lone spaces",
       "\xEF\xBB\xBF" + std::string(70'000, '\n') + " \r\n" + accented, u"élève "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(listes / "immense.txt", c.bytes);
    Load((listes / "immense.txt").u16string());
    ASSERT_EQ(WordCount, WordListMaxCount);
    const bool carried = c.bytes.find(" \r\n") != std::string::npos;
    EXPECT_EQ(WordList[0], (carried ? u" " : u"") + c.stem + u"1");
    for (int i = 1; i < WordListMaxCount; i += 7919)
      EXPECT_EQ(WordList[i], c.stem + TextFromUtf8(std::to_string(i + 1)));
    EXPECT_EQ(WordList[WordListMaxCount - 1], c.stem + u"399998");
    EXPECT_EQ(WordList.chars.size(), size_t(WordList.ends.back()));
  }
}

TEST_F(LoadList, LargeClassListKeepsItsFirstEntries) {
  WriteBytes(listes / "immense.txt", NumberedLines("e", 399'999));
  Load((listes / "immense.txt").u16string());
  EXPECT_EQ(WordCount, WordListMaxCount);
  EXPECT_EQ(WordList[0], u"e1");
  EXPECT_EQ(WordList[WordListMaxCount - 1], u"e399998");
  EXPECT_EQ(WordListLoaded, 1);
  EXPECT_EQ(RecentWindowSize, 500);
}
