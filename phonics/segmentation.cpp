#include "phonics/segmentation.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/syllable_units.h"

namespace {

using View = std::u16string_view;

bool IsWordBreak(char16_t c) { return c == u' ' || c == u'\t' || c == 0x00A0; }

bool NL(View s) { return IsNonLetter(s) == 1; }

bool VG(View lowered) { return IsLoweredVowelGrapheme(lowered) == 1; }

// The normalised form of a letter, "" when its step keeps it.
View NormalisedFrom(View letter) {
  if (letter.size() == 1) {
    if (letter[0] == 0x9C) return u"œ";
    if (letter[0] == 0x8C) return u"Œ";
    if (letter[0] == u'\t') return u"  ";
  }
  return View();
}

// The key of two texts one after the other, from their keys.
TextKey Joined(TextKey a, TextKey b) {
  if (a == LongTextKey || b == LongTextKey) return LongTextKey;
  const unsigned la = unsigned(a >> 48), lb = unsigned(b >> 48);
  if (la + lb > 3) return LongTextKey;
  const TextKey units = (a & 0xFFFFFFFFFFFFull) | ((b & 0xFFFFFFFFFFFFull) << (16 * la));
  return TextKey(la + lb) << 48 | units;
}

// The first n units of a short key, and its units from n on.
TextKey Prefix(TextKey key, unsigned n) {
  return TextKey(n) << 48 | (key & ((TextKey(1) << (16 * n)) - 1));
}
TextKey Suffix(TextKey key, unsigned n) {
  return TextKey(unsigned(key >> 48) - n) << 48 | ((key & 0xFFFFFFFFFFFFull) >> (16 * n));
}

// A letter as SplitItemIntoLetters writes it: the one code unit.
[[gnu::always_inline]] inline void SetLetter(std::u16string& letter, char16_t unit) {
  if (letter.size() != 1) letter.resize(1);
  letter[0] = unit;
}

// The cutting works on the letters and graphemes laid out in one text and writes them back to
// Letters and Graphemes at the end, so that its steps copy no strings. The graphemes follow each
// other in the order of the letters: grapheme i is units start[i] to start[i + 1] of the text,
// and the current grapheme is the last one, so every merge only moves or drops a boundary and
// joins two keys. The text holds the graphemes cut before, then each letter as its step
// normalises it, in the order of the steps to come (for a single step, the letters before it
// last).
class Cutter {
 public:
  // Graphemes 0 to graphemes - 1 from the work array, then the letters 0 to last as they
  // stand, from first on before the others. The letter of a single step is loaded even past
  // the item; the letters between read as outside it.
  void Load(int graphemes, int first, int last, int single = -1) {
    std::uint32_t at = Begin(graphemes, last, std::max(last, first));
    if (first <= last || first == single) PlaceLetter(first, at);
    for (int j = first + 1; j <= last; ++j) PlaceLetter(j, at);
    for (int j = 0; j < first && j <= last; ++j) PlaceLetter(j, at);
  }

  // Load with no grapheme before, and the item's units 0 to last both as Letters (as
  // SplitItemIntoLetters writes them) and as the letters of the cut.
  void LoadItem(const char16_t* item, int last) {
    std::uint32_t at = Begin(0, last, last);
    for (int j = 0; j <= last; ++j) {
      SetLetter(Letters[j], item[j]);
      PlaceUnit(j, item[j], at);
    }
  }

  // Once the steps are done: the code-page apostrophes that joined an elided word become ASCII
  // ones, in the text and in the keys, as the graphemes show them.
  void FinishText(int count) {
    int i = 0;
    for (int a = 0; a < apostropheCount; ++a) {
      const std::uint32_t u = apostrophes[a];  // in text order, as the steps met them
      text_[u] = lowered_[u] = u'\'';
      while (i < count && start[i + 1] <= u) ++i;
      if (i < count) key[i] = KeyOf(lowered_.data() + start[i], start[i + 1] - start[i]);
    }
    apostropheCount = 0;
  }

