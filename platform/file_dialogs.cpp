// The system's open and save dialogs (wxFileDialog), and their filter text in wx's form.
#include <wx/filedlg.h>
#include <wx/filefn.h>

#include "platform/file_filter.h"
#include "platform/internal.h"
#include "platform/native_gadget.h"

namespace platform_internal {

namespace {

std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::u16string::npos ? std::u16string::npos : at - start));
    if (at == std::u16string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::u16string FileFilterToWildcard(const std::u16string& filter) {
  std::u16string wildcard;
  for (const std::u16string& pair : Split(filter, u';')) {
    size_t colon = pair.find(u':');
    if (colon == std::u16string::npos) continue;
    std::u16string label = pair.substr(0, colon);
    std::u16string patterns, shown;
    bool everything = false, program = false;
    for (const std::u16string& ext : Split(pair.substr(colon + 1), u',')) {
      if (ext.empty()) continue;
      if (ext == u"*") everything = true;
      else if (ext == u"exe") program = true;  // programs on this system have no extension
      else shown += (shown.empty() ? u"" : u";") + (u"*." + ext);
    }
    if (everything) {
      patterns = u"*";
      shown = u"*.*";
    } else if (program) {
      patterns = u"*";
      shown.clear();  // "*.exe" would be false here; the label alone says what to pick
    } else if (shown.empty()) {
      continue;
    } else {
      patterns = shown;
    }
    if (!wildcard.empty()) wildcard += u"|";
    wildcard += (shown.empty() ? label : label + u" (" + shown + u")") + u"|" + patterns;
  }
  return wildcard;
}

}  // namespace platform_internal

using namespace platform_internal;

std::u16string AskForFilePath(const std::u16string& title, const std::u16string& filter, int save,
                              const std::u16string& initial) {
  if (TestModeOn()) return native_test::AskForFilePath(title, filter, save, initial);
  if (!EnsureNativeToolkit()) return u"";

  std::string path = ToNativePath(initial);
  size_t slash = path.find_last_of('/');
  wxString folder = slash == std::string::npos ? wxString() : wxString::FromUTF8(path.substr(0, slash == 0 ? 1 : slash));
  wxString name = wxString::FromUTF8(slash == std::string::npos ? path : path.substr(slash + 1));
  // With no folder GTK would open on its recent files; the callers mean the current folder.
  if (folder.empty()) folder = wxGetCwd();
  std::u16string wildcard = FileFilterToWildcard(filter);

  // The game re-creates the chosen file, so replacing one is confirmed first.
  long style = save ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  std::u16string chosen;
  {
    wxFileDialog dialog(nullptr, wxString::FromUTF8(ToUtf8(title)), folder, name,
                        wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr)
                                         : wxString::FromUTF8(ToUtf8(wildcard)),
                        style);
    if (dialog.ShowModal() == wxID_OK) chosen = FromUtf8(std::string(dialog.GetPath().utf8_str()));
  }
  SettleToolkit();
  FlushPendingInput();
  return chosen;
}
