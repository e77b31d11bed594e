// The platform layer: everything the game and the editor need of the machine.
//
// This header is the whole contract. Game and editor code include only this file (and, in tests
// and tools, platform/test_mode.h); SDL, FreeType, the image and sound decoders and wxWidgets stay
// behind it. Every function runs on the program's one thread.
//
// Conventions:
//   - Text is UTF-16 (std::u16string). File paths are texts too; "\" and "/" both separate folders.
//   - Coordinates are client pixels from the top left; colours are 0-255 per channel.
//   - Handles are opaque pointers; a null handle means "absent" and every function accepts it
//     (drawing an absent picture draws nothing, playing an absent sound gives voice 0).
//   - Nothing is freed: resources live until the program ends (FreeGadget is the exception).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Image;      // a picture with one or more frames
struct DrawFont;   // a rasterised font at one pixel size
struct Sound;      // decoded sound samples
struct Stream;     // an open file, read or written line by line
struct Gadget;     // a native window or one of its controls
struct TickTimer;  // a periodic timer that is polled

using Voice = int;  // a playing (or paused) sound; 0 is no voice

// ---------------------------------------------------------------------------------------------
// Program start and end (both programs' main).

// Makes the program's own folder the current folder, so "images/", "sons/", "animations/" and the
// sibling program resolve. argv0 is main's argv[0].
void PlatformInit(const char* argv0);
// Ends the program with exit code 0 (the editor after saving or quitting; the game from its home
// screen, after starting the editor, or on the close box).
[[noreturn]] void ExitProgram();
// The program's own folder (absolute, no trailing separator).
std::u16string GetProgramFolder();

// UTF-8 conversions for tools and tests (malformed input decodes to U+FFFD).
std::string TextToUtf8(const std::u16string& text);
std::u16string TextFromUtf8(const std::string& text);
// A path as the system's bytes and back, exactly: bytes that are not UTF-8 (a folder named in
// Latin-1) travel as lone surrogates U+DC80..U+DCFF, a backslash of a name as U+DC5C.
std::string PathToSystemBytes(const std::u16string& path);
std::u16string PathFromSystemBytes(const std::string& bytes);
// The text in Unicode's composed form (NFC): "e" followed by a combining acute becomes "é", as
// most editors write it. Text already composed comes back unchanged.
std::u16string ComposeText(std::u16string text);

// A resource file a program tried to load ("images/ar.lif", from the program's folder), and
// whether it loaded.
struct ResourceLoad {
  std::u16string file;
  bool loaded;
};
// Names on the console, in one line, the resources that did not load:
// "<program>: missing or unreadable in <program folder>: <names>; <who> runs without them". A
// folder of which nothing loaded (or that is no folder) is named alone, as "images/ (the whole
// folder)"; the files are named in the order tried. Nothing is said when everything loaded.
void ReportUnloadedResources(const char* program, const char* who,
                             const std::vector<ResourceLoad>& loads);

// ---------------------------------------------------------------------------------------------
// Windows names that the programs and their files use, each with what stands for it here.

namespace WindowsName {
// The list editor when the preferences name none; the desktop's default editor here.
inline constexpr char16_t DefaultListEditor[] = u"C:\\Windows\\notepad.exe";
inline constexpr char DefaultListEditorLinux[] = "xdg-open";
// The two programs as the shell opens them; the executables beside this one here.
inline constexpr char16_t GameProgram[] = u"Quenzari.exe";
inline constexpr char GameProgramLinux[] = "Quenzari";
inline constexpr char16_t EditorProgram[] = u"Borvexan.exe";
inline constexpr char EditorProgramLinux[] = "Borvexan";
// The audio back-end the game prefers when present; absent here.
inline constexpr char16_t PreferredAudioDriver[] = u"directsound";
}  // namespace WindowsName

// ---------------------------------------------------------------------------------------------
// Drawing surface (game start-up and every screen; the editor's screen).

