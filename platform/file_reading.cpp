// Opening files for reading. Only regular files are read, and opening never blocks: a FIFO or a
// device that happens to carry the name of the preferences, a word list or a resource (copied
// folders, stray links) would otherwise hang the program in open() or read() for ever.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/internal.h"

namespace platform_internal {

int OpenRegularFileForReading(const std::string& nativePath) {
  if (nativePath.empty()) return -1;
  // Not even opened when it is no regular file: opening some devices has effects of its own.
  struct stat st;
  if (stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  int fd = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  // Checked again on what was opened, in case the name changed hands in between.
  int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool ReadRegularFile(const std::string& nativePath, std::string& bytes, uint64_t most) {
  bytes.clear();
  int fd = OpenRegularFileForReading(nativePath);
  if (fd < 0) return false;
  // Told from its size before anything is read: a file of gigabytes would otherwise hold the
  // program and its memory for as long as it takes to read, only to be refused afterwards.
  struct stat st;
  if (fstat(fd, &st) != 0 || uint64_t(st.st_size) > most) {
    close(fd);
    return false;
  }
  bytes.reserve(size_t(st.st_size));
  char buffer[65536];
  bool ok = true;
  for (;;) {
    // A file that grows while it is read is read no further than one byte past the bound.
    const uint64_t room = most - bytes.size();
    ssize_t n = read(fd, buffer, room < sizeof buffer ? size_t(room) + 1 : sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, size_t(n));
      if (bytes.size() > most) {
        ok = false;
        break;
      }
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
      break;
    }
  }
  close(fd);
  if (!ok) std::string().swap(bytes);
  return ok;
}

const unsigned char* MapRegularFile(const std::string& nativePath, size_t* size) {
  *size = 0;
  int fd = OpenRegularFileForReading(nativePath);
  if (fd < 0) return nullptr;
  struct stat st;
  void* mapped = MAP_FAILED;
  if (fstat(fd, &st) == 0 && st.st_size > 0)
    mapped = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);  // the mapping keeps the file
  if (mapped == MAP_FAILED) return nullptr;
  *size = size_t(st.st_size);
  return static_cast<const unsigned char*>(mapped);
}

void UnmapFile(const unsigned char* data, size_t size) {
  if (data) munmap(const_cast<unsigned char*>(data), size);
}

}  // namespace platform_internal
