#include "phonics/segmentation.h"

#include <string>

#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"

namespace {

using View = std::u16string_view;

bool IsWordBreak(char16_t c) { return c == u' ' || c == u'\t' || c == 0x00A0; }

// Lowered form of the letter at position i, "" outside the item.
[[gnu::always_inline]] inline View LoweredLetter(int i, LoweredText& scratch)
{
    if (i < 0 || i > LastLetterIndex)
        return View();
    return LoweredView(Letters[i], scratch);
}

// Reused between calls so that lowering allocates nothing and frees nothing.
LoweredText XScratch, DScratch, F1Scratch, F2Scratch, Q2Scratch, Q3Scratch, G1Scratch, G2Scratch, OtherScratch;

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
    if (Is(letter, u"\u009C"))
        letter = u"œ";
    else if (Is(letter, u"\u008C"))
        letter = u"Œ";
    else if (Is(letter, u"\t"))
        letter = u"  ";

    // 2, 3.
    G[k] = letter;
    if (k < 1)
        return;

    // 4. The context, read once.
    const bool S = DisplayMode == 2 || DisplayMode == 5;
    const bool Gm = DisplayMode == 3 || DisplayMode == 6;
    const View x = LoweredView(letter, XScratch);
    const View d = LoweredView(G[k - 1], DScratch);
    const View f1 = LoweredLetter(j + 1, F1Scratch);
    const View f2 = LoweredLetter(j + 2, F2Scratch);
    const View q2 = LoweredLetter(j - 2, Q2Scratch);
    const View q3 = LoweredLetter(j - 3, Q3Scratch);
    const auto M = MergeIntoPrevious;

    // Shared by the er endings and the et/ez endings.
    auto finalEndingMerges = [&] {
        if (k < last) {
            if (NL(f1))
                M();
            if (k == last - 1 && Is(f1, u"s"))
                M();
            if (k < last - 1 && Is(f1, u"s") && NL(f2))
                M();
        } else {
            M();
        }
    };

