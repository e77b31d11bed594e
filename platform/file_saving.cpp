// Saving a whole file so that it holds either its old content or all of the new one: the
// preferences, the word lists and the export share these rules.
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iterator>

#include "platform/internal.h"

using namespace platform_internal;

namespace platform_internal {
SaveFileCalls SaveCalls = {posix_fallocate, pwrite, ftruncate, fsync, nullptr};
}  // namespace platform_internal

namespace {

// Over a file-size limit (ulimit -f) the kernel would end the program with SIGXFSZ; ignored, the
// write fails with EFBIG like any other. Only while saving, so started programs get the default.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &old_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

// A signal that would end the program (SIGTERM at logout, SIGINT, SIGHUP) waits for the save to
// end, then ends it as it would have: killed between two steps, a save left its fresh file beside
// the old one, or, in place, a file part new, part old. Taken by a handler, not blocked: a mask
// holds in this thread only, and any other thread (sound, toolkit) would take the signal and end
// the program at once. Signals ignored or handled by the program are left as they are.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t deferredSignal = 0;

extern "C" void DeferEndingSignal(int signal) {
  if (deferredSignal == 0) deferredSignal = signal;
}

class EndingSignalsDeferred {
 public:
  EndingSignalsDeferred() {
    deferredSignal = 0;
    struct sigaction defer {};
    defer.sa_handler = DeferEndingSignal;
    sigemptyset(&defer.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&defer.sa_mask, signal);
    defer.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      // Swapped in one step, so a signal never finds no handler; one that was not ours to take
      // goes back at once (a signal caught meanwhile is raised again under it at the end).
      if (sigaction(kEndingSignals[i], &defer, &old_[i]) != 0) continue;
      taken_[i] = old_[i].sa_handler == SIG_DFL && !(old_[i].sa_flags & SA_SIGINFO);
      if (!taken_[i]) sigaction(kEndingSignals[i], &old_[i], nullptr);
    }
  }
  ~EndingSignalsDeferred() {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
      if (taken_[i]) sigaction(kEndingSignals[i], &old_[i], nullptr);
    if (deferredSignal != 0) raise(deferredSignal);
  }
  EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
  EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;

 private:
  struct sigaction old_[std::size(kEndingSignals)]{};
  bool taken_[std::size(kEndingSignals)] = {};
};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Eight letters or digits nobody can guess, so a link planted under the name cannot wait for it.
std::string RandomSuffix() {
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[8];
  if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long mix = (unsigned long long)now.tv_nsec * 2654435761u ^ unsigned(getpid());
    for (unsigned char& b : bytes) b = (unsigned char)(mix >>= 5);
  }
  std::string suffix;
  for (unsigned char b : bytes) suffix += digits[b % 36];
  return suffix;
}

// A new file beside target, made by this call alone (O_EXCL: never a file or link that was
// there). Its descriptor, or -1 with errno set.
int CreateFreshFileBeside(const std::string& target, std::string& made) {
  // Hidden, and short enough for any name the folder can hold.
  const std::string base = FolderOf(target) + "/." + NameOf(target).substr(0, 200) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = base + RandomSuffix() + ".tmp";
    const int fd =
        open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// 0, or the errno of the write that failed.
int WriteAllAt(int fd, std::string_view bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        SaveCalls.writeAt(fd, bytes.data() + done, bytes.size() - done, at + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += size_t(n);
  }
  return 0;
}

// fsync, where the file can be synced at all. 0 or its errno.
int Sync(int fd) {
  if (SaveCalls.sync(fd) == 0 || errno == EINVAL || errno == EROFS) return 0;
  return errno;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The new content through a fresh file that replaces target once whole. 0, or the errno that
// stopped it; stage says whether the fresh file could be made at all (a failure before it was
// leaves target to be written in place).
enum class Stage { NotMade, Written };
int SaveThroughFreshFile(const std::string& target, std::string_view bytes, Stage& stage) {
  stage = Stage::NotMade;
  std::string fresh;
  const int fd = CreateFreshFileBeside(target, fresh);
  if (fd < 0) return errno;
  // The file it replaces keeps its access, and its owner where we may give it (root saving a
  // user's list): a list kept private stays private.
  struct stat old;
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)!fchown(fd, uid_t(-1), old.st_gid);
    fchmod(fd, old.st_mode & 0777);
  }
  int error = WriteAllAt(fd, bytes, 0);
  if (!error) error = Sync(fd);
  if (close(fd) != 0 && !error && errno != EINTR) error = errno;
  if (error) {
    unlink(fresh.c_str());
    stage = Stage::Written;
    return error;
  }
  if (SaveCalls.beforeReplace) SaveCalls.beforeReplace();
  if (std::rename(fresh.c_str(), target.c_str()) != 0) {
    error = errno;
    unlink(fresh.c_str());
    return error;  // still NotMade: target may yet be written in place
  }
  SyncFolder(FolderOf(target));  // so the new name itself survives a crash
  stage = Stage::Written;
  return 0;
}

