// The file dialog opens on a folder wx can name: the deepest one whose name is UTF-8; a name typed
// into a save dialog gets the chosen filter's extension when it has none.
#include <gtest/gtest.h>

#include "platform/dialog_paths.h"

namespace {

using platform_internal::DialogStartFolder;
using platform_internal::FilterExtension;
using platform_internal::WithExtension;

TEST(DialogStart, FolderThatIsNotUtf8OpensAtItsDeepestUtf8Folder) {
  EXPECT_EQ(DialogStartFolder("/home/l\xC3\xA9"
                              "a/Documents"),
            "/home/l\xC3\xA9"
            "a/Documents");
  EXPECT_EQ(DialogStartFolder("/home/\xE9l\xE8ve/Documents/Quenzari"), "/home");
  EXPECT_EQ(DialogStartFolder("/\xE9"), "/");
  EXPECT_EQ(DialogStartFolder("\xE9"), "");
}

constexpr char kTextFilter[] =
    "Fichiers textes (*.txt)|*.txt;*.[tT][xX][tT]|Tous les fichiers (*.*)|*";

TEST(TypedName, GetsTheChosenFiltersExtensionWhenItHasNone) {
  const struct {
    const char* typed;
    int filter;
    const char* saved;
  } cases[] = {
      {"classe", 0, "classe.txt"},
      {"classe.txt", 0, "classe.txt"},
      {"classe.TXT", 0, "classe.TXT"},
      {"a.b", 0, "a.b"},
      {"liste.0", 0, "liste.0"},  // the game's own rule makes it liste.txt
      {"\xC3\xA9l\xC3\xA8ve de CP", 0, "\xC3\xA9l\xC3\xA8ve de CP.txt"},
      {".liste", 0, ".liste.txt"},
      {"CE1/classe", 0, "CE1/classe.txt"},
      {"CE1.a/classe", 0, "CE1.a/classe.txt"},
      {"", 0, ""},
      {"classe", 1, "classe"},  // every file: the name as typed
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithExtension(c.typed, FilterExtension(kTextFilter, c.filter)), c.saved)
        << c.typed << " under filter " << c.filter;
}

TEST(TypedName, ExtensionIsTheFiltersFirstPlainPattern) {
  const struct {
    const char* wildcard;
    int filter;
    const char* extension;
  } cases[] = {
      {kTextFilter, 0, "txt"},
      {kTextFilter, 1, ""},
      {kTextFilter, 2, ""},
      {kTextFilter, -1, ""},
      {"Programmes Windows|*", 0, ""},
      {"Images (*.png;*.jpg)|*.png;*.[pP][nN][gG];*.jpg", 0, "png"},
      {"Tous (*.*)|*.*", 0, ""},
      {"Liste|*.[tT][xX][tT]", 0, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilterExtension(c.wildcard, c.filter), c.extension)
        << c.wildcard << " filter " << c.filter;
}

}  // namespace
