#include "phonics/syllable_units.h"

#include <array>
#include <string>

#include "phonics/letter_classes.h"
#include "phonics/lowered_text.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"

namespace {

enum GraphemeClassValue : unsigned char { NonLetterClass = 0, ConsonantClass = 1, VowelClass = 2 };

std::array<unsigned char, WorkArraySize + 1> GraphemeClass;

// Reused between calls so that lowering allocates nothing.
LoweredText ClassScratch, GScratch, NextScratch, AfterScratch, AfterNextScratch;

} // namespace

void BuildSyllableUnits()
{
    const auto& G = Graphemes;
    int n = GraphemeIndex;
    if (n < 0)
        n = 0;
    if (n > WorkArraySize)
        n = WorkArraySize;

    for (int i = 0; i < n; ++i) {
        if (IsLoweredVowelGrapheme(LoweredView(G[i], ClassScratch)))
            GraphemeClass[i] = VowelClass;
        else if (IsNonLetter(G[i]))
            GraphemeClass[i] = NonLetterClass;
        else
            GraphemeClass[i] = ConsonantClass;
    }
    GraphemeClass[n] = NonLetterClass;
    const auto& C = GraphemeClass;

    if (n < 2) {
        SyllableUnits[0] = n == 1 ? G[0] : std::u16string();
        LastUnitIndex = 0;
        return;
    }

    // The unit being built is written in place, keeping each entry's capacity.
    int units = 0;
    SyllableUnits[0].clear();
    auto cut = [&] { SyllableUnits[++units].clear(); };

    for (int j = 0; j <= n - 2; ++j) {
        std::u16string& u = SyllableUnits[units];
        u += G[j];
        if (C[j] == VowelClass && C[j + 1] == VowelClass) {
            // Two vowel graphemes: apart, with a few exceptions.
            const std::u16string_view g = LoweredView(G[j], GScratch);
            const std::u16string_view next = LoweredView(G[j + 1], NextScratch);
            if (Is(g, u"ill") || Is(g, u"eill")) {
                if (j > 0 && C[j - 1] == ConsonantClass) {
                    const bool keepTogether =
                        Is(next, u"e") && (j >= n - 3 || LoweredView(G[j + 2], AfterScratch) != LoweredView(G[j + 3], AfterNextScratch));
                    if (!keepTogether)
                        cut();
                }
            } else if (Is(g, u"o") && (Is(next, u"e") || Is(next, u"eu") || Is(next, u"ei"))) {
            } else if (Is(g, u"œ") && (Is(G[j + 1], u"u") || Is(next, u"i"))) {
            } else if (u == G[j] && Is(g, u"y")) {
            } else {
                cut();
            }
        } else if (C[j] == ConsonantClass) {
            // Two consonant graphemes followed by a letter, with something before them.
            if (u != G[j] && C[j + 1] == ConsonantClass && j < n - 2 && C[j + 2] != NonLetterClass)
                cut();
        } else if (C[j] == NonLetterClass) {
            if (!(IsDigit(G[j]) && IsDigit(G[j + 1])))
                cut();
        } else if (C[j] == VowelClass && C[j + 1] == ConsonantClass && C[j + 2] == VowelClass) {
            cut();
        }
        if (j == n - 2)
            SyllableUnits[units++] += G[n - 1];
    }
    LastUnitIndex = units - 1;
}
