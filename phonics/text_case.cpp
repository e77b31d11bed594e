/*
 * Maps text to lower or upper case. A single ASCII unit, or text that is all ASCII, is shifted
 * directly. From the first unit at or above 0x80, the rest is decoded into code points, mapped
 * with ICU's simple case functions, and written back as one or two units each.
 */
#include "phonics/text_case.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

template <UChar32 (*Map)(UChar32), char16_t AsciiFrom, char16_t AsciiTo, int AsciiShift>
std::u16string MapCase(std::u16string_view text) {
  if (text.size() == 1 && text[0] < 0x80) {  // a single ASCII letter: the cutting's usual case
    const char16_t c = text[0];
    return std::u16string(
        1, c >= AsciiFrom && c <= AsciiTo ? static_cast<char16_t>(c + AsciiShift) : c);
  }
  std::u16string out(text);
  // Plain ASCII is by far the common case; it needs no table lookup.
  std::size_t i = 0;
  for (; i < out.size(); ++i) {
    const char16_t c = out[i];
    if (c >= 0x80) break;
    if (c >= AsciiFrom && c <= AsciiTo) out[i] = static_cast<char16_t>(c + AsciiShift);
  }
  if (i == out.size()) return out;

  // out already holds the mapped ASCII prefix of i units; the copied tail is dropped and re-read
  // from text.
  out.resize(i);
  const std::size_t length = text.size();
  while (i < length) {
    UChar32 c;
    // Advances i by one unit, or by two for a surrogate pair.
    U16_NEXT(text.data(), i, length, c);
    const UChar32 mapped = Map(c);
    if (U_IS_BMP(mapped)) {
      out.push_back(static_cast<char16_t>(mapped));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(mapped)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(mapped)));
    }
  }
  return out;
}

}  // namespace

std::u16string LowerCase(std::u16string_view text) {
  // A shift of 32 turns 'A' (0x41) into 'a' (0x61).
  return MapCase<u_tolower, u'A', u'Z', 32>(text);
}

std::u16string UpperCase(std::u16string_view text) {
  return MapCase<u_toupper, u'a', u'z', -32>(text);
}
