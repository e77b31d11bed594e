// Text files: streams read and written one byte per character, and whole-file loading with
// byte-order-mark detection.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/internal.h"

using namespace platform_internal;

struct Stream {
  FILE* file;
  bool atEnd;
  bool writeFailed = false;  // a WriteTextLine that did not take all its bytes
  bool utf8 = false;         // lines are written in UTF-8 (after BeginUtf8Lines)
};

namespace {

// Regular files only: fopen would happily "open" a folder, and wait for ever on a FIFO.
FILE* OpenRegularFile(const std::u16string& path) {
  if (path.empty()) return nullptr;
  int fd = OpenRegularFileForReading(ToNativePath(path));
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

bool IsHighSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Appends the UTF-16 text of bytes (no mark); a lone surrogate or an odd last byte is U+FFFD.
void DecodeUtf16(std::string_view bytes, bool bigEndian, std::u16string& out) {
  auto unit = [&](size_t i) {
    auto a = uint8_t(bytes[i]), b = uint8_t(bytes[i + 1]);
    return bigEndian ? uint32_t(a << 8 | b) : uint32_t(b << 8 | a);
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    uint32_t u = unit(i);
    if (IsHighSurrogate(u) && i + 3 < bytes.size() && IsLowSurrogate(unit(i + 2))) {
      out += char16_t(u);
      out += char16_t(unit(i + 2));
      i += 2;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      out += u'\uFFFD';
    } else {
      out += char16_t(u);
    }
  }
  if (i < bytes.size()) out += u'\uFFFD';  // an odd byte at the end
}

enum class Encoding { Latin1, Utf8, Utf16BigEndian, Utf16LittleEndian };

// How many bytes of a chunk decode now as they would within the whole file; the rest starts a
// character that the next chunk ends. UTF-8: a byte that is not a continuation byte always
// starts a character, so an unfinished one is held back from there. UTF-16: whole units, and a
// high surrogate waits for its partner.
size_t DecodableNow(Encoding encoding, std::string_view bytes) {
  const size_t n = bytes.size();
  if (encoding == Encoding::Utf8) {
    for (size_t k = 1; k <= 4 && k <= n; ++k) {
      const auto c = uint8_t(bytes[n - k]);
      if ((c & 0xC0) == 0x80) continue;
      const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
      return k >= length ? n : n - k;
    }
    return n;
  }
  if (encoding == Encoding::Latin1) return n;
  size_t whole = n & ~size_t(1);
  if (whole >= 2) {
    const auto a = uint8_t(bytes[whole - 2]), b = uint8_t(bytes[whole - 1]);
    if (IsHighSurrogate(encoding == Encoding::Utf16BigEndian ? uint32_t(a << 8 | b) : uint32_t(b << 8 | a)))
      whole -= 2;
  }
  return whole;
}

// The byte-order mark that bytes start with: its length, and the encoding it names (Latin-1 and
// 0 when there is none).
size_t ReadMark(std::string_view bytes, Encoding& encoding) {
  encoding = Encoding::Latin1;
  if (bytes.starts_with("\xFE\xFF")) encoding = Encoding::Utf16BigEndian;
  else if (bytes.starts_with("\xFF\xFE")) encoding = Encoding::Utf16LittleEndian;
  else if (bytes.starts_with("\xEF\xBB\xBF")) encoding = Encoding::Utf8;
  return encoding == Encoding::Latin1 ? 0 : encoding == Encoding::Utf8 ? 3 : 2;
}

void Decode(Encoding encoding, std::string_view bytes, std::u16string& out) {
  switch (encoding) {
    case Encoding::Latin1: {
      const size_t at = out.size();
      out.resize(at + bytes.size());
      for (size_t i = 0; i < bytes.size(); ++i) out[at + i] = char16_t(uint8_t(bytes[i]));
      break;
    }
    case Encoding::Utf8: out += FromUtf8(std::string(bytes)); break;
    case Encoding::Utf16BigEndian: DecodeUtf16(bytes, true, out); break;
    case Encoding::Utf16LittleEndian: DecodeUtf16(bytes, false, out); break;
  }
}

}  // namespace

Stream* OpenFileForReading(const std::u16string& path) {
  FILE* f = OpenRegularFile(path);
  return f ? new Stream{f, false} : nullptr;
}

Stream* OpenStreamForWriting(const std::u16string& path) {
  if (path.empty()) return nullptr;
  // Without blocking: a FIFO nobody reads refuses at once instead of holding the program.
  int fd = open(ToNativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  int flags = fcntl(fd, F_GETFL);
  FILE* f = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(fd, "wb") : nullptr;
  if (!f) {
    close(fd);
    return nullptr;
  }
  return new Stream{f, false};
}

std::u16string ReadTextLine(Stream* stream) {
  std::u16string line;
  if (!stream || stream->atEnd) return line;
  for (;;) {
    int c = std::getc(stream->file);
    if (c == EOF) {
      stream->atEnd = true;  // and every later line reads as ""
      break;
    }
    if (c == '\n' || c == 0) break;
    if (c != '\r') line += char16_t(c);
  }
  return line;
}

namespace {

void WriteBytes(Stream* stream, const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream->file) != bytes.size()) stream->writeFailed = true;
}

}  // namespace

