#include "game/lists/list_text.h"

#include <algorithm>
#include <limits>

#include "platform/platform.h"

namespace {

bool EndsLine(char16_t c) { return c == 3 || c == 10 || c == 13; }

// The entry ends are 32-bit; a text past that (8 GB of memory) keeps what fits.
constexpr size_t MostCharacters = std::numeric_limits<std::uint32_t>::max();

void EndLine(ListTextCut& cut) {
  const size_t length = cut.list.chars.size() - cut.lineStart;
  if (length == 0) return;
  if (length == 1 && cut.list.chars[cut.lineStart] == u' ') return;  // carried into the next line
  cut.list.ends.push_back(static_cast<std::uint32_t>(cut.list.chars.size()));
  cut.lineStart = cut.list.chars.size();
}

// Composed text, cut into the list line by line.
void CutComposed(ListTextCut& cut, std::u16string_view text) {
  std::u16string& chars = cut.list.chars;
  size_t at = 0;
  while (at < text.size() && !ListCutFull(cut)) {
    size_t end = at;
    while (end < text.size() && !EndsLine(text[end])) ++end;
    const size_t room = MostCharacters - chars.size();
    chars.append(text.substr(at, std::min(end - at, room)));
    if (end - at > room) {
      cut.outOfRoom = true;
      return;
    }
    if (end == text.size()) return;
    EndLine(cut);
    at = end + 1;
  }
}

}  // namespace

bool ListCutFull(const ListTextCut& cut) {
  return cut.list.Count() >= WordListMaxCount || cut.outOfRoom;
}

void CutListPiece(ListTextCut& cut, std::u16string_view piece) {
  if (piece.empty()) return;
  cut.tookAny = true;
  if (ListCutFull(cut)) return;
  // Composed a run of whole lines at a time: no composition reaches across the characters that
  // end lines, so this gives what composing the whole text gives.
  size_t whole = piece.size();
  while (whole > 0 && !EndsLine(piece[whole - 1])) --whole;
  cut.pending.append(piece.substr(0, whole));
  if (whole > 0) {
    CutComposed(cut, ComposeText(std::move(cut.pending)));
    cut.pending.clear();
  }
  cut.pending.append(piece.substr(whole));
}

WordListStore EndListCut(ListTextCut& cut) {
  // The last line needs no line end.
  if (!cut.pending.empty() && !ListCutFull(cut))
    CutComposed(cut, ComposeText(std::move(cut.pending)));
  if (cut.list.Count() < WordListMaxCount) EndLine(cut);
  std::u16string& chars = cut.list.chars;
  chars.resize(cut.lineStart);  // a last line that made no entry
  if (chars.capacity() > 2 * chars.size() + 64) chars.shrink_to_fit();
  WordListStore list = std::move(cut.list);
  cut = ListTextCut();
  return list;
}

WordListStore CutListText(std::u16string text) {
  ListTextCut cut;
  cut.tookAny = !text.empty();
  // Room for the text, so the characters never move; untouched room costs no memory.
  cut.list.chars.reserve(std::min(text.size(), MostCharacters));
  CutComposed(cut, ComposeText(std::move(text)));
  return EndListCut(cut);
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
