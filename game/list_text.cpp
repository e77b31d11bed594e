#include "game/list_text.h"

#include <algorithm>
#include <limits>

#include "platform/platform.h"

namespace {

bool EndsLine(char16_t c) { return c == 3 || c == 10 || c == 13; }

}  // namespace

WordListStore CutListText(std::u16string text) {
  WordListStore list;
  list.chars = ComposeText(std::move(text));
  std::u16string& t = list.chars;
  // Every entry is made of the text's own characters in their order, so the text is cut in place:
  // the write position never passes the read position.
  size_t write = 0, lineStart = 0;
  const size_t size = t.size();
  // Room for the most entries the text can hold, so the ends never move; untouched room costs no
  // memory.
  list.ends.reserve(std::min<size_t>(WordListMaxCount, size / 2 + 1));
  auto endLine = [&] {
    const size_t length = write - lineStart;
    if (length == 0) return;
    if (length == 1 && t[lineStart] == u' ') return;  // carried into the next line
    list.ends.push_back(static_cast<std::uint32_t>(write));
    lineStart = write;
  };
  size_t read = 0;
  // The entry ends are 32-bit; a text past that (8 GB of memory) keeps what fits.
  const size_t limit = std::min<size_t>(size, std::numeric_limits<std::uint32_t>::max());
  for (; read < limit && list.Count() < WordListMaxCount; ++read) {
    const char16_t c = t[read];
    if (EndsLine(c))
      endLine();
    else
      t[write++] = c;
  }
  if (list.Count() < WordListMaxCount) endLine();
  t.resize(lineStart);  // a last line that made no entry, or one past the limit
  if (t.capacity() > 2 * t.size() + 64) t.shrink_to_fit();
  return list;
}

std::u16string ListAreaText(const WordListStore& list) {
  std::u16string text;
  text.reserve(list.chars.size() + 2 * list.ends.size());
  for (int i = 0; i < list.Count(); ++i) {
    text += list[i];
    text += u"\r\n";
  }
  return text;
}
