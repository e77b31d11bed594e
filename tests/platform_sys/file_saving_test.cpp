// Saving a whole file: the old content or all of the new, never a mix, whatever stops the write.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "../support/file_size_limit.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// Runs save as a user whom file modes hold back (root ignores them), in a child process when the
// tests run as root; its result and reason come back.
int AsUnprivileged(const std::function<int(SaveFailure&)>& save, SaveFailure& failure) {
  if (geteuid() != 0) return save(failure);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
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
// shrinking; a write that cannot all fit (here a file-size limit, as a full disk) leaves it whole.
TEST(SaveFileWhole, InPlaceTheOldFileStaysWholeUnlessTheNewIsAllWritten) {
  TempFolder dir;
  chmod(dir.path().c_str(), 0755);
  const std::string folder = dir / "listes";
  const std::string file = folder + "/classe.txt";
  std::filesystem::create_directory(folder);
  struct Case {
    const char* name;
    std::string bytes;
    rlim_t limit;  // 0: none
    int result;
    std::string after;
  } cases[] = {
      {"longer", std::string(3000, 'a'), 0, 1, std::string(3000, 'a')},
      {"shorter", "court\r\n", 0, 1, "court\r\n"},
      {"over the file-size limit", std::string(4096, 'b'), 1024, 0, "ancienne liste\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chmod(folder.c_str(), 0755);
    TempFolder::Write(file, "ancienne liste\n");
    chmod(file.c_str(), 0666);
    chmod(folder.c_str(), 0555);
    SaveFailure failure;
    const int result = AsUnprivileged(
        [&](SaveFailure& f) {
          std::optional<FileSizeLimit> limit;
          if (c.limit) limit.emplace(c.limit);
          return SaveFileWhole(U16(file), c.bytes, &f);
        },
        failure);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(TempFolder::Read(file), c.after);
    if (!c.result) {
      EXPECT_EQ(failure.reason, u"le fichier dépasserait la taille de fichier permise");
    }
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
