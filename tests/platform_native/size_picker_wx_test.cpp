// The size picker over real wxWidgets, in one process with the file dialog and a native window
// (each opening of the picker ends the shared toolkit, which starts again when next used). Needs
// a display: run under xvfb-run; without $DISPLAY every test skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/wx.h>

#include "platform/platform.h"

namespace {

class SizePickerWx : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
  }
};

SizePickerLayout Layout(int w, int h) {
  SizePickerLayout layout;
  layout.title = u"Réglez la fenêtre";
  layout.width = w;
  layout.height = h;
  layout.minWidth = 780;
  layout.minHeight = 530;
  layout.buttonLabel = u"Cliquez ici pour valider";
  layout.buttonX = 262;
  layout.buttonY = 174;
  layout.buttonWidth = 256;
  layout.buttonHeight = 128;
  return layout;
}

// Runs act on the picker's frame once it shows, from inside its event loop.
class WhenShown : public wxEventFilter {
 public:
  explicit WhenShown(std::function<void(wxFrame*)> act) : act_(std::move(act)) {
    wxEvtHandler::AddFilter(this);
  }
  ~WhenShown() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    auto* frame = dynamic_cast<wxFrame*>(event.GetEventObject());
    if (frame && event.GetEventType() == wxEVT_SHOW && !seen) {
      seen = true;
      wxTheApp->CallAfter([this, frame] { act_(frame); });
    }
    return Event_Skip;
  }
  bool seen = false;

 private:
  std::function<void(wxFrame*)> act_;
};

wxButton* ButtonOf(wxFrame* frame) {
  for (wxWindow* panel : frame->GetChildren())
    for (wxWindow* child : panel->GetChildren())
      if (auto* button = dynamic_cast<wxButton*>(child)) return button;
  return nullptr;
}

void Press(wxButton* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

int chosenW = 0, chosenH = 0, chosenCalls = 0;
void Chosen(int w, int h) {
  chosenW = w;
  chosenH = h;
  ++chosenCalls;
}

struct Seen {
  wxString title, label;
  wxSize size, minSize;
  wxRect button;
  long style = 0;
};

// Opens the picker; once it shows, notes how it looks, then resizes it to resize (when set)
// and presses its button, or closes it with the close box.
Seen OpenPicker(const SizePickerLayout& layout, wxSize resize, bool confirm) {
  Seen seen;
  WhenShown act([&](wxFrame* frame) {
    seen.title = frame->GetTitle();
    seen.size = frame->GetSize();
    seen.minSize = frame->GetMinSize();
    seen.style = frame->GetWindowStyle();
    wxButton* button = ButtonOf(frame);
    if (button) {
      seen.label = button->GetLabel();
      seen.button = button->GetRect();
    }
    if (resize != wxDefaultSize) frame->SetSize(resize);
    if (confirm && button)
      Press(button);
    else
      frame->Close();
  });
  chosenCalls = 0;
  EXPECT_EQ(RunSizePicker(layout, Chosen), 1);
  EXPECT_TRUE(act.seen);
  return seen;
}

// Cancels the next file dialog as soon as it shows.
class DialogCanceller : public wxEventFilter {
 public:
  bool seen = false;
  DialogCanceller() { wxEvtHandler::AddFilter(this); }
  ~DialogCanceller() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    auto* dialog = dynamic_cast<wxFileDialog*>(event.GetEventObject());
    if (dialog && event.GetEventType() == wxEVT_INIT_DIALOG && !seen) {
      seen = true;
      wxTheApp->CallAfter([dialog] { dialog->EndModal(wxID_CANCEL); });
    }
    return Event_Skip;
  }
};

}  // namespace

TEST_F(SizePickerWx, OpensAsLaidOutAndGivesTheOuterSizeItWasConfirmedAt) {
  Seen seen = OpenPicker(Layout(780, 540), wxSize(1000, 700), true);
  EXPECT_EQ(std::string(seen.title.utf8_str()), "Réglez la fenêtre");
  EXPECT_EQ(std::string(seen.label.utf8_str()), "Cliquez ici pour valider");
  EXPECT_EQ(seen.size, wxSize(780, 540));
  EXPECT_EQ(seen.minSize, wxSize(780, 530));
  EXPECT_EQ(seen.button, wxRect(262, 174, 256, 128));
  EXPECT_TRUE(seen.style & wxRESIZE_BORDER);
  EXPECT_TRUE(seen.style & wxMAXIMIZE_BOX);
  EXPECT_EQ(chosenCalls, 1);
  EXPECT_EQ(chosenW, 1000);
  EXPECT_EQ(chosenH, 700);
}

TEST_F(SizePickerWx, CloseBoxGivesNoSize) {
  OpenPicker(Layout(1000, 700), wxDefaultSize, false);
  EXPECT_EQ(chosenCalls, 0);
}

// The shared toolkit, ended by each opening, comes back for the file dialog and the native
// windows, and the picker opens again after them.
TEST_F(SizePickerWx, OpensAgainBetweenFileDialogsAndNativeWindows) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    {
      DialogCanceller canceller;
      EXPECT_EQ(AskForFilePath(u"Sélectionner un programme", u"Programmes Windows:exe", 0, u""),
                u"");
      EXPECT_TRUE(canceller.seen);
    }
    Seen seen = OpenPicker(Layout(900, 600), wxDefaultSize, true);
    EXPECT_EQ(seen.size, wxSize(900, 600));
    EXPECT_EQ(chosenW, 900);
    EXPECT_EQ(chosenH, 600);

    Gadget* window = CreateWindowGadget(u"Fenêtre d'essai", 10, 20, 400, 300, nullptr, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_GT(GetGadgetClientWidth(window), 0);
    FreeGadget(window);
  }
}
