// The storage of a word list: its entries end to end in one run of characters, with where each
// one ends. A list of 400,000 short lines then takes about the memory of its text, and an empty
// list takes none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int WordListMaxCount = 399998;

struct WordListStore {
  std::u16string chars;             // every entry, one after the other
  std::vector<std::uint32_t> ends;  // entry i is chars[ends[i - 1], ends[i]) (from 0 for i = 0)

  int Count() const { return static_cast<int>(ends.size()); }

  // Entry i; "" outside the list, so every entry from the count on reads as empty.
  std::u16string_view operator[](int i) const {
    if (i < 0 || i >= Count()) return {};
    const std::uint32_t begin = i == 0 ? 0 : ends[static_cast<size_t>(i) - 1];
    return std::u16string_view(chars).substr(begin, ends[static_cast<size_t>(i)] - begin);
  }

  void Append(std::u16string_view entry) {
    chars += entry;
    ends.push_back(static_cast<std::uint32_t>(chars.size()));
  }
};