// The file rewritten in place, when no file can be made beside it (a folder that is not ours):
// room for the new content is reserved first, and the old bytes go back should a write still
// fail, so the file never stays part old, part new. 0, or the errno that stopped it.
int SaveInPlace(const std::string& target, std::string_view bytes) {
  // Without blocking: a FIFO nobody reads refuses at once instead of holding the program.
  const int openFlags = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  int fd = open(target.c_str(), O_RDWR | openFlags);
  const bool readable = fd >= 0;
  if (fd < 0 && errno == EACCES) fd = open(target.c_str(), O_WRONLY | openFlags);
  if (fd < 0) return errno;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return EISDIR;
  }
  const off_t oldSize = st.st_size;
  std::string old;
  if (readable) {
    old.resize(size_t(oldSize));
    size_t got = 0;
    while (got < old.size()) {
      const ssize_t n = pread(fd, old.data() + got, old.size() - got, off_t(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += size_t(n);
    }
    old.resize(got);
  }
  int error = bytes.empty() ? 0 : SaveCalls.reserve(fd, 0, off_t(bytes.size()));
  if (error == EOPNOTSUPP || error == ENOSYS || error == EINVAL) error = 0;  // the old bytes guard
  if (!error) error = WriteAllAt(fd, bytes, 0);
  if (!error && off_t(bytes.size()) < oldSize && SaveCalls.truncate(fd, off_t(bytes.size())) != 0)
    error = errno;
  if (!error) error = Sync(fd);
  if (error) {
    // The old content comes back over what was written, at its old length.
    if (readable) WriteAllAt(fd, old, 0);
    if (SaveCalls.truncate(fd, oldSize) == 0) SaveCalls.sync(fd);
  }
  if (close(fd) != 0 && !error && errno != EINTR) error = errno;
  return error;
}

}  // namespace

int SaveFileWhole(const std::u16string& path, std::string_view bytes, SaveFailure* failure) {
  if (failure) *failure = SaveFailure{};
  if (path.empty()) return 0;
  // A link is written through: the file it points to gets the content (made when the link
  // dangles), and the link stays.
  const std::string target = ToNativePath(FollowLinks(path));
  FileSizeSignalIgnored limitIsAnError;
  EndingSignalsDeferred endsAfterTheSave;
  Stage stage = Stage::NotMade;
  int error = SaveThroughFreshFile(target, bytes, stage);
  if (!error) return 1;
  // A write that failed is never tried again in place; a file that could not be made beside the
  // old one can only be written in place, when there is an old one.
  struct stat st;
  if (stage == Stage::NotMade && stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    error = SaveInPlace(target, bytes);
    if (!error) return 1;
  }
  if (failure) {
    failure->file = PathFromNative(target);
    struct stat folder;
    failure->reason = error == ENOENT && stat(FolderOf(target).c_str(), &folder) != 0
                          ? u"le dossier « " + PathFromNative(FolderOf(target)) + u" » n'existe pas"
                          : SystemErrorReason(error);
  }
  return 0;
}