// Sets the title the window gets when it opens (or at once when it is open).
void SetWindowTitle(const std::u16string& title);
// Sets the icon the window shows in the desktop's task bar and switcher when it opens (or at once
// when it is open): a picture file, its transparency kept. An unreadable file leaves the icon as
// it was.
void SetWindowIcon(const std::u16string& file);
// Opens the window with a client area of exactly width x height. depth 0 is a window; hertz and
// flags are accepted for the callers' sake (always 60 and 0). Returns 1 on success.
int OpenGraphicsWindow(int width, int height, int depth, int hertz, int flags);
// The largest client area a window can have on the desktop: the usable bounds of the display the
// window opens on (panels and docks left out), less the frame the window manager says it puts
// around a window. Both 0 when no display answers.
void GetUsableDesktopSize(int* width, int* height);
// Shows the frame drawn so far. 1 waits for vertical sync, 0 does not wait, -1 paces in software
// to 60 frames a second. The drawing is kept after a present (the next frame draws over it).
void PresentFrame(int sync);
// Clears the whole surface to black (whatever the clip viewport).
void ClearCanvas();
// Multiplies the colours of rectangles, pictures and text; white leaves them unchanged.
void SetDrawColour(int r, int g, int b);
// Opacity of what is drawn next, 0 to 1.
void SetDrawAlpha(double alpha);
// 3 is alpha blending, the only mode the programs use (and the default).
void SetBlendMode(int mode);
// Scales what is drawn next about its drawing position: (-1, 1) mirrors, so a picture, a text or
// a rectangle drawn at x extends to the left of x. (1, 1) restores.
void SetDrawScale(double sx, double sy);
// Nothing is drawn outside this rectangle until the next call.
void SetClipViewport(int x, int y, int w, int h);
void FillRectangle(int x, int y, int w, int h);
// Top-left corner at (x, y). A frame outside the picture's frames draws nothing.
void DrawImageFrame(Image* picture, int x, int y, int frame);
// Repeats the frame over the clip viewport, one copy with its top left at (x, y).
void TileImageOverViewport(Image* picture, int x, int y, int frame);
// Copies the surface at (x, y), picture-sized, into the frame. The copy is masked (the mask
// colour becomes transparent) only for a masked picture.
void GrabScreenIntoImage(Image* picture, int x, int y, int frame);

// Fonts. style 4 is smoothed (anti-aliased). Null when the file is unreadable; the format is told
// by content. SelectDrawFont(nullptr) selects the built-in font.
DrawFont* LoadDrawFont(const std::u16string& file, int size, int style);
void SelectDrawFont(DrawFont* font);
// Top-left corner of the line box at (x, y).
void DrawTextAt(const std::u16string& text, int x, int y);
// Sum of the glyph advances of the selected font, each truncated to whole pixels.
int MeasureTextWidth(const std::u16string& text);
// Line height of the selected font.
int MeasureTextHeight();

// Pictures. The mask colour (black until set) becomes transparent in pictures loaded or grabbed
// later with masking. Formats are told by content: PNG, JPEG, GIF, PSD, HDR, PNM.
void SetImageMaskColour(int r, int g, int b);
// Masked, filtered, one frame; flags -1. Null when unreadable.
Image* LoadImageFile(const std::u16string& file, int flags);
// Frame k is cell first + k, cells counted row by row from the top left. Null when the file holds
// fewer than first + count cells.
Image* LoadImageStrip(const std::u16string& file, int cellW, int cellH, int first, int count,
                      int flags);
// A transparent picture: flags -1 masked and filtered, 8 neither masked nor filtered.
Image* CreateBlankImage(int w, int h, int frames, int flags);
int ImageWidth(Image* picture);
int ImageHeight(Image* picture);
int ImageFrameCount(Image* picture);

// ---------------------------------------------------------------------------------------------
// Polled input (every screen's input handler; the editor's loop). Presses are counted from the
// window's events and stay pending until taken.

