// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  // mkdtemp fills in the six X's in place and creates the folder; if it fails, path_ stays empty,
  // and every name built with operator/ then starts at "/".
  TempFolder() {
    char name[] = "/tmp/quenzari-sys-XXXXXX";
    path_ = mkdtemp(name) ? name : "";
  }
  // Errors are ignored, so a folder that is already gone or only partly removable never makes the
  // destructor throw.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  static void Write(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

#include "platform/internal.h"

inline std::u16string U16(const std::string& utf8) { return platform_internal::FromUtf8(utf8); }
