/*
 * Checks how graphemes cut in the syllable modes are grouped into syllable units. Each table case
 * runs `UnitsOf`, which cuts the item with `GraphemesOf` and then calls `BuildSyllableUnits`. It
 * compares the units joined by "|" in both modes 2 and 5. A separate test checks that an empty
 * item resets the units left by an earlier, longer item.
 */
#include <ostream>
#include <gtest/gtest.h>

#include "phonics/phonics_state.h"
#include "phonics/syllable_units.h"
#include "test_support.h"

namespace {

// Expected units are written joined by "|", so a space that belongs to a unit shows inside it, as
// in "Le |chat ".
struct UnitCase {
  std::u16string_view item;
  std::u16string_view units;
};

// Names each parameterised case by its item, with control characters and code-page codes escaped
// so test names stay readable.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << Shown(c.item); }

// In the expectations, a space joins the unit before it after letters but stands alone after
// digits or a comma.
const UnitCase UnitCases[] = {
    {u"chocolat", u"cho|co|lat"},
    {u"maison", u"mai|son"},
    {u"oiseau", u"oi|seau"},
    {u"bateau", u"ba|teau"},
    {u"parler", u"par|ler"},
    {u"premier", u"pre|mier"},
    {u"travail", u"tra|vail"},
    {u"travaille", u"tra|va|ille"},
    {u"abeille", u"a|beille"},
    {u"fille", u"fille"},
    {u"feuille", u"feu|ille"},
    {u"grenouille", u"gre|nou|ille"},
    {u"papillon", u"pa|pill|on"},
    {u"paille", u"pa|ille"},
    {u"iguane", u"i|gua|ne"},
    {u"aggraver", u"ag|gra|ver"},
    {u"suggérer", u"sug|gé|rer"},
    {u"guerre", u"guer|re"},
    {u"guitare", u"gui|ta|re"},
    {u"lion", u"lion"},
    {u"pria", u"pri|a"},
    {u"viande", u"vian|de"},
    {u"crayon", u"cray|on"},
    {u"yeux", u"yeux"},
    {u"aïeul", u"a|ï|eul"},
    {u"noël", u"no|ël"},
    {u"ballets", u"ballets"},
    {u"poulets", u"pou|lets"},
    {u"l'école", u"l'é|co|le"},
    {u"qu'il", u"qu'il"},
    {u"enfant", u"en|fant"},
    {u"ombre", u"om|bre"},
    {u"année", u"an|née"},
    {u"immense", u"im|men|se"},
    {u"Le chat noir", u"Le |chat |noir"},
    {u"2024 ans", u"2024| |ans"},
    {u"10h30", u"10|h30"},
    {u"eau", u"eau"},
    {u"", u""},
    // Beyond the listed examples.
    {u"a", u"a"},
    {u"oe", u"oe"},    // o then e stays together
    {u"œil", u"œil"},  // œ then i stays together
    {u"s\u009Cur", u"sœur"},
    {u"bouillie", u"bou|illie"},  // ill after a vowel grapheme: no cut
    {u"pillé", u"pill|é"},        // ill after a consonant, before a vowel other than e: cut
    {u"pille", u"pille"},         // ... but not before a final e
    {u"l\u0092arbre", u"l'ar|bre"},
    {u"un, deux", u"un,| |deux"},
};

class UnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitTest, GroupsTheSyllableGraphemes) {
  const UnitCase& c = GetParam();
  // Modes 2 and 5 must give identical units, so each case is checked in both.
  EXPECT_EQ(Utf8(UnitsOf(c.item, 2)), Utf8(c.units)) << "mode 2";
  EXPECT_EQ(Utf8(UnitsOf(c.item, 5)), Utf8(c.units)) << "mode 5";
}

INSTANTIATE_TEST_SUITE_P(Table, UnitTest, ::testing::ValuesIn(UnitCases));

// Cutting a longer item first leaves several units behind; the empty item must still bring
// `LastUnitIndex` back to 0 with an empty first unit.
TEST(SyllableUnits, EmptyItemGivesOneEmptyUnit) {
  UnitsOf(u"chocolat");
  UnitsOf(u"");
  EXPECT_EQ(LastUnitIndex, 0);
  EXPECT_EQ(Utf8(SyllableUnits[0]), "");
}

}  // namespace
