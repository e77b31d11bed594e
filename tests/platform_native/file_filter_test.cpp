/*
 * Checks that FileFilterToWildcard turns "label:ext,ext;label:ext" filters into wx wildcards. Each
 * extension gets a plain pattern and a bracketed any-case pattern, and a "*" among the extensions
 * collapses its filter to every file. A second test takes the patterns of the first filter and
 * matches names against them with fnmatch, case-sensitively, as GTK would.
 */
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_filter.h"
#include "platform/platform.h"

namespace {

struct FilterCase {
  std::u16string filter, wildcard;
};

TEST(FileFilterToWildcard, TurnsLabelExtensionPairsIntoWxWildcards) {
  // Entries that are empty, have no colon, or have nothing after the colon are dropped. Letters
  // are bracketed but digits are not, so "001" is listed once and "7z" becomes "7[zZ]".
  const FilterCase cases[] = {
      {u"Fichiers textes:txt;Tous les fichiers:*",
       u"Fichiers textes (*.txt)|*.txt;*.[tT][xX][tT]|Tous les fichiers (*.*)|*"},
      {u"Images:png,jpg", u"Images (*.png;*.jpg)|*.png;*.[pP][nN][gG];*.jpg;*.[jJ][pP][gG]"},
      {u"Tout:txt,*", u"Tout (*.*)|*"},
      // Programs carry no extension here: every file is offered, under the same label.
      {u"Programmes Windows:exe", u"Programmes Windows|*"},
      {u"Fichiers écrits:txt", u"Fichiers écrits (*.txt)|*.txt;*.[tT][xX][tT]"},
      {u"A:txt;;B:*;sans deux-points;Vide:", u"A (*.txt)|*.txt;*.[tT][xX][tT]|B (*.*)|*"},
      {u"Archives:7z,001", u"Archives (*.7z;*.001)|*.7z;*.7[zZ];*.001"},
      {u"", u""},
  };
  for (const FilterCase& c : cases)
    EXPECT_EQ(platform_internal::FileFilterToWildcard(c.filter), c.wildcard);
}

// The patterns of a wildcard's first filter, split as wx splits them for GTK.
std::vector<std::string> FirstFilterPatterns(const std::u16string& wildcard) {
  std::string w = TextToUtf8(wildcard);
  const size_t bar = w.find('|');
  // Takes the text between the first and second '|'. With no second bar, find gives npos and
  // substr clamps to the end of the string.
  std::string patterns = w.substr(bar + 1, w.find('|', bar + 1) - bar - 1);
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    const size_t semicolon = patterns.find(';', start);
    // The last piece is taken when no ';' is left, because substr from start with npos runs to the
    // end.
    out.push_back(patterns.substr(start, semicolon - start));
    if (semicolon == std::string::npos) return out;
    start = semicolon + 1;
  }
}

// GTK matches a name against each pattern as fnmatch does, with case.
TEST(FileFilterToWildcard, TextFilesShowWhateverTheCaseOfTheirExtension) {
  const auto patterns = FirstFilterPatterns(
      platform_internal::FileFilterToWildcard(u"Fichiers textes:txt;Tous les fichiers:*"));
  const struct {
    const char* name;
    bool shown;
  } cases[] = {
      {"liste.txt", true}, {"MAJ.TXT", true},     {"liste.Txt", true},
      {"é.tXt", true},     {"liste.text", false}, {"liste.txt.bak", false},
      {"txt", false},      {"liste.tx", false},   {"liste.md", false},
  };
  for (const auto& c : cases) {
    bool shown = false;
    // Flags 0 make fnmatch case-sensitive, so "MAJ.TXT" shows only through the "*.[tT][xX][tT]"
    // pattern.
    for (const std::string& p : patterns) shown = shown || fnmatch(p.c_str(), c.name, 0) == 0;
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

}  // namespace
