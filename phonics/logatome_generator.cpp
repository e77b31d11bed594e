#include "phonics/logatome_generator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/random_source.h"

namespace {

using View = std::u16string_view;

template <std::size_t... N>
bool StartsWithAny(View s, const char16_t (&... prefixes)[N]) {
  return (s.starts_with(View(prefixes, N - 1)) || ...);
}

// Replaces every non-overlapping occurrence of find, left to right, in one pass.
bool ReplaceAll(std::u16string& word, View find, View replacement) {
  std::size_t at = word.find(find);
  if (at == std::u16string::npos) return false;
  std::u16string out;
  out.reserve(word.size() + 8);
  std::size_t from = 0;
  while (at != std::u16string::npos) {
    out.append(word, from, at - from);
    out.append(replacement);
    from = at + find.size();
    at = word.find(find, from);
  }
  out.append(word, from, std::u16string::npos);
  word.swap(out);
  return true;
}

constexpr std::uint64_t UnitMask(View s) {
  std::uint64_t mask = 0;
  for (char16_t c : s) mask |= std::uint64_t{1} << (c & 63);
  return mask;
}

struct Replacement {
  View find;
  View replacement;
  std::uint64_t findMask;
  constexpr Replacement(View f, View r) : find(f), replacement(r), findMask(UnitMask(f)) {}
};

constexpr Replacement DoubledConsonantPass[35] = {
    {u"ltt", u"lt"},  {u"lff", u"lf"},  {u"lrr", u"lr"},  {u"lmm", u"lm"},  {u"lnn", u"ln"},
    {u"lpp", u"lp"},  {u"ntt", u"nt"},  {u"nff", u"nf"},  {u"nrr", u"nr"},  {u"nmm", u"nm"},
    {u"nnn", u"nn"},  {u"npp", u"np"},  {u"nll", u"nl"},  {u"rtt", u"rt"},  {u"rff", u"rf"},
    {u"rrr", u"rr"},  {u"rmm", u"rm"},  {u"rnn", u"rn"},  {u"rpp", u"rp"},  {u"rll", u"rl"},
    {u"étt", u"ett"}, {u"éff", u"eff"}, {u"éll", u"ell"}, {u"érr", u"err"}, {u"émm", u"emm"},
    {u"énn", u"enn"}, {u"épp", u"epp"}, {u"êtt", u"ett"}, {u"êff", u"eff"}, {u"êll", u"ell"},
    {u"êrr", u"err"}, {u"êmm", u"emm"}, {u"ênn", u"enn"}, {u"êpp", u"epp"}, {u"llr", u"lr"}};

// The fourth entry applies only without doubled consonants.
constexpr Replacement SpellingPass[21] = {
    {u"np", u"mp"},     {u"nb", u"mb"},  {u"nm", u"n"},    {u"nn", u"n"},       {u"nss", u"ns"},
    {u"lss", u"ls"},    {u"rss", u"rs"}, {u"ssr", u"sr"},  {u"ssl", u"sl"},     {u"éss", u"ess"},
    {u"êss", u"ess"},   {u"lll", u"ll"}, {u"éil", u"eil"}, {u"êil", u"eil"},    {u"nill", u"ill"},
    {u"ii", u"i"},      {u"guo", u"go"}, {u"gua", u"ga"},  {u"illia", u"illa"}, {u"illio", u"illo"},
    {u"illie", u"ille"}};
constexpr int SpellingNnEntry = 3;

constexpr View GraveEndings[43] = {
    u"ébe",  u"éce",  u"éde",  u"éfe",  u"ége",  u"éhe",  u"éje",  u"éke",  u"éle",
    u"éme",  u"éne",  u"épe",  u"ére",  u"ése",  u"éte",  u"éve",  u"éwe",  u"éxe",
    u"éye",  u"éze",  u"éche", u"égue", u"égne", u"éphe", u"éque", u"ébre", u"écre",
    u"édre", u"éfre", u"égre", u"ékre", u"épre", u"ésre", u"étre", u"évre", u"éble",
    u"écle", u"édle", u"éfle", u"égle", u"ékle", u"étle", u"évle"};

// A cheap filter on the replace-alls: UnitMask has a bit per code unit (modulo
// 64) present. A find string with a unit whose bit is clear in the word cannot
// occur, so it is not scanned for; the filter never skips a possible match.
void ReplaceAllFiltered(std::u16string& word, std::uint64_t& mask, const Replacement& r) {
  if ((r.findMask & ~mask) != 0) return;
  if (ReplaceAll(word, r.find, r.replacement)) mask = UnitMask(word);
}

void RunWholeWordPasses(std::u16string& word) {
  std::uint64_t mask = UnitMask(word);
  if (DoubleConsonants)
    for (const Replacement& r : DoubledConsonantPass) ReplaceAllFiltered(word, mask, r);
  for (int i = 0; i < 21; ++i) {
    if (i == SpellingNnEntry && DoubleConsonants) continue;
    ReplaceAllFiltered(word, mask, SpellingPass[i]);
  }
  // Grave accent before a final consonant (+ r or l) + e.
  if (word.size() >= 3 && word.back() == u'e') {
    for (View ending : GraveEndings) {
      if (View(word).ends_with(ending)) {
        word[word.size() - ending.size()] = u'è';
        break;
      }
    }
  }
}

// The passes depend only on the word and on DoubleConsonants. When every
// attempt builds the same word (a selection that allows few words) the last
// result is reused.
struct PassMemo {
  std::u16string raw;
  std::u16string passed;
  int doubled = -1;
} LastPasses;

void ApplyWholeWordPasses(std::u16string& word) {
  if (LastPasses.doubled == DoubleConsonants && word == LastPasses.raw) {
    word = LastPasses.passed;
    return;
  }
  LastPasses.raw = word;
  LastPasses.doubled = DoubleConsonants;
  RunWholeWordPasses(word);
  LastPasses.passed = word;
}

// Words of the history, looked up by hash: a call may compare each of its 501
// attempts with up to 501 stored words.
struct HistoryLookup {
  std::vector<std::int32_t> slots;  // entry index + 1, 0 = free
  std::size_t mask = 0;
  int limit = 0;  // entries 0..limit-1 are compared
  bool hashed = false;

