// What the parts of the native back end's module share. Private to platform/wx/.
#pragma once

#include <memory>
#include <string>

#include "platform/native_backend.h"

class wxApp;
class wxButton;
class wxString;
class wxTimer;

namespace platform_internal {

// Native toolkit (native_toolkit.cpp): starts wxWidgets on first use with one shared application
// object. False when there is no display (and on every later call then). Shared by the native
// windows, the file dialogs and the clipboard.
bool EnsureNativeToolkit();
// Runs an application object made by makeApp through wx's whole life: initialisation, its
// OnInit, its main loop until its last window is gone, its OnExit, clean-up (which deletes it).
// The shared application, when it is up, is ended first and starts again on its next use.
// False when there is no display.
bool RunOwnApplication(wxApp* (*makeApp)());
// Ends the shared application when it is up (at exit).
void EndSharedToolkit();
// Lets wx finish what a destroyed window or dialog left behind (pending deletes, unmapping).
// Only once the toolkit is up.
void SettleToolkit();
// Runs what GTK has pending (other programs' clipboard requests among it) without waiting, while
// no native window or dialog runs a loop of its own. Nothing before the toolkit is up.
void PumpToolkit();
// Clipboard (clipboard.cpp): puts a text (UTF-8) on the clipboard; at exit, hands the text copied
// in this run to the desktop's clipboard manager, where one runs (true when there was a copy).
void CopyToClipboard(const std::string& utf8);
bool KeepClipboardAtExit();
// A text of the program for wx.
wxString ToWx(const std::u16string& text);

// Shrinks the button's font where its label would be cut at the button's width.
void FitLabel(wxButton* button, int width);

// The platform's repaint of its drawing window (the table's setRepaint).
void SetCallerRepaint(void (*repaint)());
// While one lives, whatever wx loop runs calls the platform's repaint every few milliseconds: the
// drawing window is not the toolkit's, and while a native window or dialog holds the thread nothing
// else answers the window system when it loses that window's picture. Only while wx is up.
class KeepCallerShown {
 public:
  KeepCallerShown();
  ~KeepCallerShown();
  KeepCallerShown(const KeepCallerShown&) = delete;
  KeepCallerShown& operator=(const KeepCallerShown&) = delete;

 private:
  std::unique_ptr<wxTimer> timer_;
};

// The entries of the table, each in the file of its concern.
namespace wx_backend {
void FillWindowEntries(NativeBackend& table);                                  // native_windows.cpp
bool AskForFilePath(const FileDialogRequest& request, std::string& chosen);    // file_dialog.cpp
bool RunSizePicker(const SizePickerLayout& layout, void (*chosen)(int, int));  // size_picker.cpp
bool ShowErrorMessage(const std::u16string& title, const std::u16string& text);  // message_box.cpp
}  // namespace wx_backend

}  // namespace platform_internal
