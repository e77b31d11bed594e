// The system's open and save dialogs (wxFileDialog).
#include <wx/filedlg.h>

#include "platform/wx/native_toolkit.h"

namespace platform_internal {

bool wx_backend::AskForFilePath(const FileDialogRequest& request, std::string& chosen) {
  if (!EnsureNativeToolkit()) return false;
  // The game re-creates the chosen file, so replacing one is confirmed first.
  long style =
      request.save ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  chosen.clear();
  {
    wxFileDialog dialog(nullptr, wxString::FromUTF8(request.title),
                        wxString::FromUTF8(request.folder), wxString::FromUTF8(request.name),
                        request.wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr)
                                                 : wxString::FromUTF8(request.wildcard),
                        style);
    KeepCallerShown shown;
    if (dialog.ShowModal() == wxID_OK) chosen = std::string(dialog.GetPath().utf8_str());
  }
  SettleToolkit();
  return true;
}

}  // namespace platform_internal
