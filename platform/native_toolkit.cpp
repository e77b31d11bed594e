// The one wxWidgets start-up shared by the native windows, the file dialogs, the clipboard and the
// editor's size picker. wx runs in the program's own thread beside SDL; each window or dialog
// runs a local event loop, so wx's main loop is never entered.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "platform/internal.h"

namespace {

class NativeApp : public wxApp {
 public:
  bool OnInit() override {
    // The native windows are destroyed by FreeGadget, never by closing the last one.
    SetExitOnFrameDelete(false);
    return true;
  }
};

enum class ToolkitState { Untried, Ready, Unavailable };
ToolkitState state = ToolkitState::Untried;

void CleanUpToolkit() { wxEntryCleanup(); }

}  // namespace

namespace platform_internal {

bool EnsureNativeToolkit() {
  if (state != ToolkitState::Untried) return state == ToolkitState::Ready;
  state = ToolkitState::Unavailable;
  // No wxIMPLEMENT_APP: the editor's own wxApp class must stay free to exist beside this one.
  wxApp::SetInstance(new NativeApp);
  static int argc = 1;
  static char name[] = "quenzari";
  static char* argv[] = {name, nullptr};
  if (!wxEntryStart(argc, argv)) return false;  // no display; wxEntryStart has cleaned up
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return false;
  }
  // Diagnostics go to the console, never into message boxes over the game.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  AddExitHook(CleanUpToolkit);
  state = ToolkitState::Ready;
  return true;
}

}  // namespace platform_internal
