#include "phonics/syllable_units.h"

#include <array>
#include <string>

#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/text_case.h"

namespace {

using View = std::u16string_view;

std::array<int, WorkArraySize + 1> UnitStart;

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
  int n = GraphemeIndex;
  if (n < 0) n = 0;
  if (n > WorkArraySize) n = WorkArraySize;
  BuildSyllableUnitsFrom(WorkArrayAsRun(n));
}

void BuildSyllableUnitsFrom(const GraphemeRun& run) {
  const int n = run.count;
  const std::uint32_t* at = run.start;
  const unsigned char* C = run.classes;
  const TextKey* key = run.keys;
  auto G = [&](int i) { return View(run.text + at[i], at[i + 1] - at[i]); };

  if (n < 2) {
    if (n == 1)
      SyllableUnits[0].assign(G(0));
    else
      SyllableUnits[0].clear();
    LastUnitIndex = 0;
    return;
  }

  // Where each unit starts (a grapheme index); the units are written at the end, each in one
  // go into its entry, which keeps its capacity.
  std::array<int, WorkArraySize + 1>& first = UnitStart;
  int units = 0;
  first[0] = 0;
  std::uint32_t unitFrom = at[0];  // where the unit being built starts in the text
  auto cut = [&](int j) {
    first[++units] = j + 1;
    unitFrom = at[j + 1];
  };

  for (int j = 0; j <= n - 2; ++j) {
    // The unit is G[j] alone when nothing longer than "" came before it.
    const bool alone = at[j] == unitFrom;
    if (C[j] == VowelClass && C[j + 1] == VowelClass) {
      // Two vowel graphemes: apart, with a few exceptions.
      const TextKey g = key[j];
      const TextKey next = key[j + 1];
      if (g == u"ill"_key || LowersTo(G(j), u"eill")) {
        if (j > 0 && C[j - 1] == ConsonantClass) {
          const bool keepTogether =
              next == u"e"_key && (j >= n - 3 || !SameLowered(G(j + 2), G(j + 3)));
          if (!keepTogether) cut(j);
        }
      } else if (g == u"o"_key && OneOf(next, u"e"_key, u"eu"_key, u"ei"_key)) {
      } else if (g == u"œ"_key && (G(j + 1) == u"u" || next == u"i"_key)) {
      } else if (alone && g == u"y"_key) {
      } else {
        cut(j);
      }
    } else if (C[j] == ConsonantClass) {
      // Two consonant graphemes followed by a letter, with something before them.
      if (!alone && C[j + 1] == ConsonantClass && j < n - 2 && C[j + 2] != NonLetterClass) cut(j);
    } else if (C[j] == NonLetterClass) {
      if (!(IsDigit(G(j)) && IsDigit(G(j + 1)))) cut(j);
    } else if (C[j] == VowelClass && C[j + 1] == ConsonantClass && C[j + 2] == VowelClass) {
      cut(j);
    }
  }
  // The last grapheme ends the last unit.
  first[++units] = n;

  // A unit is one stretch of the run's text.
  for (int u = 0; u < units; ++u) {
    const std::uint32_t from = at[first[u]];
    const std::size_t length = at[first[u + 1]] - from;
    std::u16string& unit = SyllableUnits[u];
    if (unit.size() != length) unit.resize(length);
    char16_t* to = unit.data();
    CopyUnits(to, run.text + from, length);
  }
  LastUnitIndex = units - 1;
}
