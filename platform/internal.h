// What the platform's own modules share with each other; never included outside platform/.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/test_mode.h"

namespace platform_internal {

// The frame a window manager will put around a new window (window_frame.cpp): asked once, all 0
// where none says it.
struct WindowFrame {
  int left = 0, right = 0, top = 0, bottom = 0;
};
WindowFrame NewWindowFrame();

// Test mode (test_mode.cpp).
bool TestModeOn();
const TestModeConfig& TestConfig();

// The clock (clock.cpp). Virtual time in microseconds in test mode.
uint64_t VirtualMicros();
void AdvanceVirtualMicros(uint64_t us);
// Throws TestProgramExit{true} once the virtual clock has passed TestStopAt's time.
void CheckTestStop();

// Input (input.cpp). A native window or dialog ended: the input that queued up in the window
// system for the drawing window while it was open is dropped, and held states are forgotten;
// presses counted before it opened stay pending, the window's own events are kept.
void FlushPendingInput();
// While a native window or dialog is open: the window's own events are taken in (its close box,
// its exposures), the input that came for it is dropped.
void PumpWindowEventsOnly();

// The drawing window (window.cpp). Called by the native back end every few milliseconds while its
// loops hold the thread: the window shows its last frame again wherever the window system lost it.
void KeepWindowShown();
// Whenever a native window or dialog ends: FlushPendingInput, and the next present shows the
// canvas again, since whatever covered the window may have left its picture there.
void NativeWindowEnded();
// Once a file dialog is gone: the window shows its last frame at once, and again at each exposure
// while the window system takes the dialog away (a window manager takes its frame a moment
// later), so that work done before the next frame (a long read) leaves no picture of the dialog
// over it. Waits at most a fifth of a second.
void ShowWindowWhole();

// The native back end (native_backend.cpp): runs the toolkit's pending work, the answers to other
// programs' clipboard requests among it, when the back end is loaded; called as input is polled.
void PumpNativeToolkit();

// Text conversions (text_convert.cpp). Texts: malformed UTF-8 decodes to U+FFFD.
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);
// Paths, byte for byte both ways: bytes that are not UTF-8, and a backslash that is part of a
// name, travel as the lone surrogates U+DC80..U+DCFF and U+DC5C.
std::string PathToNative(const std::u16string& path);
std::u16string PathFromNative(const std::string& bytes);
// A program path for the system: PathToNative, with every "\" of the program's own a "/".
std::string ToNativePath(const std::u16string& path);

// Pictures (images.cpp). The largest picture accepted, a few times the largest screens (four 4K
// screens' worth of pixels, a side of the widest texture): a header declaring more is refused
// before anything is allocated for it. Decoders use up to about 13 bytes a pixel on the way.
constexpr long long kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 1LL << 25;
// The most scans a JPEG may hold. Every scan is decoded over the whole picture, so a file
// repeating a tiny scan thousands of times would take minutes; encoders write about ten.
constexpr int kMaxPictureScans = 100;
// The largest picture file read. The largest picture at 8 bytes a pixel, the most a file without
// compression holds for it (four channels of 16 bits: PNG, PSD; a 16-bit PPM takes 6, HDR 4, GIF
// and JPEG less), and twice that for all a file may hold besides (metadata, a PSD's extra
// channels, compression that grows a noisy picture): 512 MiB. A larger file cannot hold a
// picture the decoders take, and is refused from its size without a byte read.
constexpr uint64_t kMaxPictureFileBytes = uint64_t(kMaxPicturePixels) * 8 * 2;
struct DecodedPicture {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row
};
// A picture file's bytes as LoadImageFile decodes them: PNG, JPEG, GIF, PSD, HDR or PNM told by
// its signature. False (and an empty picture) for any other content, a damaged file, or a size
// above the bounds.
bool DecodePictureBytes(const unsigned char* data, size_t size, DecodedPicture& out);
// A picture file decoded as it is: transparency kept, no mask applied. False when unreadable.
bool DecodePictureFile(const std::u16string& file, DecodedPicture& out);

// An error number of the system as the reason told to the user, in French (system_errors.cpp).
std::u16string SystemErrorReason(int error);

// A text file's bytes as LoadTextFile gives them (text_file.cpp).
std::u16string DecodeTextFileBytes(const std::string& bytes);

// Reading files (file_reading.cpp): regular files only, opened without blocking (a FIFO or a
// device under a file's name would hang open() or read()). A close-on-exec descriptor, or -1.
int OpenRegularFileForReading(const std::string& nativePath);
// The whole content of a regular file; false (and no bytes) when it cannot be opened or read, or
// holds more than most bytes (told from its size before anything is read).
bool ReadRegularFile(const std::string& nativePath, std::string& bytes, uint64_t most = UINT64_MAX);
// A regular file mapped into memory read-only (what FreeType reads fonts from); null when it
// cannot be opened or is empty. UnmapFile gives it back.
const unsigned char* MapRegularFile(const std::string& nativePath, size_t* size);
void UnmapFile(const unsigned char* data, size_t size);

// Saving (file_saving.cpp): the system calls that write and keep a saved file, and a point
// between a fresh file's writing and its taking the old one's place. The real calls and no
// point, unless a test makes a call fail or stops a save there.
struct SaveFileCalls {
  int (*reserve)(int fd, off_t offset, off_t length);                     // posix_fallocate
  ssize_t (*writeAt)(int fd, const void* bytes, size_t count, off_t at);  // pwrite
  int (*truncate)(int fd, off_t length);                                  // ftruncate
  int (*sync)(int fd);                                                    // fsync
  void (*beforeReplace)();
};
extern SaveFileCalls SaveCalls;

}  // namespace platform_internal

namespace platform_internal {

// Start-up and shutdown (program.cpp). Hooks run in reverse order of registration when the
// program ends through ExitProgram in real mode, before SDL is shut down.
void AddExitHook(void (*hook)());
// The real folder of the running program file, links resolved; "" when /proc cannot tell.
std::string RunningProgramFolder();
// Hooks run by every TestModeBegin, after the clock and the configuration are reset, so each
// module can drop the state a previous run left behind.
void AddTestModeBeginHook(void (*hook)());

// Processes (processes.cpp). A command line split by its double quotes: a quoted run keeps its
// blanks, blanks outside quotes separate arguments, the quotes themselves are dropped.
std::vector<std::string> SplitCommandLine(const std::u16string& commandLine);
// The argument vector StartChildProcess would run for a command line: the split line, every "\"
// turned into "/", the default-editor program replaced by xdg-open. Empty when nothing would run.
std::vector<std::string> ChildProcessArguments(const std::u16string& commandLine);
// What a child closes when the kernel has no close_range: every descriptor from `from` up to
// `limit` (excluded) but `keep`, one by one (async-signal-safe). DescriptorLimit() is the bound
// to use, taken before forking.
void CloseDescriptorsOneByOne(int from, int limit, int keep);
int DescriptorLimit();
// The file to execute for a program name: a name without "/" is looked up in PATH, as a shell
// would; "" when there is none.
std::string ResolveProgram(const std::string& program);
// Runs a program (looked up in PATH) with no input and waits for it; its standard output in
// `output`. False when it could not start or did not exit with status 0.
bool RunForOutput(const std::vector<std::string>& args, std::string& output);

// User folders (user_dirs.cpp). True, with what `xdg-user-dir DOCUMENTS` would print (without its
// newline), when that is certain without running it: user-dirs.dirs in the plain form
// xdg-user-dirs-update writes, or no such file. False when only the command itself can tell.
bool DocumentsFolderFromUserDirs(std::string& folder);

}  // namespace platform_internal
