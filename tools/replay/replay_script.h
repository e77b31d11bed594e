// The replay script: one command a line, times in milliseconds after the program starts.
//
//   key AT NAME|CODE          a key press (down, then up)
//   down AT NAME|CODE / up AT NAME|CODE
//   click AT BUTTON X Y       BUTTON 1 left, 2 right, 3 middle
//   press AT BUTTON X Y / release AT BUTTON X Y
//   move AT X Y
//   close AT                  the window's close box
//   shot AT FILE.png          the first frame presented at or after AT (a relative FILE is
//                             taken from the folder replay was started in)
//   clock AT HH:MM:SS         the local clock time from AT on (default: 09:00:00 at the start)
//   stop AT                   ends the run (default: 600000)
//   dialog PATH               the next file dialog answers PATH ("-" cancels)
//   button LABEL              the next native-window event is a press of that button
//   closewindow               the next native-window event closes the window
//   text TEXT                 replaces the native window's text area ("\n" for a line end)
//   size W H                  the next size picker is confirmed at outer size W x H
//   closesize                 the next size picker is closed with its close box
// Blank lines and lines starting with "#" are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ReplayCommand {
  std::string verb;
  uint32_t at = 0;
  int a = 0, b = 0,
      c = 0;         // key or button, x, y (or width, height); clock: seconds after midnight in a
  std::string text;  // file, path or label
};

struct ReplayScript {
  std::vector<ReplayCommand> commands;
  uint32_t stopAt = 600000;
};

// Parses the script; on a malformed line, returns false with the line number and reason in error.
bool ParseReplayScript(const std::string& source, ReplayScript& script, std::string& error);
// A key name (Enter, Escape, Space, Left, Right, Up, Down, Backspace, Delete, LeftCtrl, A..Z,
// 0..9, Numpad0..9, NumpadPlus, NumpadMinus) or a decimal virtual-key code; -1 if unknown.
int ParseKeyName(const std::string& name);
