// Text files: streams read and written one byte per character, and whole-file loading with
// byte-order-mark detection.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/internal.h"

using namespace platform_internal;

struct Stream {
  FILE* file;
  bool atEnd;
  bool writeFailed = false;  // a WriteTextLine that did not take all its bytes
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

std::u16string DecodeUtf16(const std::string& bytes, size_t from, bool bigEndian) {
  std::u16string out;
  out.reserve((bytes.size() - from) / 2 + 1);
  auto unit = [&](size_t i) {
    auto a = uint8_t(bytes[i]), b = uint8_t(bytes[i + 1]);
    return bigEndian ? uint32_t(a << 8 | b) : uint32_t(b << 8 | a);
  };
  size_t i = from;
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
  return out;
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

void WriteTextLine(Stream* stream, const std::u16string& text) {
  if (!stream) return;
  std::string bytes;
  bytes.reserve(text.size() + 2);
  for (char16_t c : text) bytes += char(c & 0xFF);
  bytes += "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream->file) != bytes.size()) stream->writeFailed = true;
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
  auto starts = [&](const char* mark, size_t len) { return bytes.size() >= len && bytes.compare(0, len, mark, len) == 0; };
  if (starts("\xFE\xFF", 2)) return DecodeUtf16(bytes, 2, true);
  if (starts("\xFF\xFE", 2)) return DecodeUtf16(bytes, 2, false);
  if (starts("\xEF\xBB\xBF", 3)) return FromUtf8(bytes.substr(3));
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) out += char16_t(uint8_t(c));
  return out;
}

}  // namespace platform_internal

std::u16string LoadTextFile(const std::u16string& path, int* ok) {
  std::string bytes;
  bool read = !path.empty() && ReadRegularFile(ToNativePath(path), bytes);
  if (ok) *ok = read ? 1 : 0;
  return read ? DecodeTextFileBytes(bytes) : u"";
}
