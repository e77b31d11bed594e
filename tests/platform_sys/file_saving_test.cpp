// Saving a whole file: the old content or all of the new, never a mix, whatever stops the write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "../support/file_size_limit.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

using platform_internal::SaveCalls;
using platform_internal::SaveFileCalls;

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

bool DropPrivileges() {
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

// A saving call made to fail: the call of this kind numbered at (from 1) gives error.
enum class Call { Reserve, Write, Truncate, Sync };
struct Fault {
  Call call;
  int at;
  int error;
};
std::vector<Fault> faults;
int callCounts[4];

// 0, or the error this call is made to give.
int FaultFor(Call call) {
  const int number = ++callCounts[int(call)];
  for (const Fault& f : faults)
    if (f.call == call && f.at == number) return f.error;
  return 0;
}
int FaultyReserve(int fd, off_t offset, off_t length) {
  const int error = FaultFor(Call::Reserve);
  return error ? error : posix_fallocate(fd, offset, length);
}
// At most 1000 bytes a call, so a write that fails comes after new bytes are in the file.
ssize_t FaultyWrite(int fd, const void* bytes, size_t count, off_t at) {
  if (const int error = FaultFor(Call::Write)) {
    errno = error;
    return -1;
  }
  return pwrite(fd, bytes, std::min<size_t>(count, 1000), at);
}
int FaultyTruncate(int fd, off_t length) {
  const int error = FaultFor(Call::Truncate);
  if (!error) return ftruncate(fd, length);
  errno = error;
  return -1;
}
int FaultySync(int fd) {
  const int error = FaultFor(Call::Sync);
  if (!error) return fsync(fd);
  errno = error;
  return -1;
}

// The saving calls, with these faults, for the length of a scope.
class FaultsPut {
 public:
  explicit FaultsPut(std::vector<Fault> put) : real_(SaveCalls) {
    faults = std::move(put);
    std::fill(std::begin(callCounts), std::end(callCounts), 0);
    SaveCalls.reserve = FaultyReserve;
    SaveCalls.writeAt = FaultyWrite;
    SaveCalls.truncate = FaultyTruncate;
    SaveCalls.sync = FaultySync;
  }
  ~FaultsPut() {
    SaveCalls = real_;
    faults.clear();
  }
  FaultsPut(const FaultsPut&) = delete;
  FaultsPut& operator=(const FaultsPut&) = delete;

 private:
  SaveFileCalls real_;
};

// Runs save as a user whom file modes hold back (root ignores them), in a child process when the
// tests run as root; its result and reason come back.
int AsUnprivileged(const std::function<int(SaveFailure&)>& save, SaveFailure& failure) {
  if (geteuid() != 0) return save(failure);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    if (!DropPrivileges()) _exit(3);
    SaveFailure f;
    const int result = save(f);
    const std::string reason = TextToUtf8(f.reason);
    ssize_t written = write(pipeFds[1], reason.data(), reason.size());
    (void)written;
    _exit(result);
  }
  close(pipeFds[1]);
  std::string reason;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    reason.append(buffer, size_t(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  failure.reason = TextFromUtf8(reason);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveFileWhole, ReplacesTheFileAndLeavesNothingBeside) {
  TempFolder dir;
  TempFolder::Write(dir / "liste.txt", "ancien\r\n");
  EXPECT_EQ(SaveFileWhole(U16(dir.path() + "\\liste.txt"), "nouveau\r\n"), 1);
  EXPECT_EQ(TempFolder::Read(dir / "liste.txt"), "nouveau\r\n");
  EXPECT_EQ(SaveFileWhole(U16(dir / "neuf.txt"), ""), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "neuf.txt"));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// The replaced file's access stays as its owner set it, whatever the process's umask.
TEST(SaveFileWhole, ReplacedFileKeepsItsMode) {
  TempFolder dir;
  const std::string file = dir / "classe.txt";
  for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
    SCOPED_TRACE(mode);
    TempFolder::Write(file, "ancien\r\n");
    chmod(file.c_str(), mode);
    EXPECT_EQ(SaveFileWhole(U16(file), "nouveau\r\n"), 1);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode);
    EXPECT_EQ(TempFolder::Read(file), "nouveau\r\n");
  }
}

