// The preferences file as both programs read it, then saved by the editor and read again: any
// file gives values, and the values saved read back as they were.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/preferences_file.h"
#include "platform/test_mode.h"

namespace {

std::string documents;

void RemoveDocuments() {
  std::error_code ignored;
  std::filesystem::remove_all(documents, ignored);
}

bool Same(const EditorPreferences& a, const EditorPreferences& b) {
  return a.WindowWidth == b.WindowWidth && a.WindowHeight == b.WindowHeight &&
         a.PanelColumns == b.PanelColumns && a.DecorOn == b.DecorOn && a.FrameSkip == b.FrameSkip &&
         a.ListEditorPath == b.ListEditorPath && a.ShownProgramName == b.ShownProgramName;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where there is a memory file system: every input is written and saved again.
  std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/quenzari-fuzz-XXXXXX"
                                                                  : "/tmp/quenzari-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  documents = pattern;
  std::filesystem::create_directory(documents + "/Quenzari");
  std::atexit(RemoveDocuments);
  TestModeConfig config;
  config.documentsFolder = documents;
  TestModeBegin(config);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (documents.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
  const std::string file = documents + "/Quenzari/preferences.txt";
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) std::abort();
  std::fwrite(data, 1, size, out);
  std::fclose(out);

  // The game's reading: every value line through ParseInt.
  PreferencesLines lines = ReadPreferencesLines(OpenFileForReading(PreferencesFilePath()));
  for (int k = 1; k < PreferencesLineCount; k += 2) ParseInt(lines[size_t(k)]);

  EditorPreferences saved = ReadEditorPreferences();
  WritePreferencesFile(saved);
  // An empty program path is saved as notepad's; the name shown follows at the next reading.
  saved.ShownProgramName = StripExtension(StripFolder(saved.ListEditorPath));
  if (!Same(saved, ReadEditorPreferences())) __builtin_trap();
  return 0;
}