  static std::size_t Hash(View s) {
    std::uint64_t h = 1469598103934665603ull;
    for (char16_t c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
  }

  void Build() {
    // Entries 0 through the count: the stored words and the empty slot after them.
    limit = LogatomeHistoryCount + 1;
    if (limit > static_cast<int>(LogatomeHistory.size()))
      limit = static_cast<int>(LogatomeHistory.size());
    if (limit < 0) limit = 0;
    hashed = limit > 12;
    if (!hashed) return;
    std::size_t size = 32;
    while (size < static_cast<std::size_t>(limit) * 2) size *= 2;
    slots.assign(size, 0);
    mask = size - 1;
    for (int i = 0; i < limit; ++i) {
      std::size_t at = Hash(LogatomeHistory[i]) & mask;
      while (slots[at] != 0) at = (at + 1) & mask;
      slots[at] = i + 1;
    }
  }

  bool Contains(View word) const {
    if (!hashed) {
      for (int i = 0; i < limit; ++i)
        if (LogatomeHistory[i] == word) return true;
      return false;
    }
    std::size_t at = Hash(word) & mask;
    while (slots[at] != 0) {
      if (LogatomeHistory[slots[at] - 1] == word) return true;
      at = (at + 1) & mask;
    }
    return false;
  }
};

HistoryLookup History;

struct InversePair {
  View v;
  View p;
  int front;  // -1: U must not start with a front vowel, 1: it must, 0: any
};

constexpr InversePair InversePairs[24] = {
    {u"d", u"t", 0},  {u"t", u"d", 0},   {u"c", u"g", -1}, {u"g", u"c", -1}, {u"qu", u"g", 0},
    {u"g", u"q", -1}, {u"p", u"b", 0},   {u"b", u"p", 0},  {u"g", u"k", -1}, {u"k", u"g", 0},
    {u"f", u"v", 0},  {u"v", u"f", 0},   {u"v", u"ph", 0}, {u"ph", u"v", 0}, {u"s", u"z", 0},
    {u"z", u"s", 0},  {u"ch", u"j", 0},  {u"j", u"ch", 0}, {u"g", u"ch", 1}, {u"g", u"j", 1},
    {u"ge", u"j", 0}, {u"ge", u"ch", 0}, {u"gu", u"c", 0}, {u"gu", u"k", 0}};

View Doubled(View v) {
  switch (v[0]) {
    case u't': return u"tt";
    case u'l': return u"ll";
    case u's': return u"ss";
    case u'f': return u"ff";
    case u'm': return u"mm";
    case u'n': return u"nn";
    case u'p': return u"pp";
    default: return u"rr";
  }
}

// Where a syllable stands, for the rules that depend on its position.
enum SyllableClass { FirstPlain, FirstInverted, SecondAfterInverted, Later };

std::u16string Syllable;

// Everything a syllable does after its draws. v is the consonant after the ill
// redraw, closing the consonant that closed an inverted first syllable. Appends
// the text to out and gives the size of an inverted first syllable's closing
// consonant, which ends that text.
std::size_t BuildSyllable(SyllableClass place, int S, View v, View U, int clusterKind, View closing,
                          std::u16string& out) {
  const bool first = place == FirstPlain || place == FirstInverted;
  View lead;
  View tail;
  View p = closing;

  // Doubling and the lone s.
  if (DoubleConsonants && place == Later &&
      OneOf(v, u"t", u"l", u"s", u"f", u"m", u"n", u"p", u"r"))
    v = Doubled(v);
  if (first && Is(v, u"ss")) v = u"s";
  if (place == SecondAfterInverted && Is(v, u"ss")) v = u"s";

  // An inverted ill closes on il.
  if (place == FirstInverted && Is(v, u"ill")) v = u"il";

  // The second syllable adapts to the consonant that closed the first.
  if (place == SecondAfterInverted) {
    const bool front = StartsWithFrontVowel(U) == 1;
    for (const InversePair& pair : InversePairs) {
      if (v == pair.v && p == pair.p && (pair.front == 0 || (pair.front == 1) == front)) {
        v = pair.p;
        break;
      }
    }
    if (OneOf(v, u"ch", u"ph", u"v", u"w", u"x", u"h") && v == p) v = u"";
    if (Is(v, u"ill") && Is(p, u"il")) v = u"l";
  }

  // Cluster.
  if (LClusters || RClusters) {
    const int k = clusterKind;
    if (LClusters && RClusters) {
      static constexpr View Leads[4] = {u"l", u"", u"r", u""};
      static constexpr View Tails[4] = {u"", u"l", u"", u"r"};
      lead = Leads[k];
      tail = Tails[k];
    } else {
      const View letter = LClusters ? View(u"l") : View(u"r");
      (k < 2 ? lead : tail) = letter;
    }
  }

  // Consonant and vowel forms.
  if (Is(v, u"ç") && StartsWithAny(U, u"e", u"i", u"é")) v = u"c";
  if (Is(v, u"qu") && U.starts_with(u"u")) U = u"a";
  if (Is(v, u"gu") && StartsWithAny(U, u"o", u"a", u"œ", u"u")) v = u"g";
  if (Is(v, u"ge") && (StartsWithAny(U, u"e", u"i") || Is(U, u"ê") || Is(U, u"é"))) v = u"g";

  // Clusters that French spelling does not allow.
  if (Is(lead, u"r") &&
      (OneOf(v, u"ch", u"ç", u"ge", u"gn", u"gu", u"h", u"ill", u"j", u"l", u"m", u"n", u"qu", u"r",
             u"w", u"x", u"y", u"z", u"ll", u"rr", u"ff", u"tt", u"ss", u"pp", u"mm", u"nn") ||
       (first && Is(v, u"s"))))
    lead = u"";
  if (Is(lead, u"l") &&
      (!OneOf(v, u"b", u"c", u"f", u"g", u"k", u"p", u"s", u"v") || (first && Is(v, u"v"))))
    lead = u"";
  if (Is(tail, u"l") && (U.ends_with(u"n") || Is(U, u"ei") || Is(U, u"ai"))) tail = u"";
  if (Is(tail, u"r") && U.ends_with(u"n")) tail = u"";

  // Assembly.
  if (place == FirstInverted) {
    if (Is(U, u"é") || Is(U, u"ê")) U = u"e";
    p = v;
    if (Is(p, u"gu")) p = u"g";
    if (Is(p, u"qu")) p = u"q";
    if (S >= 2) {
      if (Is(p, u"gn")) p = u"";
      if (Is(p, u"ge")) p = u"g";
    }
    out.append(U);
    out.append(p);
    return p.size();
  }
  Syllable.clear();
  Syllable.append(v);
  Syllable.append(lead);
  Syllable.append(U);
  Syllable.append(tail);
  if (Syllable.find_first_of(u"éê") != std::u16string::npos) {
    ReplaceAll(Syllable, u"ér", u"er");
    ReplaceAll(Syllable, u"él", u"el");
    ReplaceAll(Syllable, u"êr", u"er");
    ReplaceAll(Syllable, u"êl", u"el");
  }
  out.append(Syllable);
  return 0;
}

// SlotDraw for one n within a call: the offset's remainder is taken once, so a
// draw in 1..n needs no division. Other draws take the general formula.
struct SlotRange {
  int n = 0;
  long long offset = 0;
  int base = 0;
  bool reduced = false;

