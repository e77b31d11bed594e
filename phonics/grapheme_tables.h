#pragma once
// The constant grapheme lists of the letter panel and of the vowel test.
#include <array>
#include <span>
#include <string>
#include <string_view>

std::array<std::u16string, 29> MakeConsonantTable();
std::array<std::u16string, 30> MakeVowelTable();

// The 98 vowel graphemes recognised by IsVowelGrapheme, all in lower case.
inline constexpr std::u16string_view VowelGraphemes[98] = {
    u"a",    u"e",   u"i",   u"o",    u"ô",    u"où",  u"u",   u"y",   u"é",   u"è",   u"ê",
    u"ë",    u"ï",   u"î",   u"û",    u"à",    u"â",   u"ù",   u"œ",   u"œu",  u"oe",  u"an",
    u"en",   u"in",  u"un",  u"on",   u"oin",  u"ain", u"ein", u"am",  u"em",  u"im",  u"om",
    u"oim",  u"aim", u"eim", u"ien",  u"iem",  u"iam", u"iom", u"ian", u"ion", u"ei",  u"ai",
    u"oi",   u"ou",  u"eu",  u"yn",   u"au",   u"eau", u"et",  u"er",  u"ez",  u"oy",  u"ey",
    u"ay",   u"uy",  u"ye",  u"ya",   u"yo",   u"yu",  u"ia",  u"io",  u"iu",  u"ie",  u"ée",
    u"ue",   u"ui",  u"oui", u"uie",  u"oie",  u"aie", u"aî",  u"oî",  u"eî",  u"ill", u"eill",
    u"oill", u"ail", u"eil", u"euil", u"ouil", u"ié",  u"iè",  u"iê",  u"ieu", u"ua",  u"uo",
    u"ué",   u"uè",  u"uê",  u"ier",  u"iet",  u"iez", u"iou", u"iau", u"oue", u"eue"};
std::span<const std::u16string_view> VowelGraphemeList();
