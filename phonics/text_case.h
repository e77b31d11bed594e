#pragma once
// Upper- and lower-case forms of a text: Unicode simple case mapping, one code
// point at a time, so accented letters and the oe ligature are covered.
#include <string>
#include <string_view>

std::u16string LowerCase(std::u16string_view text);
std::u16string UpperCase(std::u16string_view text);