// Windows virtual-key codes, the game's key names.
namespace Key {
constexpr int Backspace = 8, Enter = 13, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int Digit0 = 48;   // 48..57
constexpr int A = 65;        // 65..90
constexpr int Numpad0 = 96;  // 96..105
constexpr int NumpadPlus = 107, NumpadMinus = 109, LeftCtrl = 162;
}  // namespace Key

// Presses since the last call for that key or button, then 0. Buttons: 1 left, 2 right, 3 middle.
int TakeKeyPressCount(int key);
int TakeButtonPressCount(int button);
// 1 while down.
int IsKeyHeld(int key);
int IsButtonHeld(int button);
int GetPointerX();
int GetPointerY();
// Forget pending presses and held states.
void ClearKeyboardState();
void ClearMouseState();
// 1 once after the close box or Alt+F4.
int TakeQuitRequest();

// ---------------------------------------------------------------------------------------------
// Sound (game start-up, the scored answer, clicks, animations).

// Audio back-ends by name. This platform has no "directsound": the platform's own choice stands.
int HasAudioDriver(const std::u16string& name);
int SelectAudioDriver(const std::u16string& name);
// WAV or Ogg Vorbis, told by content; null when unreadable. flags 0.
Sound* LoadSoundFile(const std::u16string& file, int flags);
// Plays on a new voice (many voices mix); 0 when there is no sound.
Voice StartSound(Sound* sound);
// A new voice, paused at its start.
Voice PrepareSound(Sound* sound);
void UnpauseVoice(Voice voice);
void StopVoice(Voice voice);
// 1 while the voice has samples left to play (a paused voice counts as playing).
int IsVoicePlaying(Voice voice);
// 0 to 1.
void SetVoiceVolume(Voice voice, double volume);

// ---------------------------------------------------------------------------------------------
// Files (preferences, word lists, the export).

// The user's Documents folder (XDG), no trailing separator.
std::u16string GetDocumentsFolder();
// A stream, or null.
Stream* OpenFileForReading(const std::u16string& path);
Stream* OpenStreamForWriting(const std::u16string& path);
// Bytes up to LF, NUL or the end; CR dropped; one character per byte. "" at the end.
std::u16string ReadTextLine(Stream* stream);
// ReadTextLine keeping at most the line's first most characters: the rest of it is read and
// dropped, so the next call still reads the next line.
std::u16string ReadTextLineUpTo(Stream* stream, size_t most);
// The low byte of each character, then CR LF (after BeginUtf8Lines: the text in UTF-8).
void WriteTextLine(Stream* stream, const std::u16string& text);
// Writes the UTF-8 byte-order mark and makes the stream's later lines UTF-8, so that LoadTextFile
// reads back characters that one byte cannot hold. Called before the first line.
void BeginUtf8Lines(Stream* stream);
void CloseStreamHandle(Stream* stream);
// Closes the stream like CloseStreamHandle, and says whether what was written reached the file:
// 1 when every WriteTextLine, the flush, the sync to the disk and the close succeeded, else 0
// (also for a null stream).
int CloseStreamChecked(Stream* stream);
// Why a save failed, for the message to the user: the file as the system names it (links
// followed) and the reason, in French.
struct SaveFailure {
  std::u16string file;
  std::u16string reason;
};
// Makes bytes the whole content of the file at path, or leaves the file as it was: they go to a
// fresh file beside it (made exclusively under a name nobody can guess, never through a link),
// which takes its place once completely written. When no file can be made there (a folder that
// is not ours holding a file that is), the file is rewritten in place, only once room for the
// new content is reserved, and with its old bytes put back should a write still fail. A full
// disk, a quota and a file-size limit fail like any other write (the program is not ended); no
// temporary file stays behind, also when SIGTERM, SIGINT or SIGHUP comes during the save: it ends
// the program once the save is done. A link is written through: the file it points to gets the
// content, made when the link dangles. Creates no folder. 1 on success; else 0, and failure
// (when given) says why.
int SaveFileWhole(const std::u16string& path, std::string_view bytes,
                  SaveFailure* failure = nullptr);
