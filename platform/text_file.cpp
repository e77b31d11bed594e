// Text files: streams read and written one byte per character, and whole-file loading with
// byte-order-mark detection.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
  if (bytes.starts_with("\xFE\xFF")) encoding = Encoding::Utf16BigEndian;
  else if (bytes.starts_with("\xFF\xFE")) encoding = Encoding::Utf16LittleEndian;
  else if (bytes.starts_with("\xEF\xBB\xBF")) encoding = Encoding::Utf8;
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
      const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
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
  FileDecoder decoder(encoding);
  if (decoder.Ready()) decoder.Decode(std::string_view(bytes).substr(mark), true, out);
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
  std::optional<FileDecoder> decoder;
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
    if (!decoder) {
      if (!end && pending.size() < 3) continue;
      Encoding encoding = Encoding::Latin1;
      pending.erase(0, ReadMark(pending, encoding));
      decoder.emplace(encoding);
      if (!decoder->Ready()) break;
    }
    pending.erase(0, decoder->Decode(pending, end, out));
    if (end) break;
  }
  close(fd);
  if (!decoder || !decoder->Ready()) return u"";
  if (ok) *ok = 1;
  return out;
}
