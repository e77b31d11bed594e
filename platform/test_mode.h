// The deterministic mode of the platform layer, for tests and the replay tool.
//
// Called before PlatformInit (or instead of it). From then on the same functions of platform.h
// run on dummy back-ends:
//   - a virtual millisecond clock, advanced by SleepMillis, by PresentFrame (1: to the next
//     60 Hz boundary, 0: by 1 ms, -1: to the next 60 Hz step of its own pacing) and by a few
//     microseconds on every clock read, so busy waits end;
//   - scripted input: key presses, button presses and releases, pointer moves and close requests
//     at given virtual times, delivered as the clock reaches them;
//   - headless software rendering into a canvas that can be read back;
//   - silent audio on which voices still play for their real length, in virtual time;
//   - the file dialogs and the size picker answered from queues, the shell and child processes
//     recorded instead of started, native windows kept in memory with their events scripted, an
//     in-memory clipboard;
//   - ExitProgram throws TestProgramExit instead of ending the process.
// Files (documents folder, preferences, lists) stay real files, in the folder the test names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

struct TestModeConfig {
  std::string documentsFolder;           // what GetDocumentsFolder() returns (UTF-8, absolute)
  std::string programFolder;             // current folder for resources; "" keeps the current one
  uint32_t startClock = 100000;          // timeGetTime() at the start
  int startClockTimeSeconds = 9 * 3600;  // local clock time at the start, seconds after midnight
  uint32_t clockReadMicros = 20;         // virtual time that one clock read costs
  uint32_t inputPollMicros = 1;          // virtual time that one input poll costs
  std::vector<std::string> audioDrivers = {"pulseaudio", "alsa", "dummy"};
  int desktopWidth = 1920, desktopHeight = 1080;  // what GetUsableDesktopSize gives
};

// Thrown by ExitProgram, and by PresentFrame/SleepMillis/WaitForEvent/input polls once the virtual clock has
// passed the time given to TestStopAt.
struct TestProgramExit {
  bool stopped = false;  // true when it came from TestStopAt, false from ExitProgram
};

void TestModeBegin(const TestModeConfig& config);
bool IsTestMode();

// --- the clock
uint32_t TestNow();               // the virtual clock, without the cost of a read
void TestAdvance(uint32_t ms);    // moves the clock on (delivering input that falls due)
void TestStopAt(uint32_t clock);  // a run ends at the first present or sleep past this time
// The local clock time (FormatClockTime) is this many seconds after midnight now, and runs on with
// the virtual clock.
void TestSetClockTime(int secondsAfterMidnight);

// --- scripted input (times are timeGetTime values; an event at a time already past is delivered
// at the next input or clock call)
void TestKeyPress(uint32_t at, int key);  // down then up
void TestKeyDown(uint32_t at, int key);
void TestKeyUp(uint32_t at, int key);
void TestButtonDown(uint32_t at, int button, int x, int y);
void TestButtonUp(uint32_t at, int button, int x, int y);
void TestClick(uint32_t at, int button, int x, int y);  // move, down, up 1 ms later
void TestPointerMove(uint32_t at, int x, int y);
void TestQuitRequest(uint32_t at);

// --- what was drawn
struct TestCanvas {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};
TestCanvas TestReadCanvas();  // the surface as drawn so far
bool TestSavePng(const TestCanvas& canvas, const std::string& path);
int TestPresentCount();
// Called on every PresentFrame before the frame is shown (a test may read the canvas there).
void TestOnPresent(std::function<void()> hook);
// The title given by SetWindowTitle and the size given by OpenGraphicsWindow.
std::u16string TestWindowTitle();
// The icon last taken by SetWindowIcon: its file and its size (empty and 0 x 0 when none was).
struct TestIconInfo {
  std::u16string file;
  int width = 0, height = 0;
};
TestIconInfo TestWindowIcon();

// --- sound
struct TestVoiceInfo {
  Voice voice;
  std::string file;
  bool playing;
  bool paused;
  double volume;
};
std::vector<TestVoiceInfo> TestVoices();  // every voice started so far, oldest first

// --- dialogs, shell, processes, clipboard
void TestQueueFileDialogAnswer(const std::u16string& path);  // "" answers as cancelled
struct TestDialogRecord {
  std::u16string title, filter, initial;
  int save;
};
std::vector<TestDialogRecord> TestDialogs();           // every dialog asked for
std::vector<std::vector<std::string>> TestLaunches();  // argument vectors that would start
// From now on every program start fails with this system error (ENOENT: no such program), and
// is not recorded; 0 lets them start again. A new run lets them start.
void TestRefuseLaunches(int error);
std::u16string TestClipboard();
// Every error message box shown, in order (nothing goes to stderr in test mode).
struct TestMessageRecord {
  std::u16string title, text;
};
std::vector<TestMessageRecord> TestMessages();

// --- the size picker: the next one is confirmed at this outer size (raised to its minimum), or
// closed with its close box. An empty queue answers with the close box.
void TestQueueSizePickerAnswer(int outerWidth, int outerHeight);
void TestQueueSizePickerClose();
std::vector<SizePickerLayout> TestSizePickers();  // every size picker opened, in order

// --- native windows (in memory)
// The next WaitForEvent returns a close request of the open window, or an action of the button
// with this label. An empty queue answers with a close request, so a window never hangs a test.
void TestQueueWindowClose();
void TestQueueButtonAction(const std::u16string& label);
// Replaces the text of the open window's text area before the next queued event is delivered.
void TestQueueTextAreaEdit(const std::u16string& text);
struct TestWindowRecord {
  std::u16string title;
  int x, y, w, h;
  std::u16string text;                  // the text area's text when the window was freed
  std::vector<std::u16string> buttons;  // labels in creation order
};
std::vector<TestWindowRecord> TestWindows();  // every native window, in opening order
