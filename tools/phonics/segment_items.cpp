// Reads items, one UTF-8 line each, on standard input and prints, per line,
// the pieces that a display mode shows, separated by "|":
//   segment_items 3        graphemes as the grapheme modes (3, 6) cut them
//   segment_items 2        graphemes as the syllable modes (2, 5) cut them
//   segment_items units    syllable units (from the mode 2 graphemes)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: segment_items MODE|units  (MODE: 2, 3, 5 or 6)\n"
               "  reads one item per UTF-8 line on standard input and prints its pieces\n"
               "  separated by |\n");
  return 2;
}

// Well-formed UTF-8 decoded by hand, the common case; false (and nothing promised about out)
// at the first ill-formed sequence.
bool DecodeWellFormed(const unsigned char* s, std::size_t n, std::u16string& out) {
  out.resize(n);  // UTF-16 never needs more units than UTF-8 has bytes
  char16_t* to = out.data();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      *to++ = b;
      ++i;
      continue;
    }
    char32_t c;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      c = b & 0x1F, length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      c = b & 0x0F, length = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      c = b & 0x07, length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > n || s[i + 1] < low || s[i + 1] > high) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      c = c << 6 | (s[i + k] & 0x3F);
    }
    if (c >= 0x10000) {
      *to++ = static_cast<char16_t>(0xD7C0 + (c >> 10));
      *to++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    } else {
      *to++ = static_cast<char16_t>(c);
    }
    i += length;
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return true;
}

void Decode(const char* s, std::size_t n, std::u16string& out) {
  if (DecodeWellFormed(reinterpret_cast<const unsigned char*>(s), n, out)) return;
  // Anything else as ICU reads it, replacement characters and all.
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(s, static_cast<int32_t>(n)));
  out.assign(text.getBuffer(), text.getBuffer() + text.length());
}

// UTF-16 as UTF-8 at to, which has room for three bytes a unit; a lone surrogate becomes
// U+FFFD. Gives the end of what was written.
char* Encode(const std::u16string& text, char* to) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = text[i];
    if (c < 0x80) {
      *to++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    else if (c >= 0xD800 && c <= 0xDFFF)
      c = 0xFFFD;
    if (c < 0x800) {
      *to++ = static_cast<char>(0xC0 | c >> 6);
    } else if (c < 0x10000) {
      *to++ = static_cast<char>(0xE0 | c >> 12);
      *to++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    } else {
      *to++ = static_cast<char>(0xF0 | c >> 18);
      *to++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
      *to++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    }
    *to++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return to;
}

// Standard output gathered in large blocks; what a line writes goes straight into the block.
class Output {
 public:
  // Room for bytes more at the end of what is held.
  char* Room(std::size_t bytes) {
    if (used_ + bytes > block_.size()) {
      Flush();
      if (bytes > block_.size()) block_.resize(bytes);
    }
    return block_.data() + used_;
  }
  void Wrote(const char* end) { used_ = static_cast<std::size_t>(end - block_.data()); }
  void Flush() {
    std::fwrite(block_.data(), 1, used_, stdout);
    used_ = 0;
  }

 private:
  std::vector<char> block_ = std::vector<char>(1 << 17);
  std::size_t used_ = 0;
};

// The pieces joined by "|", and a line end. A surrogate pair never spans two pieces, which a
// "|" separates, so each piece is encoded on its own.
void Print(const std::u16string* pieces, int count, Output& out) {
  std::size_t room = 1;
  for (int i = 0; i < count; ++i) room += 3 * pieces[i].size() + 1;
  char* to = out.Room(room);
  for (int i = 0; i < count; ++i) {
    if (i > 0) *to++ = '|';
    to = Encode(pieces[i], to);
  }
  *to++ = '\n';
  out.Wrote(to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Usage();
  bool units = false;
  if (std::strcmp(argv[1], "units") == 0) {
    units = true;
    DisplayMode = SyllableBySyllable;
  } else if (std::strlen(argv[1]) == 1 && std::strchr("2356", argv[1][0])) {
    DisplayMode = argv[1][0] - '0';
  } else {
    return Usage();
  }

  // The input is read in large blocks and split into lines here; the output is written in
  // large blocks too.
  std::vector<char> input(1 << 16);
  std::size_t held = 0;  // bytes of input not yet consumed, from the start of the buffer
  bool ended = false;
  Output out;
  while (!ended || held > 0) {
    if (!ended) {
      if (held == input.size()) input.resize(input.size() * 2);  // a line longer than the buffer
      const std::size_t got = std::fread(input.data() + held, 1, input.size() - held, stdin);
      held += got;
      ended = got == 0;
    }
    std::size_t at = 0;
    while (at < held) {
      const char* begin = input.data() + at;
      const char* newline = static_cast<const char*>(std::memchr(begin, '\n', held - at));
      if (!newline && !ended) break;  // the rest of this line comes with the next block
      std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : held - at;
      at += length + (newline ? 1 : 0);
      if (length > 0 && begin[length - 1] == '\r') --length;
      Decode(begin, length, CurrentItem);
      CutCurrentItem(units);
      if (units) {
        Print(SyllableUnits.data(), LastUnitIndex + 1, out);
      } else {
        Print(Graphemes.data(), GraphemeIndex, out);
      }
    }
    std::memmove(input.data(), input.data() + at, held - at);
    held -= at;
    if (ended) held = 0;
  }
  out.Flush();
  return 0;
}
