#include "phonics/letter_classes.h"

#include <array>
#include <cstdint>

#include "phonics/grapheme_tables.h"
#include "phonics/phonics_state.h"
#include "phonics/text_case.h"

int StartsWithFrontVowel(std::u16string_view s)
{
    if (s.empty())
        return 0;
    switch (s[0]) {
    case u'e': case u'i': case u'y': case u'é': case u'è': case u'ë': case u'ê': case u'ï': case u'î':
    case u'E': case u'I': case u'Y': case u'É': case u'È': case u'Ê': case u'Ë': case u'Ï': case u'Î':
        return 1;
    default:
        return 0;
    }
}

void LowerAccentedLetter(std::u16string_view s)
{
    static constexpr std::u16string_view Capitals = u"ÀÂÄÈÉÊËÎÏÔÙÛÜŒÇ";
    static constexpr std::u16string_view Smalls = u"àâäèéêëîïôùûüœç";
    if (s.size() == 1) {
        const std::size_t at = Capitals.find(s[0]);
        if (at != std::u16string_view::npos) {
            ClassifyScratch.assign(1, Smalls[at]);
            return;
        }
        if (Smalls.find(s[0]) != std::u16string_view::npos) {
            ClassifyScratch.assign(1, s[0]);
            return;
        }
    }
    ClassifyScratch = LowerCase(s);
}

int IsNonLetter(std::u16string_view s)
{
    if (s.empty())
        return 1;
    const char16_t c = s[0];
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0x00C0 && c <= 0x00FF))
        return 0;
    if (s.size() == 1 && c == u'¶')
        return 0;
    return 1;
}

namespace {

// A grapheme of at most four code units packed into one integer, 16 bits each.
std::uint64_t PackedGrapheme(std::u16string_view s)
{
    std::uint64_t key = 0;
    for (char16_t c : s)
        key = (key << 16) | c;
    return key;
}

std::size_t Slot(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 56); }

// Open addressing over 256 slots; 0 marks a free slot (no grapheme packs to 0).
// Single Latin-1 units, most of what is asked, are answered from a flag table.
struct VowelGraphemeSet {
    std::array<std::uint64_t, 256> slots{};
    std::array<bool, 256> singleUnit{};
    VowelGraphemeSet()
    {
        for (std::u16string_view v : VowelGraphemeList()) {
            if (v.size() == 1 && v[0] < 0x100)
                singleUnit[v[0]] = true;
            std::size_t at = Slot(PackedGrapheme(v));
            while (slots[at] != 0)
                at = (at + 1) & 255;
            slots[at] = PackedGrapheme(v);
        }
    }
    bool Contains(std::u16string_view s) const
    {
        if (s.size() == 1 && s[0] < 0x100)
            return singleUnit[s[0]];
        const std::uint64_t key = PackedGrapheme(s);
        for (std::size_t at = Slot(key);; at = (at + 1) & 255) {
            if (slots[at] == key)
                return true;
            if (slots[at] == 0)
                return false;
        }
    }
};

} // namespace

int IsLoweredVowelGrapheme(std::u16string_view lowered)
{
    static const VowelGraphemeSet Set;
    if (lowered.empty() || lowered.size() > 4)
        return 0;
    return Set.Contains(lowered) ? 1 : 0;
}

int IsVowelGrapheme(std::u16string_view s)
{
    // No vowel grapheme is longer than 4 code units, and case mapping at most
    // halves a length, so longer strings need no lowering.
    if (s.empty() || s.size() > 8)
        return 0;
    return IsLoweredVowelGrapheme(LowerCase(s));
}

int IsDigit(std::u16string_view s) { return s.size() == 1 && s[0] >= u'0' && s[0] <= u'9' ? 1 : 0; }
