// Starting other programs: the sibling program, xdg-open, and detached child processes. No shell
// is ever involved; in test mode the argument vectors are recorded instead.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/internal.h"

using namespace platform_internal;

namespace {

std::vector<std::vector<std::string>> launches;
int refusedWith = 0;  // test mode: the error every launch fails with, 0 for none

void ForgetLaunches() {
  launches.clear();
  refusedWith = 0;
}
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ForgetLaunches), true);

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool SameIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace

// Done before forking, so the child only calls async-signal-safe functions.
std::string platform_internal::ResolveProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
    struct stat st;
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return "";
}

namespace {

// Forks twice so the program is a child of no one of ours: the middle process exits at once and
// is reaped here, and the grandchild is re-parented. A close-on-exec pipe tells whether exec
// succeeded, and if not, why (error).
bool SpawnDetached(const std::vector<std::string>& args, int& error) {
  error = ENOENT;
  if (args.empty()) return false;
  std::string file = ResolveProgram(args[0]);
  if (file.empty()) return false;
  error = EAGAIN;
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const int descriptorLimit = DescriptorLimit();
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  pid_t middle = fork();
  if (middle < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (middle == 0) {
    setsid();
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    close(pipeFds[0]);
    // The program gets none of our descriptors but the standard ones, and a clean signal state.
    // Marked close-on-exec rather than closed, so the pipe stays open up to the exec.
    if (syscall(SYS_close_range, 3u, ~0u, 4u /* CLOSE_RANGE_CLOEXEC */) != 0)
      CloseDescriptorsOneByOne(3, descriptorLimit, pipeFds[1]);
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
      dup2(devNull, 0);
      if (devNull != 0) close(devNull);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    execv(file.c_str(), argv.data());
    int error = errno;
    ssize_t written = write(pipeFds[1], &error, sizeof error);
    (void)written;
    _exit(127);
  }
  close(pipeFds[1]);
  int status = 0;
  pid_t reaped;
  while ((reaped = waitpid(middle, &status, 0)) < 0 && errno == EINTR) {}
  // With SIGCHLD ignored the middle process reaps itself and only the pipe can tell.
  bool middleOk = reaped != middle || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int execError = 0;
  ssize_t got;
  do got = read(pipeFds[0], &execError, sizeof execError);
  while (got < 0 && errno == EINTR);
  close(pipeFds[0]);
  if (got > 0) error = execError;
  return middleOk && got == 0;  // end of file: the pipe closed on a successful exec
}

bool Launch(std::vector<std::string> args, int& error) {
  error = ENOENT;
  if (args.empty()) return false;
  if (TestModeOn()) {
    if ((error = refusedWith) != 0) return false;
    launches.push_back(std::move(args));
    return true;
  }
  return SpawnDetached(args, error);
}

// Why a program could not start, as the user is told.
std::u16string StartReason(int error) {
  if (error == ENOENT) return u"le programme est introuvable";
  if (error == EACCES) return u"le fichier n'est pas exécutable (droits insuffisants)";
  return SystemErrorReason(error);
}

}  // namespace

namespace platform_internal {

int DescriptorLimit() {
  // Kernels before close_range; a limit set to "unlimited" is still bounded by the kernel's own.
  constexpr rlim_t kernelMaximum = 1 << 20;
  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kernelMaximum) return int(kernelMaximum);
  return int(limit.rlim_cur);
}

void CloseDescriptorsOneByOne(int from, int limit, int keep) {
  for (int fd = from; fd < limit; ++fd)
    if (fd != keep) close(fd);
}

bool RunForOutput(const std::vector<std::string>& args, std::string& output) {
  output.clear();
  if (args.empty()) return false;
  const std::string file = ResolveProgram(args[0]);
  if (file.empty()) return false;
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  // posix_spawn rather than fork: the audio and decoding threads may hold locks.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // none of ours but the standard three
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, pipeOnly;
  sigemptyset(&none);
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipeOnly);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child;
  const int spawned =
      posix_spawn(&child, file.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return false;
  }
  char buffer[4096];
  for (;;) {
    ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    output.append(buffer, size_t(got));
  }
  close(pipeFds[0]);
  int status = 0;
  pid_t reaped;
  while ((reaped = waitpid(child, &status, 0)) < 0 && errno == EINTR) {}
  // With SIGCHLD ignored the child reaps itself: its output is all there is to go by.
  if (reaped != child) return errno == ECHILD;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform_internal

namespace {

std::vector<std::u16string> SplitCommandLineParts(const std::u16string& commandLine) {
  std::vector<std::u16string> parts;
  std::u16string current;
  bool inArgument = false, quoted = false;
  for (char16_t c : commandLine) {
    if (c == u'"') {
      quoted = !quoted;
      inArgument = true;  // "" is an empty argument
    } else if (!quoted && (c == u' ' || c == u'\t')) {
      if (inArgument) parts.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) parts.push_back(current);
  return parts;
}

}  // namespace

namespace platform_internal {

std::vector<std::string> SplitCommandLine(const std::u16string& commandLine) {
  std::vector<std::string> out;
  for (const auto& p : SplitCommandLineParts(commandLine)) out.push_back(PathToNative(p));
  return out;
}

std::vector<std::string> ChildProcessArguments(const std::u16string& commandLine) {
  std::vector<std::string> args;
  for (const auto& p : SplitCommandLineParts(commandLine)) {
    if (args.empty() && SameIgnoringCase(p, WindowsName::DefaultListEditor))
      args.push_back(WindowsName::DefaultListEditorLinux);
    else
      args.push_back(ToNativePath(p));  // either separator in the line; here only "/" separates
  }
  return args;
}

}  // namespace platform_internal

int OpenWithShell(const std::u16string& name, StartFailure* failure) {
  if (failure) *failure = StartFailure{};
  int error = 0;
  struct Sibling {
    const char16_t* windows;
    const char* linux;
  };
  for (Sibling s : {Sibling{WindowsName::GameProgram, WindowsName::GameProgramLinux},
                    Sibling{WindowsName::EditorProgram, WindowsName::EditorProgramLinux}}) {
    if (SameIgnoringCase(name, s.windows)) {
      const std::string program = PathToNative(GetProgramFolder()) + "/" + s.linux;
      if (Launch({program}, error)) return 1;
      if (failure) *failure = StartFailure{PathFromNative(program), StartReason(error)};
      return 0;
    }
  }
  if (name.empty()) return 0;
  if (Launch({"xdg-open", ToNativePath(name)}, error)) return 1;
  if (failure) *failure = StartFailure{u"xdg-open", StartReason(error)};
  return 0;
}

int StartChildProcess(const std::u16string& commandLine, int flags) {
  int error = 0;
  return Launch(ChildProcessArguments(commandLine), error) ? 1 : 0;
}

int StartChildProcessWithFile(const std::u16string& commandLine, const std::u16string& file) {
  std::vector<std::string> args = ChildProcessArguments(commandLine);
  if (args.empty()) return 0;
  args.push_back(ToNativePath(file));
  int error = 0;
  return Launch(std::move(args), error) ? 1 : 0;
}

void TestRefuseLaunches(int error) { refusedWith = error; }

std::vector<std::vector<std::string>> TestLaunches() { return launches; }