// The file a path names once the symbolic links of its last part are followed: the path itself
// when it is no link. The file need not exist (a dangling link gives what it points to).
std::u16string FollowLinks(const std::u16string& path);
// Deletes a file (not a folder); 1 when a file was deleted.
int RemoveFile(const std::u16string& path);
// Deletes the file and creates it empty; 1 if a file then exists. Creates no folder.
int RecreateEmptyFile(const std::u16string& path);
// 0 nothing, 1 file, 2 folder.
int GetPathKind(const std::u16string& path);
// 1 on success.
int ChangeWorkingDir(const std::u16string& path);
// The whole file as text: FE FF UTF-16 big-endian, FF FE little-endian, EF BB BF UTF-8; with no
// mark, UTF-8 when all its bytes are well-formed UTF-8 with some character beyond ASCII, else one
// character per byte. Malformed sequences decode to U+FFFD. ok is set to 0 when the file cannot
// be opened (and "" is returned).
std::u16string LoadTextFile(const std::u16string& path, int* ok = nullptr);
// The text LoadTextFile gives, handed to take a piece at a time, in order, until take returns
// false: nothing more of the file is then read or decoded, so a caller that can use only its
// start holds no more than that. (A file with no mark is first read through, undecoded, as far as
// it takes to tell UTF-8 from Latin-1.) 0 when the file cannot be opened or a read fails; take
// may then have had some of the text.
int ReadTextFilePieces(const std::u16string& path,
                       const std::function<bool(std::u16string_view)>& take);
// Characters that stand for one byte each (a line about to be written one byte per character):
// 0 when all are ASCII, 1 when the bytes are well-formed UTF-8 beyond ASCII (a file of such lines
// with no mark reads back as UTF-8), -1 otherwise (also for a character above 255).
int Utf8Form(std::u16string_view bytes);
// The part after the last "/" or "\".
std::u16string StripFolder(const std::u16string& path);
// The path without an extension that follows the last separator.
std::u16string StripExtension(const std::u16string& path);
// The system's open (save 0) or save (save 1) dialog. filter: "label:ext;label:ext", ext "*" for
// all files (several extensions of one label joined by ","). Returns the chosen path, or "".
// Input that queued up for the drawing window while the dialog was open is dropped; presses
// counted before it stay pending.
std::u16string AskForFilePath(const std::u16string& title, const std::u16string& filter, int save,
                              const std::u16string& initial);

// ---------------------------------------------------------------------------------------------
// Messages.

// Tells the user of a failure they could not see otherwise: a native error message box, modal
// over the open native window if any, until the user closes it. The message also goes to
// stderr, as the only place left when no display answers. Input that queued up meanwhile is
// dropped.
void ShowErrorMessage(const std::u16string& title, const std::u16string& text);

// ---------------------------------------------------------------------------------------------
// Processes.

// Why a program could not start, for the message to the user: the program file and the reason,
// in French.
struct StartFailure {
  std::u16string program;
  std::u16string reason;
};
// "Quenzari.exe" / "Borvexan.exe" start the sibling program from the program's folder; any other
// name is handed to xdg-open. Returns 1 when something was started; else 0, and failure (when
// given) says why.
int OpenWithShell(const std::u16string& name, StartFailure* failure = nullptr);
// Starts a detached process from the whole command line: double quotes group a program or an
// argument holding blanks; no shell is involved. The program "C:\Windows\notepad.exe" stands for
// the desktop's default editor (xdg-open). Never waited for, never left as a zombie.
// Returns 1 when the process was started.
int StartChildProcess(const std::u16string& commandLine, int flags);
// The same with file as one more argument, passed as it is: a name holding quotes or blanks
// reaches the program whole. 0 when the command line names no program.
int StartChildProcessWithFile(const std::u16string& commandLine, const std::u16string& file);

// ---------------------------------------------------------------------------------------------
// Time and chance.

