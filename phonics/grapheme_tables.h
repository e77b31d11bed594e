#pragma once
// The constant grapheme lists of the letter panel and of the vowel test.
#include <array>
#include <span>
#include <string>
#include <string_view>

std::array<std::u16string, 29> MakeConsonantTable();
std::array<std::u16string, 30> MakeVowelTable();

// The 98 vowel graphemes recognised by IsVowelGrapheme, all in lower case.
std::span<const std::u16string_view> VowelGraphemeList();
