// replay: runs Quenzari or Borvexan in the deterministic mode of the platform against a script
// of timed inputs (see replay_script.h), writes the screenshots the script asks for, and prints
// the program's state when the run ends (the editor's: the preferences file it leaves).
//
//   replay quenzari|borvexan SCRIPT [--documents DIR] [--program-folder DIR]
//
// Without --documents, the run gets a fresh empty Documents folder holding "Quenzari/",
// "Quenzari/listes/" and "Quenzari/utilisateur/", as after an installation. The program runs from
// replay's own folder (beside the built programs and their resources) unless --program-folder
// names another, such as an installed one.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "editor/editor_main.h"
#include "editor/preferences_file.h"
#include "game/game_main.h"
#include "game/state_dump.h"
#include "platform/platform.h"
#include "platform/test_mode.h"
#include "tools/replay/replay_script.h"

namespace {

struct PendingShot {
  uint32_t at;
  std::string file;
  bool done = false;
};

struct PendingClock {
  uint32_t at;
  int seconds;
  bool done = false;
};

std::u16string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += "\r\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return TextFromUtf8(out);
}

// CR and LF as \r and \n, so that a text stays on one line of the report.
std::string Escaped(const std::u16string& text) {
  std::string out;
  for (char c : TextToUtf8(text)) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

int Usage() {
  std::cerr << "usage: replay quenzari|borvexan SCRIPT [--documents DIR] [--program-folder DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string program = argv[1];
  if (program != "quenzari" && program != "borvexan") return Usage();
  std::string documents, programFolder;
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--documents" && i + 1 < argc) {
      documents = argv[++i];
    } else if (arg == "--program-folder" && i + 1 < argc) {
      programFolder = argv[++i];
    } else {
      return Usage();
    }
  }

  std::ifstream file(argv[2], std::ios::binary);
  if (!file) {
    std::cerr << "replay: cannot read " << argv[2] << "\n";
    return 2;
  }
  std::stringstream source;
  source << file.rdbuf();
  ReplayScript script;
  std::string error;
  if (!ParseReplayScript(source.str(), script, error)) {
    std::cerr << "replay: " << argv[2] << ": " << error << "\n";
    return 2;
  }

  if (documents.empty()) {
    char pattern[] = "/tmp/replay-documents-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::cerr << "replay: cannot make a Documents folder\n";
      return 2;
    }
    documents = pattern;
    std::filesystem::create_directories(documents + "/Quenzari/listes");
    std::filesystem::create_directories(documents + "/Quenzari/utilisateur");
  }
  documents = std::filesystem::absolute(documents).string();

  TestModeConfig config;
  config.documentsFolder = documents;
  // Screenshots named by a relative path go where replay was started, not into the program folder.
  const std::filesystem::path startFolder = std::filesystem::current_path();
  // The resources stand beside the programs, and so does this tool.
  if (programFolder.empty())
    programFolder = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  std::error_code missing;
  config.programFolder = std::filesystem::canonical(programFolder, missing).string();
  if (missing) {
    std::cerr << "replay: no program folder " << programFolder << "\n";
    return 2;
  }
  TestModeBegin(config);

  const uint32_t start = TestNow();
  std::vector<PendingShot> shots;
  std::vector<PendingClock> clocks;
  for (const ReplayCommand& c : script.commands) {
    uint32_t at = start + c.at;
    const std::string& v = c.verb;
    if (v == "key")
      TestKeyPress(at, c.a);
    else if (v == "down")
      TestKeyDown(at, c.a);
    else if (v == "up")
      TestKeyUp(at, c.a);
    else if (v == "click")
      TestClick(at, c.a, c.b, c.c);
    else if (v == "press")
      TestButtonDown(at, c.a, c.b, c.c);
    else if (v == "release")
      TestButtonUp(at, c.a, c.b, c.c);
    else if (v == "move")
      TestPointerMove(at, c.b, c.c);
    else if (v == "close")
      TestQuitRequest(at);
    else if (v == "shot")
      shots.push_back({at, (startFolder / c.text).string()});
    else if (v == "clock" && c.at == 0)
      TestSetClockTime(c.a);
    else if (v == "clock")
      clocks.push_back({at, c.a});
    else if (v == "dialog")
      TestQueueFileDialogAnswer(TextFromUtf8(c.text));
    else if (v == "button")
      TestQueueButtonAction(TextFromUtf8(c.text));
    else if (v == "closewindow")
      TestQueueWindowClose();
    else if (v == "text")
      TestQueueTextAreaEdit(Unescape(c.text));
    else if (v == "size")
      TestQueueSizePickerAnswer(c.b, c.c);
    else if (v == "closesize")
      TestQueueSizePickerClose();
  }
  TestStopAt(start + script.stopAt);

  int failures = 0;
  TestOnPresent([&] {
    // A clock time set for a moment takes effect at the first frame from then on.
    for (PendingClock& clock : clocks) {
      if (clock.done || TestNow() < clock.at) continue;
      clock.done = true;
      TestSetClockTime(clock.seconds + static_cast<int>((TestNow() - clock.at) / 1000));
    }
    for (PendingShot& shot : shots) {
      if (shot.done || TestNow() < shot.at) continue;
      shot.done = true;
      if (!TestSavePng(TestReadCanvas(), shot.file)) {
        std::cerr << "replay: cannot write " << shot.file << "\n";
        ++failures;
      }
    }
  });

  std::string ending = "ended";
  try {
    if (program == "quenzari") {
      GameMain();
    } else {
      EditorMain();
    }
  } catch (const TestProgramExit& exit) {
    ending = exit.stopped ? "stopped" : "exited";
  }

  std::cout << "run=" << ending << "\n";
  std::cout << "clock=" << (TestNow() - start) << "\n";
  std::cout << "frames=" << TestPresentCount() << "\n";
  std::cout << "title=" << TextToUtf8(TestWindowTitle()) << "\n";
  for (const auto& launch : TestLaunches()) {
    std::cout << "launch=";
    for (size_t i = 0; i < launch.size(); ++i) std::cout << (i ? " " : "") << launch[i];
    std::cout << "\n";
  }
  for (const auto& window : TestWindows())
    std::cout << "window=" << TextToUtf8(window.title) << "\n";
  if (!TestClipboard().empty()) std::cout << "clipboard=" << Escaped(TestClipboard()) << "\n";
  if (program == "quenzari") {
    std::cout << DescribeGameState();
  } else {
    // What the editor left for the game: the preferences file's lines, when there is one.
    if (Stream* prefs = OpenFileForReading(PreferencesFilePath())) {
      PreferencesLines lines = ReadPreferencesLines(prefs);
      for (size_t k = 0; k < lines.size(); ++k)
        std::cout << "preferences[" << (k + 1) << "]=" << TextToUtf8(lines[k]) << "\n";
    }
  }
  for (const PendingShot& shot : shots)
    if (!shot.done)
      std::cerr << "replay: no frame at " << (shot.at - start) << " ms for " << shot.file << "\n";
  return failures ? 1 : 0;
}