  // Graphemes 0 to count - 1 as the run the syllable units are built from (after
  // StoreGraphemes with their classes).
  GraphemeRun Run(int count) const {
    return GraphemeRun{count, text_.data(), start.data(), classes_.data(), key.data()};
  }

  // Graphemes 0 to count - 1 of the work array as a run, with their classes.
  GraphemeRun RunOfWorkArray(int count) {
    apostropheCount = 0;
    LoadGraphemes(count);
    for (int i = 0; i < count; ++i) classes_[i] = ClassAt(i);
    classes_[count] = NonLetterClass;
    return Run(count);
  }

  // Graphemes 0 to count - 1 into the work array (after FinishText); with classes, also their
  // classes for Run, in the same pass.
  void StoreGraphemes(int count, bool classes = false) {
    const char16_t* text = text_.data();
    for (int i = 0; i < count; ++i) {
      std::u16string& g = Graphemes[i];
      const std::size_t length = start[i + 1] - start[i];
      if (g.size() != length) g.resize(length);
      char16_t* to = g.data();
      const char16_t* from = text + start[i];
      CopyUnits(to, from, length);
      // From this pass's own view: ClassAt would read the text again after the resize.
      if (classes) classes_[i] = ClassOfLowered(View(from, length), lowered_.data() + start[i]);
    }
    if (classes) classes_[count] = NonLetterClass;
  }

  // Letters 0 to last (or letter only) as their steps normalised them.
  void StoreLetters(int last, int only = -1) const {
    if (changedCount_ == 0) return;
    for (int j = 0; j <= last; ++j) {
      const LetterInfo& l = Letter(j);
      if (l.changed && (only < 0 || j == only)) Letters[j].assign(text_.data() + l.at, l.length);
    }
  }

