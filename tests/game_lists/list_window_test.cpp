// The list window: its layout, its three buttons and close box, and the file it saves.
#include <gtest/gtest.h>

#include "../support/file_size_limit.h"
#include "game/lists/list_text.h"
#include "game/lists/word_lists.h"
#include "game/series/item_chooser.h"
#include "game/settings.h"
#include "list_files.h"
#include "panel_fixture.h"

namespace {

const std::u16string Save = u"Enregistrer dans un fichier";
const std::u16string Use = u"Utiliser dans le jeu";
const std::u16string Cancel = u"Annuler les modifications";

class ListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginPanelTest();
    folder = FreshFolder("listes");
    // A list in use, read from the middle.
    ReplaceWordList(CutListText(u"un\r\ndeux\r\ntrois\r\n"));
    WordListLoaded = SourceWordList = 1;
    NextListIndex = 2;
  }
  // The window with create, edited to text (unless null), ended by the action.
  void Run(int create, const char16_t* text, const std::u16string& action) {
    if (text) TestQueueTextAreaEdit(text);
    if (action.empty())
      TestQueueWindowClose();
    else
      TestQueueButtonAction(action);
    EditWordListWindow(create);
  }
  void ExpectListUnchanged(const char* what) {
    EXPECT_EQ(ListEntries(), (std::vector<std::u16string>{u"un", u"deux", u"trois"})) << what;
    EXPECT_EQ(WordListLoaded, 1) << what;
    EXPECT_EQ(SourceWordList, 1) << what;
    EXPECT_EQ(NextListIndex, 2) << what;
    EXPECT_EQ(RecentWindowSize, 3) << what;
  }
  std::filesystem::path folder;
};

}  // namespace

TEST_F(ListWindow, LayoutAndTheListShownForModification) {
  Run(0, nullptr, Cancel);
  auto windows = TestWindows();
  ASSERT_EQ(windows.size(), 1u);
  const TestWindowRecord& w = windows[0];
  EXPECT_EQ(w.title, u"Créer / modifier une liste de mots / phrases... : ");
  EXPECT_EQ(w.x, (1920 - 800) / 2);
  EXPECT_EQ(w.y, (1080 - WindowHeight) / 2);
  EXPECT_EQ(w.w, 800);
  EXPECT_EQ(w.h, WindowHeight);
  EXPECT_EQ(w.text, u"un\r\ndeux\r\ntrois\r\n");
  // Made right to left, for the tab order.
  EXPECT_EQ(w.buttons, (std::vector<std::u16string>{Cancel, Use, Save}));

  Run(1, nullptr, Cancel);
  EXPECT_EQ(TestWindows()[1].text, u"");
}

TEST_F(ListWindow, CancelAndTheCloseBoxChangeNothing) {
  Run(0, u"autre\r\nliste", Cancel);
  ExpectListUnchanged("cancel");
  Run(0, u"autre\r\nliste", u"");
  ExpectListUnchanged("close box");
  Run(1, u"autre", u"");
  ExpectListUnchanged("close box of a new list");
  EXPECT_TRUE(TestDialogs().empty());
}

TEST_F(ListWindow, UseReplacesTheListAndKeepsItsPlace) {
  Run(0, u"un\r\ndeux\r\nquatre\r\n \r\ncinq\r\ne\u0301te\u0301", Use);
  EXPECT_EQ(ListEntries(),
            (std::vector<std::u16string>{u"un", u"deux", u"quatre", u" cinq", u"été"}));
  EXPECT_EQ(WordListLoaded, 1);
  EXPECT_EQ(SourceWordList, 1);
  EXPECT_EQ(NextListIndex, 2);
  EXPECT_EQ(RecentWindowSize, 5);
  EXPECT_TRUE(TestDialogs().empty());
}

TEST_F(ListWindow, UseWithNothingTypedChangesNothing) {
  Run(1, nullptr, Use);
  ExpectListUnchanged("empty area");
  Run(1, u" ", Use);
  ExpectListUnchanged("one space");
}

