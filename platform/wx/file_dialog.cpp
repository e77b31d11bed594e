// The system's open and save dialogs (wxFileDialog).
#include <dlfcn.h>
#include <wx/filedlg.h>

#include "platform/wx/native_toolkit.h"

namespace platform_internal {

namespace {

// The chosen file as GTK names it, in the system's bytes. wx hands a name that is not UTF-8 (a
// folder unpacked from a Windows archive, named in Latin-1) over as an empty text, so the name is
// asked of GTK itself, which wx has loaded; by name, as only wx's headers are at hand.
std::string ChosenPath(wxFileDialog& dialog) {
  using GetFilename = char* (*)(void* chooser);
  using Free = void (*)(void* memory);
  static void* const gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  static void* const glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  static const auto getFilename =
      gtk ? reinterpret_cast<GetFilename>(dlsym(gtk, "gtk_file_chooser_get_filename")) : nullptr;
  static const auto free = glib ? reinterpret_cast<Free>(dlsym(glib, "g_free")) : nullptr;
  if (getFilename && free && dialog.GetHandle()) {
    char* name = getFilename(dialog.GetHandle());
    if (name) {
      std::string bytes = name;
      free(name);
      return bytes;
    }
  }
  return std::string(dialog.GetPath().utf8_str());
}

}  // namespace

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
    if (dialog.ShowModal() == wxID_OK) chosen = ChosenPath(dialog);
  }
  SettleToolkit();
  return true;
}

}  // namespace platform_internal