// The millisecond clock.
uint32_t timeGetTime();
void SleepMillis(int ms);
// The local time as "HH:MM:SS".
std::u16string FormatClockTime();
// A timer ticking at hertz (fractional rates allowed); ticks counted since it started.
TickTimer* StartTickTimer(double hertz);
int GetTimerTicks(TickTimer* timer);
void SeedRandom(uint32_t seed);
// Uniform integer from min to max inclusive; bounds swap when max < min.
int RandomInt(int min, int max);
// Uniform real, at least min and below max; bounds swap when max < min.
double RandomReal(double min, double max);

// ---------------------------------------------------------------------------------------------
// The editor's size picker: a resizable native frame whose size the user sets and confirms.

struct SizePickerLayout {
  std::u16string title;
  int width = 0, height = 0;        // outer size when it opens
  int minWidth = 0, minHeight = 0;  // the smallest outer size it can be given
  std::u16string buttonLabel;       // the one button, which confirms
  int buttonX = 0, buttonY = 0, buttonWidth = 0, buttonHeight = 0;
};
// Opens the frame at (0, 0) and runs the toolkit's event loop until it closes; the drawing window
// keeps showing its last frame meanwhile (chosen may present frames). The button calls chosen with the frame's
// outer size, title bar and borders included as the window manager draws them, then closes the
// frame; the close box closes it with no call. Input that queued up for the drawing window
// meanwhile is dropped. Returns 0 when no frame could be shown (no display), else 1.
int RunSizePicker(const SizePickerLayout& layout, void (*chosen)(int outerWidth, int outerHeight));

// ---------------------------------------------------------------------------------------------
// Native windows (the results window and the list window). They block the game while open.

int GetDesktopWidth();
int GetDesktopHeight();
// A top-level window of outer size w x h with a title bar and a close box, not resizable.
// parent is always null; flags 1.
Gadget* CreateWindowGadget(const std::u16string& title, int x, int y, int w, int h, Gadget* parent,
                           int flags);
int GetGadgetClientWidth(Gadget* g);
int GetGadgetClientHeight(Gadget* g);
// A multi-line editable text area, wrapped at its width, with a vertical scroll bar.
Gadget* CreateTextAreaGadget(int x, int y, int w, int h, Gadget* window, int flags);
// 1 for an edge keeps its distance to the same edge of the window.
void SetGadgetEdges(Gadget* g, int left, int top, int right, int bottom);
void SetTextAreaText(Gadget* area, const std::u16string& text, int pos, int length, int units);
std::u16string GetTextAreaText(Gadget* area, int pos, int length, int units);
void SelectTextAreaText(Gadget* area, int pos, int length, int units);
// Puts the selected text on the clipboard and gives the area the keyboard focus.
void CopyTextAreaSelection(Gadget* area);
void FocusGadget(Gadget* g);
Gadget* GetFocusedGadget();
// A borderless panel; its background colour.
Gadget* CreatePanelGadget(int x, int y, int w, int h, Gadget* window, int flags,
                          const std::u16string& text);
void SetGadgetColour(Gadget* g, int r, int g2, int b, int background);
// A push button that sends an action event when pressed.
Gadget* CreateButtonGadget(const std::u16string& text, int x, int y, int w, int h, Gadget* window,
                           int flags);
struct LibraryFont;
// (4, 16, 0): a serif system font (Times New Roman's stand-in), 16 points, plain.
LibraryFont* GetLibraryFont(int family, int points, int style);
void SetGadgetFont(Gadget* g, LibraryFont* font, int flags);

// Event kinds of CurrentEventId.
namespace GadgetEvent {
constexpr int None = 0, WindowClose = 0x4001, GadgetAction = 0x401;
}
// Blocks until the next user-interface event of a native window and makes it current.
void WaitForEvent();
int CurrentEventId();
Gadget* CurrentEventSource();
// Closes and destroys the window with everything in it. Afterwards input that queued up for the
// drawing window while the native window was open is dropped; presses counted before it stay
// pending. The drawing window keeps showing its last frame while a native window is open.
void FreeGadget(Gadget* window);