TEST_F(ListWindow, UseWithOnlyLineEndsLeavesNoList) {
  Run(0, u"\r\n \r\n", Use);
  EXPECT_EQ(WordCount, 0);
  EXPECT_EQ(WordListLoaded, 0);
  EXPECT_EQ(SourceWordList, 0);
  EXPECT_EQ(RecentWindowSize, 0);
}

TEST_F(ListWindow, SaveWritesEachEntryThenAnEmptyLine) {
  TestQueueFileDialogAnswer((folder / "liste.txt").u16string());
  Run(1, u"chat\r\nécole\r\n\r\nà la mer", Save);
  EXPECT_EQ(ListEntries(), (std::vector<std::u16string>{u"chat", u"école", u"à la mer"}));
  EXPECT_EQ(WordListLoaded, 1);
  EXPECT_EQ(SourceWordList, 1);
  // Every character fits one byte: written one byte each, as the game always wrote lists.
  EXPECT_EQ(ReadBytes(folder / "liste.txt"),
            "chat\r\n\xE9"
            "cole\r\n\xE0 la mer\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "liste.txt.tmp"));

  ExpectOneDialog(u"Sauver le fichier texte sous", 1,
                  GetDocumentsFolder() + u"\\Quenzari\\listes\\");
}

// Never the program's folder, which is read-only once installed.
TEST_F(ListWindow, SaveDialogOpensInTheListsFolderElseTheDocumentsFolder) {
  TestQueueFileDialogAnswer(u"");
  Run(1, u"mot", Save);
  std::filesystem::remove_all(folder);
  TestQueueFileDialogAnswer(u"");
  Run(1, u"mot", Save);
  const auto dialogs = TestDialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].initial, GetDocumentsFolder() + u"\\Quenzari\\listes\\");
  EXPECT_EQ(dialogs[1].initial, GetDocumentsFolder() + u"\\");
}

// Whatever the characters, a saved list reads back with the same entries.
TEST_F(ListWindow, SavedListReadsBackAsSaved) {
  const char16_t* texts[] = {
      u"œuf\r\nl’école\r\n« été »\r\n5 €",  // above one byte: UTF-8
      u"\u0080\u009F\u00A0\u00FF\r\nÿ",     // every Latin-1 character
      u"\u00EF\u00BB\u00BF"
      u"abc\r\nd",  // the bytes of a UTF-8 mark
      u"\u00FF\u00FE"
      u"ab",  // and of a UTF-16 one
      u"\u00C3\u00A9"
      u"cole\r\nab",              // Latin-1 whose bytes are UTF-8
      u"  \r\n \r\nx\r\n\t\r\n",  // spaces and tabs
  };
  for (const char16_t* text : texts) {
    TestQueueFileDialogAnswer((folder / "aller-retour.txt").u16string());
    Run(1, text, Save);
    const std::vector<std::u16string> saved = ListEntries();
    ASSERT_FALSE(saved.empty());
    int ok = 0;
    const WordListStore back =
        CutListText(LoadTextFile((folder / "aller-retour.txt").u16string(), &ok));
    ASSERT_EQ(ok, 1);
    std::vector<std::u16string> read;
    for (int i = 0; i < back.Count(); ++i) read.emplace_back(back[i]);
    EXPECT_EQ(read, saved) << TextToUtf8(text);
  }
  EXPECT_EQ(ReadBytes(folder / "aller-retour.txt"), "  \r\n x\r\n\t\r\n\r\n");
}

TEST_F(ListWindow, SaveAboveOneByteWritesUtf8WithItsMark) {
  TestQueueFileDialogAnswer((folder / "liste.txt").u16string());
  Run(1, u"œuf\r\nété", Save);
  EXPECT_EQ(ReadBytes(folder / "liste.txt"),
            "\xEF\xBB\xBF"
            "\xC5\x93uf\r\n\xC3\xA9t\xC3\xA9\r\n\r\n");
}

