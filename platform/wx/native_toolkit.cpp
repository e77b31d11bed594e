// The wxWidgets start-up shared by the native windows, the file dialogs and the clipboard, and the
// whole run of an application object of the caller's own (the editor's size picker). wx runs in
// the program's own thread beside SDL; the shared application's windows and dialogs run local
// event loops, so only an application of the caller's own enters wx's main loop.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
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

// The running program's file name. SDL names its window's class after it, and GTK its windows'
// class after the program name it starts with: so all of a program's windows share one class.
std::string ProgramFileName() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return program_invocation_short_name;
  path[n] = '\0';
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Starts wx with app as its application object (wx owns it from here, also on failure).
bool StartToolkitWith(wxApp* app) {
  // No wxIMPLEMENT_APP: each run chooses its application object.
  wxApp::SetInstance(app);
  static int argc = 1;
  static std::string name = ProgramFileName();
  static char* argv[] = {name.data(), nullptr};
  if (!wxEntryStart(argc, argv)) return false;  // no display; wxEntryStart has cleaned up
  // Diagnostics go to the console, never into message boxes over the program.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  return true;
}

}  // namespace

namespace platform_internal {

wxString ToWx(const std::u16string& text) { return wxString::FromUTF8(ToUtf8(text)); }

// The desktop's button font is wider than the one the layout was drawn for, and its theme pads a
// label more: a label that would be cut at the button's width gets a smaller size of that font,
// with a few pixels to spare on each side (the theme lets a label use its padding).
void FitLabel(wxButton* button, int width) {
  const int room = width - 12;
  const wxString label = button->GetLabel();
  wxFont font = button->GetFont();
  auto textWidth = [&] {
    int w = 0, h = 0;
    button->GetTextExtent(label, &w, &h, nullptr, nullptr, &font);
    return w;
  };
  if (textWidth() <= room) return;
  for (double points = font.GetFractionalPointSize(); points > 6 && textWidth() > room;) {
    points -= 0.25;
    font.SetFractionalPointSize(points);
  }
  button->SetFont(font);
}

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
