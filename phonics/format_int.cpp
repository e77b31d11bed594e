#include "phonics/format_int.h"

std::u16string FormatInt(long long n) {
  // Work on the magnitude as unsigned so the most negative value is safe.
  unsigned long long magnitude =
      n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  char16_t digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::u16string out;
  if (n < 0) out.push_back(u'-');
  while (count > 0) out.push_back(digits[--count]);
  return out;
}
