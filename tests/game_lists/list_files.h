// Files for the list tests: written and read as bytes, in the test run's Documents folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/series/item_chooser.h"
#include "platform/platform.h"
#include "platform/test_mode.h"

inline std::filesystem::path DocumentsPath() {
  return std::filesystem::path(TextToUtf8(GetDocumentsFolder()));
}

// Documents/Quenzari/<sub>, made empty.
inline std::filesystem::path FreshFolder(const std::string& sub) {
  const auto folder = DocumentsPath() / "Quenzari" / sub;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::vector<std::u16string> ListEntries() {
  std::vector<std::u16string> out;
  for (int i = 0; i < WordCount; ++i) out.emplace_back(WordList[i]);
  return out;
}

// The one file dialog asked for so far was this one, with the lists' filter.
inline void ExpectOneDialog(const std::u16string& title, int save, const std::u16string& initial) {
  const auto dialogs = TestDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, title);
  EXPECT_EQ(dialogs[0].filter, u"Fichiers textes:txt;Tous les fichiers:*");
  EXPECT_EQ(dialogs[0].initial, initial);
  EXPECT_EQ(dialogs[0].save, save);
}

// "w1\r\nw2\r\n..." for count lines.
inline std::string NumberedLines(const std::string& stem, int count) {
  std::string text;
  for (int n = 1; n <= count; ++n) text += stem + std::to_string(n) + "\r\n";
  return text;
}
