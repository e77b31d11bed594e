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

int DigitValue(char16_t c, int base)
{
  int v = -1;
  if (c >= u'0' && c <= u'9')
    v = c - u'0';
  else if (c >= u'a' && c <= u'f')
    v = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F')
    v = c - u'A' + 10;
  return v < base ? v : -1;
}

std::u16string DecimalText(int n)
{
  std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

int ParseInt(std::u16string_view text)
{
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\v' || text[i] == u'\f'))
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
    if (d < 0)
      break;
    magnitude = magnitude * base + d;
    if (magnitude > limit)
      magnitude = limit;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max())
    value = std::numeric_limits<int32_t>::max();
  return int(value);
}

PreferencesLines ReadPreferencesLines(Stream* stream)
{
  PreferencesLines lines;
  for (auto& line : lines)
    line = ReadTextLine(stream);
  CloseStreamHandle(stream);
  return lines;
}

bool PreferencesLineSaysYes(std::u16string_view line)
{
  return !line.empty() && (line[0] == u'o' || line[0] == u'O');
}

EditorPreferences EditorDefaultPreferences()
{
  EditorPreferences prefs;
  // The game's own defaults, so that a first save keeps the game as it was.
  prefs.WindowWidth = 960;
  prefs.WindowHeight = 680;
  prefs.PanelColumns = u"4";
  prefs.DecorOn = u"oui";
  prefs.FrameSkip = u"0";
  return prefs;
}

EditorPreferences ReadEditorPreferences()
{
  Stream* stream = OpenFileForReading(PreferencesFilePath());
  if (!stream)
    return EditorDefaultPreferences();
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

void WritePreferencesFile(EditorPreferences& prefs)
{
  const std::u16string path = PreferencesFilePath();
  // Written beside the old file and put in its place only once complete, so that a write that
  // fails part-way (a full disk) keeps the old preferences instead of leaving a cut file.
  const std::u16string partial = path + u".tmp";
  Stream* stream = OpenStreamForWriting(partial);
  if (!stream)
    return;
  if (prefs.ListEditorPath.empty())
    prefs.ListEditorPath = std::u16string(DefaultListEditor);
  const std::u16string values[6] = {DecimalText(prefs.WindowWidth), DecimalText(prefs.WindowHeight),
                                    prefs.PanelColumns, prefs.DecorOn, prefs.FrameSkip,
                                    prefs.ListEditorPath};
  for (int k = 0; k < 6; ++k) {
    WriteTextLine(stream, std::u16string(PreferencesLabels[k]));
    WriteTextLine(stream, values[k]);
  }
  if (!CloseStreamChecked(stream) || !ReplaceFileWith(path, partial))
    RemoveFile(partial);
}