TEST_F(ListWindow, SaveWithAnEmptyAreaEmptiesTheListAndWritesOneEmptyLine) {
  TestQueueFileDialogAnswer((folder / "vide.txt").u16string());
  Run(1, nullptr, Save);
  EXPECT_EQ(WordCount, 0);
  EXPECT_EQ(WordListLoaded, 0);
  EXPECT_EQ(SourceWordList, 0);
  EXPECT_EQ(ReadBytes(folder / "vide.txt"), "\r\n");
}

TEST_F(ListWindow, SaveWithTheDialogCancelledKeepsTheNewListAndWritesNothing) {
  TestQueueFileDialogAnswer(u"");
  Run(0, u"neuf", Save);
  EXPECT_EQ(ListEntries(), std::vector<std::u16string>{u"neuf"});
  EXPECT_EQ(WordListLoaded, 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ListWindow, DotZeroExtensionBecomesTxt) {
  std::filesystem::create_directories(folder / "classe.03");
  struct Case {
    std::filesystem::path chosen, written;
  };
  for (const Case& c :
       {Case{folder / "liste.0", folder / "liste.txt"},
        Case{folder / "classe.03" / "liste.0", folder / "classe.03" / "liste.txt"},
        Case{folder / "classe.03" / "version.02", folder / "classe.03" / "version.02"},
        Case{folder / "mots10", folder / "mots10"}}) {
    TestQueueFileDialogAnswer(c.chosen.u16string());
    Run(1, u"mot", Save);
    EXPECT_EQ(ReadBytes(c.written), "mot\r\n\r\n") << c.written;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "liste.0"));
  EXPECT_FALSE(std::filesystem::exists(folder / "classe.03" / "liste.0"));
}

TEST_F(ListWindow, SaveOverAnOlderFileReplacesItWhole) {
  WriteBytes(folder / "liste.txt", NumberedLines("ancien", 50));
  TestQueueFileDialogAnswer((folder / "liste.txt").u16string());
  Run(1, u"nouveau", Save);
  EXPECT_EQ(ReadBytes(folder / "liste.txt"), "nouveau\r\n\r\n");
}

TEST_F(ListWindow, SaveThroughALinkKeepsTheLink) {
  std::filesystem::create_directories(folder / "classe");
  WriteBytes(folder / "classe" / "vraie.txt", "ancien\r\n");
  std::filesystem::create_symlink("classe/vraie.txt", folder / "lien.txt");
  TestQueueFileDialogAnswer((folder / "lien.txt").u16string());
  Run(1, u"nouveau", Save);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "lien.txt"));
  EXPECT_EQ(ReadBytes(folder / "classe" / "vraie.txt"), "nouveau\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "classe" / "vraie.txt.tmp"));
}

// A link planted where a temporary file could be expected is never written through.
TEST_F(ListWindow, SaveNeverWritesThroughALinkPlantedBesideTheFile) {
  WriteBytes(DocumentsPath() / "victime.txt", "intact");
  std::filesystem::create_symlink(DocumentsPath() / "victime.txt", folder / "liste.txt.tmp");
  TestQueueFileDialogAnswer((folder / "liste.txt").u16string());
  Run(1, u"mot", Save);
  EXPECT_EQ(ReadBytes(folder / "liste.txt"), "mot\r\n\r\n");
  EXPECT_EQ(ReadBytes(DocumentsPath() / "victime.txt"), "intact");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "liste.txt.tmp"));
}

// A list that cannot be written is said, and stays in the window to be saved elsewhere.
TEST_F(ListWindow, FailedSaveIsSaidAndKeepsTheWindowWithItsText) {
  const auto absent = folder / "absent" / "liste.txt";
  TestQueueFileDialogAnswer(absent.u16string());
  TestQueueFileDialogAnswer((folder / "liste.txt").u16string());
  TestQueueTextAreaEdit(u"mot");
  TestQueueButtonAction(Save);
  TestQueueButtonAction(Save);
  EditWordListWindow(1);
  const auto messages = TestMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, u"Enregistrement impossible");
  EXPECT_EQ(messages[0].text, u"La liste n'a pas pu être enregistrée dans « " + absent.u16string() +
                                  u" » : le dossier « " + absent.parent_path().u16string() +
                                  u" » n'existe pas.");
  EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
  EXPECT_EQ(TestDialogs().size(), 2u);
  EXPECT_EQ(ReadBytes(folder / "liste.txt"), "mot\r\n\r\n");
  EXPECT_EQ(TestWindows().size(), 1u);
}

