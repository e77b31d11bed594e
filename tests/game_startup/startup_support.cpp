/*
 * Helpers for the start-up tests. MakeTempFolder creates a unique folder under the system
 * temporary folder and records it in a file-scope list whose destructor removes every recorded
 * folder when the test program ends. WriteBytes and ReadBytes move raw bytes with no newline
 * translation, BeginTestMode hands both folders to TestModeBegin, and CrLfLines builds CR LF text.
 */
#include "startup_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/test_mode.h"

namespace {

// Removes the folders made by a test program when it ends.
struct TempFolders {
  std::vector<std::string> paths;
  ~TempFolders() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor at program
    // exit.
    for (const auto& p : paths) std::filesystem::remove_all(p, ignored);
  }
} Made;

}  // namespace

std::string MakeTempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quenzari-startup-XXXXXX").string();
  // mkdtemp creates the folder and rewrites the trailing XXXXXX in place, so the buffer itself is
  // passed. On failure it throws before the path is recorded for removal.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  Made.paths.push_back(pattern);
  return pattern;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void BeginTestMode(const std::string& documentsFolder, const std::string& programFolder) {
  TestModeConfig config;
  config.documentsFolder = documentsFolder;
  config.programFolder = programFolder;
  TestModeBegin(config);
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}
