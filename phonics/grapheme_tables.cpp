#include "phonics/grapheme_tables.h"

namespace {

constexpr std::u16string_view ConsonantList[29] = {
    u"b", u"c", u"ç", u"ch", u"d", u"f", u"g", u"ge", u"gn", u"gu", u"h", u"ill", u"j", u"k", u"l",
    u"m", u"n", u"p", u"ph", u"qu", u"r", u"s", u"ss", u"t", u"v", u"w", u"x", u"y", u"z"};

constexpr std::u16string_view VowelList[30] = {
    u"a", u"ai", u"ain", u"an", u"au", u"e", u"é", u"ê", u"eau", u"ei", u"ein", u"en", u"eu", u"i", u"ia",
    u"ian", u"ien", u"in", u"io", u"ion", u"o", u"œu", u"oi", u"oin", u"on", u"ou", u"u", u"ua", u"un", u"uo"};

constexpr std::u16string_view VowelGraphemes[98] = {
    u"a", u"e", u"i", u"o", u"ô", u"où", u"u", u"y", u"é", u"è", u"ê", u"ë", u"ï", u"î", u"û", u"à",
    u"â", u"ù", u"œ", u"œu", u"oe", u"an", u"en", u"in", u"un", u"on", u"oin", u"ain", u"ein", u"am", u"em", u"im",
    u"om", u"oim", u"aim", u"eim", u"ien", u"iem", u"iam", u"iom", u"ian", u"ion", u"ei", u"ai", u"oi", u"ou",
    u"eu", u"yn", u"au", u"eau", u"et", u"er", u"ez", u"oy", u"ey", u"ay", u"uy", u"ye", u"ya", u"yo", u"yu",
    u"ia", u"io", u"iu", u"ie", u"ée", u"ue", u"ui", u"oui", u"uie", u"oie", u"aie", u"aî", u"oî", u"eî", u"ill",
    u"eill", u"oill", u"ail", u"eil", u"euil", u"ouil", u"ié", u"iè", u"iê", u"ieu", u"ua", u"uo", u"ué", u"uè",
    u"uê", u"ier", u"iet", u"iez", u"iou", u"iau", u"oue", u"eue"};

} // namespace

std::array<std::u16string, 29> MakeConsonantTable()
{
    std::array<std::u16string, 29> table;
    for (int i = 0; i < 29; ++i)
        table[i] = ConsonantList[i];
    return table;
}

std::array<std::u16string, 30> MakeVowelTable()
{
    std::array<std::u16string, 30> table;
    for (int i = 0; i < 30; ++i)
        table[i] = VowelList[i];
    return table;
}

std::span<const std::u16string_view> VowelGraphemeList() { return VowelGraphemes; }