  // One step for letter j, with k the current grapheme slot (GraphemeIndex) and last the
  // LastLetterIndex, which no step changes.
  [[gnu::always_inline]] void Step(int j, int& k, int last) {
    if (static_cast<unsigned>(k) >= unsigned(WorkArraySize)) return;  // no slot below 0 either

    // 1, 2. The letter, normalised, becomes grapheme k: it follows the graphemes before it.
    const LetterInfo& current = Letter(j);
    start[k + 1] = current.at + current.length;
    key[k] = current.key;
    // 3.
    if (k < 1) return;

    // 4. The context, read once (what only a rule or two reads, where it is read).
    const bool S = syllableMode_, Gm = graphemeMode_;
    const TextKey x = current.key, d = key[k - 1];
    auto f1 = [&] { return Letter(j + 1).rawKey; };
    auto q2 = [&] { return Letter(j - 2).key; };
    auto q3 = [&] { return Letter(j - 3).key; };
    auto M = [&] { Merge(k); };
    auto Shift = [&] { ShiftMerge(k); };
    auto Split = [&] { SplitDigraph(k); };
    auto MergeThree = [&] { MergeThreeInto(k); };
    auto GiveLastUnit = [&](unsigned keep) { GiveLastUnitOf(k, keep); };
    auto StoredGrapheme = [&](int i) {
      return View(text_.data() + start[i], start[i + 1] - start[i]);
    };
    auto GraphemeLength = [&](int i) { return start[i + 1] - start[i]; };

    // Shared by the er endings and the et/ez endings.
    auto finalEndingMerges = [&]() __attribute__((always_inline)) {
      if (k < last) {
        if (RawNonLetter(j + 1)) M();
        if (k == last - 1 && f1() == u"s"_key) M();
        if (k < last - 1 && f1() == u"s"_key && RawNonLetter(j + 2)) M();
      } else {
        M();
      }
    };

    // 5. Main rules: the first matching row decides. Rows 6 (the grapheme before is q: only
    // u joins it) and 9 (it is g: only n joins it) come between rows that select on the
    // letter, so they stop the later rows here.
    const char16_t xc = (x >> 48) == 1 ? static_cast<char16_t>(x) : char16_t(0xFFFF);
    const bool afterQ = d == u"q"_key, afterG = d == u"g"_key;
    switch (xc) {
      case u'r':
      case u'l': {
        if (S && OneOf(d, u"c"_key, u"g"_key, u"t"_key, u"th"_key, u"dh"_key, u"d"_key, u"p"_key,
                       u"b"_key, u"ch"_key, u"f"_key, u"v"_key, u"k"_key))
          M();
        if (x == u"r"_key && (d == u"e"_key || d == u"ie"_key)) {
          finalEndingMerges();
          if (1 < k && k < last && q2() == u"i"_key && RawNonLetter(j + 1)) M();
        }
        break;
      }
      case u'h': {
        if (OneOf(d, u"c"_key, u"p"_key, u"s"_key, u"t"_key, u"d"_key)) M();
        if (k > 0 && d == u"c"_key && key[k - 1] == u"s"_key) M();
        break;
      }
      case u'a':
      case u'o': {
        const bool clusterBefore = (q2() == u"l"_key || q2() == u"r"_key) &&
                                   OneOf(q3(), u"p"_key, u"b"_key, u"t"_key, u"d"_key, u"c"_key,
                                         u"g"_key, u"f"_key, u"v"_key, u"k"_key);
        if (S && d == u"i"_key && !clusterBefore) M();
        break;
      }
      case u'i':
      case u'î': {
        if (OneOf(d, u"o"_key, u"a"_key, u"e"_key)) M();
        if (S && (d == u"u"_key || d == u"ou"_key)) M();
        break;
      }
      case u'k': {
        if (d == u"c"_key) M();
        break;
      }
      case u'é':
      case u'è':
      case u'ê': {
        if (afterQ) break;
        if (S && d == u"i"_key) M();
        break;
      }
      case u'u':
      case u'û':
      case u'ù': {
        if (afterQ) {
          if (x == u"u"_key) M();
          break;
        }
        if (OneOf(d, u"a"_key, u"e"_key, u"o"_key, u"io"_key, u"ie"_key, u"ia"_key, u"œ"_key)) {
          M();
          if (k > 1 && !OneOf(d, u"ia"_key, u"io"_key, u"ie"_key, u"œ"_key) && q2() == u"i"_key)
            M();
        } else if (S && d == u"i"_key) {
          M();
        }
        if (j > 1 && q2() == u"e"_key &&
            KeyOf(StoredGrapheme(k).data(), GraphemeLength(k)) == u"au"_key &&
            !(j > 2 && q3() == u"g"_key))
          M();
        break;
      }
      case u'y': {
        if (afterQ || afterG) break;
        if (OneOf(d, u"o"_key, u"a"_key, u"e"_key, u"u"_key)) M();
        break;
      }
      case u'e': {
        if (afterQ || afterG) break;
        if (k == last) {
          if (S && OneOf(d, u"u"_key, u"ou"_key, u"eu"_key, u"i"_key, u"é"_key, u"y"_key, u"oi"_key,
                         u"ai"_key, u"ui"_key))
            M();
        } else {
          if (S) {
            if (RawNonLetter(j + 1)) {
              if (OneOf(d, u"u"_key, u"ou"_key, u"eu"_key, u"i"_key, u"ui"_key, u"é"_key, u"y"_key,
                        u"oi"_key, u"ai"_key))
                M();
            } else if (!OneOf(f1(), u"n"_key, u"u"_key, u"i"_key, u"r"_key)) {
              if (OneOf(d, u"u"_key, u"i"_key, u"eu"_key, u"ou"_key, u"ai"_key, u"oi"_key,
                        u"ui"_key))
                M();
            }
          }
          if (S && f1() == u"r"_key && k < last - 1 && !RawNonLetter(j + 2) &&
              OneOf(d, u"u"_key, u"i"_key, u"eu"_key, u"ou"_key, u"ai"_key, u"oi"_key))
            M();
          if (f1() == u"s"_key) {
            if (k == last - 1 || RawNonLetter(j + 2)) {
              if (OneOf(d, u"u"_key, u"ou"_key, u"eu"_key, u"i"_key, u"é"_key, u"oi"_key,
                        u"ai"_key))
                M();
            } else if (OneOf(d, u"u"_key, u"i"_key, u"ou"_key, u"eu"_key)) {
              M();
            }
          }
        }
        break;
      }
      case u'n':
      case u'm': {
        if (afterQ) break;
        if (afterG) {
          if (x == u"n"_key) M();
          break;
        }
        if (d == u"e"_key) {
          if (k == last || !RawVowel(j + 1)) {
            M();
            if (k > 1 && q2() == u"i"_key) M();
          }
        } else if (OneOf(d, u"a"_key, u"o"_key, u"i"_key, u"y"_key, u"ai"_key, u"oi"_key, u"ei"_key,
                         u"ia"_key, u"io"_key, u"u"_key)) {
          if (k == last) {
            M();
          } else if (!RawVowel(j + 1)) {
            if (S)
              M();
            else if (Gm && x == u"m"_key &&
                     (f1() == u"b"_key || f1() == u"p"_key || RawNonLetter(j + 1)))
              M();
            else if (Gm && x == u"n"_key && f1() != u"n"_key)
              M();
          }
        }
        break;
      }
      case u't':
      case u'z': {
        if (afterQ || afterG) break;
        if (d == u"e"_key) {
          finalEndingMerges();
          if (k > 1 && q2() == u"i"_key) M();
        }
        break;
      }
      case u's':
      case u'd': {
        if (afterQ || afterG) break;
        if (S && !VG(Lowered(k - 1)) && !NL(Lowered(k - 1)) && (j >= last || RawNonLetter(j + 1)))
          M();
        break;
      }
      case u'\'':
      case 0x92: {
        // Both apostrophes lower to themselves, so x is the letter as it stands.
        if (afterQ || afterG) break;
        const bool elidedStart = k == 1 || NL(StoredGrapheme(k - 2));
        if (elidedStart && OneOf(d, u"qu"_key, u"l"_key, u"c"_key, u"d"_key, u"t"_key, u"s"_key,
                                 u"m"_key, u"n"_key, u"j"_key)) {
          // The code-page apostrophe joins as the ASCII one. No rule compares a grapheme that
          // holds an apostrophe with anything, so the text keeps it until the graphemes are
          // written out.
          if (xc == 0x92) apostrophes[apostropheCount++] = start[k];
          M();
        }
        break;
      }
    }

    // 6. Tail rules.
    // T1: doubled consonants are one grapheme in the grapheme modes.
    if (Gm && d == x &&
        OneOf(x, u"s"_key, u"t"_key, u"f"_key, u"b"_key, u"p"_key, u"r"_key, u"n"_key, u"m"_key))
      M();

    // T2: ail, eil, ouil, euil.
    if (x == u"l"_key) {
      const bool freeAfter = !RawVowel(j + 1) && f1() != u"l"_key;
      if (S) {
        if (OneOf(d, u"ai"_key, u"oui"_key, u"ei"_key) && freeAfter) M();
        if (k >= 2 && key[k - 2] == u"eu"_key && d == u"i"_key && freeAfter) MergeThree();
      } else if (Gm) {
        if ((d == u"ai"_key || d == u"ei"_key) && freeAfter) Split();
        if (k >= 2 && d == u"i"_key && OneOf(key[k - 2], u"ou"_key, u"eu"_key) && freeAfter) M();
      }
    }

    // T3: g before u, g, e; T4: ill, eill and the letters before a double l.
    if (k > 1) {
      const TextKey g1 = key[k - 1];
      const TextKey g2 = key[k - 2];
      if (g2 == u"g"_key) {
        if (g1 == u"u"_key && (StartsWithFrontVowel(StoredGrapheme(k)) || x == u"a"_key))
          Shift();
        else if (g1 == u"g"_key && !StartsWithFrontVowel(StoredGrapheme(k)))
          Shift();
        else if (g1 == u"e"_key && OneOf(x, u"a"_key, u"o"_key, u"œ"_key))
          Shift();
      }
      if (x == u"l"_key && k == 2 && Gm && g1 == u"l"_key) M();

      if (x == u"l"_key && k > 2 && g1 == u"l"_key) {
        if (g2 == u"ei"_key || g2 == u"i"_key) {
          MergeThree();
        } else if (OneOf(g2, u"ai"_key, u"oi"_key, u"ui"_key, u"oui"_key)) {
          // The last letter of grapheme k - 2 starts the double l's grapheme.
          GiveLastUnit(g2 == u"oui"_key ? 2 : 1);
          M();
        } else if (Gm) {
          M();
        }
      }
    }
  }

