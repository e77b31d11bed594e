#include "editor/preferences_file.h"

#include <cstdint>
#include <limits>

const std::array<std::u16string_view, 6> PreferencesLabels = {
    u"Largeur de la fenêtre (pixels) :",
    u"Hauteur de la fenêtre (pixels) :",
    u"Nombres de colonnes d'affichage des lettres (4 à 8) :",
    u"Animations (oui ou non) :",
    u"Saut d'images pendant les animations (0 à 4) 0 = normal [pas d'accélération] -> 4 : forte "
    u"accélération pour ordinateurs lents",
    u"Editeur de listes :",
};

std::u16string UserDataFolder() { return GetDocumentsFolder() + u"\\Quenzari"; }

std::u16string PreferencesFilePath() { return UserDataFolder() + u"\\preferences.txt"; }

namespace {

int DigitValue(char16_t c, int base) {
  int v = -1;
  if (c >= u'0' && c <= u'9')
    v = c - u'0';
  else if (c >= u'a' && c <= u'f')
    v = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F')
    v = c - u'A' + 10;
  return v < base ? v : -1;
}

std::u16string DecimalText(int n) {
  std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

int ParseInt(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() &&
         (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\v' || text[i] == u'\f'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == u'%') {
    base = 2;
    ++i;
  }
  // The magnitude is kept just past INT32_MAX + 1 so that "-2147483648" still reads exactly.
  constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int d = DigitValue(text[i], base);
    if (d < 0) break;
    magnitude = magnitude * base + d;
    if (magnitude > limit) magnitude = limit;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return int(value);
}

namespace {

// Files whose every character fits Latin-1 keep that form, one byte per character. A value that
// does not fit (a list editor under "/home/sœur/", a folder named in bytes that are not UTF-8)
// would lose its high bytes there, so such a file is written in UTF-8 behind a byte-order mark,
// with the bytes that are not UTF-8 kept as they are, as in the system's own paths.
constexpr std::u16string_view Utf8Mark = u"\u00EF\u00BB\u00BF";

bool FitsLatin1(const PreferencesLines& lines) {
  for (const auto& line : lines)
    for (char16_t c : line)
      if (c > 0xFF) return false;
  return true;
}

// A line's UTF-8 bytes, one character per byte, as WriteTextLine takes them.
std::u16string AsUtf8Bytes(const std::u16string& line) {
  const std::string bytes = PathToSystemBytes(line);
  std::u16string out;
  for (char b : bytes) out += char16_t(uint8_t(b));
  return out;
}

std::u16string FromUtf8Bytes(const std::u16string& line) {
  std::string bytes;
  for (char16_t c : line) bytes += char(c);  // ReadTextLine gives one byte per character
  std::u16string text = PathFromSystemBytes(bytes);
  // A backslash in the file is the program's own separator, as in the Latin-1 form.
  for (char16_t& c : text)
    if (c == 0xDC5C) c = u'\\';
  return text;
}

// What is kept of a line: far past any value that can be used (a number, a program's path, which
// the system caps at 4,096 bytes), so that a huge line costs no memory.
constexpr size_t MostLineCharacters = 65536;

}  // namespace

PreferencesLines ReadPreferencesLines(Stream* stream) {
  PreferencesLines lines;
  for (auto& line : lines) line = ReadTextLineUpTo(stream, MostLineCharacters);
  CloseStreamHandle(stream);
  if (lines[0].starts_with(Utf8Mark)) {
    lines[0].erase(0, Utf8Mark.size());
    for (auto& line : lines) line = FromUtf8Bytes(line);
  }
  return lines;
}

bool PreferencesLineSaysYes(std::u16string_view line) {
  return !line.empty() && (line[0] == u'o' || line[0] == u'O');
}

EditorPreferences EditorDefaultPreferences() {
  EditorPreferences prefs;
  // The game's own defaults, so that a first save keeps the game as it was.
  prefs.WindowWidth = 960;
  prefs.WindowHeight = 680;
  prefs.PanelColumns = u"4";
  prefs.DecorOn = u"oui";
  prefs.FrameSkip = u"0";
  return prefs;
}

EditorPreferences ReadEditorPreferences() {
  Stream* stream = OpenFileForReading(PreferencesFilePath());
  if (!stream) return EditorDefaultPreferences();
  PreferencesLines lines = ReadPreferencesLines(stream);
  EditorPreferences prefs;
  prefs.WindowWidth = ParseInt(lines[1]);
  prefs.WindowHeight = ParseInt(lines[3]);
  prefs.PanelColumns = lines[5];
  prefs.FrameSkip = lines[9];
  prefs.DecorOn = PreferencesLineSaysYes(lines[7]) ? u"oui" : u"non";
  prefs.ListEditorPath = lines[11];
  prefs.ShownProgramName = StripExtension(StripFolder(lines[11]));
  return prefs;
}

namespace {

// The lines as the file's bytes: the low byte of each character, then CR LF.
std::string FileBytes(const PreferencesLines& lines) {
  const bool latin1 = FitsLatin1(lines);
  std::string bytes;
  for (int k = 0; k < PreferencesLineCount; ++k) {
    const std::u16string line =
        latin1 ? lines[k] : std::u16string(k == 0 ? Utf8Mark : u"") + AsUtf8Bytes(lines[k]);
    for (char16_t c : line) bytes += char(c & 0xFF);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

int WritePreferencesFile(EditorPreferences& prefs, SaveFailure* failure) {
  if (prefs.ListEditorPath.empty()) prefs.ListEditorPath = std::u16string(DefaultListEditor);
  PreferencesLines lines;
  const std::u16string values[6] = {DecimalText(prefs.WindowWidth),
                                    DecimalText(prefs.WindowHeight),
                                    prefs.PanelColumns,
                                    prefs.DecorOn,
                                    prefs.FrameSkip,
                                    prefs.ListEditorPath};
  for (int k = 0; k < 6; ++k) {
    lines[2 * k] = std::u16string(PreferencesLabels[k]);
    lines[2 * k + 1] = values[k];
  }
  return SaveFileWhole(PreferencesFilePath(), FileBytes(lines), failure);
}
