// The system's open and save dialogs (wxFileDialog).
#include <dlfcn.h>
#include <wx/filedlg.h>

#include "platform/dialog_paths.h"
#include "platform/wx/native_toolkit.h"

namespace platform_internal {

namespace {

// GTK's and GLib's own calls, by name: only wx's headers are at hand, and wx has loaded them.
template <typename F>
F Symbol(void* library, const char* name) {
  return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}
template <typename F>
F Gtk(const char* name) {
  static void* const gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  return Symbol<F>(gtk, name);
}
template <typename F>
F GObject(const char* name) {
  static void* const gobject = dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  return Symbol<F>(gobject, name);
}
void GFree(void* memory) {
  using Free = void (*)(void* memory);
  static void* const glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  static const auto free = Symbol<Free>(glib, "g_free");
  if (free) free(memory);
}

// Waits until the X server has done what GTK asked of it: the dialog is gone from the screen
// before the caller shows its own window again.
void SyncWithServer() {
  using Display = void* (*)();
  using Sync = void (*)(void* display);
  static void* const gdk = dlopen("libgdk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  static const auto display = Symbol<Display>(gdk, "gdk_display_get_default");
  static const auto sync = Symbol<Sync>(gdk, "gdk_display_sync");
  if (display && sync && display()) sync(display());
}

// The chosen file as GTK names it, in the system's bytes. wx hands a name that is not UTF-8 (a
// folder unpacked from a Windows archive, named in Latin-1) over as an empty text, so the name is
// asked of GTK itself.
std::string ChosenPath(wxFileDialog& dialog) {
  using GetFilename = char* (*)(void* chooser);
  static const auto getFilename = Gtk<GetFilename>("gtk_file_chooser_get_filename");
  if (getFilename && dialog.GetHandle()) {
    char* name = getFilename(dialog.GetHandle());
    if (name) {
      std::string bytes = name;
      GFree(name);
      return bytes;
    }
  }
  return std::string(dialog.GetPath().utf8_str());
}

// While it lives, a name typed without extension into the save dialog gets the chosen filter's
// (GTK gives none, and the lists' open dialog shows only ".txt" files). It is added to the typed
// name as the dialog answers, before GTK looks for a file of that name to confirm replacing it:
// a typed "classe" over an existing "classe.txt" is confirmed like a typed "classe.txt".
class FilterExtensionOnAnswer {
 public:
  FilterExtensionOnAnswer(wxFileDialog& dialog, std::string wildcard)
      : dialog_(dialog), wildcard_(std::move(wildcard)) {
    using DialogType = unsigned long (*)();
    using Lookup = unsigned (*)(const char* name, unsigned long type);
    using AddHook = unsigned long (*)(unsigned signal, unsigned detail, Hook hook, void* data,
                                      void (*destroy)(void*));
    const auto dialogType = Gtk<DialogType>("gtk_dialog_get_type");
    const auto lookup = GObject<Lookup>("g_signal_lookup");
    const auto addHook = GObject<AddHook>("g_signal_add_emission_hook");
    if (!dialogType || !lookup || !addHook || !dialog.GetHandle()) return;
    // An emission hook runs before the dialog's own answer to its "response" signal.
    signal_ = lookup("response", dialogType());
    if (signal_) hook_ = addHook(signal_, 0, OnResponse, this, nullptr);
  }
  ~FilterExtensionOnAnswer() {
    using RemoveHook = void (*)(unsigned signal, unsigned long hook);
    if (hook_) GObject<RemoveHook>("g_signal_remove_emission_hook")(signal_, hook_);
  }
  FilterExtensionOnAnswer(const FilterExtensionOnAnswer&) = delete;
  FilterExtensionOnAnswer& operator=(const FilterExtensionOnAnswer&) = delete;

 private:
  using Hook = int (*)(void* hint, unsigned count, const void* values, void* data);
  static int OnResponse(void*, unsigned count, const void* values, void* data) {
    using Peek = void* (*)(const void* value);
    using GetName = char* (*)(void* chooser);
    using SetName = void (*)(void* chooser, const char* name);
    auto* self = static_cast<FilterExtensionOnAnswer*>(data);
    void* chooser = self->dialog_.GetHandle();
    // Every dialog's answers pass here (the replace confirmation's among them): only this one's.
    const auto peek = GObject<Peek>("g_value_peek_pointer");
    if (count < 1 || !peek || peek(values) != chooser) return 1;
    const auto getName = Gtk<GetName>("gtk_file_chooser_get_current_name");
    const auto setName = Gtk<SetName>("gtk_file_chooser_set_current_name");
    if (!getName || !setName) return 1;
    char* typed = getName(chooser);
    if (!typed) return 1;
    const std::string name = typed;
    GFree(typed);
    const std::string named =
        WithExtension(name, FilterExtension(self->wildcard_, self->dialog_.GetFilterIndex()));
    if (named != name) setName(chooser, named.c_str());
    return 1;
  }

  wxFileDialog& dialog_;
  std::string wildcard_;
  unsigned signal_ = 0;
  unsigned long hook_ = 0;
};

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
    std::unique_ptr<FilterExtensionOnAnswer> extension;
    if (request.save)
      extension = std::make_unique<FilterExtensionOnAnswer>(dialog, request.wildcard);
    if (dialog.ShowModal() == wxID_OK) chosen = ChosenPath(dialog);
  }
  SettleToolkit();
  SyncWithServer();
  return true;
}

}  // namespace platform_internal