 private:
  // Grapheme i is units start[i] to start[i + 1] of the text; key[i] is its key in lower case.
  std::array<std::uint32_t, WorkArraySize + 2> start{};
  std::array<TextKey, WorkArraySize + 1> key{};
  // Units of the text that the graphemes show as an ASCII apostrophe (the code-page one joined
  // to an elided word).
  std::array<std::uint32_t, WorkArraySize> apostrophes{};
  int apostropheCount = 0;
  std::array<unsigned char, WorkArraySize + 1> classes_{};

  // Letter j: where its normalised form starts in the text and its length, the key of that
  // form in lower case, the key of the letter as it stands before its step (lowered; f1 and
  // f2 read it so), and whether its step changes it. Outside the item: "" everywhere.
  struct LetterInfo {
    TextKey key = u""_key, rawKey = u""_key;
    std::uint32_t at = 0, length = 0;
    bool changed = false;
  };
  // Three entries before the item and two after it, so that no context read leaves them.
  static constexpr int Before = 3;
  LetterInfo& Letter(int j) { return letters_[j + Before]; }
  const LetterInfo& Letter(int j) const { return letters_[j + Before]; }

  void Reserve(std::size_t units) {
    if (text_.size() < units) {
      text_.resize(units + 64);
      lowered_.resize(units + 64);
    }
  }

