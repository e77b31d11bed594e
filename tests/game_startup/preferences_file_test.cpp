/*
 * Tests the preferences file shared by the editor and the game, along with ParseInt, the integer
 * reader behind its numeric lines. Each test builds a fresh documents folder through
 * PreferencesFolder, which enters test mode so that WritePreferencesFile and ReadEditorPreferences
 * use that folder. The writing tests check exact bytes: twelve label and value lines, single-byte
 * when every value fits Latin-1, otherwise UTF-8 behind a byte-order mark. They also cover saves
 * through the temporary name beside the file, saves through links, saves that fail with a stated
 * reason, and in-place writing when no file can be created beside it. The reading tests show that
 * lines are taken by position, clipped when huge, and ended by a NUL.
 */
#include "editor/preferences_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <optional>

#include "../support/file_size_limit.h"
#include "startup_support.h"

namespace {

// The six labels the writer places before each value; the escapes are single bytes, as written
// when the whole file stays single-byte.
const std::vector<std::string> LatinLabels = {
    "Largeur de la fen\xEAtre (pixels) :",
    "Hauteur de la fen\xEAtre (pixels) :",
    "Nombres de colonnes d'affichage des lettres (4 \xE0 8) :",
    "Animations (oui ou non) :",
    "Saut d'images pendant les animations (0 \xE0 4) 0 = normal [pas d'acc\xE9l\xE9ration] -> 4 : "
    "forte acc\xE9l\xE9ration pour ordinateurs lents",
    "Editeur de listes :",
};

// Interleaves label k and values[k] for k from 0 to 5, so values must hold at least six entries;
// the result is the exact expected file.
std::string FileOf(const std::vector<std::string>& values) {
  std::vector<std::string> lines;
  for (size_t k = 0; k < 6; ++k) {
    lines.push_back(LatinLabels[k]);
    lines.push_back(values[k]);
  }
  return CrLfLines(lines);
}

// The members are initialised in declaration order, so file and partial are built from documents;
// partial is the temporary name beside the file. Test mode begins after the optional user folder
// is made.
struct PreferencesFolder {
  std::string documents = MakeTempFolder();
  std::string file = documents + "/Quenzari/preferences.txt";
  std::string partial = file + ".tmp";
  PreferencesFolder(bool withUserFolder = true) {
    if (withUserFolder) std::filesystem::create_directory(documents + "/Quenzari");
    BeginTestMode(documents);
  }
};

}  // namespace

