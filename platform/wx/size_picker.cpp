// The editor's size picker: a resizable wxWidgets frame with one button that confirms its size.
// Each opening runs an application object of its own, MyApp, through wx's whole life: its OnInit
// creates and shows the frame, a Sizer, and its main loop ends when the frame is gone.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/wx/native_toolkit.h"

using namespace platform_internal;

namespace {

const SizePickerLayout* openingLayout = nullptr;  // while RunSizePicker runs
void (*openingChosen)(int, int) = nullptr;

class Sizer : public wxFrame {
 public:
  Sizer() {}

  // Run once the frame is created: the panel, the button, its handler and the minimum size.
  void OnInit() {
    const SizePickerLayout& look = *openingLayout;
    auto* panel = new wxPanel;
    panel->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* button = new wxButton;
    button->Create(panel, wxID_ANY, ToWx(look.buttonLabel), wxPoint(look.buttonX, look.buttonY),
                   wxSize(look.buttonWidth, look.buttonHeight), 0);
    Connect(wxID_ANY, wxEVT_BUTTON, wxCommandEventHandler(Sizer::OnConfirm));
    SetMinSize(wxSize(look.minWidth, look.minHeight));
  }

 private:
  void OnConfirm(wxCommandEvent&) {
    // GetSize is the outer size: wxGTK adds the frame extents that the window manager reports
    // (_NET_FRAME_EXTENTS) to the client area it allocated; with no window manager there are
    // none and the outer size is the client size.
    const wxSize outer = GetSize();
    if (openingChosen) openingChosen(outer.x, outer.y);
    Close(true);
  }
};

class MyApp : public wxApp {
 public:
  MyApp() {}

  bool OnInit() override {
    const SizePickerLayout& look = *openingLayout;
    auto* frame = new Sizer;
    frame->Create(nullptr, wxID_ANY, ToWx(look.title), wxPoint(0, 0),
                  wxSize(look.width, look.height), wxDEFAULT_FRAME_STYLE);
    frame->OnInit();
    frame->Show(true);
    return true;
  }
};

}  // namespace

namespace platform_internal {

bool wx_backend::RunSizePicker(const SizePickerLayout& layout, void (*chosen)(int, int)) {
  openingLayout = &layout;
  openingChosen = chosen;
  bool shown = RunOwnApplication([]() -> wxApp* { return new MyApp; });
  openingLayout = nullptr;
  openingChosen = nullptr;
  return shown;
}

}  // namespace platform_internal
