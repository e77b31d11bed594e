// The file dialogs' answers come through wxWidgets as text; the names the system gave keep their
// bytes. wx turns a name into text the way its file dialog does (wxConvFileName), no display
// needed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include <filesystem>
#include <fstream>

#include "platform/dialog_paths.h"
#include "platform/platform.h"

namespace {

using platform_internal::DialogAnswerToNative;
using platform_internal::DialogStartFolder;

// What wx's dialog hands over for a name the system gave, as the platform receives it.
std::u16string AsWxGivesIt(const std::string& bytes) {
  wxString text(bytes.c_str(), *wxConvFileName);
  return TextFromUtf8(std::string(text.utf8_str()));
}

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/quenzari-dialog-XXXXXX";
    path = mkdtemp(name) ? name : "";
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string Make(const std::string& relative, bool folder = false) const {
    std::string p = path + "/" + relative;
    if (folder)
      std::filesystem::create_directories(p);
    else
      std::ofstream(p) << "x";
    return p;
  }
};

TEST(DialogAnswers, ComeBackAsTheSystemsBytes) {
  Folder dir;
  dir.Make("\xE9l\xE8ve", true);
  const std::string utf8 = dir.Make("\xC3\xA9l\xC3\xA8ve", true);
  const std::string alone = dir.Make("cl\xE9s", true);
  struct Case {
    const char* name;
    std::string bytes;
    bool save;
  };
  const Case cases[] = {
      {"UTF-8 file", dir.Make("\xC3\xA9l\xC3\xA8ve/liste \xC5\x93uf.txt"), false},
      {"Latin-1 folder and file", dir.Make("\xE9l\xE8ve/liste.txt"), false},
      {"file in Latin-1 alone beside its UTF-8 twin folder",
       dir.Make("\xE9l\xE8ve/r\xE9sultats.txt"), false},
      {"save: Latin-1 folder, typed UTF-8 name", alone + "/logatomes \xC3\xA9t\xC3\xA9.txt", true},
      {"save: UTF-8 folder", utf8 + "/logatomes.txt", true},
      {"ASCII", dir.Make("plain.txt"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DialogAnswerToNative(AsWxGivesIt(c.bytes), c.save), c.bytes);
  }
}

TEST(DialogStart, FolderThatIsNotUtf8OpensAtItsDeepestUtf8Folder) {
  EXPECT_EQ(DialogStartFolder("/home/l\xC3\xA9"
                              "a/Documents"),
            "/home/l\xC3\xA9"
            "a/Documents");
  EXPECT_EQ(DialogStartFolder("/home/\xE9l\xE8ve/Documents/Quenzari"), "/home");
  EXPECT_EQ(DialogStartFolder("/\xE9"), "/");
  EXPECT_EQ(DialogStartFolder("\xE9"), "");
}

}  // namespace
