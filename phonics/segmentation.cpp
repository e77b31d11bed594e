#include "phonics/segmentation.h"

#include <initializer_list>
#include <string>

#include "phonics/letter_classes.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"

namespace {

using View = std::u16string_view;

bool OneOf(View s, std::initializer_list<View> set)
{
    for (View v : set)
        if (s == v)
            return true;
    return false;
}

bool IsWordBreak(char16_t c) { return c == u' ' || c == u'\t' || c == 0x00A0; }

// Lowered form of the letter at position i, "" outside the item.
std::u16string LoweredLetter(int i)
{
    if (i < 0 || i > LastLetterIndex)
        return {};
    return LowerCase(Letters[i]);
}

bool NL(View s) { return IsNonLetter(s) == 1; }
bool VG(View lowered) { return IsLoweredVowelGrapheme(lowered) == 1; }

} // namespace

int WorkArrayLength(std::u16string_view item)
{
    if (item.size() <= static_cast<std::size_t>(WorkArraySize))
        return static_cast<int>(item.size());
    int cut = WorkArraySize;
    if (!IsWordBreak(item[cut])) {
        int at = cut - 1;
        while (at >= 0 && !IsWordBreak(item[at]))
            --at;
        if (at > 0) {
            // Drop the break itself and any breaks before it.
            while (at > 0 && IsWordBreak(item[at - 1]))
                --at;
            if (at > 0)
                return at;
        }
    }
    if (cut > 0 && (item[cut - 1] & 0xFC00) == 0xD800 && (item[cut] & 0xFC00) == 0xDC00)
        --cut;
    return cut;
}

void SplitItemIntoLetters()
{
    GraphemeIndex = 0;
    const int length = WorkArrayLength(CurrentItem);
    LastLetterIndex = length - 1;
    for (int i = 0; i < length; ++i)
        Letters[i].assign(1, CurrentItem[i]);
}

void MergeIntoPrevious()
{
    int& k = GraphemeIndex;
    if (k < 1)
        return;
    Graphemes[k - 1] += Graphemes[k];
    Graphemes[k].clear();
    --k;
}

void ShiftMerge()
{
    int& k = GraphemeIndex;
    if (k < 2)
        return;
    Graphemes[k - 2] += Graphemes[k - 1];
    Graphemes[k - 1] = std::move(Graphemes[k]);
    Graphemes[k].clear();
    --k;
}

void SplitDigraph()
{
    int& k = GraphemeIndex;
    if (k < 1 || Graphemes[k - 1].size() != 2)
        return;
    std::u16string& previous = Graphemes[k - 1];
    Graphemes[k].insert(Graphemes[k].begin(), previous[1]);
    previous.resize(1);
}

