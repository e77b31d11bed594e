// The error message box (wxMessageDialog).
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "platform/wx/native_toolkit.h"

namespace platform_internal {

namespace {

// Over the newest shown window (the list window), so the box never opens behind it.
wxWindow* NewestShownWindow() {
  for (auto* node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious())
    if (node->GetData()->IsShown()) return node->GetData();
  return nullptr;
}

}  // namespace

bool wx_backend::ShowErrorMessage(const std::u16string& title, const std::u16string& text) {
  if (!EnsureNativeToolkit()) return false;
  {
    wxMessageDialog dialog(NewestShownWindow(), ToWx(text), ToWx(title),
                           wxOK | wxICON_ERROR | wxCENTRE);
    KeepCallerShown shown;
    dialog.ShowModal();
  }
  SettleToolkit();
  return true;
}

}  // namespace platform_internal
