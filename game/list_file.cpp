#include "game/list_file.h"

#include "platform/platform.h"

namespace {

bool FitsOneByte(const std::vector<std::u16string_view>& lines) {
  for (std::u16string_view line : lines)
    for (char16_t c : line)
      if (c > 0xFF) return false;
  // A Latin-1 file opening with the bytes of a byte-order mark would be read back as UTF-8 or
  // UTF-16.
  std::u16string start;
  for (std::u16string_view line : lines) {
    start += line;
    start += u"\r\n";
    if (start.size() >= 3) break;
  }
  for (std::u16string_view mark : {std::u16string_view(u"\u00FE\u00FF"), std::u16string_view(u"\u00FF\u00FE"),
                                   std::u16string_view(u"\u00EF\u00BB\u00BF")})
    if (std::u16string_view(start).substr(0, mark.size()) == mark) return false;
  return true;
}

void WriteLines(Stream* stream, const std::vector<std::u16string_view>& lines, bool latin1) {
  if (!latin1) BeginUtf8Lines(stream);
  std::u16string text;
  for (std::u16string_view line : lines) {
    text.assign(line);
    WriteTextLine(stream, text);
  }
}

}  // namespace

void WriteListFile(const std::u16string& path, const std::vector<std::u16string_view>& lines) {
  if (path.empty()) return;
  const bool latin1 = FitsOneByte(lines);
  const std::u16string partial = path + u".tmp";
  if (Stream* stream = OpenStreamForWriting(partial)) {
    WriteLines(stream, lines, latin1);
    if (!CloseStreamChecked(stream) || !ReplaceFileWith(path, partial)) RemoveFile(partial);
    return;
  }
  // No new file can be made beside it (a folder that is not ours): written in place.
  RecreateEmptyFile(path);
  if (Stream* stream = OpenStreamForWriting(path)) {
    WriteLines(stream, lines, latin1);
    CloseStreamHandle(stream);
  }
}

std::u16string TxtInPlaceOfDotZero(const std::u16string& path) {
  const std::u16string dotZero = u".0";
  if (path.size() < dotZero.size() || path.compare(path.size() - dotZero.size(), dotZero.size(), dotZero) != 0)
    return path;
  return path.substr(0, path.size() - dotZero.size()) + u".txt";
}
