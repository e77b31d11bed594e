// The clipboard copy. GTK alone holds the copied text for as long as it is ours: other programs
// get it from GTK's answers (while a native window's loop runs, or from the game's loop through
// PumpToolkit), and a paste into one of our own text areas gets it without a round trip through
// the X server. At exit it is handed to the desktop's clipboard manager, where one runs.
#include <wx/app.h>
#include <wx/clipbrd.h>

#include "platform/wx/native_toolkit.h"

namespace platform_internal {

namespace {
bool copiedThisRun = false;
}  // namespace

void CopyToClipboard(const std::string& utf8) {
  if (!wxTheClipboard->Open()) return;
  if (wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(utf8)))) copiedThisRun = true;
  wxTheClipboard->Close();
}

bool KeepClipboardAtExit() {
  if (!copiedThisRun || !wxTheApp) return false;
  // Without a clipboard manager this returns at once; with one, GTK waits (bounded) for it to
  // take the text.
  wxTheClipboard->Flush();
  return true;
}

}  // namespace platform_internal
