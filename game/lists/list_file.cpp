#include "game/lists/list_file.h"

#include "platform/platform.h"

namespace {

// Whether the lines can be written one byte per character and read back the same.
bool FitsOneByte(const std::vector<std::u16string_view>& lines) {
  // Lines whose bytes are all UTF-8 beyond ASCII would be read back as UTF-8 (CR LF never falls
  // inside a character, so the file is UTF-8 exactly when every line is).
  bool allUtf8 = true, beyondAscii = false;
  for (std::u16string_view line : lines) {
    const int form = Utf8Form(line);
    if (form < 0) {
      for (char16_t c : line)
        if (c > 0xFF) return false;
      allUtf8 = false;
    }
    if (form > 0) beyondAscii = true;
  }
  if (allUtf8 && beyondAscii) return false;
  // A Latin-1 file opening with the bytes of a byte-order mark would be read back as UTF-8 or
  // UTF-16.
  std::u16string start;
  for (std::u16string_view line : lines) {
    start += line;
    start += u"\r\n";
    if (start.size() >= 3) break;
  }
  for (std::u16string_view mark :
       {std::u16string_view(u"\u00FE\u00FF"), std::u16string_view(u"\u00FF\u00FE"),
        std::u16string_view(u"\u00EF\u00BB\u00BF")})
    if (std::u16string_view(start).substr(0, mark.size()) == mark) return false;
  return true;
}

// Each line then CR LF: one byte per character, or UTF-8 behind its byte-order mark.
std::string ListFileBytes(const std::vector<std::u16string_view>& lines, bool latin1) {
  std::string bytes = latin1 ? "" : "\xEF\xBB\xBF";
  std::u16string text;
  for (std::u16string_view line : lines) {
    if (latin1) {
      for (char16_t c : line) bytes += char(c & 0xFF);
    } else {
      text.assign(line);
      bytes += TextToUtf8(text);
    }
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

int WriteListFile(const std::u16string& path, const std::vector<std::u16string_view>& lines,
                  SaveFailure* failure) {
  return SaveFileWhole(path, ListFileBytes(lines, FitsOneByte(lines)), failure);
}

std::u16string TxtInPlaceOfDotZero(const std::u16string& path) {
  const std::u16string dotZero = u".0";
  if (path.size() < dotZero.size() ||
      path.compare(path.size() - dotZero.size(), dotZero.size(), dotZero) != 0)
    return path;
  return path.substr(0, path.size() - dotZero.size()) + u".txt";
}
