// Text files: streams read and written one byte per character, and whole-file loading with
// byte-order-mark detection (and UTF-8 told from Latin-1 when there is no mark).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include <unicode/ucnv.h>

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

enum class Encoding { Latin1, Utf8, Utf16BigEndian, Utf16LittleEndian };

// The byte-order mark that bytes start with: its length, and the encoding it names (Latin-1 and
// 0 when there is none).
size_t ReadMark(std::string_view bytes, Encoding& encoding) {
  encoding = Encoding::Latin1;
  if (bytes.starts_with("\xFE\xFF"))
    encoding = Encoding::Utf16BigEndian;
  else if (bytes.starts_with("\xFF\xFE"))
    encoding = Encoding::Utf16LittleEndian;
  else if (bytes.starts_with("\xEF\xBB\xBF"))
    encoding = Encoding::Utf8;
  return encoding == Encoding::Latin1 ? 0 : encoding == Encoding::Utf8 ? 3 : 2;
}

// A file's bytes after its mark, decoded piece by piece as they decode within the whole file.
// Latin-1 and UTF-16 go through ICU's converters, which keep a started character for the next
// piece; a lone surrogate is U+FFFD, and so is an odd last byte. UTF-8 is FromUtf8's, whose count
// of U+FFFD ICU's converter does not give, so an unfinished character is held back here.
class FileDecoder {
 public:
  explicit FileDecoder(Encoding encoding) : encoding_(encoding) {
    if (encoding == Encoding::Utf8) return;
    UErrorCode error = U_ZERO_ERROR;
    converter_ = ucnv_open(encoding == Encoding::Latin1           ? "ISO-8859-1"
                           : encoding == Encoding::Utf16BigEndian ? "UTF-16BE"
                                                                  : "UTF-16LE",
                           &error);
  }
  // False when ICU could not open its converter.
  bool Ready() const { return encoding_ == Encoding::Utf8 || converter_; }
  ~FileDecoder() {
    if (converter_) ucnv_close(converter_);
  }
  FileDecoder(const FileDecoder&) = delete;
  FileDecoder& operator=(const FileDecoder&) = delete;

  // Decodes what of bytes decodes now (all of it at the end) onto out; returns how many bytes
  // that took.
  size_t Decode(std::string_view bytes, bool end, std::u16string& out) {
    if (encoding_ == Encoding::Utf8) {
      const size_t now = end ? bytes.size() : Utf8DecodableNow(bytes);
      out += FromUtf8(std::string(bytes.substr(0, now)));
      return now;
    }
    if (encoding_ == Encoding::Latin1) {
      Convert(bytes, end, bytes.size(), out);
      return bytes.size();
    }
    // Whole units only: ICU would take a high surrogate and an odd last byte for one U+FFFD.
    const size_t whole = bytes.size() & ~size_t(1);
    Convert(bytes.substr(0, whole), end, whole / 2 + 1, out);
    if (!end) return whole;
    if (whole < bytes.size()) out += u'\uFFFD';
    return bytes.size();
  }

 private:
  // UTF-8: a byte that is not a continuation byte always starts a character, so an unfinished
  // one is held back from there.
  static size_t Utf8DecodableNow(std::string_view bytes) {
    const size_t n = bytes.size();
    for (size_t k = 1; k <= 4 && k <= n; ++k) {
      const auto c = uint8_t(bytes[n - k]);
      if ((c & 0xC0) == 0x80) continue;
      const size_t length = c < 0x80         ? 1
                            : (c >> 5) == 6  ? 2
                            : (c >> 4) == 14 ? 3
                            : (c >> 3) == 30 ? 4
                                             : 1;
      return k >= length ? n : n - k;
    }
    return n;
  }

  // room: the most units the bytes can give, with what the converter holds from before.
  void Convert(std::string_view bytes, bool end, size_t room, std::u16string& out) {
    const char* source = bytes.data();
    const char* const limit = source + bytes.size();
    for (;;) {
      const size_t at = out.size();
      out.resize(at + room);
      UChar* const begin = out.data() + at;
      UChar* target = begin;
      UErrorCode error = U_ZERO_ERROR;
      ucnv_toUnicode(converter_, &target, begin + room, &source, limit, nullptr, end, &error);
      out.resize(at + size_t(target - begin));
      if (error != U_BUFFER_OVERFLOW_ERROR) return;
      room = size_t(limit - source) + 2;
    }
  }

  Encoding encoding_;
  UConverter* converter_ = nullptr;
};

// Follows bytes, piece after piece, for the one thing that decides how a file without a mark is
// read: whether its bytes are well-formed UTF-8 with some character beyond ASCII. Text editors on
// Linux save UTF-8 without a mark; Latin-1 French text is next to never well-formed UTF-8 (an
// accented letter followed by a plain one is not), so it keeps its one character per byte.
class Utf8Check {
 public:
  void Feed(std::string_view bytes) {
    size_t i = 0;
    const size_t n = bytes.size();
    while (well_ && i < n) {
      if (need_ == 0) {
        // Runs of ASCII, the bulk of any list, eight bytes at a time.
        while (i + 8 <= n) {
          std::uint64_t word;
          std::memcpy(&word, bytes.data() + i, 8);
          if (word & 0x8080808080808080ull) break;
          i += 8;
        }
        if (i == n) break;
        const auto c = uint8_t(bytes[i++]);
        if (c < 0x80) continue;
        beyondAscii_ = true;
        // The shortest form only, no surrogates, nothing past U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF)
          Expect(1, 0x80, 0xBF);
        else if (c >= 0xE0 && c <= 0xEF)
          Expect(2, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF);
        else if (c >= 0xF0 && c <= 0xF4)
          Expect(3, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF);
        else
          well_ = false;
      } else {
        const auto c = uint8_t(bytes[i++]);
        if (c < low_ || c > high_) well_ = false;
        --need_;
        low_ = 0x80, high_ = 0xBF;
      }
    }
  }
  // Once a byte was not UTF-8, nothing later changes the answer.
  bool StillUtf8() const { return well_; }
  // What the bytes fed so far, taken as the whole file, are.
  bool Utf8BeyondAscii() const { return well_ && need_ == 0 && beyondAscii_; }

