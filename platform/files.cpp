// Paths and folders: the Documents folder, what a path is, the current folder, emptying and
// deleting a file, following links, and taking a path apart. "\" and "/" both separate folders.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/internal.h"

using namespace platform_internal;

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

// Only "/" separates in the system's bytes; a trailing backslash there belongs to the name.
std::string TrimTrailingSeparators(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

}  // namespace

// The Documents folder is what `xdg-user-dir DOCUMENTS` answers, the command the run script asks
// too (scripts/documents-folder.sh), so the two never disagree; a plain user-dirs.dirs is read
// without starting it (user_dirs.cpp). It answers the home folder itself when user-dirs.dirs names
// none; ~/Documents stands then, and when it names no absolute folder or cannot run. Bytes
// throughout: the folder reaches the system again as it was written.
std::u16string GetDocumentsFolder() {
  if (TestModeOn()) return PathFromNative(TrimTrailingSeparators(TestConfig().documentsFolder));
  const std::string home = HomeFolder();
  std::string folder;
  if (!DocumentsFolderFromUserDirs(folder) && !RunForOutput({"xdg-user-dir", "DOCUMENTS"}, folder))
    folder.clear();
  while (!folder.empty() && folder.back() == '\n') folder.pop_back();
  folder = TrimTrailingSeparators(folder);
  if (folder.empty() || folder[0] != '/' || folder == TrimTrailingSeparators(home))
    folder = home + "/Documents";
  return PathFromNative(folder);
}

int GetPathKind(const std::u16string& path) {
  struct stat st;
  if (path.empty() || stat(ToNativePath(path).c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 2 : 1;
}

int ChangeWorkingDir(const std::u16string& path) {
  return !path.empty() && chdir(ToNativePath(path).c_str()) == 0 ? 1 : 0;
}

int RecreateEmptyFile(const std::u16string& path) {
  if (path.empty()) return 0;
  std::string native = ToNativePath(path);
  unlink(native.c_str());  // a missing file is fine; a folder stays and the result says 0
  int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) close(fd);
  return GetPathKind(path) == 1 ? 1 : 0;
}

std::u16string FollowLinks(const std::u16string& path) {
  std::string native = ToNativePath(path);
  for (int hops = 0; hops < 40; ++hops) {  // a loop of links ends somewhere
    struct stat st;
    if (lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    char target[PATH_MAX];
    ssize_t n = readlink(native.c_str(), target, sizeof target);
    if (n <= 0 || size_t(n) >= sizeof target) break;
    std::string next(target, size_t(n));
    if (next[0] != '/') {  // relative to the folder of the link
      size_t slash = native.find_last_of('/');
      if (slash != std::string::npos) next = native.substr(0, slash + 1) + next;
    }
    native = next;
  }
  return PathFromNative(native);
}

int RemoveFile(const std::u16string& path) {
  return !path.empty() && unlink(ToNativePath(path).c_str()) == 0 ? 1 : 0;
}

std::u16string StripFolder(const std::u16string& path) {
  size_t i = path.size();
  while (i > 0 && !IsSeparator(path[i - 1])) --i;
  return path.substr(i);
}

std::u16string StripExtension(const std::u16string& path) {
  for (size_t i = path.size(); i > 0; --i) {
    char16_t c = path[i - 1];
    if (IsSeparator(c)) break;
    if (c == u'.') return path.substr(0, i - 1);
  }
  return path;
}
