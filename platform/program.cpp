// Program start and end: the program's own folder as the current folder, and a clean exit.
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/internal.h"

namespace platform_internal {

void ShutDownAudio();  // audio.cpp

namespace {

std::string programFolder;  // the system's bytes, absolute, no trailing separator

std::vector<void (*)()>& ExitHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return "";
  return buffer;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return CurrentFolder();
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The folder of the running executable; argv[0] only when /proc is not there.
std::string ExecutableFolder(const char* argv0) {
  const std::string folder = RunningProgramFolder();
  if (!folder.empty()) return folder;
  char buffer[PATH_MAX];
  if (argv0 && realpath(argv0, buffer)) return FolderOf(buffer);
  return CurrentFolder();
}

}  // namespace

std::string RunningProgramFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  buffer[n] = 0;
  return FolderOf(buffer);
}

void AddExitHook(void (*hook)()) { ExitHooks().push_back(hook); }

void ResetProgramForTest() {
  const std::string& folder = TestConfig().programFolder;
  if (!folder.empty() && chdir(folder.c_str()) != 0)
    std::fprintf(stderr, "test mode: cannot enter %s\n", folder.c_str());
  programFolder = CurrentFolder();
}

}  // namespace platform_internal

using namespace platform_internal;

void PlatformInit(const char* argv0) {
  if (TestModeOn()) return;  // the test's own folder stands
  // Over a file-size limit (ulimit -f) the kernel ends a program with SIGXFSZ, and the sound
  // library's start-up alone sizes a 64 MB shared pool: under any lower limit the program died
  // before its first frame. Ignored, an over-long write fails like any other (the sound library
  // then takes private memory, and a save says why it failed).
  signal(SIGXFSZ, SIG_IGN);
  // SIGTERM and SIGINT end the program at once, by their default action: SDL would turn them
  // into a close request, which the editor answers by starting the game (at logout, say), and
  // which nothing reads while a native window is open.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* slash = argv0 ? std::strrchr(argv0, '/') : nullptr;
  const char* name = slash ? slash + 1 : argv0 && *argv0 ? argv0 : "Quenzari";
  // Without a display SDL falls back to drivers that draw nowhere: the program would run on,
  // unseen, for ever. Those drivers are for the deterministic mode only.
  const char* driver =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : nullptr;
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    std::fprintf(
        stderr,
        "%s: no display is available (DISPLAY or WAYLAND_DISPLAY must name a running one)\n", name);
    std::exit(1);
  }
  programFolder = ExecutableFolder(argv0);
  if (chdir(programFolder.c_str()) != 0)
    std::fprintf(stderr, "cannot enter the program folder %s\n", programFolder.c_str());
}

std::u16string GetProgramFolder() {
  if (programFolder.empty()) programFolder = ExecutableFolder(nullptr);
  return PathFromNative(programFolder);
}

void ExitProgram() {
  if (TestModeOn()) throw TestProgramExit{false};
  auto& hooks = ExitHooks();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
  ShutDownAudio();
  SDL_Quit();
  std::fflush(nullptr);
  std::exit(0);
}
