#pragma once
// Lower case one code unit at a time, and short texts packed into one integer: the cutting looks
// at every letter and grapheme in lower case, several times per letter, and compares them with
// short literals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The lowered Latin-1 units, one unit for one: A-Z and À-Þ except × move
// up by 32, as their lower case does; constant so that no start-up order matters.
inline constexpr std::array<char16_t, 256> Latin1Lower = [] {
  std::array<char16_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    table[c] = static_cast<char16_t>(capital ? c + 32 : c);
  }
  return table;
}();

char16_t LowerUnitBeyondLatin1(char16_t c);

// The lower case of one code unit, as LowerCase gives it for the unit alone (a surrogate stays
// as it is). A text lowered unit by unit equals LowerCase of it unless it holds a surrogate pair.
inline char16_t LowerUnit(char16_t c) {
  return c < 0x100 ? Latin1Lower[c] : LowerUnitBeyondLatin1(c);
}

// A text of at most three code units as one integer, with its length; every longer text has
// LongTextKey, which no short text has.
using TextKey = std::uint64_t;
inline constexpr TextKey LongTextKey = ~TextKey(0);

constexpr TextKey KeyOf(const char16_t* text, std::size_t length) {
  if (length > 3) return LongTextKey;
  TextKey key = TextKey(length) << 48;
  for (std::size_t i = 0; i < length; ++i) key |= TextKey(text[i]) << (16 * i);
  return key;
}

// u"ch"_key: the key of a literal, worked out by the compiler.
consteval TextKey operator""_key(const char16_t* text, std::size_t length) {
  return KeyOf(text, length);
}

template <typename... Keys>
[[gnu::always_inline]] inline bool OneOf(TextKey key, Keys... keys) {
  return ((key == keys) || ...);
}

// Exact comparison of a text with a literal, inlined.
template <std::size_t N>
[[gnu::always_inline]] inline bool Is(std::u16string_view s, const char16_t (&literal)[N]) {
  if (s.size() != N - 1) return false;
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (s[i] != literal[i]) return false;
  return true;
}

template <std::size_t... N>
[[gnu::always_inline]] inline bool OneOf(std::u16string_view s, const char16_t (&... literals)[N]) {
  return (Is(s, literals) || ...);
}

// Copies n code units; most graphemes are one unit, copied without entering a loop.
[[gnu::always_inline]] inline void CopyUnits(char16_t* to, const char16_t* from, std::size_t n) {
  if (n == 1) {
    *to = *from;
    return;
  }
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}
