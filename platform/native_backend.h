// The native back end over wxWidgets lives in a module of its own, loaded when the first native
// window, file dialog or size picker is asked for, so that the programs start without wx and GTK.
// This is the one table of its entry points. Private to platform/.
#pragma once

#include <cstddef>
#include <string>

#include "platform/native_gadget.h"

struct SizePickerLayout;

namespace platform_internal {

// A file dialog as wx takes it; every text in UTF-8.
struct FileDialogRequest {
  std::string title, folder, name, wildcard;  // wildcard empty: every file
  bool save = false;
};

struct NativeBackend {
  size_t size = sizeof(NativeBackend);  // a module built with another table is refused
  // False when there is no display.
  bool (*desktopSize)(int& w, int& h);
  // Null when there is no display, or the window is not one of the back end's.
  Gadget* (*createWindow)(const std::u16string& title, int x, int y, int w, int h);
  Gadget* (*createChild)(GadgetKind kind, const std::u16string& text, int x, int y, int w, int h,
                         Gadget* window);
  bool (*isOpen)(Gadget* g);  // a window or control not yet freed
  void (*clientSize)(Gadget* g, int& w, int& h);
  // Notes the distance of a control's edges to its window's (the edges it keeps are set).
  void (*measureMargins)(Gadget* g);
  void (*setColour)(Gadget* g, int r, int g2, int b, bool background);
  void (*setFont)(Gadget* g, LibraryFont* font);
  void (*setText)(Gadget* area, const std::u16string& text, int pos, int length);
  std::u16string (*getText)(Gadget* area, int pos, int length);
  void (*select)(Gadget* area, int pos, int length);
  // Copies the selection to the clipboard; the text copied (UTF-8, CR LF), or false for none.
  bool (*copySelection)(Gadget* area, std::string& copied);
  void (*focus)(Gadget* g);
  Gadget* (*focused)();
  void (*waitForEvent)(int& id, Gadget*& source);
  // Frees g (a window with its controls); source is cleared when it goes with them.
  void (*free)(Gadget* g, Gadget*& source);
  // False when no dialog could be shown (no display); else the path chosen, in the system's bytes
  // (not always UTF-8), empty when cancelled.
  bool (*askForFilePath)(const FileDialogRequest& request, std::string& chosen);
  // False when no frame could be shown.
  bool (*runSizePicker)(const SizePickerLayout& layout, void (*chosen)(int, int));
  // An error message box, modal, over the newest native window; returns once it is closed.
  // False when no box could be shown (no display).
  bool (*showErrorMessage)(const std::u16string& title, const std::u16string& text);
  // Runs the toolkit's pending work without waiting (from the program's own loop).
  void (*pumpEvents)();
  void (*shutdown)();  // at exit: ends the toolkit when it is up
  // Given once, when the module is loaded: what the module calls every few milliseconds while
  // one of its windows or dialogs holds the thread, so that the drawing window stays shown.
  void (*setRepaint)(void (*repaint)());
};

// The back end, loaded on the first call; null when it cannot be loaded (said once on stderr).
const NativeBackend* LoadNativeBackend();
// The back end when it is loaded already, else null: there are native windows only then.
const NativeBackend* LoadedNativeBackend();

}  // namespace platform_internal

// What the module exports, by this name.
extern "C" const platform_internal::NativeBackend* QuenzariNativeBackend();
