#include "phonics/syllable_units.h"

#include <array>
#include <string>

#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"

namespace {

using View = std::u16string_view;

enum GraphemeClassValue : unsigned char { NonLetterClass = 0, ConsonantClass = 1, VowelClass = 2 };

std::array<unsigned char, WorkArraySize + 1> GraphemeClass;
std::array<int, WorkArraySize + 1> UnitStart;
std::array<std::size_t, WorkArraySize + 1> TextStart;

// The class of a grapheme: a vowel grapheme in lower case, else a non-letter or a consonant.
unsigned char ClassOf(View g) {
  const std::size_t n = g.size();
  // No vowel grapheme is longer than four units; lowering keeps the length.
  if (n == 1 && g[0] < 0x100) {
    if (vowel_set::Vowels.singleUnit[Latin1Lower[g[0]]]) return VowelClass;
  } else if (n >= 1 && n <= 4) {
    std::uint64_t packed = 0;
    for (char16_t c : g) packed = packed << 16 | LowerUnit(c);
    const bool vowel = n == 1 && packed < 0x100 ? vowel_set::Vowels.singleUnit[packed]
                                                : vowel_set::Vowels.ContainsPacked(packed);
    if (vowel) return VowelClass;
  }
  return IsNonLetter(g) ? NonLetterClass : ConsonantClass;
}

// The key of the grapheme in lower case.
TextKey LoweredKey(View g) {
  if (g.size() > 3) return LongTextKey;
  char16_t lowered[3];
  for (std::size_t i = 0; i < g.size(); ++i) lowered[i] = LowerUnit(g[i]);
  return KeyOf(lowered, g.size());
}

bool LowersTo(View g, View lowered) {
  if (g.size() != lowered.size()) return false;
  for (std::size_t i = 0; i < g.size(); ++i)
    if (LowerUnit(g[i]) != lowered[i]) return false;
  return true;
}

bool HasSurrogate(View g) {
  for (char16_t c : g)
    if (c >= 0xD800 && c <= 0xDFFF) return true;
  return false;
}

// The two graphemes are equal in lower case (unit by unit unless a surrogate pair may lower).
bool SameLowered(View a, View b) {
  if (HasSurrogate(a) || HasSurrogate(b)) return LowerCase(a) == LowerCase(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerUnit(a[i]) != LowerUnit(b[i])) return false;
  return true;
}

}  // namespace

void BuildSyllableUnits() {
  const auto& G = Graphemes;
  int n = GraphemeIndex;
  if (n < 0) n = 0;
  if (n > WorkArraySize) n = WorkArraySize;

  // The classes, and where each grapheme starts in the item's text.
  std::array<std::size_t, WorkArraySize + 1>& at = TextStart;
  at[0] = 0;
  for (int i = 0; i < n; ++i) {
    GraphemeClass[i] = ClassOf(G[i]);
    at[i + 1] = at[i] + G[i].size();
  }
  GraphemeClass[n] = NonLetterClass;
  const auto& C = GraphemeClass;

  if (n < 2) {
    SyllableUnits[0] = n == 1 ? G[0] : std::u16string();
    LastUnitIndex = 0;
    return;
  }

  // Where each unit starts (a grapheme index); the units are written at the end, each in one
  // go into its entry, which keeps its capacity.
  std::array<int, WorkArraySize + 1>& first = UnitStart;
  int units = 0;
  first[0] = 0;
  std::size_t unitLength = 0;  // units of text in the unit so far, before G[j]
  auto cut = [&](int j) {
    first[++units] = j + 1;
    unitLength = 0;
  };

  for (int j = 0; j <= n - 2; ++j) {
    // The unit is G[j] alone when nothing longer than "" came before it.
    const bool alone = unitLength == 0;
    unitLength += G[j].size();
    if (C[j] == VowelClass && C[j + 1] == VowelClass) {
      // Two vowel graphemes: apart, with a few exceptions.
      const TextKey g = LoweredKey(G[j]);
      const TextKey next = LoweredKey(G[j + 1]);
      if (g == u"ill"_key || LowersTo(G[j], u"eill")) {
        if (j > 0 && C[j - 1] == ConsonantClass) {
          const bool keepTogether =
              next == u"e"_key && (j >= n - 3 || !SameLowered(G[j + 2], G[j + 3]));
          if (!keepTogether) cut(j);
        }
      } else if (g == u"o"_key && OneOf(next, u"e"_key, u"eu"_key, u"ei"_key)) {
      } else if (g == u"œ"_key && (G[j + 1] == u"u" || next == u"i"_key)) {
      } else if (alone && g == u"y"_key) {
      } else {
        cut(j);
      }
    } else if (C[j] == ConsonantClass) {
      // Two consonant graphemes followed by a letter, with something before them.
      if (!alone && C[j + 1] == ConsonantClass && j < n - 2 && C[j + 2] != NonLetterClass) cut(j);
    } else if (C[j] == NonLetterClass) {
      if (!(IsDigit(G[j]) && IsDigit(G[j + 1]))) cut(j);
    } else if (C[j] == VowelClass && C[j + 1] == ConsonantClass && C[j + 2] == VowelClass) {
      cut(j);
    }
  }
  // The last grapheme ends the last unit.
  first[++units] = n;

  for (int u = 0; u < units; ++u) {
    std::u16string& unit = SyllableUnits[u];
    unit.resize(at[first[u + 1]] - at[first[u]]);
    char16_t* to = unit.data();
    for (int j = first[u]; j < first[u + 1]; ++j)
      for (char16_t c : G[j]) *to++ = c;
  }
  LastUnitIndex = units - 1;
}
