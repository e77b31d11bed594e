#include "phonics/logatome_generator.h"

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
bool StartsWithAny(View s, const char16_t (&... prefixes)[N])
{
    return (s.starts_with(View(prefixes, N - 1)) || ...);
}

// Replaces every non-overlapping occurrence of find, left to right, in one pass.
bool ReplaceAll(std::u16string& word, View find, View replacement)
{
    std::size_t at = word.find(find);
    if (at == std::u16string::npos)
        return false;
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

constexpr std::uint64_t UnitMask(View s)
{
    std::uint64_t mask = 0;
    for (char16_t c : s)
        mask |= std::uint64_t{1} << (c & 63);
    return mask;
}

struct Replacement {
    View find;
    View replacement;
    std::uint64_t findMask;
    constexpr Replacement(View f, View r) : find(f), replacement(r), findMask(UnitMask(f)) {}
};

constexpr Replacement DoubledConsonantPass[35] = {
    {u"ltt", u"lt"}, {u"lff", u"lf"}, {u"lrr", u"lr"}, {u"lmm", u"lm"}, {u"lnn", u"ln"}, {u"lpp", u"lp"},
    {u"ntt", u"nt"}, {u"nff", u"nf"}, {u"nrr", u"nr"}, {u"nmm", u"nm"}, {u"nnn", u"nn"}, {u"npp", u"np"},
    {u"nll", u"nl"}, {u"rtt", u"rt"}, {u"rff", u"rf"}, {u"rrr", u"rr"}, {u"rmm", u"rm"}, {u"rnn", u"rn"},
    {u"rpp", u"rp"}, {u"rll", u"rl"}, {u"étt", u"ett"}, {u"éff", u"eff"}, {u"éll", u"ell"}, {u"érr", u"err"},
    {u"émm", u"emm"}, {u"énn", u"enn"}, {u"épp", u"epp"}, {u"êtt", u"ett"}, {u"êff", u"eff"}, {u"êll", u"ell"},
    {u"êrr", u"err"}, {u"êmm", u"emm"}, {u"ênn", u"enn"}, {u"êpp", u"epp"}, {u"llr", u"lr"}};

// The fourth entry applies only without doubled consonants.
constexpr Replacement SpellingPass[21] = {
    {u"np", u"mp"}, {u"nb", u"mb"}, {u"nm", u"n"}, {u"nn", u"n"}, {u"nss", u"ns"}, {u"lss", u"ls"},
    {u"rss", u"rs"}, {u"ssr", u"sr"}, {u"ssl", u"sl"}, {u"éss", u"ess"}, {u"êss", u"ess"}, {u"lll", u"ll"},
    {u"éil", u"eil"}, {u"êil", u"eil"}, {u"nill", u"ill"}, {u"ii", u"i"}, {u"guo", u"go"}, {u"gua", u"ga"},
    {u"illia", u"illa"}, {u"illio", u"illo"}, {u"illie", u"ille"}};
constexpr int SpellingNnEntry = 3;

constexpr View GraveEndings[43] = {
    u"ébe", u"éce", u"éde", u"éfe", u"ége", u"éhe", u"éje", u"éke", u"éle", u"éme", u"éne",
    u"épe", u"ére", u"ése", u"éte", u"éve", u"éwe", u"éxe", u"éye", u"éze",
    u"éche", u"égue", u"égne", u"éphe", u"éque",
    u"ébre", u"écre", u"édre", u"éfre", u"égre", u"ékre", u"épre", u"ésre", u"étre", u"évre",
    u"éble", u"écle", u"édle", u"éfle", u"égle", u"ékle", u"étle", u"évle"};

// A cheap filter on the replace-alls: UnitMask has a bit per code unit (modulo
// 64) present. A find string with a unit whose bit is clear in the word cannot
// occur, so it is not scanned for; the filter never skips a possible match.
void ReplaceAllFiltered(std::u16string& word, std::uint64_t& mask, const Replacement& r)
{
    if ((r.findMask & ~mask) != 0)
        return;
    if (ReplaceAll(word, r.find, r.replacement))
        mask = UnitMask(word);
}

void RunWholeWordPasses(std::u16string& word)
{
    std::uint64_t mask = UnitMask(word);
    if (DoubleConsonants)
        for (const Replacement& r : DoubledConsonantPass)
            ReplaceAllFiltered(word, mask, r);
    for (int i = 0; i < 21; ++i) {
        if (i == SpellingNnEntry && DoubleConsonants)
            continue;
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

void ApplyWholeWordPasses(std::u16string& word)
{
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
    std::vector<std::int32_t> slots; // entry index + 1, 0 = free
    std::size_t mask = 0;
    int limit = 0; // entries 0..limit-1 are compared
    bool hashed = false;

    static std::size_t Hash(View s)
    {
        std::uint64_t h = 1469598103934665603ull;
        for (char16_t c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    void Build()
    {
        // Entries 0 through the count: the stored words and the empty slot after them.
        limit = LogatomeHistoryCount + 1;
        if (limit > static_cast<int>(LogatomeHistory.size()))
            limit = static_cast<int>(LogatomeHistory.size());
        if (limit < 0)
            limit = 0;
        hashed = limit > 12;
        if (!hashed)
            return;
        std::size_t size = 32;
        while (size < static_cast<std::size_t>(limit) * 2)
            size *= 2;
        slots.assign(size, 0);
        mask = size - 1;
        for (int i = 0; i < limit; ++i) {
            std::size_t at = Hash(LogatomeHistory[i]) & mask;
            while (slots[at] != 0)
                at = (at + 1) & mask;
            slots[at] = i + 1;
        }
    }

    bool Contains(View word) const
    {
        if (!hashed) {
            for (int i = 0; i < limit; ++i)
                if (LogatomeHistory[i] == word)
                    return true;
            return false;
        }
        std::size_t at = Hash(word) & mask;
        while (slots[at] != 0) {
            if (LogatomeHistory[slots[at] - 1] == word)
                return true;
            at = (at + 1) & mask;
        }
        return false;
    }
};

HistoryLookup History;

struct InversePair {
    View v;
    View p;
    int front; // -1: U must not start with a front vowel, 1: it must, 0: any
};

constexpr InversePair InversePairs[24] = {
    {u"d", u"t", 0},    {u"t", u"d", 0},   {u"c", u"g", -1},  {u"g", u"c", -1},  {u"qu", u"g", 0},
    {u"g", u"q", -1},   {u"p", u"b", 0},   {u"b", u"p", 0},   {u"g", u"k", -1},  {u"k", u"g", 0},
    {u"f", u"v", 0},    {u"v", u"f", 0},   {u"v", u"ph", 0},  {u"ph", u"v", 0},  {u"s", u"z", 0},
    {u"z", u"s", 0},    {u"ch", u"j", 0},  {u"j", u"ch", 0},  {u"g", u"ch", 1},  {u"g", u"j", 1},
    {u"ge", u"j", 0},   {u"ge", u"ch", 0}, {u"gu", u"c", 0},  {u"gu", u"k", 0}};

View Doubled(View v)
{
    switch (v[0]) {
    case u't': return u"tt";
    case u'l': return u"ll";
    case u's': return u"ss";
    case u'f': return u"ff";
    case u'm': return u"mm";
    case u'n': return u"nn";
    case u'p': return u"pp";
    default:   return u"rr";
    }
}

std::u16string Syllable;

} // namespace

int SlotDraw(int n)
{
    if (n <= 0)
        return 0; // nothing to draw from
    const long long offset = SlotOffsets[ItemSlot];
    return static_cast<int>((offset + DrawRandomInt(1, n)) % n);
}

void GenerateLogatome()
{
    if (SelectedConsonantCount < 1 || SelectedVowelCount < 1) {
        CurrentItem.clear(); // no word can be built without a consonant and a vowel
        return;
    }
    const int S = SyllablesPerItem;
    const bool inverse = InverseFirstSyllable != 0;
    const bool clusters = LClusters || RClusters;
    History.Build();

    for (int attempt = 1;; ++attempt) {
        CurrentItem.clear();
        View lead;
        View tail;
        View p; // the consonant that closes an inverted first syllable

        for (int i = 1; i <= S; ++i) {
            // 1. Consonant.
            int k = SlotDraw(SelectedConsonantCount);
            SlotConsonantIndex[ItemSlot] = k;
            View v = SelectedConsonants[k];

            // 2. A word does not start with "ill": draw another consonant.
            if (i == 1 && Is(v, u"ill") && !inverse) {
                if (SelectedConsonantCount == 1) {
                    SelectedConsonants[1].assign(1, u'b');
                    SelectedConsonantCount = 2;
                    ConsonantFlags[0] = 1;
                }
                const int nc = SelectedConsonantCount;
                do {
                    k = static_cast<int>(DrawRandomReal(0, nc));
                    if (k >= nc)
                        k = nc - 1;
                    if (k < 0)
                        k = 0;
                    v = SelectedConsonants[k];
                } while (Is(v, u"ill"));
            }

            // 3-5. Doubling and the lone s.
            if (DoubleConsonants && i >= 2 && OneOf(v, u"t", u"l", u"s", u"f", u"m", u"n", u"p", u"r") &&
                !(i == 2 && inverse))
                v = Doubled(v);
            if (i == 1 && Is(v, u"ss"))
                v = u"s";
            if (i == 2 && inverse && Is(v, u"ss"))
                v = u"s";

            // 6. Vowel.
            k = SlotDraw(SelectedVowelCount);
            SlotVowelIndex[ItemSlot] = k;
            View U = SelectedVowels[k];

            // 7.
            if (i == 1 && inverse && Is(v, u"ill"))
                v = u"il";

            // 8. The second syllable adapts to the consonant that closed the first.
            if (i == 2 && inverse) {
                const bool front = StartsWithFrontVowel(U) == 1;
                for (const InversePair& pair : InversePairs) {
                    if (v == pair.v && p == pair.p && (pair.front == 0 || (pair.front == 1) == front)) {
                        v = pair.p;
                        break;
                    }
                }
                if (OneOf(v, u"ch", u"ph", u"v", u"w", u"x", u"h") && v == p)
                    v = u"";
                if (Is(v, u"ill") && Is(p, u"il"))
                    v = u"l";
            }

            // 9. Cluster.
            if (clusters) {
                k = SlotDraw(4);
                SlotClusterKind[ItemSlot] = k;
                lead = u"";
                tail = u"";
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

            // 10. Consonant and vowel forms.
            if (Is(v, u"ç") && StartsWithAny(U, u"e", u"i", u"é"))
                v = u"c";
            if (Is(v, u"qu") && U.starts_with(u"u"))
                U = u"a";
            if (Is(v, u"gu") && StartsWithAny(U, u"o", u"a", u"œ", u"u"))
                v = u"g";
            if (Is(v, u"ge") && (StartsWithAny(U, u"e", u"i") || Is(U, u"ê") || Is(U, u"é")))
                v = u"g";

            // 11. Clusters that French spelling does not allow.
            if (Is(lead, u"r") && (OneOf(v, u"ch", u"ç", u"ge", u"gn", u"gu", u"h", u"ill", u"j", u"l", u"m", u"n",
                                           u"qu", u"r", u"w", u"x", u"y", u"z", u"ll", u"rr", u"ff", u"tt", u"ss",
                                           u"pp", u"mm", u"nn") ||
                                 (i == 1 && Is(v, u"s"))))
                lead = u"";
            if (Is(lead, u"l") && (!OneOf(v, u"b", u"c", u"f", u"g", u"k", u"p", u"s", u"v") || (i == 1 && Is(v, u"v"))))
                lead = u"";
            if (Is(tail, u"l") && (U.ends_with(u"n") || Is(U, u"ei") || Is(U, u"ai")))
                tail = u"";
            if (Is(tail, u"r") && U.ends_with(u"n"))
                tail = u"";

            // 12, 13. Assembly.
            if (i == 1 && inverse) {
                if (Is(U, u"é") || Is(U, u"ê"))
                    U = u"e";
                p = v;
                if (Is(p, u"gu"))
                    p = u"g";
                if (Is(p, u"qu"))
                    p = u"q";
                if (S >= 2) {
                    if (Is(p, u"gn"))
                        p = u"";
                    if (Is(p, u"ge"))
                        p = u"g";
                }
                CurrentItem.append(U);
                CurrentItem.append(p);
            } else {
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
                CurrentItem.append(Syllable);
            }
        }

        ApplyWholeWordPasses(CurrentItem);

        if (attempt >= LogatomeAttempts || !History.Contains(CurrentItem))
            return;
    }
}
