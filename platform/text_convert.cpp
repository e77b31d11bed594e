// UTF-8 conversions of texts, and the conversions of paths between the system's bytes and the
// program's UTF-16.
#include <unicode/ustring.h>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform_internal {

namespace {

bool IsLoneSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// A byte of a path that does not decode travels as the lone surrogate U+DC00 + byte; so does a
// backslash that is part of a name here, so the program's own rule that "\" separates folders
// never splits it.
constexpr uint32_t kEscapeBase = 0xDC00;
bool IsEscapedByte(uint32_t c) {
  return c == kEscapeBase + '\\' || (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF);
}

// escapeBytes false: every byte that is not part of a valid sequence becomes U+FFFD (texts);
// true: it becomes its escape (paths).
std::u16string DecodeUtf8(const std::string& text, bool escapeBytes) {
  std::u16string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size(), i = 0;
  auto bad = [&] {
    out += escapeBytes ? char16_t(kEscapeBase + s[i]) : u'\uFFFD';
    ++i;
  };
  while (i < n) {
    uint32_t c = s[i];
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
      out += escapeBytes && c == '\\' ? char16_t(kEscapeBase + c) : char16_t(c);
      ++i;
      continue;
    }
    if (extra < 0 || i + extra >= n) {  // a stray or cut-off sequence
      bad();
      continue;
    }
    uint32_t v = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      v = (v << 6) | (s[i + k] & 0x3F);
    }
    static const uint32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    if (!ok || v < minimum[extra] || v > 0x10FFFF || IsLoneSurrogate(v)) {
      bad();
      continue;
    }
    if (v >= 0x10000) {
      v -= 0x10000;
      out += char16_t(0xD800 + (v >> 10));
      out += char16_t(0xDC00 + (v & 0x3FF));
    } else {
      out += char16_t(v);
    }
    i += extra + 1;
  }
  return out;
}

// The escapes of DecodeUtf8 become their bytes again; any other lone surrogate has no UTF-8 form
// and is written as U+FFFD.
std::string EncodePath(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsEscapedByte(c)) {
      out += char(c - kEscapeBase);
      continue;
    } else if (IsLoneSurrogate(c)) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

std::string ToUtf8(const std::u16string& text) {
  // At most three bytes a unit: a pair's four bytes stand for two units.
  std::string out(text.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), int32_t(out.size()), &length, text.data(), int32_t(text.size()),
                     0xFFFD, nullptr, &error);
  out.resize(U_SUCCESS(error) ? size_t(length) : 0);
  return out;
}

// Written out rather than u_strFromUTF8WithSub: ICU gives one U+FFFD for the longest start of a
// sequence that does not end well ("\xE2\x82" is one), this gives one for every byte of it.
std::u16string FromUtf8(const std::string& text) { return DecodeUtf8(text, false); }

// Paths are bytes to the system, mostly UTF-8 but not always: a folder unpacked from a Windows
// zip archive is often named in Latin-1 or another code page. The bytes that do not decode ride
// along as lone surrogates, the way Python's "surrogateescape" carries them, so that a path the
// system gave reaches it again byte for byte. This stays written out here rather than in ICU:
// ICU's converters only substitute or stop at malformed bytes, and neither gives the name back.
std::string PathToNative(const std::u16string& path) { return EncodePath(path); }
std::u16string PathFromNative(const std::string& bytes) { return DecodeUtf8(bytes, true); }

std::string ToNativePath(const std::u16string& path) {
  std::u16string separated = path;
  for (char16_t& c : separated)
    if (c == u'\\') c = u'/';
  return PathToNative(separated);
}

}  // namespace platform_internal

std::string TextToUtf8(const std::u16string& text) { return platform_internal::ToUtf8(text); }
std::u16string TextFromUtf8(const std::string& text) { return platform_internal::FromUtf8(text); }
std::string PathToSystemBytes(const std::u16string& path) {
  return platform_internal::PathToNative(path);
}
std::u16string PathFromSystemBytes(const std::string& bytes) {
  return platform_internal::PathFromNative(bytes);
}
