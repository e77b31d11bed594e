// Command-line splitting and real detached child processes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/internal.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

using Args = std::vector<std::string>;
using platform_internal::ChildProcessArguments;
using platform_internal::SplitCommandLine;

// Spaces and tabs split arguments outside quotes. A quote toggles quoting without ending the
// argument, so quoted and unquoted text join, and "" is an empty argument. Results are UTF-8.
TEST(SplitCommandLine, QuotesAndBlanks) {
  struct Case {
    const char* name;
    std::u16string line;
    Args args;
  };
  // Stray quote traced: "/tmp/it" closes after "it", the "s" joins to give "/tmp/its", the blank
  // splits, and the last quote opens a quote that runs to the end and adds nothing.
  const Case cases[] = {
      {"editor and file",
       u"\"C:\\Program Files\\Edit\\edit.exe\" \"C:\\Users\\l\u00E9a\\logatomes.txt\"",
       {"C:\\Program Files\\Edit\\edit.exe",
        "C:\\Users\\l\xC3\xA9"
        "a\\logatomes.txt"}},
      {"unquoted runs split at blanks", u"prog  a\tb ", {"prog", "a", "b"}},
      {"quoted run joins unquoted text", u"pre\"fix mid\"post x", {"prefix midpost", "x"}},
      {"empty quotes are an argument", u"prog \"\" x", {"prog", "", "x"}},
      {"unclosed quote runs to the end", u"\"a b", {"a b"}},
      {"empty line", u"", {}},
      {"blanks only", u"  \t ", {}},
      // A path holding quotes only regroups arguments; the program stays the first one.
      {"file path with quotes",
       u"\"/usr/bin/ed\" \"/tmp/a\" \"; rm -rf x.txt\"",
       {"/usr/bin/ed", "/tmp/a", "; rm -rf x.txt"}},
      {"file path with a stray quote",
       u"\"/usr/bin/ed\" \"/tmp/it\"s mine.txt\"",
       {"/usr/bin/ed", "/tmp/its", "mine.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitCommandLine(c.line), c.args);
  }
}

// As the cases show, notepad.exe under a Windows folder, in any letter case, becomes xdg-open, and
// "\\" in the other arguments becomes "/". A name only resembling it ("notepad.exe2") is kept,
// with its slashes turned. An empty line gives no arguments.
TEST(ChildProcessArguments, DefaultEditorAndSeparators) {
  EXPECT_EQ(ChildProcessArguments(
                u"C:\\Windows\\notepad.exe \"C:\\Docs\\Quenzari\\utilisateur\\a b.txt\""),
            (Args{"xdg-open", "C:/Docs/Quenzari/utilisateur/a b.txt"}));
  EXPECT_EQ(ChildProcessArguments(u"\"c:\\WINDOWS\\Notepad.EXE\" f"), (Args{"xdg-open", "f"}));
  EXPECT_EQ(ChildProcessArguments(u"\"/usr/bin/mousepad\" \"/home/l/x.txt\""),
            (Args{"/usr/bin/mousepad", "/home/l/x.txt"}));
  EXPECT_EQ(ChildProcessArguments(u"\"C:\\Windows\\notepad.exe2\""),
            (Args{"C:/Windows/notepad.exe2"}));
  EXPECT_TRUE(ChildProcessArguments(u"").empty());
}

// Children of this process that are zombies.
int OurZombies() {
  // Each /proc entry that has a readable stat file is examined; entries such as "." have none and
  // are skipped.
  int count = 0;
  DIR* proc = opendir("/proc");
  while (dirent* e = readdir(proc)) {
    std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The state and parent pid come after the last ')', because the command name in parentheses
    // may itself hold spaces or ')'.
    size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid() &&
        state == 'Z')
      ++count;
  }
  closedir(proc);
  return count;
}

TEST(StartChildProcess, DetachedAndNoZombie) {
  // Starting from zero makes any zombie found later this test's own.
  ASSERT_EQ(OurZombies(), 0);
  EXPECT_EQ(StartChildProcess(u"\"/bin/true\"", 0), 1);
  EXPECT_EQ(StartChildProcess(u"true", 0), 1);  // looked up in PATH
  // The 300 ms give both children time to exit; one that exited unreaped would show here as Z with
  // our pid.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(OurZombies(), 0);
}

TEST(StartChildProcess, PassesArgumentsWithBlanksAndBackslashes) {
  TempFolder dir;
  std::string target = dir / "mes listes.txt";
  // The program is written with "\\" and must run as /usr/bin/touch. The target holds a blank, and
  // no "mes" file afterwards shows it went over as one argument.
  std::u16string line = u"\"\\usr\\bin\\touch\" \"" + U16(target) + u"\"";
  ASSERT_EQ(StartChildProcess(line, 0), 1);
  // The child runs detached, so the file is polled for up to 100 × 20 ms = 2 s.
  for (int i = 0; i < 100 && !std::filesystem::exists(target); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(dir / "mes"));
}

// The file is an argument of its own: quotes and blanks in its name are the name's.
TEST(StartChildProcessWithFile, HandsTheFileOverWhole) {
  TempFolder dir;
  // Names hold quotes, blanks, a backslash and non-ASCII. Each must be created under exactly that
  // name.
  for (const char* name : {"a\"b c.txt", "\"x\" \"y\".txt", "dos\\x.txt", "l'élève.txt"}) {
    const std::string target = dir / name;
    ASSERT_EQ(StartChildProcessWithFile(u"\"/usr/bin/touch\"", PathFromSystemBytes(target)), 1);
    for (int i = 0; i < 100 && !std::filesystem::exists(target); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(target)) << name;
  }
  // Exactly four entries: no stray file was made from pieces of a split name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
  // An empty program and a missing one both give 0.
  EXPECT_EQ(StartChildProcessWithFile(u"", u"/tmp/x.txt"), 0);
  EXPECT_EQ(StartChildProcessWithFile(u"\"/no/such/program\"", u"/tmp/x.txt"), 0);
}

TEST(StartChildProcess, ReportsWhatCannotStart) {
  TempFolder dir;
  TempFolder::Write(dir / "not-a-program", "data");
  // A missing absolute program, a name not found in PATH, a data file, an empty line and blanks
  // only all give 0. Afterwards no zombie may remain from the failed starts.
  EXPECT_EQ(StartChildProcess(u"\"/no/such/program\" x", 0), 0);
  EXPECT_EQ(StartChildProcess(u"no-such-program-in-path", 0), 0);
  EXPECT_EQ(StartChildProcess(U16(dir / "not-a-program"), 0), 0);
  EXPECT_EQ(StartChildProcess(u"", 0), 0);
  EXPECT_EQ(StartChildProcess(u"  ", 0), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(OurZombies(), 0);
}

// The sibling program missing or not executable: what and why, for the message to the user.
TEST(OpenWithShell, SaysWhySiblingCannotStart) {
  // The sibling is looked for in the program's own folder, named without ".exe". It must not exist
  // before the first case.
  const std::string sibling = TextToUtf8(GetProgramFolder()) + "/Borvexan";
  ASSERT_FALSE(std::filesystem::exists(sibling));
  struct Case {
    const char* name;
    bool present;
    const char16_t* reason;
  } cases[] = {
      {"missing", false, u"le programme est introuvable"},
      {"not executable", true, u"le fichier n'est pas exécutable (droits insuffisants)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.present) TempFolder::Write(sibling, "#!/bin/sh\n");
    StartFailure failure;
    EXPECT_EQ(OpenWithShell(u"Borvexan.exe", &failure), 0);
    // The sibling is removed before the checks, so it does not remain even when an expectation
    // fails.
    std::filesystem::remove(sibling);
    EXPECT_EQ(failure.program, U16(sibling));
    EXPECT_EQ(failure.reason, c.reason);
  }
}

// The list editor named in the preferences may sit in a folder unpacked from a Windows zip
// archive, and the file it opens too.
TEST(StartChildProcess, ProgramAndFileInFoldersThatAreNotUtf8) {
  TempFolder dir;
  const std::string folder = dir / "\xE9l\xE8ve";
  std::filesystem::create_directory(folder);
  // A symlink to touch under a folder whose name is not UTF-8, so both the program and the file
  // path carry such bytes.
  std::filesystem::create_symlink("/usr/bin/touch", folder +
                                                        "/\xE9"
                                                        "dit");
  const std::string target = folder + "/liste \xE9t\xE9.txt";
  // Both paths go through PathFromSystemBytes, so the child must be given back their exact bytes.
  const std::u16string line = u"\"" +
                              PathFromSystemBytes(folder +
                                                  "/\xE9"
                                                  "dit") +
                              u"\" \"" + PathFromSystemBytes(target) + u"\"";
  ASSERT_EQ(StartChildProcess(line, 0), 1);
  for (int i = 0; i < 100 && !std::filesystem::exists(target); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(std::filesystem::exists(target));
}

// Without close_range the child closes the descriptors one by one, all but the one it keeps.
TEST(CloseDescriptorsOneByOne, ClosesAllButTheKeptOne) {
  int fds[6];
  // Six descriptors are opened without close-on-exec, so the forked child holds them all.
  for (int& fd : fds) fd = open("/dev/null", O_RDONLY);  // inherited: no close-on-exec
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // In the child, descriptors from 3 up to the limit are closed, all but fds[2].
    platform_internal::CloseDescriptorsOneByOne(3, platform_internal::DescriptorLimit(), fds[2]);
    int open = 0;
    // The child exits 0 only when exactly one of 3..1023 is open, it is fds[2], and stdout is
    // untouched because closing starts at 3.
    for (int fd = 3; fd < 1024; ++fd)
      if (fcntl(fd, F_GETFD) != -1) ++open;
    _exit(open == 1 && fcntl(fds[2], F_GETFD) != -1 && fcntl(1, F_GETFD) != -1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  for (int fd : fds) close(fd);
  // The limit lies above the highest descriptor used, so the range the child closed covered all
  // six.
  EXPECT_GT(platform_internal::DescriptorLimit(), fds[5]);
}

}  // namespace
