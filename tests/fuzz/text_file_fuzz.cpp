// Text files as LoadTextFile decodes them (byte-order marks, UTF-16 either way, UTF-8, Latin-1),
// and the same bytes taken as a path, which must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform_internal;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = DecodeTextFileBytes(bytes);
  // Whatever the file held, the text is well formed: no surrogate stands alone.
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xDC00 && c <= 0xDFFF) __builtin_trap();
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) __builtin_trap();
      ++i;
    }
  }
  if (text.size() > size) __builtin_trap();
  if (PathToNative(PathFromNative(bytes)) != bytes) __builtin_trap();
  return 0;
}
