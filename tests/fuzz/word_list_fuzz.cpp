// A word-list file as the game reads it: decoded as LoadTextFile decodes it, then cut into
// entries. Whatever the bytes, the entries keep the list's rules, and the list window's text of
// them cuts into the same entries again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/lists/list_text.h"
#include "platform/internal.h"

namespace {

bool SameEntries(const WordListStore& a, const WordListStore& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = platform_internal::DecodeTextFileBytes(bytes);
  const WordListStore list = CutListText(text);
  if (list.Count() > WordListMaxCount) __builtin_trap();
  uint32_t previous = 0;
  for (int i = 0; i < list.Count(); ++i) {
    const std::u16string_view entry = list[i];
    if (list.ends[size_t(i)] <= previous && i > 0) __builtin_trap();
    previous = list.ends[size_t(i)];
    if (entry.empty() || entry == u" ") __builtin_trap();
    for (char16_t c : entry)
      if (c == 3 || c == 10 || c == 13) __builtin_trap();
  }
  if (list.Count() > 0 && list.ends.back() != list.chars.size()) __builtin_trap();
  if (!SameEntries(list, CutListText(ListAreaText(list)))) __builtin_trap();
  // Cut as it comes from a file, in pieces whose sizes the first byte sets, the text gives the
  // same entries.
  ListTextCut cut;
  const size_t step = size > 0 ? 1 + data[0] % 97 : 1;
  for (size_t at = 0; at < text.size(); at += step)
    CutListPiece(cut, std::u16string_view(text).substr(at, step));
  if (!SameEntries(list, EndListCut(cut))) __builtin_trap();
  return 0;
}
