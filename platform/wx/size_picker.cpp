// The editor's size picker: a resizable wxWidgets frame with one button that confirms its size.
// Each opening runs an application object of its own, MyApp, through wx's whole life: its OnInit
// creates and shows the frame, a Sizer, and its main loop ends when the frame is gone.
#include <cmath>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/wx/native_toolkit.h"

using namespace platform_internal;

namespace {

const SizePickerLayout* openingLayout = nullptr;  // while RunSizePicker runs
void (*openingChosen)(int, int) = nullptr;

// The layout's sizes and the size given back are device pixels, those the game's window is opened
// in; wx places and sizes in the desktop's logical pixels, fewer on a scaled desktop (GDK_SCALE=2
// has two device pixels to a logical one).
double DesktopScale() {
  const int display = wxDisplay::GetFromPoint(wxPoint(0, 0));
  const double scale = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetScaleFactor();
  return scale > 0 ? scale : 1;
}

wxSize Logical(int w, int h, double scale) {
  return wxSize(int(std::lround(w / scale)), int(std::lround(h / scale)));
}

class Sizer : public wxFrame {
 public:
  Sizer() {}

  // Run once the frame is created: the panel, the button, its handler and the minimum size.
  void OnInit(double scale) {
    const SizePickerLayout& look = *openingLayout;
    auto* panel = new wxPanel;
    panel->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* button = new wxButton;
    const wxSize at = Logical(look.buttonX, look.buttonY, scale);
    const wxSize size = Logical(look.buttonWidth, look.buttonHeight, scale);
    button->Create(panel, wxID_ANY, ToWx(look.buttonLabel), wxPoint(at.x, at.y), size, 0);
    FitLabel(button, size.x);  // the desktop's scale enlarges the text, not the button
    Connect(wxID_ANY, wxEVT_BUTTON, wxCommandEventHandler(Sizer::OnConfirm));
    // Rounded up: never below the minimum in device pixels.
    SetMinSize(
        wxSize(int(std::ceil(look.minWidth / scale)), int(std::ceil(look.minHeight / scale))));
  }

 private:
  void OnConfirm(wxCommandEvent&) {
    // GetSize is the outer size: wxGTK adds the frame extents that the window manager reports
    // (_NET_FRAME_EXTENTS) to the client area it allocated; with no window manager there are
    // none and the outer size is the client size.
    const wxSize outer = GetSize();
    const double scale = GetContentScaleFactor();
    if (openingChosen)
      openingChosen(int(std::lround(outer.x * scale)), int(std::lround(outer.y * scale)));
    Close(true);
  }
};

class MyApp : public wxApp {
 public:
  MyApp() {}

  bool OnInit() override {
    const SizePickerLayout& look = *openingLayout;
    const double scale = DesktopScale();
    auto* frame = new Sizer;
    frame->Create(nullptr, wxID_ANY, ToWx(look.title), wxPoint(0, 0),
                  Logical(look.width, look.height, scale), wxDEFAULT_FRAME_STYLE);
    frame->OnInit(scale);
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