  // The mode, no letter changed yet, graphemes 0 to graphemes - 1 from the work array, and
  // the letters after last as outside the item, up to two past the last one placed (placed);
  // gives where the letters start in the text.
  std::uint32_t Begin(int graphemes, int last, int placed) {
    syllableMode_ = DisplayMode == SyllableBySyllable || DisplayMode == ProgressiveSyllables;
    graphemeMode_ = DisplayMode == GraphemeByGrapheme || DisplayMode == ProgressiveGraphemes;
    changedCount_ = 0;
    apostropheCount = 0;
    const std::uint32_t at = LoadGraphemes(graphemes);
    // The entries before the item are never written; those after it may hold a longer item's.
    for (int j = last + 1; j <= placed + 2; ++j) Letter(j) = LetterInfo{};
    // Room for every letter of one unit normalised to two; longer letters make room for
    // themselves.
    Reserve(at + 2 * (placed + 1));
    return at;
  }

  // Graphemes 0 to graphemes - 1 from the work array into the text, with their keys; gives
  // where they end.
  std::uint32_t LoadGraphemes(int graphemes) {
    std::uint32_t at = 0;
    for (int i = 0; i < graphemes; ++i) {
      start[i] = at;
      Reserve(at + Graphemes[i].size());
      for (char16_t u : Graphemes[i]) {
        text_[at] = u;
        lowered_[at++] = LowerUnit(u);
      }
      key[i] = KeyOf(lowered_.data() + start[i], at - start[i]);
    }
    start[graphemes] = at;
    return at;
  }

  unsigned char ClassAt(int i) const {
    return ClassOfLowered(View(text_.data() + start[i], start[i + 1] - start[i]),
                          lowered_.data() + start[i]);
  }

