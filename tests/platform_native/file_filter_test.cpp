#include <gtest/gtest.h>

#include "platform/file_filter.h"

namespace {

struct FilterCase {
  std::u16string filter, wildcard;
};

TEST(FileFilterToWildcard, TurnsLabelExtensionPairsIntoWxWildcards) {
  const FilterCase cases[] = {
      {u"Fichiers textes:txt;Tous les fichiers:*",
       u"Fichiers textes (*.txt)|*.txt|Tous les fichiers (*.*)|*"},
      {u"Images:png,jpg", u"Images (*.png;*.jpg)|*.png;*.jpg"},
      {u"Tout:txt,*", u"Tout (*.*)|*"},
      // Programs carry no extension here: every file is offered, under the same label.
      {u"Programmes Windows:exe", u"Programmes Windows|*"},
      {u"Fichiers écrits:txt", u"Fichiers écrits (*.txt)|*.txt"},
      {u"A:txt;;B:*;sans deux-points;Vide:", u"A (*.txt)|*.txt|B (*.*)|*"},
      {u"", u""},
  };
  for (const FilterCase& c : cases)
    EXPECT_EQ(platform_internal::FileFilterToWildcard(c.filter), c.wildcard);
}

}  // namespace