    // 5. Main rules: the first matching row decides.
    if (Is(x, u"r") || Is(x, u"l")) {
        if (S && OneOf(d, u"c", u"g", u"t", u"th", u"dh", u"d", u"p", u"b", u"ch", u"f", u"v", u"k"))
            M();
        if (Is(x, u"r") && (Is(d, u"e") || Is(d, u"ie"))) {
            finalEndingMerges();
            if (1 < k && k < last && Is(q2, u"i") && NL(f1))
                M();
        }
    } else if (Is(x, u"h")) {
        if (OneOf(d, u"c", u"p", u"s", u"t", u"d"))
            M();
        if (k > 0 && Is(d, u"c") && Is(LoweredView(G[k - 1], OtherScratch), u"s"))
            M();
    } else if (Is(x, u"a") || Is(x, u"o")) {
        const bool clusterBefore = (Is(q2, u"l") || Is(q2, u"r")) &&
                                   OneOf(q3, u"p", u"b", u"t", u"d", u"c", u"g", u"f", u"v", u"k");
        if (S && Is(d, u"i") && !clusterBefore)
            M();
    } else if (Is(x, u"i") || Is(x, u"î")) {
        if (OneOf(d, u"o", u"a", u"e"))
            M();
        if (S && (Is(d, u"u") || Is(d, u"ou")))
            M();
    } else if (Is(x, u"k")) {
        if (Is(d, u"c"))
            M();
    } else if (Is(d, u"q")) {
        if (Is(x, u"u"))
            M();
    } else if (Is(x, u"é") || Is(x, u"è") || Is(x, u"ê")) {
        if (S && Is(d, u"i"))
            M();
    } else if (Is(x, u"u") || Is(x, u"û") || Is(x, u"ù")) {
        if (OneOf(d, u"a", u"e", u"o", u"io", u"ie", u"ia", u"œ")) {
            M();
            if (k > 1 && !OneOf(d, u"ia", u"io", u"ie", u"œ") && Is(q2, u"i"))
                M();
        } else if (S && Is(d, u"i")) {
            M();
        }
        if (j > 1 && Is(q2, u"e") && Is(G[k], u"au") && !(j > 2 && Is(q3, u"g")))
            M();
    } else if (Is(d, u"g")) {
        if (Is(x, u"n"))
            M();
    } else if (Is(x, u"y")) {
        if (OneOf(d, u"o", u"a", u"e", u"u"))
            M();
    } else if (Is(x, u"e")) {
        if (k == last) {
            if (S && OneOf(d, u"u", u"ou", u"eu", u"i", u"é", u"y", u"oi", u"ai", u"ui"))
                M();
        } else {
            if (S) {
                if (NL(f1)) {
                    if (OneOf(d, u"u", u"ou", u"eu", u"i", u"ui", u"é", u"y", u"oi", u"ai"))
                        M();
                } else if (!OneOf(f1, u"n", u"u", u"i", u"r")) {
                    if (OneOf(d, u"u", u"i", u"eu", u"ou", u"ai", u"oi", u"ui"))
                        M();
                }
            }
            if (S && Is(f1, u"r") && k < last - 1 && !NL(f2) && OneOf(d, u"u", u"i", u"eu", u"ou", u"ai", u"oi"))
                M();
            if (Is(f1, u"s")) {
                if (k == last - 1 || NL(f2)) {
                    if (OneOf(d, u"u", u"ou", u"eu", u"i", u"é", u"oi", u"ai"))
                        M();
                } else if (OneOf(d, u"u", u"i", u"ou", u"eu")) {
                    M();
                }
            }
        }
    } else if (Is(x, u"n") || Is(x, u"m")) {
        if (Is(d, u"e")) {
            if (k == last || !VG(f1)) {
                M();
                if (k > 1 && Is(q2, u"i"))
                    M();
            }
        } else if (OneOf(d, u"a", u"o", u"i", u"y", u"ai", u"oi", u"ei", u"ia", u"io", u"u")) {
            if (k == last) {
                M();
            } else if (!VG(f1)) {
                if (S)
                    M();
                else if (Gm && Is(x, u"m") && (Is(f1, u"b") || Is(f1, u"p") || NL(f1)))
                    M();
                else if (Gm && Is(x, u"n") && !Is(f1, u"n"))
                    M();
            }
        }
    } else if (Is(x, u"t") || Is(x, u"z")) {
        if (Is(d, u"e")) {
            finalEndingMerges();
            if (k > 1 && Is(q2, u"i"))
                M();
        }
    } else if (Is(x, u"s") || Is(x, u"d")) {
        if (S && !VG(d) && !NL(d) && (j >= last || NL(f1)))
            M();
    } else if (Is(letter, u"'") || Is(letter, u"\u0092")) {
        const bool elidedStart = k == 1 || NL(G[k - 2]);
        if (elidedStart && OneOf(d, u"qu", u"l", u"c", u"d", u"t", u"s", u"m", u"n", u"j")) {
            if (Is(letter, u"'")) {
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
    if (Gm && OneOf(x, u"s", u"t", u"f", u"b", u"p", u"r", u"n", u"m") && d == x)
        M();

    // T2: ail, eil, ouil, euil.
    if (Is(x, u"l")) {
        const bool freeAfter = !VG(f1) && !Is(f1, u"l");
        if (S) {
            if (OneOf(d, u"ai", u"oui", u"ei") && freeAfter)
                M();
            if (k >= 2 && Is(LoweredView(G[k - 2], OtherScratch), u"eu") && Is(d, u"i") && freeAfter) {
                G[k - 2] += G[k - 1];
                G[k - 2] += G[k];
                G[k - 1].clear();
                G[k].clear();
                k -= 2;
            }
        } else if (Gm) {
            if ((Is(d, u"ai") || Is(d, u"ei")) && freeAfter)
                SplitDigraph();
            if (k >= 2 && Is(d, u"i") && OneOf(LoweredView(G[k - 2], OtherScratch), u"ou", u"eu") && freeAfter)
                M();
        }
    }

    // T3: g before u, g, e; T4: ill, eill and the letters before a double l.
    if (k > 1) {
        const View g1 = LoweredView(G[k - 1], G1Scratch);
        const View g2 = LoweredView(G[k - 2], G2Scratch);
        if (Is(g2, u"g")) {
            if (Is(g1, u"u") && (StartsWithFrontVowel(G[k]) || Is(x, u"a")))
                ShiftMerge();
            else if (Is(g1, u"g") && !StartsWithFrontVowel(G[k]))
                ShiftMerge();
            else if (Is(g1, u"e") && OneOf(x, u"a", u"o", u"œ"))
                ShiftMerge();
        }
        if (k == 2 && Gm && Is(x, u"l") && Is(g1, u"l"))
            M();

        if (k > 2 && Is(x, u"l") && Is(g1, u"l")) {
            if (Is(g2, u"ei") || Is(g2, u"i")) {
                G[k - 2] += G[k - 1];
                G[k - 2] += G[k];
                G[k - 1].clear();
                G[k].clear();
                k -= 2;
            } else if (OneOf(g2, u"ai", u"oi", u"ui") || Is(g2, u"oui")) {
                const std::size_t keep = Is(g2, u"oui") ? 2 : 1;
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
