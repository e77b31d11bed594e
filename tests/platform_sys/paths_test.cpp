// Paths: taking them apart, what they name, emptying a file, and the Documents folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>

#include "platform/platform.h"
#include "temp_folder.h"

namespace {

TEST(StripPath, BothSeparators) {
  struct Case {
    std::u16string path, folderless, extensionless;
  };
  const Case cases[] = {
      {u"C:\\Windows\\notepad.exe", u"notepad.exe", u"C:\\Windows\\notepad"},
      {u"/usr/bin/gedit", u"gedit", u"/usr/bin/gedit"},
      {u"a/b\\c.txt", u"c.txt", u"a/b\\c"},
      {u"a.b\\c", u"c", u"a.b\\c"},
      {u"a.b/c", u"c", u"a.b/c"},
      {u"archive.tar.gz", u"archive.tar.gz", u"archive.tar"},
      {u"folder\\", u"", u"folder\\"},
      {u"name.", u"name.", u"name"},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripFolder(c.path), c.folderless);
    EXPECT_EQ(StripExtension(c.path), c.extensionless);
  }
  EXPECT_EQ(StripExtension(StripFolder(u"D:\\Programmes\\Mon \u00E9diteur.v2\\edit.exe")), u"edit");
}

TEST(RecreateEmptyFile, EmptiesAnExistingFile) {
  TempFolder dir;
  TempFolder::Write(dir / "prefs.txt", "old contents\r\n");
  EXPECT_EQ(RecreateEmptyFile(U16(dir / "prefs.txt")), 1);
  EXPECT_EQ(TempFolder::Read(dir / "prefs.txt"), "");
  EXPECT_EQ(RecreateEmptyFile(U16(dir / "new.txt")), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "new.txt"));
}

TEST(RecreateEmptyFile, CreatesNoFolder) {
  TempFolder dir;
  EXPECT_EQ(RecreateEmptyFile(U16(dir.path() + "\\Quenzari\\preferences.txt")), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Quenzari"));
}

TEST(RecreateEmptyFile, LeavesAFolderAlone) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "sub");
  TempFolder::Write(dir / "sub/keep.txt", "x");
  EXPECT_EQ(RecreateEmptyFile(U16(dir / "sub")), 0);
  EXPECT_EQ(TempFolder::Read(dir / "sub/keep.txt"), "x");
}

TEST(ReplaceFileWith, RenamesOverTheOldFileOrLeavesItAlone) {
  TempFolder dir;
  TempFolder::Write(dir / "prefs.txt", "old");
  TempFolder::Write(dir / "prefs.txt.tmp", "new");
  EXPECT_EQ(ReplaceFileWith(U16(dir.path() + "\\prefs.txt"), U16(dir.path() + "\\prefs.txt.tmp")), 1);
  EXPECT_EQ(TempFolder::Read(dir / "prefs.txt"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt.tmp"));

  EXPECT_EQ(ReplaceFileWith(U16(dir / "prefs.txt"), U16(dir / "missing.tmp")), 0);
  EXPECT_EQ(TempFolder::Read(dir / "prefs.txt"), "new");
  std::filesystem::create_directory(dir / "sub");
  EXPECT_EQ(ReplaceFileWith(U16(dir / "sub"), U16(dir / "prefs.txt")), 0);
  EXPECT_EQ(TempFolder::Read(dir / "prefs.txt"), "new");
}

TEST(RemoveFile, FilesOnly) {
  TempFolder dir;
  TempFolder::Write(dir / "f.tmp", "x");
  std::filesystem::create_directory(dir / "sub");
  EXPECT_EQ(RemoveFile(U16(dir / "f.tmp")), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "f.tmp"));
  EXPECT_EQ(RemoveFile(U16(dir / "f.tmp")), 0);
  EXPECT_EQ(RemoveFile(U16(dir / "sub")), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

TEST(GetPathKind, NothingFileFolder) {
  TempFolder dir;
  TempFolder::Write(dir / "f.txt", "");
  EXPECT_EQ(GetPathKind(U16(dir / "absent")), 0);
  EXPECT_EQ(GetPathKind(U16(dir / "f.txt")), 1);
  EXPECT_EQ(GetPathKind(U16(dir.path())), 2);
  EXPECT_EQ(GetPathKind(U16(dir.path() + "\\f.txt")), 1);
  EXPECT_EQ(GetPathKind(u""), 0);
}

TEST(ChangeWorkingDir, TrailingBackslashAndFailure) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "Quenzari/listes");
  std::string before = std::filesystem::current_path();
  EXPECT_EQ(ChangeWorkingDir(U16(dir.path() + "\\Quenzari\\listes\\")), 1);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir / "Quenzari/listes"));
  EXPECT_EQ(ChangeWorkingDir(U16(dir / "absent")), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir / "Quenzari/listes"));
  ASSERT_EQ(chdir(before.c_str()), 0);
}

class DocumentsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* v = getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("HOME", home_.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    const char* names[] = {"HOME", "XDG_CONFIG_HOME"};
    for (int i = 0; i < 2; ++i) {
      if (saved_[i]) setenv(names[i], saved_[i]->c_str(), 1);
      else unsetenv(names[i]);
    }
  }
  TempFolder home_;
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DocumentsFolder, FromUserDirsFile) {
  struct Case {
    const char* name;
    std::string file;      // "" writes no file
    std::string expected;  // relative to $HOME when it does not start with "/"
  };
  const Case cases[] = {
      {"no file", "", "Documents"},
      {"$HOME entry", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents perso\"\n",
       "Documents perso"},
      {"trailing separator dropped", "XDG_DOCUMENTS_DIR=\"$HOME/Docs/\"\n", "Docs"},
      {"absolute entry", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
      {"escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", "a\"b"},
      {"relative entry ignored", "XDG_DOCUMENTS_DIR=\"docs\"\n", "Documents"},
      {"unclosed quote ignored", "XDG_DOCUMENTS_DIR=\"$HOME/x\n", "Documents"},
      {"other entries only", "XDG_MUSIC_DIR=\"$HOME/Musique\"\n", "Documents"},
      {"UTF-8 name", "XDG_DOCUMENTS_DIR=\"$HOME/Th\xC3\xA8ses\"\n", "Th\xC3\xA8ses"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(home_ / ".config");
    if (!c.file.empty()) {
      std::filesystem::create_directory(home_ / ".config");
      TempFolder::Write(home_ / ".config/user-dirs.dirs", c.file);
    }
    std::string expected = c.expected[0] == '/' ? c.expected : home_ / c.expected;
    EXPECT_EQ(GetDocumentsFolder(), U16(expected));
  }
}

TEST_F(DocumentsFolder, HonoursXdgConfigHome) {
  std::filesystem::create_directory(home_ / "cfg");
  TempFolder::Write(home_ / "cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Ailleurs\"\n");
  setenv("XDG_CONFIG_HOME", (home_ / "cfg").c_str(), 1);
  EXPECT_EQ(GetDocumentsFolder(), U16(home_ / "Ailleurs"));
}

}  // namespace
