// Program start and end: the program's own folder as the current folder, and a clean exit.
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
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
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) {
    buffer[n] = 0;
    return FolderOf(buffer);
  }
  if (argv0 && realpath(argv0, buffer)) return FolderOf(buffer);
  return CurrentFolder();
}

}  // namespace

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
