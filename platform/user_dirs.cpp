// The Documents folder read straight from user-dirs.dirs, so that start-up runs no shell for it.
// xdg-user-dir sources that file and answers with `eval echo ${XDG_DOCUMENTS_DIR:-$HOME}`: the
// file is read here only in the plain form xdg-user-dirs-update writes, and only when the shell
// could not read it, split it, glob it or echo it otherwise. Anything else is left to the command.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/internal.h"

using namespace platform_internal;

namespace {

// The distribution's script, whose reading is the one followed here; another xdg-user-dir first
// in PATH is asked itself.
constexpr char kXdgUserDir[] = "/usr/bin/xdg-user-dir";

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Bytes the shell keeps as they are anywhere in a word, even when eval reads them again as code.
bool IsInertByte(unsigned char c) {
  return c >= 0x80 || IsAsciiAlnum(c) || (c != '\0' && std::strchr("/._-+,@:%=", c));
}

bool IsInertWord(const std::string& word) {
  for (unsigned char c : word)
    if (!IsInertByte(c)) return false;
  return true;
}

// Unquoted, the answer is split at blanks, globbed, and echoed by dash, which reads backslash
// sequences and a leading -n: it comes out unchanged when none of that can apply.
bool EchoesUnchanged(const std::string& text) {
  if (text.empty() || text[0] == '-' || text.front() == ' ' || text.back() == ' ') return false;
  if (text.find("  ") != std::string::npos) return false;
  return text.find_first_of("\\*?[\t\n") == std::string::npos;
}

// HOME is pasted into the script's eval line, so it may hold single blanks between inert bytes
// and nothing else.
bool HomeIsPlain(const std::string& home) {
  if (!EchoesUnchanged(home)) return false;
  for (unsigned char c : home)
    if (c != ' ' && !IsInertByte(c)) return false;
  return true;
}

// A name as xdg-user-dirs-update writes them: XDG_..._DIR in capitals, digits and underscores.
bool IsUserDirName(const std::string& name) {
  if (name.size() <= 8 || name.compare(0, 4, "XDG_") != 0 ||
      name.compare(name.size() - 4, 4, "_DIR") != 0)
    return false;
  for (unsigned char c : name)
    if (!(c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The value of one `NAME="value"` line with $HOME expanded; nullopt for a line in any other form
// or a value the shell would expand otherwise.
std::optional<std::string> PlainAssignment(const std::string& line, const std::string& home,
                                           std::string& name) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos || line.size() < equals + 3 || line[equals + 1] != '"' ||
      line.back() != '"')
    return std::nullopt;
  name = line.substr(0, equals);
  if (!IsUserDirName(name)) return std::nullopt;
  std::string value = line.substr(equals + 2, line.size() - equals - 3);
  std::string prefix;
  if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
    prefix = home;
    value.erase(0, 5);
  }
  if (value.find_first_of("\"\\`$") != std::string::npos) return std::nullopt;
  return prefix + value;
}

}  // namespace

bool platform_internal::DocumentsFolderFromUserDirs(std::string& folder) {
  folder.clear();
  const char* homeVariable = std::getenv("HOME");
  if (!homeVariable || !HomeIsPlain(homeVariable)) return false;
  const std::string home = homeVariable;
  if (std::getenv("XDG_DOCUMENTS_DIR") || std::getenv("IFS")) return false;
  if (ResolveProgram("xdg-user-dir") != kXdgUserDir) return false;

  // `test -f ${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs`, the folder unquoted.
  std::string file;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    if (!IsInertWord(config)) return false;
    file = std::string(config) + "/user-dirs.dirs";
  } else {
    file = home + "/.config/user-dirs.dirs";
  }
  std::optional<std::string> documents;
  struct stat st;
  if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    std::string bytes;
    if (!ReadRegularFile(file, bytes) || bytes.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start < bytes.size()) {
      size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      const std::string line = bytes.substr(start, end - start);
      start = end + 1;
      if (line.empty() || line[0] == '#') continue;
      std::string name;
      std::optional<std::string> value = PlainAssignment(line, home, name);
      if (!value) return false;
      if (name == "XDG_DOCUMENTS_DIR") documents = std::move(value);  // the last one stands
    }
  }
  // ${XDG_DOCUMENTS_DIR:-$HOME}: an empty value is no value.
  std::string answer = documents && !documents->empty() ? *documents : home;
  if (!EchoesUnchanged(answer)) return false;
  folder = std::move(answer);
  return true;
}
