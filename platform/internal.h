// What the platform's own modules share with each other; never included outside platform/.
#pragma once

#include <cstdint>
#include <string>

#include "platform/test_mode.h"

namespace platform_internal {

// Test mode (test_mode.cpp).
bool TestModeOn();
const TestModeConfig& TestConfig();

// The clock (clock.cpp). Virtual time in microseconds in test mode.
uint64_t VirtualMicros();
void AdvanceVirtualMicros(uint64_t us);
// Throws TestProgramExit{true} once the virtual clock has passed TestStopAt's time.
void CheckTestStop();

// Input (input.cpp): drops every pending press and held state, and whatever input queued up in
// the window system meanwhile (called when a native window or dialog ends).
void FlushPendingInput();

// Text conversions (text_convert.cpp).
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);
// A program path: "\" becomes "/".
std::string ToNativePath(const std::u16string& path);

}  // namespace platform_internal

namespace platform_internal {

// Start-up and shutdown (program.cpp). Hooks run in reverse order of registration when the
// program ends through ExitProgram in real mode, before SDL is shut down.
void AddExitHook(void (*hook)());
// Hooks run by every TestModeBegin, after the clock and the configuration are reset, so each
// module can drop the state a previous run left behind.
void AddTestModeBeginHook(void (*hook)());

// Processes (processes.cpp). A command line split by its double quotes: a quoted run keeps its
// blanks, blanks outside quotes separate arguments, the quotes themselves are dropped.
std::vector<std::string> SplitCommandLine(const std::u16string& commandLine);
// The argument vector StartChildProcess would run for a command line: the split line, every "\"
// turned into "/", the default-editor program replaced by xdg-open. Empty when nothing would run.
std::vector<std::string> ChildProcessArguments(const std::u16string& commandLine);

}  // namespace platform_internal

namespace platform_internal {

// Native toolkit (native_toolkit.cpp): starts wxWidgets once, on first use. False when there is
// no display (and on every later call then). Shared by the native windows, the file dialogs,
// the clipboard and the editor's size picker.
bool EnsureNativeToolkit();

}  // namespace platform_internal