  [[gnu::always_inline]] void PlaceLetter(int j, std::uint32_t& at) {
    const std::u16string& letter = Letters[j];
    if (letter.size() == 1)
      PlaceUnit(j, letter[0], at);
    else
      PlaceText(j, letter, at);
  }

  [[gnu::always_inline]] void PlaceUnit(int j, char16_t unit, std::uint32_t& at) {
    if (unit == 0x9C || unit == 0x8C || unit == u'\t') return PlaceText(j, View(&unit, 1), at);
    // The usual letter: one unit its step keeps.
    LetterInfo& l = Letter(j);
    const char16_t lowered = LowerUnit(unit);
    l.at = at;
    text_[at] = unit;
    lowered_[at++] = lowered;
    l.length = 1;
    l.key = l.rawKey = TextKey(1) << 48 | lowered;
    l.changed = false;
  }

  void PlaceText(int j, View letter, std::uint32_t& at) {
    LetterInfo& l = Letter(j);
    l.at = at;
    const View changed = NormalisedFrom(letter);
    const View normal = changed.empty() ? View(letter) : changed;
    Reserve(at + normal.size() + 2 * WorkArraySize);
    for (char16_t u : normal) {
      text_[at] = u;
      lowered_[at++] = LowerUnit(u);
    }
    l.length = static_cast<std::uint32_t>(normal.size());
    l.key = KeyOf(lowered_.data() + l.at, normal.size());
    l.changed = !changed.empty();
    changedCount_ += l.changed;
    // A letter its step changes is one unit that lowers to itself.
    l.rawKey = l.changed ? KeyOf(letter.data(), 1) : l.key;
  }

  View Lowered(int i) const { return View(lowered_.data() + start[i], start[i + 1] - start[i]); }

  // Letter j as it stands before its step, as f1 and f2 read it. A letter its step changes is
  // a tab or a code-page ligature, a non-letter.
  [[gnu::always_inline]] bool RawNonLetter(int j) const {
    const LetterInfo& l = Letter(j);
    return l.changed || NL(View(lowered_.data() + l.at, l.length));
  }
  [[gnu::always_inline]] bool RawVowel(int j) const {
    const LetterInfo& l = Letter(j);
    return !l.changed && VG(View(lowered_.data() + l.at, l.length));
  }

  // The merge operations on the boundaries; grapheme k is the last one.
  [[gnu::always_inline]] void Merge(int& k) {
    if (k < 1) return;
    start[k] = start[k + 1];
    key[k - 1] = Joined(key[k - 1], key[k]);
    --k;
  }

  void ShiftMerge(int& k) {
    if (k < 2) return;
    start[k - 1] = start[k];
    start[k] = start[k + 1];
    key[k - 2] = Joined(key[k - 2], key[k - 1]);
    key[k - 1] = key[k];
    --k;
  }

  void SplitDigraph(int k) {
    if (k < 1 || start[k] - start[k - 1] != 2) return;
    --start[k];
    key[k] = Joined(Suffix(key[k - 1], 1), key[k]);
    key[k - 1] = Prefix(key[k - 1], 1);
  }

  // Graphemes k - 2, k - 1 and k become one.
  void MergeThreeInto(int& k) {
    start[k - 1] = start[k + 1];
    key[k - 2] = Joined(Joined(key[k - 2], key[k - 1]), key[k]);
    k -= 2;
  }

  // Grapheme k - 2, of keep + 1 units, gives its last unit to grapheme k - 1.
  void GiveLastUnitOf(int k, unsigned keep) {
    start[k - 1] = start[k - 2] + keep;
    key[k - 1] = Joined(Suffix(key[k - 2], keep), key[k - 1]);
    key[k - 2] = Prefix(key[k - 2], keep);
  }

  std::vector<char16_t> text_, lowered_;  // stored and in lower case, unit for unit
  bool syllableMode_ = false, graphemeMode_ = false;
  std::array<LetterInfo, Before + WorkArraySize + 2> letters_{};
  int changedCount_ = 0;
};

Cutter Cut;

}  // namespace

