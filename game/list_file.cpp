#include "game/list_file.h"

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

// 1 when every line reached the file, 0 when a write failed, -1 when the file could not be opened.
int WriteLinesTo(const std::u16string& path, const std::vector<std::u16string_view>& lines,
                 bool latin1) {
  Stream* stream = OpenStreamForWriting(path);
  if (!stream) return -1;
  if (!latin1) BeginUtf8Lines(stream);
  std::u16string text;
  for (std::u16string_view line : lines) {
    text.assign(line);
    WriteTextLine(stream, text);
  }
  return CloseStreamChecked(stream);
}

}  // namespace

void WriteListFile(const std::u16string& path, const std::vector<std::u16string_view>& lines) {
  if (path.empty()) return;
  const bool latin1 = FitsOneByte(lines);
  // A link is written through: the file it points to gets the list, and the link stays.
  const std::u16string target = FollowLinks(path);
  const std::u16string partial = target + u".tmp";
  const int written = WriteLinesTo(partial, lines, latin1);
  if (written == 1 && ReplaceFileWith(target, partial)) return;
  if (written >= 0) RemoveFile(partial);
  // No file can be made or renamed beside it (a folder that is not ours, holding a file that is):
  // written in place, as the only way left. A write that failed is not tried again there.
  if (written != 0) WriteLinesTo(target, lines, latin1);
}

std::u16string TxtInPlaceOfDotZero(const std::u16string& path) {
  const std::u16string dotZero = u".0";
  if (path.size() < dotZero.size() ||
      path.compare(path.size() - dotZero.size(), dotZero.size(), dotZero) != 0)
    return path;
  return path.substr(0, path.size() - dotZero.size()) + u".txt";
}