void MergeLetterIntoGraphemes()
{
    auto& G = Graphemes;
    int& k = GraphemeIndex;
    const int j = LetterIndex;
    const int last = LastLetterIndex;
    if (j < 0 || j >= WorkArraySize || k < 0 || k >= WorkArraySize)
        return;

    // 1. Windows-1252 codes of the oe ligature read as Latin-1, and tabs.
    std::u16string& letter = Letters[j];
    if (letter == u"\u009C")
        letter = u"œ";
    else if (letter == u"\u008C")
        letter = u"Œ";
    else if (letter == u"\t")
        letter = u"  ";

    // 2, 3.
    G[k] = letter;
    if (k < 1)
        return;

    // 4. The context, read once.
    const bool S = DisplayMode == 2 || DisplayMode == 5;
    const bool Gm = DisplayMode == 3 || DisplayMode == 6;
    const std::u16string x = LowerCase(letter);
    const std::u16string d = LowerCase(G[k - 1]);
    const std::u16string f1 = LoweredLetter(j + 1);
    const std::u16string f2 = LoweredLetter(j + 2);
    const std::u16string q2 = j - 2 >= 0 ? LowerCase(Letters[j - 2]) : std::u16string();
    const std::u16string q3 = j - 3 >= 0 ? LowerCase(Letters[j - 3]) : std::u16string();
    const auto M = MergeIntoPrevious;

    // Shared by the er endings and the et/ez endings.
    auto finalEndingMerges = [&] {
        if (k < last) {
            if (NL(f1))
                M();
            if (k == last - 1 && f1 == u"s")
                M();
            if (k < last - 1 && f1 == u"s" && NL(f2))
                M();
        } else {
            M();
        }
    };

    // 5. Main rules: the first matching row decides.
    if (x == u"r" || x == u"l") {
        if (S && OneOf(d, {u"c", u"g", u"t", u"th", u"dh", u"d", u"p", u"b", u"ch", u"f", u"v", u"k"}))
            M();
        if (x == u"r" && (d == u"e" || d == u"ie")) {
            finalEndingMerges();
            if (1 < k && k < last && q2 == u"i" && NL(f1))
                M();
        }
    } else if (x == u"h") {
        if (OneOf(d, {u"c", u"p", u"s", u"t", u"d"}))
            M();
        if (k > 0 && d == u"c" && LowerCase(G[k - 1]) == u"s")
            M();
    } else if (x == u"a" || x == u"o") {
        const bool clusterBefore = (q2 == u"l" || q2 == u"r") &&
                                   OneOf(q3, {u"p", u"b", u"t", u"d", u"c", u"g", u"f", u"v", u"k"});
        if (S && d == u"i" && !clusterBefore)
            M();
    } else if (x == u"i" || x == u"î") {
        if (OneOf(d, {u"o", u"a", u"e"}))
            M();
        if (S && (d == u"u" || d == u"ou"))
            M();
    } else if (x == u"k") {
        if (d == u"c")
            M();
    } else if (d == u"q") {
        if (x == u"u")
            M();
    } else if (x == u"é" || x == u"è" || x == u"ê") {
        if (S && d == u"i")
            M();
    } else if (x == u"u" || x == u"û" || x == u"ù") {
        if (OneOf(d, {u"a", u"e", u"o", u"io", u"ie", u"ia", u"œ"})) {
            M();
            if (k > 1 && !OneOf(d, {u"ia", u"io", u"ie", u"œ"}) && q2 == u"i")
                M();
        } else if (S && d == u"i") {
            M();
        }
        if (j > 1 && q2 == u"e" && G[k] == u"au" && !(j > 2 && q3 == u"g"))
            M();
    } else if (d == u"g") {
        if (x == u"n")
            M();
    } else if (x == u"y") {
        if (OneOf(d, {u"o", u"a", u"e", u"u"}))
            M();
    } else if (x == u"e") {
        if (k == last) {
            if (S && OneOf(d, {u"u", u"ou", u"eu", u"i", u"é", u"y", u"oi", u"ai", u"ui"}))
                M();
        } else {
            if (S) {
                if (NL(f1)) {
                    if (OneOf(d, {u"u", u"ou", u"eu", u"i", u"ui", u"é", u"y", u"oi", u"ai"}))
                        M();
                } else if (!OneOf(f1, {u"n", u"u", u"i", u"r"})) {
                    if (OneOf(d, {u"u", u"i", u"eu", u"ou", u"ai", u"oi", u"ui"}))
                        M();
                }
            }
            if (S && f1 == u"r" && k < last - 1 && !NL(f2) && OneOf(d, {u"u", u"i", u"eu", u"ou", u"ai", u"oi"}))
                M();
            if (f1 == u"s") {
                if (k == last - 1 || NL(f2)) {
                    if (OneOf(d, {u"u", u"ou", u"eu", u"i", u"é", u"oi", u"ai"}))
                        M();
                } else if (OneOf(d, {u"u", u"i", u"ou", u"eu"})) {
                    M();
                }
            }
        }
    } else if (x == u"n" || x == u"m") {
        if (d == u"e") {
            if (k == last || !VG(f1)) {
                M();
                if (k > 1 && q2 == u"i")
                    M();
            }
        } else if (OneOf(d, {u"a", u"o", u"i", u"y", u"ai", u"oi", u"ei", u"ia", u"io", u"u"})) {
            if (k == last) {
                M();
            } else if (!VG(f1)) {
                if (S)
                    M();
                else if (Gm && x == u"m" && (f1 == u"b" || f1 == u"p" || NL(f1)))
                    M();
                else if (Gm && x == u"n" && f1 != u"n")
                    M();
            }
        }
    } else if (x == u"t" || x == u"z") {
        if (d == u"e") {
            finalEndingMerges();
            if (k > 1 && q2 == u"i")
                M();
        }
    } else if (x == u"s" || x == u"d") {
        if (S && !VG(d) && !NL(d) && (j >= last || NL(f1)))
            M();
    } else if (letter == u"'" || letter == u"\u0092") {
        const bool elidedStart = k == 1 || NL(G[k - 2]);
        if (elidedStart && OneOf(d, {u"qu", u"l", u"c", u"d", u"t", u"s", u"m", u"n", u"j"})) {
            if (letter == u"'") {
                M();
            } else {
                G[k - 1] += u'\'';
                G[k].clear();
                --k;
            }
        }
    }

    // 6. Tail rules.
    // T1: doubled consonants are one grapheme in the grapheme modes.
    if (Gm && OneOf(x, {u"s", u"t", u"f", u"b", u"p", u"r", u"n", u"m"}) && d == x)
        M();

    // T2: ail, eil, ouil, euil.
    if (x == u"l") {
        const bool freeAfter = !VG(f1) && f1 != u"l";
        if (S) {
            if (OneOf(d, {u"ai", u"oui", u"ei"}) && freeAfter)
                M();
            if (k >= 2 && LowerCase(G[k - 2]) == u"eu" && d == u"i" && freeAfter) {
                G[k - 2] += G[k - 1];
                G[k - 2] += G[k];
                G[k - 1].clear();
                G[k].clear();
                k -= 2;
            }
        } else if (Gm) {
            if ((d == u"ai" || d == u"ei") && freeAfter)
                SplitDigraph();
            if (k >= 2 && d == u"i" && OneOf(LowerCase(G[k - 2]), {u"ou", u"eu"}) && freeAfter)
                M();
        }
    }

    // T3: g before u, g, e; T4: ill, eill and the letters before a double l.
    if (k > 1) {
        const std::u16string g1 = LowerCase(G[k - 1]);
        const std::u16string g2 = LowerCase(G[k - 2]);
        if (g2 == u"g") {
            if (g1 == u"u" && (StartsWithFrontVowel(G[k]) || x == u"a"))
                ShiftMerge();
            else if (g1 == u"g" && !StartsWithFrontVowel(G[k]))
                ShiftMerge();
            else if (g1 == u"e" && OneOf(x, {u"a", u"o", u"œ"}))
                ShiftMerge();
        }
        if (k == 2 && Gm && x == u"l" && g1 == u"l")
            M();

        if (k > 2 && x == u"l" && g1 == u"l") {
            if (g2 == u"ei" || g2 == u"i") {
                G[k - 2] += G[k - 1];
                G[k - 2] += G[k];
                G[k - 1].clear();
                G[k].clear();
                k -= 2;
            } else if (OneOf(g2, {u"ai", u"oi", u"ui"}) || g2 == u"oui") {
                const std::size_t keep = g2 == u"oui" ? 2 : 1;
                const std::u16string y = G[k - 2];
                G[k - 2] = y.substr(0, keep);
                std::u16string joined = y.substr(keep, 1);
                joined += G[k - 1];
                joined += G[k];
                G[k - 1] = std::move(joined);
                G[k].clear();
                --k;
            } else if (Gm) {
                M();
            }
        }
    }
}

void SegmentItem()
{
    const int last = LastLetterIndex;
    LetterIndex = 0;
    while (LetterIndex <= last) {
        MergeLetterIntoGraphemes();
        ++GraphemeIndex;
        ++LetterIndex;
    }
}
