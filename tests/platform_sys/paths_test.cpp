// Paths: taking them apart, what they name, emptying a file, and the Documents folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <iostream>
#include <optional>

#include "../support/fifo_guard.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

// Either "\\" or "/" ends the folder part, and an extension is taken only from the last dot after
// the last separator. So "a.b\\c" keeps its dot, "archive.tar.gz" loses only ".gz", and "name."
// loses the bare dot. A trailing separator leaves an empty name, and the empty path gives empty
// results.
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
  // The folder is stripped first, so dots in folder names such as ".v2" cannot be taken for the
  // extension, and non-ASCII characters in folders change nothing.
  EXPECT_EQ(StripExtension(StripFolder(u"D:\\Programmes\\Mon \u00E9diteur.v2\\edit.exe")), u"edit");
}

// RecreateEmptyFile gives 1 both when it truncates an existing file (CR LF contents included) and
// when it creates a missing file in an existing folder.
TEST(RecreateEmptyFile, EmptiesAnExistingFile) {
  TempFolder dir;
  TempFolder::Write(dir / "prefs.txt", "old contents\r\n");
  EXPECT_EQ(RecreateEmptyFile(U16(dir / "prefs.txt")), 1);
  EXPECT_EQ(TempFolder::Read(dir / "prefs.txt"), "");
  EXPECT_EQ(RecreateEmptyFile(U16(dir / "new.txt")), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "new.txt"));
}

// The path uses the program's "\\" separator under a real folder. The intermediate folder is
// missing, so the call gives 0 and must not create it: a file is only made in a folder already
// there.
TEST(RecreateEmptyFile, CreatesNoFolder) {
  TempFolder dir;
  EXPECT_EQ(RecreateEmptyFile(U16(dir.path() + "\\Quenzari\\preferences.txt")), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Quenzari"));
}

// A folder given as the path is neither replaced nor emptied: the call gives 0 and the file inside
// keeps its contents.
TEST(RecreateEmptyFile, LeavesAFolderAlone) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "sub");
  TempFolder::Write(dir / "sub/keep.txt", "x");
  EXPECT_EQ(RecreateEmptyFile(U16(dir / "sub")), 0);
  EXPECT_EQ(TempFolder::Read(dir / "sub/keep.txt"), "x");
}

// RemoveFile gives 1 only when it removes an existing file. Removing the same file again gives 0,
// and so does a folder, which survives.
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

// Codes as checked here: 0 for nothing there (the empty path included), 1 for a file, 2 for a
// folder. The path joined with "\\" shows the program's separator is taken alongside the system's
// "/".
TEST(GetPathKind, NothingFileFolder) {
  TempFolder dir;
  TempFolder::Write(dir / "f.txt", "");
  EXPECT_EQ(GetPathKind(U16(dir / "absent")), 0);
  EXPECT_EQ(GetPathKind(U16(dir / "f.txt")), 1);
  EXPECT_EQ(GetPathKind(U16(dir.path())), 2);
  EXPECT_EQ(GetPathKind(U16(dir.path() + "\\f.txt")), 1);
  EXPECT_EQ(GetPathKind(u""), 0);
}

// A path written with "\\" and ending in a separator is accepted (1). A missing folder gives 0 and
// leaves the working folder where the previous call put it.
TEST(ChangeWorkingDir, TrailingBackslashAndFailure) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "Quenzari/listes");
  // The working folder is process-wide, so it is saved here and put back at the end for the tests
  // that run after this one.
  std::string before = std::filesystem::current_path();
  EXPECT_EQ(ChangeWorkingDir(U16(dir.path() + "\\Quenzari\\listes\\")), 1);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir / "Quenzari/listes"));
  EXPECT_EQ(ChangeWorkingDir(U16(dir / "absent")), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir / "Quenzari/listes"));
  // The restore uses chdir directly, so it does not depend on the function being checked.
  ASSERT_EQ(chdir(before.c_str()), 0);
}

