// Parsing of replay scripts.
#include "tools/replay/replay_script.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "platform/platform.h"

// Lookup order is the named table, then one uppercase letter or digit returned as its own
// character code, then "Numpad" plus a digit, then a decimal code. So "A" gives 65 and "7" gives
// 55 ('7'), while "07" reaches the last branch and gives 7.
int ParseKeyName(const std::string& name) {
  static const std::map<std::string, int> named = {{"Enter", Key::Enter},
                                                   {"Escape", Key::Escape},
                                                   {"Space", Key::Space},
                                                   {"Left", Key::Left},
                                                   {"Right", Key::Right},
                                                   {"Up", Key::Up},
                                                   {"Down", Key::Down},
                                                   {"Backspace", Key::Backspace},
                                                   {"Delete", Key::Delete},
                                                   {"LeftCtrl", Key::LeftCtrl},
                                                   {"NumpadPlus", Key::NumpadPlus},
                                                   {"NumpadMinus", Key::NumpadMinus}};
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() == 1 && std::isupper(static_cast<unsigned char>(name[0]))) return name[0];
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) return name[0];
  // Only seven-character names match, so "Numpad3" maps to Key::Numpad0 plus 3 and "Numpad10"
  // falls through.
  if (name.size() == 7 && name.rfind("Numpad", 0) == 0 &&
      std::isdigit(static_cast<unsigned char>(name[6])))
    return Key::Numpad0 + (name[6] - '0');
  // At most three digits keeps std::stoi in range, so codes run 0 to 999; "1234" and lowercase
  // letters give -1.
  if (!name.empty() && name.size() <= 3 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return std::stoi(name);
  return -1;
}

namespace {

// The value is read as a 64-bit signed number so that a negative time or one past 32 bits fails
// instead of wrapping; -5 and 4294967296 both return false.
bool ReadTime(std::istringstream& in, uint32_t& at) {
  long long v;
  if (!(in >> v) || v < 0 || v > 0xFFFFFFFFLL) return false;
  at = static_cast<uint32_t>(v);
  return true;
}

// Only leading spaces and tabs are stripped, so file names and labels keep inner and trailing
// spaces; an empty remainder gives "".
std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  size_t start = rest.find_first_not_of(" \t");
  return start == std::string::npos ? "" : rest.substr(start);
}

}  // namespace

// Commands are appended in source order. Parsing stops at the first bad line, and any commands
// from earlier lines stay in script.
bool ParseReplayScript(const std::string& source, ReplayScript& script, std::string& error) {
  std::istringstream lines(source);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // The count includes blank and comment lines, so error numbers match the file's own lines.
    ++number;
    // Dropping a trailing carriage return lets CRLF files parse.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    ReplayCommand cmd;
    // A blank line yields no verb and is skipped. A verb starting with '#' marks a comment, so
    // both "#x" and "# x" are skipped.
    if (!(in >> cmd.verb) || cmd.verb[0] == '#') continue;
    auto fail = [&](const char* why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    const std::string& v = cmd.verb;
    if (v == "key" || v == "down" || v == "up") {
      std::string name;
      if (!ReadTime(in, cmd.at) || !(in >> name)) return fail("expected a time and a key");
      cmd.a = ParseKeyName(name);
      if (cmd.a < 0) return fail("unknown key");
    } else if (v == "click" || v == "press" || v == "release") {
      if (!ReadTime(in, cmd.at) || !(in >> cmd.a >> cmd.b >> cmd.c) || cmd.a < 1 || cmd.a > 3)
        return fail("expected a time, a button (1-3), x and y");
    } else if (v == "move") {
      if (!ReadTime(in, cmd.at) || !(in >> cmd.b >> cmd.c)) return fail("expected a time, x and y");
    } else if (v == "close") {
      if (!ReadTime(in, cmd.at)) return fail("expected a time");
    } else if (v == "shot") {
      if (!ReadTime(in, cmd.at)) return fail("expected a time and a file");
      cmd.text = RestOfLine(in);
      if (cmd.text.empty()) return fail("expected a file");
    } else if (v == "clock") {
      std::string hms;
      int h, m, sec;
      char c1, c2, rest;
      if (!ReadTime(in, cmd.at) || !(in >> hms)) return fail("expected a time and HH:MM:SS");
      std::istringstream t(hms);
      // The extra read of rest rejects trailing characters such as "09:00:00x". The fields are
      // read as ints, so "9:5:3" is also accepted.
      if (!(t >> h >> c1 >> m >> c2 >> sec) || c1 != ':' || c2 != ':' || (t >> rest) || h < 0 ||
          h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59)
        return fail("expected a time and HH:MM:SS");
      // For example, 09:30:15 gives 9*3600 + 30*60 + 15 = 34215.
      cmd.a = h * 3600 + m * 60 + sec;
    } else if (v == "stop") {
      if (!ReadTime(in, cmd.at)) return fail("expected a time");
      // A later stop line overrides an earlier one, and the command is still appended.
      script.stopAt = cmd.at;
    } else if (v == "dialog" || v == "button" || v == "text") {
      cmd.text = RestOfLine(in);
      // "-" is turned into empty text, which is the cancel case.
      if (v == "dialog" && cmd.text == "-") cmd.text.clear();
    } else if (v == "size") {
      if (!(in >> cmd.b >> cmd.c)) return fail("expected a width and a height");
    } else if (v == "closewindow" || v == "closesize") {
    } else {
      return fail("unknown command");
    }
    // Tokens left over after the expected arguments are ignored on every verb.
    script.commands.push_back(cmd);
  }
  return true;
}