// A save that failed changed nothing: however the window then ends, the list is what that ending
// makes of it, as if the failed save had never been asked for.
TEST_F(ListWindow, FailedSaveLeavesTheListToTheWindowsEnding) {
  const std::vector<std::u16string> before{u"un", u"deux", u"trois"};
  const std::vector<std::u16string> typed{u"zorro"};
  struct Case {
    const char* what;
    bool listBefore;
    std::u16string ending;               // "" the close box
    const char16_t* secondDialogAnswer;  // a second save's answer; null when ending is no save
    std::vector<std::u16string> after;
  } cases[] = {
      {"cancel", true, Cancel, nullptr, before},
      {"close box", true, u"", nullptr, before},
      {"cancel, no list before", false, Cancel, nullptr, {}},
      {"use", true, Use, nullptr, typed},
      {"use, no list before", false, Use, nullptr, typed},
      // As a save whose dialog is cancelled always does: the typed list is taken.
      {"save again, dialog cancelled", true, Save, u"", typed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.listBefore) {
      ReplaceWordList(CutListText(u"un\r\ndeux\r\ntrois\r\n"));
      WordListLoaded = SourceWordList = 1;
    } else {
      ReplaceWordList(WordListStore());
      WordListLoaded = SourceWordList = 0;
    }
    NextListIndex = 2;
    const size_t messagesBefore = TestMessages().size();
    TestQueueFileDialogAnswer((folder / "absent" / "liste.txt").u16string());
    if (c.secondDialogAnswer) TestQueueFileDialogAnswer(c.secondDialogAnswer);
    TestQueueTextAreaEdit(u"zorro");
    TestQueueButtonAction(Save);
    if (c.ending.empty())
      TestQueueWindowClose();
    else
      TestQueueButtonAction(c.ending);
    EditWordListWindow(1);
    EXPECT_EQ(TestMessages().size(), messagesBefore + 1);
    EXPECT_EQ(ListEntries(), c.after);
    const int available = c.after.empty() ? 0 : 1;
    EXPECT_EQ(WordListLoaded, available);
    EXPECT_EQ(SourceWordList, available);
    EXPECT_EQ(RecentWindowSize, int(c.after.size()));
    EXPECT_EQ(NextListIndex, 2);
  }
}

// Over a file-size limit the save fails like any other (the game is not ended), and the old file
// stays whole with nothing left beside it.
TEST_F(ListWindow, FileSizeLimitIsAFailedSave) {
  WriteBytes(folder / "classe.txt", "ancienne liste\n");
  TestQueueFileDialogAnswer((folder / "classe.txt").u16string());
  {
    FileSizeLimit limit(64);
    Run(1, u"une liste bien plus longue que la limite de taille des fichiers\r\nfin", Save);
  }
  const auto messages = TestMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find(u"la taille de fichier permise"), std::u16string::npos);
  EXPECT_EQ(ReadBytes(folder / "classe.txt"), "ancienne liste\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1u);
}

// The window leaves mouse and keyboard as they were: a press pending before it is still there
// after it, whichever way it ends (the save's own dialog included).
TEST_F(ListWindow, PressesPendingBeforeItStayPending) {
  struct Case {
    const char* what;
    std::u16string action;
    const char16_t* dialogAnswer;  // null: no dialog
  } cases[] = {
      {"cancel", Cancel, nullptr},
      {"close box", u"", nullptr},
      {"use", Use, nullptr},
      {"save", Save, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestKeyPress(TestNow(), Key::Space);
    TestClick(TestNow(), 1, 300, 300);
    TestAdvance(5);
    if (c.dialogAnswer) TestQueueFileDialogAnswer(c.dialogAnswer);
    Run(0, u"neuf", c.action);
    EXPECT_EQ(TakeKeyPressCount(Key::Space), 1);
    EXPECT_EQ(TakeButtonPressCount(1), 1);
  }
}
