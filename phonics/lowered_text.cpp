#include "phonics/lowered_text.h"

#include <unicode/uchar.h>

char16_t LowerUnitBeyondLatin1(char16_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  const UChar32 lowered = u_tolower(c);
  // No unit of the basic plane lowers beyond it (a test checks every one).
  return lowered <= 0xFFFF ? static_cast<char16_t>(lowered) : c;
}
