// The wxWidgets start-up shared by the native windows, the file dialogs and the clipboard, and the
// whole run of an application object of the caller's own (the editor's size picker). wx runs in
// the program's own thread beside SDL; the shared application's windows and dialogs run local
// event loops, so only an application of the caller's own enters wx's main loop.
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

#include "platform/internal.h"
#include "platform/wx/native_toolkit.h"

using namespace platform_internal;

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

void (*callerRepaint)() = nullptr;

// Often enough that an uncovered part of the drawing window never stays blank to the eye.
constexpr int kRepaintMillis = 25;

class RepaintTimer : public wxTimer {
 public:
  void Notify() override {
    if (callerRepaint) callerRepaint();
  }
};

// Starts wx with app as its application object (wx owns it from here, also on failure).
bool StartToolkitWith(wxApp* app) {
  // No wxIMPLEMENT_APP: each run chooses its application object.
  wxApp::SetInstance(app);
  static int argc = 1;
  static char name[] = "quenzari";
  static char* argv[] = {name, nullptr};
  if (!wxEntryStart(argc, argv)) return false;  // no display; wxEntryStart has cleaned up
  // Diagnostics go to the console, never into message boxes over the program.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  return true;
}

}  // namespace

namespace platform_internal {

wxString ToWx(const std::u16string& text) { return wxString::FromUTF8(ToUtf8(text)); }

void SetCallerRepaint(void (*repaint)()) { callerRepaint = repaint; }

KeepCallerShown::KeepCallerShown() {
  if (!callerRepaint || !wxTheApp) return;
  timer_ = std::make_unique<RepaintTimer>();
  timer_->Start(kRepaintMillis);
}

KeepCallerShown::~KeepCallerShown() = default;

void EndSharedToolkit() {
  if (state == ToolkitState::Ready) {
    wxEntryCleanup();
    state = ToolkitState::Untried;  // started again on its next use
  }
}

bool EnsureNativeToolkit() {
  if (state != ToolkitState::Untried) return state == ToolkitState::Ready;
  state = ToolkitState::Unavailable;
  if (!StartToolkitWith(new NativeApp)) return false;
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return false;
  }
  state = ToolkitState::Ready;
  return true;
}

void PumpToolkit() {
  if (state != ToolkitState::Ready) return;
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  // Bounded: a source that is always ready must not hold the game's loop.
  for (int i = 0; i < 100 && loop.Pending(); ++i) loop.Dispatch();
}

bool RunOwnApplication(wxApp* (*makeApp)()) {
  if (state == ToolkitState::Unavailable) return false;
  // wx holds one application at a time: the shared one ends and starts again when next needed.
  // Only then is the new one made, since making an application object makes it wx's current one.
  EndSharedToolkit();
  if (!StartToolkitWith(makeApp())) {
    state = ToolkitState::Unavailable;
    return false;
  }
  if (wxTheApp->CallOnInit()) {
    KeepCallerShown shown;
    wxTheApp->OnRun();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();  // deletes the application with whatever windows it left
  return true;
}

}  // namespace platform_internal
