// The first native windows of a run, placed and sized as a window manager frames them. Run by
// first_window_wm.sh on an X server of its own, with and without openbox: the window manager
// tells the toolkit how thick its frame is only once the first window exists, yet the caller
// lays its controls out against the client size it reads at creation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/wx.h>

#include "platform/platform.h"
#include "x_geometry.h"

namespace {

using x_geometry::Query;
using x_geometry::XGeometry;

// Lets wx and the window manager settle: events for a while, until the window is viewable and
// its place has stopped changing.
XGeometry Settle(const std::string& title) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  XGeometry last;
  int steady = 0;
  for (int i = 0; i < 300 && steady < 5; ++i) {
    for (int k = 0; k < 10; ++k) {
      while (loop.Pending()) loop.Dispatch();
      wxTheApp->ProcessIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XGeometry now = Query(title);
    bool same = now.viewable && now == last;
    steady = same ? steady + 1 : 0;
    last = now;
  }
  return last;
}

wxWindow* FindButton(const wxString& label) {
  for (wxWindow* top : wxTopLevelWindows)
    for (wxWindow* panel : top->GetChildren())
      for (wxWindow* child : panel->GetChildren())
        if (dynamic_cast<wxButton*>(child) && child->GetLabel() == label) return child;
  return nullptr;
}

TEST(FirstNativeWindow, SitsWhereAskedWithItsClientSizeKnownAtCreation) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  const int w = 800, h = 676;
  // The first opening of the run, then a second one, which the toolkit sizes from its cache.
  for (const char* title : {"Premiere fenetre", "Deuxieme fenetre"}) {
    SCOPED_TRACE(title);
    const int x = (GetDesktopWidth() - w) / 2, y = (GetDesktopHeight() - h) / 2;
    Gadget* window = CreateWindowGadget(TextFromUtf8(title), x, y, w, h, nullptr, 1);
    ASSERT_NE(window, nullptr);
    const int clientW = GetGadgetClientWidth(window), clientH = GetGadgetClientHeight(window);
    CreateButtonGadget(u"Fermer", 400, clientH - 40, 180, 30, window, 4);

    XGeometry seen = Settle(title);
    ASSERT_TRUE(seen.viewable);
    EXPECT_EQ(GetGadgetClientWidth(window), clientW);
    EXPECT_EQ(GetGadgetClientHeight(window), clientH);
    EXPECT_EQ(seen.width, clientW);
    EXPECT_EQ(seen.height, clientH);
    // The outer size is the one asked for, the frame included.
    EXPECT_EQ(seen.width + seen.left + seen.right, w);
    EXPECT_EQ(seen.height + seen.top + seen.bottom, h);
    // The frame's top left corner is where it was asked to be.
    EXPECT_NEAR(seen.x - seen.left, x, 2);
    EXPECT_NEAR(seen.y - seen.top, y, 2);

    // The button laid out at the client height read at creation lies inside the client area.
    wxWindow* button = FindButton("Fermer");
    ASSERT_NE(button, nullptr);
    wxRect r = button->GetScreenRect();
    wxRect client(button->GetParent()->GetScreenPosition(), button->GetParent()->GetSize());
    EXPECT_EQ(button->GetParent()->GetSize(), wxSize(seen.width, seen.height));
    EXPECT_TRUE(client.Contains(r)) << "button at " << r.y << ".." << r.GetBottom() << ", client "
                                    << client.y << ".." << client.GetBottom();
    EXPECT_NEAR(client.x, seen.x, 1);
    EXPECT_NEAR(client.y, seen.y, 1);
    FreeGadget(window);
  }
}

}  // namespace
