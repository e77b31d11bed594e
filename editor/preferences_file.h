// The preferences file that carries the editor's settings to the game: twelve lines, label lines
// and value lines alternating, Latin-1 (UTF-8 after a byte-order mark when a value does not fit
// Latin-1), CR LF. Both programs take the lines by position only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/platform.h"

constexpr int PreferencesLineCount = 12;
using PreferencesLines = std::array<std::u16string, PreferencesLineCount>;

// The label lines 1, 3, 5, 7, 9 and 11, in that order.
extern const std::array<std::u16string_view, 6> PreferencesLabels;

constexpr std::u16string_view DefaultListEditor = WindowsName::DefaultListEditor;

// GetDocumentsFolder() + "\Quenzari": holds the file; neither program creates it.
std::u16string UserDataFolder();
// UserDataFolder() + "\preferences.txt".
std::u16string PreferencesFilePath();

// The integer rule of the value lines: leading blanks, an optional sign, then "$" hexadecimal,
// "%" binary or decimal digits, up to the first other character; no digit gives 0. A number that
// does not fit in 32 bits saturates at INT32_MAX (or INT32_MIN when negated).
int ParseInt(std::u16string_view text);

// Twelve lines read as ReadTextLine reads them (lines past the end read ""), each kept to its
// first 65,536 characters, then the stream is closed. A file that starts with the UTF-8
// byte-order mark is read as UTF-8.
PreferencesLines ReadPreferencesLines(Stream* stream);

// True when the line means "oui": it starts with a small or capital o.
bool PreferencesLineSaysYes(std::u16string_view line);

// The editor's values, in the forms it keeps them.
struct EditorPreferences {
  int WindowWidth = 0;
  int WindowHeight = 0;
  std::u16string PanelColumns;
  std::u16string DecorOn;
  std::u16string FrameSkip;
  std::u16string ListEditorPath;
  std::u16string ShownProgramName;
};

// What the editor starts with when the file cannot be opened.
EditorPreferences EditorDefaultPreferences();
// The editor's reading: its defaults when the file cannot be opened, else the lines as the editor
// keeps them (no bounds, columns and frame skip as read).
EditorPreferences ReadEditorPreferences();
// The editor's save. An empty ListEditorPath first becomes the notepad path (the caller keeps
// it). The file holds either its old content or all of the new one (SaveFileWhole); a link is
// written through. Writes nothing without the user data folder. 1 on success; else 0, and
// failure (when given) says why.
int WritePreferencesFile(EditorPreferences& prefs, SaveFailure* failure = nullptr);