  void Set(int count) {
    n = count;
    offset = SlotOffsets[ItemSlot];
    reduced = n > 0 && offset >= 0;
    base = reduced ? static_cast<int>(offset % n) : 0;
  }
  int Draw() const {
    if (n <= 0) return 0;
    const int d = DrawRandomInt(1, n);
    if (reduced && d >= 1 && d <= n) {
      const int x = base + d;
      return x >= n ? x - n : x;
    }
    return static_cast<int>((offset + d) % n);
  }
};

// A syllable's text depends only on its place, its three draws and, after an
// inverted first syllable, that syllable's closing consonant. Within a call the
// texts are built once per such key into Texts; Stamp marks the live entries.
struct Piece {
  std::uint32_t at = 0;
  std::uint32_t size = 0;
  bool operator==(const Piece&) const = default;
};

struct CachedSyllable {
  std::uint32_t stamp;
  std::uint32_t at;
  std::uint8_t size;
  std::uint8_t closingSize;
  std::uint8_t closingId;  // NoClosingId: not interned
};

constexpr int ClusterKinds = 4;
constexpr int KeysPerPlace = ConsonantTableSize * VowelTableSize * ClusterKinds;
constexpr int ClosingIds = 8;  // distinct closing consonants cached per call
constexpr std::uint8_t NoClosingId = 255;
constexpr int PlaceTables =
    3 + ClosingIds;  // FirstPlain, FirstInverted, Later, then one per closing

std::array<CachedSyllable, PlaceTables * KeysPerPlace> Cache;
std::uint32_t Stamp = 0;
std::u16string Texts;
std::u16string ClosingTexts[ClosingIds];
int ClosingCount = 0;
std::u16string Closing;

// Equal texts share one place in Texts, so that syllables of different draws
// but the same spelling give equal pieces.
struct InternSlot {
  std::uint32_t stamp;
  std::uint32_t at;
  std::uint32_t size;
};
constexpr std::size_t InternSlots = 1 << 14;
std::array<InternSlot, InternSlots> Interned;
std::size_t InternedCount = 0;

void NewCacheGeneration() {
  if (++Stamp == 0) {
    for (CachedSyllable& e : Cache) e.stamp = 0;
    for (InternSlot& e : Interned) e.stamp = 0;
    Stamp = 1;
  }
  ClosingCount = 0;
  InternedCount = 0;
}

// fresh: text just appended at the end of Texts.
Piece InternText(Piece fresh) {
  if (InternedCount >= InternSlots / 2) return fresh;  // full enough: the piece stays unshared
  const View text = View(Texts).substr(fresh.at, fresh.size);
  std::size_t at = HistoryLookup::Hash(text) & (InternSlots - 1);
  while (Interned[at].stamp == Stamp) {
    const InternSlot& e = Interned[at];
    if (e.size == fresh.size && View(Texts).substr(e.at, e.size) == text) {
      Texts.resize(fresh.at);
      return {e.at, e.size};
    }
    at = (at + 1) & (InternSlots - 1);
  }
  Interned[at] = {Stamp, fresh.at, fresh.size};
  ++InternedCount;
  return fresh;
}

std::uint8_t InternClosing(View closing) {
  for (int i = 0; i < ClosingCount; ++i)
    if (ClosingTexts[i] == closing) return static_cast<std::uint8_t>(i);
  if (ClosingCount == ClosingIds) return NoClosingId;
  ClosingTexts[ClosingCount].assign(closing);
  return static_cast<std::uint8_t>(ClosingCount++);
}

struct SyllableResult {
  Piece piece;
  std::uint32_t closingSize = 0;
  std::uint8_t closingId = NoClosingId;
};

// Builds a syllable that is not cached yet; entry, when not null, receives it.
[[gnu::noinline]] SyllableResult BuildSyllableText(SyllableClass place, int S, int kc, int kv,
                                                   int kk, const SyllableResult& closingFrom,
                                                   CachedSyllable* entry) {
  View closing;
  if (place == SecondAfterInverted) {
    // A copy: Texts may move while this syllable is appended.
    const Piece& b = closingFrom.piece;
    Closing.assign(Texts, b.at + b.size - closingFrom.closingSize, closingFrom.closingSize);
    closing = Closing;
  }
  SyllableResult r;
  r.piece.at = static_cast<std::uint32_t>(Texts.size());
  r.closingSize = static_cast<std::uint32_t>(
      BuildSyllable(place, S, SelectedConsonants[kc], SelectedVowels[kv], kk, closing, Texts));
  r.piece.size = static_cast<std::uint32_t>(Texts.size()) - r.piece.at;
  if (place == FirstInverted)
    r.closingId = InternClosing(View(Texts).substr(r.piece.at + r.piece.size - r.closingSize));
  r.piece = InternText(r.piece);
  if (entry != nullptr && r.piece.size <= 255 && r.closingSize <= 255) {
    *entry = {Stamp, r.piece.at, static_cast<std::uint8_t>(r.piece.size),
              static_cast<std::uint8_t>(r.closingSize), r.closingId};
  }
  return r;
}

// closingFrom: the inverted first syllable of this attempt (SecondAfterInverted only).
inline SyllableResult MakeSyllable(SyllableClass place, int S, int kc, int kv, int kk,
                                   const SyllableResult& closingFrom, std::uint32_t stamp, int nc,
                                   int nv) {
  int table = place == FirstPlain ? 0 : place == FirstInverted ? 1 : place == Later ? 2 : -1;
  if (place == SecondAfterInverted && closingFrom.closingId != NoClosingId)
    table = 3 + closingFrom.closingId;
  CachedSyllable* entry = nullptr;
  if (table >= 0 && static_cast<unsigned>(kc) < static_cast<unsigned>(nc) &&
      kc < ConsonantTableSize && static_cast<unsigned>(kv) < static_cast<unsigned>(nv) &&
      kv < VowelTableSize && static_cast<unsigned>(kk) < static_cast<unsigned>(ClusterKinds)) {
    entry = &Cache[static_cast<std::size_t>(table) * KeysPerPlace +
                   (kc * VowelTableSize + kv) * ClusterKinds + kk];
    if (entry->stamp == stamp)
      return {{entry->at, entry->size}, entry->closingSize, entry->closingId};
  }
  return BuildSyllableText(place, S, kc, kv, kk, closingFrom, entry);
}

std::vector<Piece> Pieces;
std::vector<Piece> LastPieces;

}  // namespace

int SlotDraw(int n) {
  if (n <= 0) return 0;  // nothing to draw from
  const long long offset = SlotOffsets[ItemSlot];
  return static_cast<int>((offset + DrawRandomInt(1, n)) % n);
}

void GenerateLogatome() {
  if (SelectedConsonantCount < 1 || SelectedVowelCount < 1) {
    CurrentItem.clear();  // no word can be built without a consonant and a vowel
    return;
  }
  const int S = SyllablesPerItem;
  const bool inverse = InverseFirstSyllable != 0;
  const bool clusters = LClusters || RClusters;
  History.Build();
  NewCacheGeneration();
  Texts.clear();
  SlotRange consonants, vowels, kinds;
  consonants.Set(SelectedConsonantCount);
  vowels.Set(SelectedVowelCount);
  kinds.Set(ClusterKinds);
  bool haveLast = false;
  bool lastRepeats = false;

  Pieces.resize(S > 0 ? static_cast<std::size_t>(S) : 0);
  LastPieces.resize(Pieces.size());

  for (int attempt = 1;; ++attempt) {
    SyllableResult inverted;
    for (int i = 1; i <= S; ++i) {
      // The draws, in their order: consonant, ill redraws, vowel, cluster.
      int kc = consonants.Draw();
      SlotConsonantIndex[ItemSlot] = kc;

      // A word does not start with "ill": draw another consonant.
      if (i == 1 && !inverse && Is(SelectedConsonants[kc], u"ill")) {
        if (SelectedConsonantCount == 1) {
          SelectedConsonants[1].assign(1, u'b');
          SelectedConsonantCount = 2;
          ConsonantFlags[0] = 1;
          // The selection changed: nothing built so far stands.
          consonants.Set(SelectedConsonantCount);
          NewCacheGeneration();
          haveLast = false;
        }
        const int nc = SelectedConsonantCount;
        do {
          kc = static_cast<int>(DrawRandomReal(0, nc));
          if (kc >= nc) kc = nc - 1;
          if (kc < 0) kc = 0;
        } while (Is(SelectedConsonants[kc], u"ill"));
      }

      const int kv = vowels.Draw();
      SlotVowelIndex[ItemSlot] = kv;
      int kk = 0;
      if (clusters) {
        kk = kinds.Draw();
        SlotClusterKind[ItemSlot] = kk;
      }

      const SyllableClass place = i == 1                ? (inverse ? FirstInverted : FirstPlain)
                                  : (i == 2 && inverse) ? SecondAfterInverted
                                                        : Later;
      // Locals: the draws' calls would make globals be read again each time.
      const SyllableResult r = MakeSyllable(place, S, kc, kv, kk, inverted, Stamp,
                                            SelectedConsonantCount, SelectedVowelCount);
      if (place == FirstInverted) inverted = r;
      Pieces[i - 1] = r.piece;
    }

    // The same pieces make the same word, with the same passes and verdict.
    if (!haveLast || Pieces != LastPieces) {
      CurrentItem.clear();
      for (const Piece& piece : Pieces) CurrentItem.append(Texts, piece.at, piece.size);
      ApplyWholeWordPasses(CurrentItem);
      lastRepeats = History.Contains(CurrentItem);
      LastPieces.swap(Pieces);
      haveLast = true;
    }

    if (attempt >= LogatomeAttempts || !lastRepeats) return;
  }
}