// A folder that is not ours holding a file that is: the file is rewritten in place, growing or
// shrinking; whatever stops the rewrite once it began (a file-size limit or a full disk, a write,
// the shortening or the sync failing), the old file comes back byte for byte.
TEST(SaveFileWhole, InPlaceTheOldFileStaysWholeUnlessTheNewIsAllWritten) {
  TempFolder dir;
  chmod(dir.path().c_str(), 0755);
  const std::string folder = dir / "listes";
  const std::string file = folder + "/classe.txt";
  std::filesystem::create_directory(folder);
  const std::string old = "ancienne liste\n";
  const std::u16string full = u"le disque est plein", failing = u"erreur d'entrée-sortie du disque";
  struct Case {
    const char* name;
    std::string bytes;
    rlim_t limit;  // 0: none
    std::vector<Fault> faults;
    int result;
    std::string after;
    std::u16string reason;
  } cases[] = {
      {"longer", std::string(3000, 'a'), 0, {}, 1, std::string(3000, 'a'), u""},
      {"shorter", "court\r\n", 0, {}, 1, "court\r\n", u""},
      {"over the file-size limit",
       std::string(4096, 'b'),
       1024,
       {},
       0,
       old,
       u"le fichier dépasserait la taille de fichier permise"},
      {"a write failing after new bytes",
       std::string(3000, 'a'),
       0,
       {{Call::Write, 2, ENOSPC}},
       0,
       old,
       full},
      {"the shortening failing", "court\r\n", 0, {{Call::Truncate, 1, EIO}}, 0, old, failing},
      {"the sync failing", std::string(3000, 'a'), 0, {{Call::Sync, 1, EIO}}, 0, old, failing},
      // A file system that reserves no room is written all the same, guarded by the old bytes.
      {"no reservation there",
       std::string(3000, 'a'),
       0,
       {{Call::Reserve, 1, EOPNOTSUPP}},
       1,
       std::string(3000, 'a'),
       u""},
      {"no reservation there, then a write failing",
       std::string(3000, 'a'),
       0,
       {{Call::Reserve, 1, EOPNOTSUPP}, {Call::Write, 3, ENOSPC}},
       0,
       old,
       full},
      {"no room to reserve", std::string(3000, 'a'), 0, {{Call::Reserve, 1, ENOSPC}}, 0, old, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chmod(folder.c_str(), 0755);
    TempFolder::Write(file, old);
    chmod(file.c_str(), 0666);
    chmod(folder.c_str(), 0555);
    SaveFailure failure;
    FaultsPut put(c.faults);
    const int result = AsUnprivileged(
        [&](SaveFailure& f) {
          std::optional<FileSizeLimit> limit;
          if (c.limit) limit.emplace(c.limit);
          return SaveFileWhole(U16(file), c.bytes, &f);
        },
        failure);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(TempFolder::Read(file), c.after);
    EXPECT_EQ(failure.reason, c.reason);
    EXPECT_EQ(EntriesIn(folder), 1u);
  }
  chmod(folder.c_str(), 0755);
}

// A signal that ends the program, coming while a save is under way, ends it once the save is
// done: nothing is left beside the file, which holds all of the new content, never a part.
// A signal the program ignores still changes nothing, and every signal is handled after the save
// as before it.
TEST(SaveFileWhole, EndingSignalWaitsForTheSaveToEnd) {
  TempFolder dir;
  chmod(dir.path().c_str(), 0755);
  const std::string folder = dir / "listes";
  const std::string file = folder + "/garde.txt";
  std::filesystem::create_directory(folder);
  const std::string old(250, 'o'), fresh(250, 'n');
  enum class Stop { BeforeReplace, InPlaceWrite };
  struct Case {
    const char* name;
    int signal;
    Stop stop;
    bool ignored;  // the program ignores the signal
  } cases[] = {
      {"SIGTERM between writing and replacing", SIGTERM, Stop::BeforeReplace, false},
      {"SIGINT between writing and replacing", SIGINT, Stop::BeforeReplace, false},
      {"SIGHUP between writing and replacing", SIGHUP, Stop::BeforeReplace, false},
      {"SIGTERM amid a rewrite in place", SIGTERM, Stop::InPlaceWrite, false},
      {"SIGHUP ignored", SIGHUP, Stop::BeforeReplace, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chmod(folder.c_str(), 0755);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    TempFolder::Write(file, old);
    chmod(file.c_str(), 0666);
    if (c.stop == Stop::InPlaceWrite) chmod(folder.c_str(), 0555);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      close(go[1]);
      static int readyFd, goFd;
      readyFd = ready[1];
      goFd = go[0];
      // Says it stopped there, then waits for the test's word.
      static void (*stop)() = [] {
        char byte = 'x';
        if (write(readyFd, &byte, 1) != 1) _exit(4);
        while (read(goFd, &byte, 1) != 0) {}
      };
      if (c.ignored) signal(c.signal, SIG_IGN);
      if (c.stop == Stop::BeforeReplace) {
        SaveCalls.beforeReplace = stop;
      } else {
        if (geteuid() == 0 && !DropPrivileges()) _exit(3);
        // Stops once the first part of the new content is in the file.
        SaveCalls.writeAt = [](int fd, const void* bytes, size_t count, off_t at) -> ssize_t {
          const ssize_t n = pwrite(fd, bytes, std::min<size_t>(count, 100), at);
          if (at == 0) stop();
          return n;
        };
      }
      if (SaveFileWhole(U16(file), fresh) != 1) _exit(1);
      struct sigaction now {};
      for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(s, nullptr, &now);
        const auto expected = c.ignored && s == c.signal ? SIG_IGN : SIG_DFL;
        if (now.sa_handler != expected) _exit(2);
      }
      _exit(0);
    }
    close(ready[1]);
    close(go[0]);
    char byte;
    const bool stopped = read(ready[0], &byte, 1) == 1;
    EXPECT_TRUE(stopped);
    if (stopped) kill(child, c.signal);
    close(go[1]);
    close(ready[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (c.ignored)
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    else
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    EXPECT_EQ(TempFolder::Read(file), fresh);
    EXPECT_EQ(EntriesIn(folder), 1u);
  }
  chmod(folder.c_str(), 0755);
}

// Neither the folder nor the file writable: nothing changes, and the reason is said.
TEST(SaveFileWhole, NothingWritableIsRefused) {
  TempFolder dir;
  chmod(dir.path().c_str(), 0755);
  const std::string folder = dir / "listes";
  std::filesystem::create_directory(folder);
  TempFolder::Write(folder + "/classe.txt", "ancien\n");
  chmod((folder + "/classe.txt").c_str(), 0444);
  chmod(folder.c_str(), 0555);
  SaveFailure failure;
  EXPECT_EQ(AsUnprivileged(
                [&](SaveFailure& f) { return SaveFileWhole(U16(folder + "/classe.txt"), "x", &f); },
                failure),
            0);
  EXPECT_EQ(failure.reason, u"l'accès est refusé (droits insuffisants)");
  EXPECT_EQ(TempFolder::Read(folder + "/classe.txt"), "ancien\n");
  chmod(folder.c_str(), 0755);
}

}  // namespace
