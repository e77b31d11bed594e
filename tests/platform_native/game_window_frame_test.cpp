// The drawing window as big as the desktop lets it be, on a screen of its own: run by
// game_window_frame_wm.sh on a 1024 x 600 X server, with no window manager and under openbox. The
// window manager's frame counts against the usable area, so the whole window, frame included,
// stays on the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "x_geometry.h"

namespace {

constexpr int ScreenWidth = 1024, ScreenHeight = 600;

using x_geometry::Query;
using x_geometry::XGeometry;

TEST(GameWindow, LargestWindowKeepsItsFrameOnTheScreen) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  PlatformInit("game_window_frame_test");
  int w = 0, h = 0;
  GetUsableDesktopSize(&w, &h);
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  const std::string title = "Cadre de la fenetre";
  SetWindowTitle(TextFromUtf8(title));
  ASSERT_EQ(OpenGraphicsWindow(w, h, 0, 60, 0), 1);

  // Frames until the window manager has framed and placed the window and it stays put.
  XGeometry seen;
  for (int i = 0, steady = 0; i < 200 && steady < 5; ++i) {
    PresentFrame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const XGeometry now = Query(title);
    steady = now.viewable && now == seen ? steady + 1 : 0;
    seen = now;
  }
  ASSERT_TRUE(seen.viewable);
  EXPECT_EQ(seen.width, w);
  EXPECT_EQ(seen.height, h);
  // As big as the screen lets it be, its frame included, and all of it on the screen.
  EXPECT_EQ(w + seen.left + seen.right, ScreenWidth);
  EXPECT_EQ(h + seen.top + seen.bottom, ScreenHeight);
  EXPECT_GE(seen.x - seen.left, 0);
  EXPECT_GE(seen.y - seen.top, 0);
  EXPECT_LE(seen.x + seen.width + seen.right, ScreenWidth);
  EXPECT_LE(seen.y + seen.height + seen.bottom, ScreenHeight);
}

}  // namespace
