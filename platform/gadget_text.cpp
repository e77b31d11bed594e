// The text helpers both native back ends share: line ends and clamped ranges.
#include <algorithm>

#include "platform/native_gadget.h"

namespace platform_internal {

std::u16string CrLfLineEnds(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      out += u"\r\n";
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

TextRange ClampRange(size_t size, int pos, int length) {
  size_t begin = pos < 0 ? 0 : std::min(size_t(pos), size);
  size_t end = length < 0 ? size : std::min(size, begin + size_t(length));
  return {begin, end};
}

}  // namespace platform_internal