int WorkArrayLength(std::u16string_view item) {
  if (item.size() <= static_cast<std::size_t>(WorkArraySize)) return static_cast<int>(item.size());
  int cut = WorkArraySize;
  if (!IsWordBreak(item[cut])) {
    int at = cut - 1;
    while (at >= 0 && !IsWordBreak(item[at])) --at;
    if (at > 0) {
      // Drop the break itself and any breaks before it.
      while (at > 0 && IsWordBreak(item[at - 1])) --at;
      if (at > 0) return at;
    }
  }
  if (cut > 0 && (item[cut - 1] & 0xFC00) == 0xD800 && (item[cut] & 0xFC00) == 0xDC00) --cut;
  return cut;
}

void SplitItemIntoLetters() {
  GraphemeIndex = 0;
  const int length = WorkArrayLength(CurrentItem);
  LastLetterIndex = length - 1;
  const char16_t* item = CurrentItem.data();
  for (int i = 0; i < length; ++i) SetLetter(Letters[i], item[i]);
}

void MergeIntoPrevious() {
  int& k = GraphemeIndex;
  if (k < 1) return;
  Graphemes[k - 1] += Graphemes[k];
  Graphemes[k].clear();
  --k;
}

void ShiftMerge() {
  int& k = GraphemeIndex;
  if (k < 2) return;
  Graphemes[k - 2] += Graphemes[k - 1];
  Graphemes[k - 1] = std::move(Graphemes[k]);
  Graphemes[k].clear();
  --k;
}

void SplitDigraph() {
  int& k = GraphemeIndex;
  if (k < 1 || Graphemes[k - 1].size() != 2) return;
  std::u16string& previous = Graphemes[k - 1];
  Graphemes[k].insert(Graphemes[k].begin(), previous[1]);
  previous.resize(1);
}

void MergeLetterIntoGraphemes() {
  const int before = GraphemeIndex;
  const int j = LetterIndex;
  if (j < 0 || j >= WorkArraySize || before < 0 || before >= WorkArraySize) return;
  Cut.Load(before, j, LastLetterIndex, j);
  Cut.Step(j, GraphemeIndex, LastLetterIndex);
  Cut.FinishText(GraphemeIndex + 1);
  Cut.StoreGraphemes(GraphemeIndex + 1);
  for (int i = GraphemeIndex + 1; i <= before; ++i) Graphemes[i].clear();
  Cut.StoreLetters(std::max(LastLetterIndex, j), j);
}

// The steps of letters 0 to last from grapheme slot k, once the cut is loaded; then the graphemes
// (with classes, their classes too) and the letters written out.
[[gnu::always_inline]] inline void StepEveryLetter(int k, int last, bool classes) {
  for (int j = 0; j <= last; ++j, ++k) Cut.Step(j, k, last);
  LetterIndex = last + 1;
  GraphemeIndex = k;
  const int count = std::min(k, WorkArraySize);
  Cut.FinishText(count);
  Cut.StoreGraphemes(count, classes);
  Cut.StoreLetters(last);
}

void SegmentItem() {
  const int last = LastLetterIndex;
  Cut.Load(std::clamp(GraphemeIndex, 0, WorkArraySize), 0, last);
  StepEveryLetter(GraphemeIndex, last, false);
}

// Everything the cut calls is inlined into it: out of line, the merges, which take the grapheme
// slot by reference, would keep it in memory through every step.
[[gnu::flatten]] void CutCurrentItem(bool withUnits) {
  const int last = WorkArrayLength(CurrentItem) - 1;
  LastLetterIndex = last;
  Cut.LoadItem(CurrentItem.data(), last);
  StepEveryLetter(0, last, withUnits);
  if (withUnits) BuildSyllableUnitsFrom(Cut.Run(std::min(GraphemeIndex, WorkArraySize)));
}

GraphemeRun WorkArrayAsRun(int count) { return Cut.RunOfWorkArray(count); }