void WriteTextLine(Stream* stream, const std::u16string& text) {
  if (!stream) return;
  std::string bytes;
  if (stream->utf8) {
    bytes = ToUtf8(text);
  } else {
    bytes.reserve(text.size() + 2);
    for (char16_t c : text) bytes += char(c & 0xFF);
  }
  bytes += "\r\n";
  WriteBytes(stream, bytes);
}

void BeginUtf8Lines(Stream* stream) {
  if (!stream || stream->utf8) return;
  WriteBytes(stream, "\xEF\xBB\xBF");
  stream->utf8 = true;
}

void CloseStreamHandle(Stream* stream) {
  if (!stream) return;
  std::fclose(stream->file);
  delete stream;
}

int CloseStreamChecked(Stream* stream) {
  if (!stream) return 0;
  bool ok = !stream->writeFailed;
  // A full disk often shows only when the buffer is flushed or the data synced.
  if (std::fflush(stream->file) != 0 || std::ferror(stream->file)) ok = false;
  // EINVAL and EROFS: a special file that cannot be synced, which loses nothing.
  if (fsync(fileno(stream->file)) != 0 && errno != EINVAL && errno != EROFS) ok = false;
  if (std::fclose(stream->file) != 0) ok = false;
  delete stream;
  return ok ? 1 : 0;
}

namespace platform_internal {

std::u16string DecodeTextFileBytes(const std::string& bytes) {
  Encoding encoding = Encoding::Latin1;
  const size_t mark = ReadMark(bytes, encoding);
  std::u16string out;
  out.reserve(bytes.size());
  Decode(encoding, std::string_view(bytes).substr(mark), out);
  return out;
}

}  // namespace platform_internal

std::u16string LoadTextFile(const std::u16string& path, int* ok) {
  if (ok) *ok = 0;
  const int fd = path.empty() ? -1 : OpenRegularFileForReading(ToNativePath(path));
  if (fd < 0) return u"";
  // Decoded piece by piece into a text reserved at the file's size (no encoding gives more
  // characters than bytes): a class list of megabytes is never held twice, and the memory it
  // takes is touched once.
  std::u16string out;
  struct stat st;
  if (fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(std::min<size_t>(size_t(st.st_size), size_t(1) << 28));
  std::string pending;
  Encoding encoding = Encoding::Latin1;
  bool markRead = false;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {  // a read error: nothing was loaded
      close(fd);
      return u"";
    }
    const bool end = n == 0;
    pending.append(buffer, size_t(n));
    if (!markRead) {
      if (!end && pending.size() < 3) continue;
      pending.erase(0, ReadMark(pending, encoding));
      markRead = true;
    }
    const size_t now = end ? pending.size() : DecodableNow(encoding, pending);
    Decode(encoding, std::string_view(pending).substr(0, now), out);
    pending.erase(0, now);
    if (end) break;
  }
  close(fd);
  if (ok) *ok = 1;
  return out;
}