// Leading space, tab, vertical tab and form feed are skipped, an optional sign may precede a $
// (hex) or % (binary) prefix, and reading stops at the first non-digit. Text with no digit after
// the prefix gives 0, and values beyond 32 bits clamp: "$FFFFFFFF" gives INT_MAX rather than
// wrapping to -1.
TEST(ParseInt, ReadsTheIntegerRule) {
  struct Case {
    std::u16string text;
    int value;
  } cases[] = {
      {u" 960 px", 960},
      {u"$3C0", 960},
      {u"$3c0", 960},
      {u"%1111", 15},
      {u"-12", -12},
      {u"+7", 7},
      {u"\t\v\f 5x", 5},
      {u"-$10", -16},
      {u"-%101", -5},
      {u"12 34", 12},
      {u"", 0},
      {u"abc", 0},
      {u"-", 0},
      {u"$", 0},
      {u"$G1", 0},
      {u"%2", 0},
      {u"- 5", 0},
      {u"+-5", 0},
      {u"\n5", 0},  // only space, tab, vertical tab and form feed are skipped
      // Numbers beyond 32 bits saturate.
      {u"2147483647", INT_MAX},
      {u"2147483648", INT_MAX},
      {u"99999999999999999999999999", INT_MAX},
      {u"-2147483648", INT_MIN},
      {u"-2147483649", INT_MIN},
      {u"-99999999999999999999999999", INT_MIN},
      {u"$FFFFFFFF", INT_MAX},
      {u"%111111111111111111111111111111111111", INT_MAX},
  };
  // The failure message narrows each UTF-16 unit to a char, which is readable for these ASCII
  // cases.
  for (const auto& c : cases)
    EXPECT_EQ(ParseInt(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(PreferencesFile, EditorWritesTwelveLatin1LinesThatReadBack) {
  PreferencesFolder folder;
  EditorPreferences prefs;
  // A negative width and a column count given as "12" are written and read back unchanged; neither
  // side checks the range.
  prefs.WindowWidth = -128;
  prefs.WindowHeight = 664;
  prefs.PanelColumns = u"12";
  prefs.DecorOn = u"non";
  prefs.FrameSkip = u"2";
  prefs.ListEditorPath = u"C:\\Program Files\\Éditeur\\bloc notes.exe";
  WritePreferencesFile(prefs);

  // The literal is split after \xC9 because a hex escape would otherwise swallow the following
  // "d", which is a hex digit.
  EXPECT_EQ(ReadBytes(folder.file), FileOf({"-128", "664", "12", "non", "2",
                                            "C:\\Program Files\\\xC9"
                                            "diteur\\bloc notes.exe"}));

  EditorPreferences back = ReadEditorPreferences();
  EXPECT_EQ(back.WindowWidth, -128);
  EXPECT_EQ(back.WindowHeight, 664);
  EXPECT_EQ(back.PanelColumns, u"12");
  EXPECT_EQ(back.DecorOn, u"non");
  EXPECT_EQ(back.FrameSkip, u"2");
  EXPECT_EQ(back.ListEditorPath, prefs.ListEditorPath);
  // The shown name is the path with its folder and extension removed.
  EXPECT_EQ(back.ShownProgramName, u"bloc notes");

  // Saving what was read gives the same bytes again.
  WritePreferencesFile(back);
  EXPECT_EQ(ReadBytes(folder.file), FileOf({"-128", "664", "12", "non", "2",
                                            "C:\\Program Files\\\xC9"
                                            "diteur\\bloc notes.exe"}));
  // After a successful save, nothing is left at the temporary name.
  EXPECT_FALSE(std::filesystem::exists(folder.partial));
}

// Whatever stands at the name an earlier version wrote beside the file, a leftover or something
// planted there, stays as it was and the save goes on: the new content goes to a fresh file.
TEST(PreferencesFile, SaveLeavesWhatStandsAtTheOldTemporaryName) {
  // The bytes of a default-preferences file, which every case in this test expects after the save.
  const std::string saved = FileOf({"960", "680", "4", "oui", "0", "C:\\Windows\\notepad.exe"});
  struct Case {
    const char* name;
    void (*arrange)(const PreferencesFolder&);
  } cases[] = {
      {"a leftover partial file",
       [](const PreferencesFolder& f) {
         WriteBytes(f.partial, "cut off by an earlier failed sa");
       }},
      {"a link to another file",
       [](const PreferencesFolder& f) {
         WriteBytes(f.documents + "/victime.txt", "kept");
         // A link at the temporary name pointing at a file outside the user folder; that file must
         // still read "kept" afterwards.
         std::filesystem::create_symlink(f.documents + "/victime.txt", f.partial);
       }},
      {"a folder",
       [](const PreferencesFolder& f) { std::filesystem::create_directory(f.partial); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder folder;
    WriteBytes(folder.file, "old\r\n");
    c.arrange(folder);
    // symlink_status does not follow links, so this records the type of whatever stands at the
    // name itself.
    const auto before = std::filesystem::symlink_status(folder.partial).type();
    EditorPreferences prefs = EditorDefaultPreferences();
    EXPECT_EQ(WritePreferencesFile(prefs), 1);
    EXPECT_EQ(ReadBytes(folder.file), saved);
    EXPECT_EQ(std::filesystem::symlink_status(folder.partial).type(), before);
    // Only the link case creates this file.
    if (std::filesystem::exists(folder.documents + "/victime.txt")) {
      EXPECT_EQ(ReadBytes(folder.documents + "/victime.txt"), "kept");
    }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(folder.documents + "/Quenzari"))
      ++entries;
    // Two entries, preferences.txt and the thing at the temporary name, show that the writer left
    // no fresh file of its own behind.
    EXPECT_EQ(entries, 2u) << "nothing but the file and what stood there";
  }
}

// A save that cannot complete leaves the old file as it was, says why, and leaves nothing beside.
TEST(PreferencesFile, FailedSaveKeepsTheOldFile) {
  // The old content; it must survive every failed save below.
  const std::string old = FileOf({"1024", "700", "6", "non", "1", "/usr/bin/gedit"});
  struct Case {
    const char* name;
    void (*arrange)(const PreferencesFolder&);
    // A limit in bytes on files written while it is active; 100 is smaller than any full
    // preferences file.
    rlim_t sizeLimit;  // 0: none
    const char16_t* reason;
  } cases[] = {
      {"file-size limit", [](const PreferencesFolder&) {}, 100,
       u"le fichier dépasserait la taille de fichier permise"},
      {"file cannot be replaced",
       [](const PreferencesFolder& f) {
         std::filesystem::remove(f.file);
         // The file is replaced by a folder with content, so it can be neither renamed over nor
         // overwritten.
         std::filesystem::create_directory(f.file);
         WriteBytes(f.file + "/inside", "kept");
       },
       0, u"c'est un dossier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder folder;
    WriteBytes(folder.file, old);
    c.arrange(folder);
    EditorPreferences prefs = EditorDefaultPreferences();
    SaveFailure failure;
    {
      // The limit object lives only inside this block, so the reads after it run without it.
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) limit.emplace(c.sizeLimit);
      EXPECT_EQ(WritePreferencesFile(prefs, &failure), 0);
    }
    // The failure names the file it was saving, converted from the UTF-8 path.
    EXPECT_EQ(failure.file, TextFromUtf8(folder.file));
    EXPECT_EQ(failure.reason, c.reason);
    // In the folder case, the file inside the folder is checked instead.
    if (std::filesystem::is_directory(folder.file))
      EXPECT_EQ(ReadBytes(folder.file + "/inside"), "kept");
    else
      EXPECT_EQ(ReadBytes(folder.file), old);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(folder.documents + "/Quenzari"))
      ++entries;
    // One entry, so the failed save left no partial file beside the old one.
    EXPECT_EQ(entries, 1u);
  }
}

// When no file can be made beside it, the file is written in place rather than not at all.
TEST(PreferencesFile, WithoutRoomBesideItTheFileIsWrittenInPlace) {
  const std::string saved = FileOf({"960", "680", "4", "oui", "0", "C:\\Windows\\notepad.exe"});
  struct Case {
    const char* name;
    void (*arrange)(const PreferencesFolder&);
  } cases[] = {
      // Permissions do not hold back root, who then saves the usual way.
      {"read-only user folder, writable file",
       [](const PreferencesFolder& f) { chmod((f.documents + "/Quenzari").c_str(), 0555); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder folder;
    WriteBytes(folder.file, "old\r\n");
    c.arrange(folder);
    EditorPreferences prefs = EditorDefaultPreferences();
    WritePreferencesFile(prefs);
    // Write permission is restored before checking, so the reads and later cleanup of the folder
    // work.
    chmod((folder.documents + "/Quenzari").c_str(), 0755);
    EXPECT_EQ(ReadBytes(folder.file), saved);
    EXPECT_FALSE(std::filesystem::is_regular_file(folder.partial));
  }
}

// A preferences.txt that is a link stays one: the file it points to gets the new values.
TEST(PreferencesFile, SaveWritesThroughALink) {
  const std::string saved = FileOf({"960", "680", "4", "oui", "0", "C:\\Windows\\notepad.exe"});
  struct Case {
    const char* name;
    std::string target;  // relative to the documents folder
    std::string link;    // what preferences.txt points to
    std::string middle;  // a second link in between, "" for none
  } cases[] = {
      {"absolute link to another folder", "ailleurs/prefs.txt", "", ""},
      {"relative link", "ailleurs/prefs.txt", "../ailleurs/prefs.txt", ""},
      {"two links in a row", "ailleurs/prefs.txt", "", "Quenzari/relais.txt"},
      {"dangling link", "ailleurs/nouveau.txt", "../ailleurs/nouveau.txt", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreferencesFolder folder;
    std::filesystem::create_directory(folder.documents + "/ailleurs");
    const std::string target = folder.documents + "/" + c.target;
    // The dangling case leaves the target missing, so the save must create it through the link.
    if (std::string(c.name) != "dangling link") WriteBytes(target, "old\r\n");
    // An empty link means an absolute link straight to the target.
    std::string pointsTo = c.link.empty() ? target : c.link;
    if (!c.middle.empty()) {
      // preferences.txt then points to this middle link, which points to the target.
      std::filesystem::create_symlink(target, folder.documents + "/" + c.middle);
      pointsTo = folder.documents + "/" + c.middle;
    }
    std::filesystem::create_symlink(pointsTo, folder.file);
    EditorPreferences prefs = EditorDefaultPreferences();
    WritePreferencesFile(prefs);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file));
    // read_symlink returns the stored text, so a relative link must still read as relative.
    EXPECT_EQ(std::filesystem::read_symlink(folder.file), pointsTo);
    EXPECT_EQ(ReadBytes(target), saved);
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    // A dangling link still has a status, so this also shows that no link was left at the
    // temporary name.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.partial)));
  }
}

// A list editor whose path does not fit Latin-1 comes back as it was: such a file is UTF-8 behind
// a byte-order mark. The bytes of a folder named in Latin-1 stay those bytes.
TEST(PreferencesFile, PathsBeyondLatin1SurviveTheRoundTrip) {
  // The first and third paths hold characters beyond Latin-1; the others are built from raw system
  // bytes that must come back as the same bytes.
  const std::u16string paths[] = {
      u"/home/s\u0153ur/\u00C9diteur \u20AC/ed",
      PathFromSystemBytes("/opt/\xE9"
                          "diteur/bin/ed"),
      u"C:\\Program Files\\\u0152uvres\\ed.exe",
      PathFromSystemBytes("/home/\xE9l\xE8ve/l\xC3\xA9"
                          "a/\xF0\x9F\x98\x80.exe"),
  };
  for (const std::u16string& path : paths) {
    SCOPED_TRACE(PathToSystemBytes(path));
    PreferencesFolder folder;
    EditorPreferences prefs = EditorDefaultPreferences();
    prefs.ListEditorPath = path;
    prefs.PanelColumns = u"5";
    WritePreferencesFile(prefs);
    const std::string bytes = ReadBytes(folder.file);
    // A UTF-8 byte-order mark opens the file.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // The whole file is UTF-8 then, labels included, so the label's accented letter appears as a
    // multibyte sequence.
    EXPECT_NE(bytes.find("Largeur de la fen\xC3\xAAtre (pixels) :\r\n960\r\n"), std::string::npos);
    EditorPreferences back = ReadEditorPreferences();
    EXPECT_EQ(back.ListEditorPath, path);
    EXPECT_EQ(back.ShownProgramName, StripExtension(StripFolder(path)));
    EXPECT_EQ(back.PanelColumns, u"5");
    EXPECT_EQ(back.WindowWidth, 960);
    EXPECT_EQ(back.DecorOn, u"oui");
    // Read and saved again: the same bytes.
    WritePreferencesFile(back);
    // A second save of the read values reproduces the same bytes.
    EXPECT_EQ(ReadBytes(folder.file), bytes);
  }
}

TEST(PreferencesFile, EmptyEditorPathIsSavedAsNotepadAndKept) {
  PreferencesFolder folder;
  EditorPreferences prefs = EditorDefaultPreferences();
  WritePreferencesFile(prefs);
  // After the save, the preferences passed in also hold that path.
  EXPECT_EQ(prefs.ListEditorPath, u"C:\\Windows\\notepad.exe");
  EXPECT_EQ(ReadBytes(folder.file),
            FileOf({"960", "680", "4", "oui", "0", "C:\\Windows\\notepad.exe"}));
}

// No folder is made: the save fails and says which folder is missing. So does a link into a
// folder that does not exist.
TEST(PreferencesFile, SaveWithoutUserFolderWritesNothingAndSaysSo) {
  // false: the user folder is not made, so the save has no folder to write into.
  PreferencesFolder folder(false);
  EditorPreferences prefs = EditorDefaultPreferences();
  SaveFailure failure;
  EXPECT_EQ(WritePreferencesFile(prefs, &failure), 0);
  // Not even the user folder is created.
  EXPECT_TRUE(std::filesystem::is_empty(folder.documents));
  EXPECT_EQ(failure.file, TextFromUtf8(folder.file));
  EXPECT_EQ(failure.reason,
            u"le dossier « " + TextFromUtf8(folder.documents) + u"/Quenzari » n'existe pas");

  PreferencesFolder linked;
  // A link pointing into a folder that does not exist.
  std::filesystem::create_symlink(linked.documents + "/absent/prefs.txt", linked.file);
  EXPECT_EQ(WritePreferencesFile(prefs, &failure), 0);
  // The failure names the link's target, not the link.
  EXPECT_EQ(failure.file, TextFromUtf8(linked.documents + "/absent/prefs.txt"));
  EXPECT_EQ(failure.reason,
            u"le dossier « " + TextFromUtf8(linked.documents) + u"/absent » n'existe pas");
  // The failed save leaves the link in place.
  EXPECT_TRUE(std::filesystem::is_symlink(linked.file));
}

TEST(PreferencesFile, EditorDefaultsWithoutFile) {
  PreferencesFolder folder;
  EditorPreferences prefs = ReadEditorPreferences();
  EXPECT_EQ(prefs.WindowWidth, 960);
  EXPECT_EQ(prefs.WindowHeight, 680);
  EXPECT_EQ(prefs.PanelColumns, u"4");
  EXPECT_EQ(prefs.DecorOn, u"oui");
  EXPECT_EQ(prefs.FrameSkip, u"0");
  EXPECT_EQ(prefs.ListEditorPath, u"");
  EXPECT_EQ(prefs.ShownProgramName, u"");
}

TEST(PreferencesFile, EditorReadsLinesByPositionOnly) {
  PreferencesFolder folder;
  // LF-only ends, a stray CR, labels that say anything, and lines past the twelfth.
  WriteBytes(folder.file,
             std::string("x\n $3C0 px\n\nab\rc\n\n\n\nO\n\n1\n\n/usr/bin/gedit\nextra\n"));
  EditorPreferences prefs = ReadEditorPreferences();
  EXPECT_EQ(prefs.WindowWidth, 960);
  EXPECT_EQ(prefs.WindowHeight, 0);
  EXPECT_EQ(prefs.PanelColumns, u"");
  EXPECT_EQ(prefs.DecorOn, u"oui");
  EXPECT_EQ(prefs.FrameSkip, u"1");
  EXPECT_EQ(prefs.ListEditorPath, u"/usr/bin/gedit");
  EXPECT_EQ(prefs.ShownProgramName, u"gedit");
}

TEST(PreferencesFile, AnimationsLineReadsOuiOnlyForALeadingO) {
  struct Case {
    std::string line8;
    std::u16string decor;
  } cases[] = {{"oui", u"oui"}, {"Oui", u"oui"},  {"o", u"oui"},   {"OUI", u"oui"},
               {"", u"non"},    {" oui", u"non"}, {"non", u"non"}, {"yes", u"non"}};
  for (const auto& c : cases) {
    PreferencesFolder folder;
    WriteBytes(folder.file, FileOf({"800", "600", "5", c.line8, "0", ""}));
    EXPECT_EQ(ReadEditorPreferences().DecorOn, c.decor) << c.line8;
  }
}

TEST(PreferencesFile, NulByteEndsAValueLine) {
  PreferencesFolder folder;
  // The bytes after the NUL are read as line 3, a label.
  WriteBytes(folder.file, std::string("w\r\n800", 6) + std::string(1, '\0') + "h\r\n700\r\n");
  EditorPreferences prefs = ReadEditorPreferences();
  EXPECT_EQ(prefs.WindowWidth, 800);
  EXPECT_EQ(prefs.WindowHeight, 700);
}

// A huge line costs no memory: what is kept of it is far past anything usable, and the lines
// after it are still read in their places (the game reads the same lines).
TEST(PreferencesFile, HugeLinesKeepTheirStartAndTheLinesAfterThem) {
  PreferencesFolder folder;
  const std::string label(3'000'000, 'L');
  const std::string path = "/usr/bin/" + std::string(100'000, 'e');
  WriteBytes(folder.file, label + "\r\n 1024" + std::string(100'000, ' ') + "px\r\n" + label +
                              "\r\n700\r\n\r\n" + std::string(70'000, '6') + "\r\n\r\noui\r\n\r\n" +
                              "2\r\n\r\n" + path + "\r\n");
  EditorPreferences prefs = ReadEditorPreferences();
  EXPECT_EQ(prefs.WindowWidth, 1024);
  EXPECT_EQ(prefs.WindowHeight, 700);
  EXPECT_EQ(prefs.PanelColumns, std::u16string(65'536, u'6'));
  EXPECT_EQ(prefs.DecorOn, u"oui");
  EXPECT_EQ(prefs.FrameSkip, u"2");
  EXPECT_EQ(prefs.ListEditorPath, TextFromUtf8(path.substr(0, 65'536)));
}
