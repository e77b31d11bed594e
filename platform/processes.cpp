// Starting other programs: the sibling program, xdg-open, and detached child processes. No shell
// is ever involved; in test mode the argument vectors are recorded instead.
#include <errno.h>
#include <fcntl.h>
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

void ForgetLaunches() { launches.clear(); }
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ForgetLaunches), true);

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool SameIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// The file to execute for a program name: a name without "/" is looked up in PATH, as a shell
// would. Done before forking, so the child only calls async-signal-safe functions.
std::string ResolveProgram(const std::string& program) {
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
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return "";
}

// Forks twice so the program is a child of no one of ours: the middle process exits at once and
// is reaped here, and the grandchild is re-parented. A close-on-exec pipe tells whether exec
// succeeded.
bool SpawnDetached(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  std::string file = ResolveProgram(args[0]);
  if (file.empty()) return false;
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
  while ((reaped = waitpid(middle, &status, 0)) < 0 && errno == EINTR) {
  }
  // With SIGCHLD ignored the middle process reaps itself and only the pipe can tell.
  bool middleOk = reaped != middle || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int error = 0;
  ssize_t got;
  do got = read(pipeFds[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(pipeFds[0]);
  return middleOk && got == 0;  // end of file: the pipe closed on a successful exec
}

bool Launch(std::vector<std::string> args) {
  if (args.empty()) return false;
  if (TestModeOn()) {
    launches.push_back(std::move(args));
    return true;
  }
  return SpawnDetached(args);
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

int OpenWithShell(const std::u16string& name) {
  struct Sibling { const char16_t* windows; const char* linux; };
  for (Sibling s : {Sibling{WindowsName::GameProgram, WindowsName::GameProgramLinux},
                    Sibling{WindowsName::EditorProgram, WindowsName::EditorProgramLinux}}) {
    if (SameIgnoringCase(name, s.windows))
      return Launch({PathToNative(GetProgramFolder()) + "/" + s.linux}) ? 1 : 0;
  }
  if (name.empty()) return 0;
  return Launch({"xdg-open", ToNativePath(name)}) ? 1 : 0;
}

int StartChildProcess(const std::u16string& commandLine, int flags) {
  return Launch(ChildProcessArguments(commandLine)) ? 1 : 0;
}

std::vector<std::vector<std::string>> TestLaunches() { return launches; }
