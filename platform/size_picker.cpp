// The editor's size picker: a resizable wxWidgets frame with one button that confirms its size.
// Each opening runs an application object of its own, MyApp, through wx's whole life: its OnInit
// creates and shows the frame, a Sizer, and its main loop ends when the frame is gone. Test mode
// answers from a queue instead.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <deque>

#include "platform/internal.h"

using namespace platform_internal;

namespace {

const SizePickerLayout* openingLayout = nullptr;  // while RunSizePicker runs
void (*openingChosen)(int, int) = nullptr;

wxString ToWx(const std::u16string& text) { return wxString::FromUTF8(ToUtf8(text)); }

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

// --- test mode

struct TestAnswer {
  bool confirm;
  int w, h;
};

struct TestSizePickerState {
  std::deque<TestAnswer> answers;
  std::vector<SizePickerLayout> opened;
};

TestSizePickerState& TestState() {
  static TestSizePickerState state;
  return state;
}

void ForgetTestSizePickers() { TestState() = TestSizePickerState{}; }
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ForgetTestSizePickers), true);

void RunTestSizePicker(const SizePickerLayout& layout, void (*chosen)(int, int)) {
  CheckTestStop();
  auto& s = TestState();
  s.opened.push_back(layout);
  TestAnswer answer{false, 0, 0};
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  // The real frame cannot be made smaller than its minimum.
  if (answer.confirm && chosen)
    chosen(std::max(answer.w, layout.minWidth), std::max(answer.h, layout.minHeight));
  FlushPendingInput();
}

}  // namespace

int RunSizePicker(const SizePickerLayout& layout, void (*chosen)(int outerWidth, int outerHeight)) {
  if (TestModeOn()) {
    RunTestSizePicker(layout, chosen);
    return 1;
  }
  openingLayout = &layout;
  openingChosen = chosen;
  bool shown = RunOwnApplication([]() -> wxApp* { return new MyApp; });
  openingLayout = nullptr;
  openingChosen = nullptr;
  FlushPendingInput();
  return shown ? 1 : 0;
}

void TestQueueSizePickerAnswer(int outerWidth, int outerHeight) {
  TestState().answers.push_back({true, outerWidth, outerHeight});
}

void TestQueueSizePickerClose() { TestState().answers.push_back({false, 0, 0}); }

std::vector<SizePickerLayout> TestSizePickers() { return TestState().opened; }