// Each test gets its own temporary HOME with both XDG variables cleared. The three variables are
// put back exactly as found, absence included, after the test.
class DocumentsFolder : public ::testing::Test {
 protected:
  // The variables saved and restored; saved_ holds one entry per name, in this order.
  static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"};
  // Values are saved before anything is overwritten; nullopt records an unset variable so TearDown
  // unsets it rather than setting it empty.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* v = getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    // With HOME at home_, the default answer is home_/Documents unless a user-dirs.dirs says
    // otherwise.
    setenv("HOME", home_.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  // saved_ is matched to kNames by position, which also undoes XDG_CONFIG_HOME and
  // XDG_DOCUMENTS_DIR set inside a test. PATH is not in the list; WithoutXdgUserDir restores it
  // itself.
  void TearDown() override {
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  // The folder used as HOME for the test.
  TempFolder home_;
  std::vector<std::optional<std::string>> saved_;
};

// What the run script makes the folders in (scripts/documents-folder.sh, run as a child with
// this process's HOME and XDG_CONFIG_HOME), as system bytes.
std::string RunScriptsDocumentsFolder() {
  // Every trailing newline is stripped so the output compares equal to a path. A failed run is
  // recorded as a test failure, and out is returned as it stands.
  std::string out;
  EXPECT_TRUE(
      platform_internal::RunForOutput({"/bin/sh", QUENZARI_SCRIPTS "/documents-folder.sh"}, out));
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The programs and the run script answer alike, by xdg-user-dir's rule: the file is sourced as
// shell, and an entry that is the home folder, relative or missing leaves ~/Documents.
TEST_F(DocumentsFolder, ProgramsAndRunScriptAgree) {
  struct Case {
    const char* name;
    std::string file;      // "" writes no file
    std::string expected;  // relative to $HOME when it does not start with "/"
  };
  // Worked cases: "$HOME/Docs//" gives home_/Docs. "$HOME/" is the home folder itself and falls
  // back to Documents. "$HOME/a\\\"b" gives a name holding a literal quote. Of two entries, the
  // later one wins.
  const Case cases[] = {
      {"no file", "", "Documents"},
      {"quoted $HOME entry among others",
       "# comment\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents perso\"\n",
       "Documents perso"},
      {"unquoted entry", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", "Docs"},
      {"leading blanks", "  XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "Docs"},
      {"commented entry", "#XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "Documents"},
      {"absolute entry", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
      {"last of duplicate entries",
       "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "B"},
      {"trailing separators dropped", "XDG_DOCUMENTS_DIR=\"$HOME/Docs//\"\n", "Docs"},
      {"home folder itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "Documents"},
      {"escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", "a\"b"},
      {"relative entry", "XDG_DOCUMENTS_DIR=\"docs\"\n", "Documents"},
      {"unclosed quote", "XDG_DOCUMENTS_DIR=\"$HOME/x\n", "Documents"},
      {"other entries only", "XDG_MUSIC_DIR=\"$HOME/Musique\"\n", "Documents"},
      {"UTF-8 name", "XDG_DOCUMENTS_DIR=\"$HOME/Th\xC3\xA8ses\"\n", "Th\xC3\xA8ses"},
  };
  // Each case starts with no .config at all, so a previous case's file cannot carry over; a case
  // whose file is "" leaves it absent.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(home_ / ".config");
    if (!c.file.empty()) {
      std::filesystem::create_directory(home_ / ".config");
      TempFolder::Write(home_ / ".config/user-dirs.dirs", c.file);
    }
    // A relative expectation such as "Docs" is joined under home_, while an absolute one such as
    // "/srv/docs" stands as written.
    std::string expected = c.expected[0] == '/' ? c.expected : home_ / c.expected;
    // The program answers in its 16-bit text and the script in system bytes; both must name the
    // same folder.
    EXPECT_EQ(GetDocumentsFolder(), U16(expected));
    EXPECT_EQ(RunScriptsDocumentsFolder(), expected);
  }
}

// The file sits in home_/cfg and not in home_/.config, so only a lookup that honours
// XDG_CONFIG_HOME finds the Ailleurs entry.
TEST_F(DocumentsFolder, HonoursXdgConfigHome) {
  std::filesystem::create_directory(home_ / "cfg");
  TempFolder::Write(home_ / "cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Ailleurs\"\n");
  setenv("XDG_CONFIG_HOME", (home_ / "cfg").c_str(), 1);
  EXPECT_EQ(GetDocumentsFolder(), U16(home_ / "Ailleurs"));
  EXPECT_EQ(RunScriptsDocumentsFolder(), home_ / "Ailleurs");
}

// Sets an environment variable, or unsets it for null.
void SetOrUnset(const char* name, const char* value) {
  // Null unsets rather than setting an empty value; below, an empty XDG_CONFIG_HOME and an unset
  // one are separate cases.
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

// A plain user-dirs.dirs is read without running xdg-user-dir, and gives what the command prints;
// every other file, and every setting the shell could read otherwise, is left to the command.
TEST_F(DocumentsFolder, PlainUserDirsAreReadWithoutTheCommand) {
  // A file in the layout xdg-user-dirs-update writes: header comments, then one quoted "$HOME/..."
  // entry per line. It must count as plain.
  const std::string standard =
      "# This file is written by xdg-user-dirs-update\n"
      "# If you want to change or add directories, just edit the line you're\n"
      "# interested in. All local changes will be retained on the next run.\n"
      "# Format is XDG_xxx_DIR=\"$HOME/yyy\", where yyy is a shell-escaped\n"
      "# homedir-relative path, or XDG_xxx_DIR=\"/yyy\", where /yyy is an\n"
      "# absolute path. No other format is supported.\n"
      "# \n"
      "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
      "XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9"
      "chargements\"\n"
      "XDG_TEMPLATES_DIR=\"$HOME/Mod\xC3\xA8les\"\n"
      "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n"
      "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
      "XDG_MUSIC_DIR=\"$HOME/Musique\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Images\"\n"
      "XDG_VIDEOS_DIR=\"$HOME/Vid\xC3\xA9os\"\n";
  // configHome null leaves XDG_CONFIG_HOME unset, "" sets it empty, and "cfg" points it at
  // base/cfg. A null documentsVariable unsets XDG_DOCUMENTS_DIR.
  struct Case {
    const char* name;
    std::optional<std::string> file;   // nullopt writes none
    bool plain;                        // read without the command
    const char* home = "maison";       // under the case's own folder; "" sets HOME empty
    const char* configHome = nullptr;  // "cfg" under the case's folder, or "" set empty
    const char* documentsVariable = nullptr;
  };
  // Plain files hold only comments, blank lines and double-quoted "$HOME/..." or "/..." entries.
  // Each other case holds something only a shell reading can settle: another variable, a backslash
  // in any entry, an unquoted or single-quoted value, two commands, export, CR LF, a glob, doubled
  // blanks, a leading "-n", or an awkward environment.
  const Case cases[] = {
      {"standard file", standard, true},
      {"comments and blank lines",
       "\n# mes dossiers\n\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n\n#XDG_DOCUMENTS_DIR=\"/srv\"\n",
       true},
      {"several assignments, the last stands",
       "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_MUSIC_DIR=\"$HOME/M\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"",
       true},
      {"no assignment", "XDG_MUSIC_DIR=\"$HOME/Musique\"\n", true},
      {"$HOME alone", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", true},
      {"empty value", "XDG_DOCUMENTS_DIR=\"\"\n", true},
      {"absolute path", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", true},
      {"spaces, apostrophe and UTF-8",
       "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents/Th\xC3\xA8ses d'\xC3\x89"
       "cole \xC3\x87"
       "a\"\n",
       true},
      {"missing file", std::nullopt, true},
      {"XDG_CONFIG_HOME set", "XDG_DOCUMENTS_DIR=\"$HOME/Ailleurs\"\n", true, "maison", "cfg"},
      {"XDG_CONFIG_HOME empty", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", true, "maison", ""},
      {"home with a space", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", true, "jean dupont"},
      {"home with a space, no assignment", "", true, "jean dupont"},
      {"another variable", "XDG_MUSIC_DIR=\"$HOME/M\"\nXDG_DOCUMENTS_DIR=\"$XDG_MUSIC_DIR/D\"\n",
       false},
      {"$HOME as part of a longer name", "XDG_DOCUMENTS_DIR=\"$HOMEDIR/D\"\n", false},
      {"backslash", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\\nb\"\n", false},
      {"backslash elsewhere", "XDG_MUSIC_DIR=\"$HOME/a\\\\b\"\nXDG_DOCUMENTS_DIR=\"$HOME/D\"\n",
       false},
      {"unquoted value", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", false},
      {"single quotes", "XDG_DOCUMENTS_DIR='/srv/docs'\n", false},
      {"two commands on a line", "XDG_DOCUMENTS_DIR=\"$HOME/A\"; XDG_DOCUMENTS_DIR=\"/srv\"\n",
       false},
      {"export", "export XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", false},
      {"other variable set", "HOME=\"/srv\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", false},
      {"CR LF lines", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\r\n", false},
      {"glob", "XDG_DOCUMENTS_DIR=\"$HOME/D*\"\n", false},
      {"two blanks in a row", "XDG_DOCUMENTS_DIR=\"$HOME/a  b\"\n", false},
      {"leading -n", "XDG_DOCUMENTS_DIR=\"-n /srv\"\n", false},
      {"XDG_DOCUMENTS_DIR in the environment", "", false, "maison", nullptr, "/srv/env"},
      {"home with two blanks in a row", "", false, "jean  dupont"},
      {"home empty", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", false, ""},
  };
  std::string printed;
  // The comparison needs xdg-user-dir at exactly this path. When it is elsewhere or absent,
  // DocumentsFolderFromUserDirs must give false for every case, so the plain reading is only taken
  // when the command is there to check it.
  const bool haveCommand =
      platform_internal::ResolveProgram("xdg-user-dir") == "/usr/bin/xdg-user-dir";
  if (!haveCommand) std::cerr << "xdg-user-dir is not installed: answers not compared\n";
  // n numbers each case's own folder, so HOME and its config folder are fresh and nothing from a
  // previous case remains.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = home_ / ("case" + std::to_string(n++));
    // For example, "jean dupont" gives base + "/jean dupont". An empty c.home makes HOME the empty
    // string, and only base is created.
    const std::string home = *c.home ? base + "/" + c.home : "";
    std::filesystem::create_directories(*c.home ? home : base);
    setenv("HOME", home.c_str(), 1);
    // The file goes to base/cfg when XDG_CONFIG_HOME names that folder. When the variable is unset
    // or set empty, it goes under HOME's .config, where an empty value also sends the lookup.
    const std::string config = c.configHome && *c.configHome ? base + "/cfg" : home + "/.config";
    // Three ways: null unsets the variable, "" sets it empty, anything else sets it to config.
    SetOrUnset("XDG_CONFIG_HOME", c.configHome ? (*c.configHome ? config.c_str() : "") : nullptr);
    SetOrUnset("XDG_DOCUMENTS_DIR", c.documentsVariable);
    if (c.file) {
      std::filesystem::create_directories(config);
      TempFolder::Write(config + "/user-dirs.dirs", *c.file);
    }
    std::string folder;
    // folder is filled only when read is true.
    const bool read = platform_internal::DocumentsFolderFromUserDirs(folder);
    EXPECT_EQ(read, c.plain && haveCommand);
    if (read) {
      // The plain reading must agree byte for byte with what xdg-user-dir prints, which ends in
      // one newline, hence folder + "\n".
      ASSERT_TRUE(platform_internal::RunForOutput({"xdg-user-dir", "DOCUMENTS"}, printed));
      EXPECT_EQ(folder + "\n", printed);
    }
    if (!home.empty()) {  // the run script has no fallback for an empty HOME
      // This holds whether or not the file was read plainly: the program's answer, turned back
      // into system bytes, matches the script's.
      EXPECT_EQ(PathToSystemBytes(GetDocumentsFolder()), RunScriptsDocumentsFolder());
    }
  }
}

// Without xdg-user-dir on the machine, both take ~/Documents.
TEST_F(DocumentsFolder, WithoutXdgUserDir) {
  // The file points elsewhere, but PATH names a folder that is never created, so xdg-user-dir
  // cannot be found. Both sides must then answer home_/Documents, so the file is not used without
  // the command.
  std::filesystem::create_directory(home_ / ".config");
  TempFolder::Write(home_ / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Ailleurs\"\n");
  const char* path = getenv("PATH");
  const std::string saved = path ? path : "";
  setenv("PATH", (home_ / "empty").c_str(), 1);
  // Both answers are taken while PATH finds no programs, and PATH is put back before any check.
  const std::u16string folder = GetDocumentsFolder();
  const std::string scripts = RunScriptsDocumentsFolder();
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(folder, U16(home_ / "Documents"));
  EXPECT_EQ(scripts, home_ / "Documents");
}

// A HOME whose name is not UTF-8: the Documents folder is that folder's, byte for byte, and the
// preferences in it are found.
TEST_F(DocumentsFolder, HomeThatIsNotUtf8) {
  const std::string home = home_ / "\xE9l\xE8ve";
  std::filesystem::create_directories(home + "/Documents/Quenzari");
  TempFolder::Write(home + "/Documents/Quenzari/preferences.txt", "x\r\n960\r\n");
  setenv("HOME", home.c_str(), 1);
  // The home folder's bytes survive the trip into 16-bit text and back unchanged.
  EXPECT_EQ(PathToSystemBytes(GetDocumentsFolder()), home + "/Documents");
  // The program's "\\" separators are appended to the converted path, and the open must still
  // reach the real file under that folder.
  Stream* s = OpenFileForReading(GetDocumentsFolder() + u"\\Quenzari\\preferences.txt");
  ASSERT_NE(s, nullptr);
  // The first line is skipped. Getting "960" from the second shows the file was actually read,
  // with its CR LF ending removed.
  ReadTextLine(s);
  EXPECT_EQ(ReadTextLine(s), u"960");
  CloseStreamHandle(s);

  // The same through user-dirs.dirs, with a backslash inside a name. (xdg-user-dir prints its
  // answer with dash's echo, which reads "\n" or "\2" sequences: a name with those is not found.)
  std::filesystem::create_directories(home + "/.config");
  // One folder name holding a literal backslash, created with the system's "/" separators. The
  // file writes it doubled inside double quotes, which a shell reads as one backslash.
  std::filesystem::create_directories(home + "/Th\xE8ses\\Maths");
  TempFolder::Write(home + "/.config/user-dirs.dirs",
                    "XDG_DOCUMENTS_DIR=\"$HOME/Th\xE8ses\\\\Maths\"\n");
  // Both sides give the name with its single backslash.
  EXPECT_EQ(PathToSystemBytes(GetDocumentsFolder()), home + "/Th\xE8ses\\Maths");
  EXPECT_EQ(RunScriptsDocumentsFolder(), home + "/Th\xE8ses\\Maths");
  // The answer is a real folder (2) only if the backslash inside the name stays a byte and is not
  // turned into a separator. The preferences stayed in Documents, so nothing is found under the
  // new answer (0).
  EXPECT_EQ(GetPathKind(GetDocumentsFolder()), 2);
  EXPECT_EQ(GetPathKind(GetDocumentsFolder() + u"\\Quenzari"), 0);
}

// A user-dirs.dirs that is a FIFO is not waited on: the default folder stands.
TEST_F(DocumentsFolder, UserDirsFifoIsNotWaitedOn) {
  // The FIFO is made where user-dirs.dirs is looked for, and GetDocumentsFolder runs inside
  // ReturnsUnaided with that path. It must come back with the default folder.
  std::filesystem::create_directory(home_ / ".config");
  ASSERT_TRUE(MakeFifo(home_ / ".config/user-dirs.dirs"));
  std::u16string folder;
  EXPECT_TRUE(
      ReturnsUnaided(home_ / ".config/user-dirs.dirs", [&] { folder = GetDocumentsFolder(); }));
  EXPECT_EQ(folder, U16(home_ / "Documents"));
}

TEST(PathBytes, EveryByteSequenceComesBackUnchanged) {
  std::string all;
  // all holds each byte from 1 to 255 once; byte 0 is left out because a system path cannot hold
  // it.
  for (int b = 1; b < 256; ++b) all += char(b);
  const std::string cases[] = {
      "/home/l\xC3\xA9"
      "a/Documents",                           // UTF-8
      "/home/\xE9l\xE8ve",                     // Latin-1
      "/mnt/cl\xE9/\xC3\xA9t\xC3\xA9",         // both in one path
      "a\\b\\",                                // backslashes inside names
      "\xC3",                                  // cut off
      "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80",  // overlong, encoded surrogate, above U+10FFFF
      "\xF0\x9F\x98\x80\xDC\x80",  // a character above U+FFFF, then bytes a surrogate would take
      all,
  };
  // Each case goes from bytes to a 16-bit path and back unchanged. ToNativePath gives the same
  // bytes, so a backslash read from the system is never turned into "/".
  for (const std::string& bytes : cases) {
    std::u16string path = PathFromSystemBytes(bytes);
    EXPECT_EQ(PathToSystemBytes(path), bytes);
    EXPECT_EQ(platform_internal::ToNativePath(path), bytes)
        << "no separator of the system's was the program's";
  }
  // Valid UTF-8 reads as its characters; a byte that is not becomes U+DC00 + the byte.
  EXPECT_EQ(PathFromSystemBytes("l\xC3\xA9"
                                "a"),
            u"l\u00E9a");
  // The byte 0xE9 does not decode alone, so it becomes U+DC00 + 0xE9 = U+DCE9, and the following
  // "l" reads as itself.
  EXPECT_EQ(PathFromSystemBytes("\xE9l"), u"\xDCE9l");
  // The backslash is ASCII, yet it is also escaped, to U+DC5C. That keeps it apart from the
  // program's own U+005C separator.
  EXPECT_EQ(PathFromSystemBytes("a\\b"),
            u"a\xDC5C"
            u"b");
  // The program's own "\\" still separates folders; texts keep U+FFFD for what does not decode.
  EXPECT_EQ(platform_internal::ToNativePath(PathFromSystemBytes("/home/\xE9l") + u"\\Quenzari"),
            "/home/\xE9l/Quenzari");
  // Text is not meant to round-trip: the bad byte becomes U+FFFD, and only paths use the
  // reversible escape.
  EXPECT_EQ(TextFromUtf8("\xE9l"), u"\uFFFDl");
}

}  // namespace