 private:
  void Expect(int need, uint8_t low, uint8_t high) { need_ = need, low_ = low, high_ = high; }

  bool well_ = true;
  bool beyondAscii_ = false;
  int need_ = 0;                      // continuation bytes still due
  uint8_t low_ = 0x80, high_ = 0xBF;  // the range of the next one
};

// The encoding of a file with no mark, from all its bytes.
Encoding UnmarkedEncoding(std::string_view bytes) {
  Utf8Check check;
  check.Feed(bytes);
  return check.Utf8BeyondAscii() ? Encoding::Utf8 : Encoding::Latin1;
}

}  // namespace

int Utf8Form(std::u16string_view bytes) {
  std::string narrow;
  narrow.reserve(bytes.size());
  for (char16_t c : bytes) {
    if (c > 0xFF) return -1;
    narrow += char(c);
  }
  if (std::all_of(narrow.begin(), narrow.end(), [](char c) { return uint8_t(c) < 0x80; })) return 0;
  return UnmarkedEncoding(narrow) == Encoding::Utf8 ? 1 : -1;
}

Stream* OpenFileForReading(const std::u16string& path) {
  FILE* f = OpenRegularFile(path);
  return f ? new Stream{f, false} : nullptr;
}

Stream* OpenStreamForWriting(const std::u16string& path) {
  if (path.empty()) return nullptr;
  // Without blocking: a FIFO nobody reads refuses at once instead of holding the program.
  int fd = open(ToNativePath(path).c_str(),
                O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  int flags = fcntl(fd, F_GETFL);
  FILE* f = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(fd, "wb") : nullptr;
  if (!f) {
    close(fd);
    return nullptr;
  }
  return new Stream{f, false};
}

std::u16string ReadTextLine(Stream* stream) { return ReadTextLineUpTo(stream, SIZE_MAX); }

std::u16string ReadTextLineUpTo(Stream* stream, size_t most) {
  std::string bytes;
  if (!stream || stream->atEnd) return u"";
  for (;;) {
    const int c = getc_unlocked(stream->file);
    if (c == EOF) {
      stream->atEnd = true;  // and every later line reads as ""
      break;
    }
    if (c == '\n' || c == 0) break;
    if (c != '\r' && bytes.size() < most) bytes += char(c);
  }
  std::u16string line(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), line.begin(),
                 [](char b) { return char16_t(static_cast<unsigned char>(b)); });
  return line;
}

namespace {

void WriteBytes(Stream* stream, const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream->file) != bytes.size())
    stream->writeFailed = true;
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
  if (mark == 0) encoding = UnmarkedEncoding(bytes);
  std::u16string out;
  out.reserve(bytes.size());
  FileDecoder decoder(encoding);
  if (decoder.Ready()) decoder.Decode(std::string_view(bytes).substr(mark), true, out);
  return out;
}

}  // namespace platform_internal

namespace {

// read() again when a signal cut it short; -1 on an error.
ssize_t ReadSome(int fd, char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// The encoding of a file with no mark, from its first bytes and all the rest; the check stops at
// the first byte that is not UTF-8, after which nothing changes the answer. Nothing is decoded,
// and the file is read from its start again afterwards.
std::optional<Encoding> CheckUnmarked(std::string_view first, int fd, char* buffer, size_t size) {
  Utf8Check check;
  check.Feed(first);
  while (check.StillUtf8()) {
    const ssize_t n = ReadSome(fd, buffer, size);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    check.Feed(std::string_view(buffer, size_t(n)));
  }
  if (lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
  return check.Utf8BeyondAscii() ? Encoding::Utf8 : Encoding::Latin1;
}

bool DecodePieces(int fd, const std::function<bool(std::u16string_view)>& take) {
  char buffer[65536];
  std::string pending;
  while (pending.size() < 3) {
    const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    pending.append(buffer, size_t(n));
  }
  Encoding encoding = Encoding::Latin1;
  const size_t mark = ReadMark(pending, encoding);
  pending.erase(0, mark);
  if (mark == 0) {
    const std::optional<Encoding> unmarked = CheckUnmarked(pending, fd, buffer, sizeof buffer);
    if (!unmarked) return false;
    encoding = *unmarked;
    pending.clear();
  }
  FileDecoder decoder(encoding);
  if (!decoder.Ready()) return false;
  std::u16string piece;
  for (bool end = false; !end;) {
    const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
    if (n < 0) return false;
    end = n == 0;
    pending.append(buffer, size_t(n));
    piece.clear();
    pending.erase(0, decoder.Decode(pending, end, piece));
    if (!piece.empty() && !take(piece)) break;  // nothing further is read
  }
  return true;
}

}  // namespace

int ReadTextFilePieces(const std::u16string& path,
                       const std::function<bool(std::u16string_view)>& take) {
  const int fd = path.empty() ? -1 : OpenRegularFileForReading(ToNativePath(path));
  if (fd < 0) return 0;
  const bool ok = DecodePieces(fd, take);
  close(fd);
  return ok ? 1 : 0;
}

std::u16string LoadTextFile(const std::u16string& path, int* ok) {
  std::u16string text;
  const int read = ReadTextFilePieces(path, [&text](std::u16string_view piece) {
    text += piece;
    return true;
  });
  if (ok) *ok = read;
  if (!read) text.clear();  // a read error: nothing was loaded
  return text;
}
