// Presenting in test mode: how far each kind of present moves the virtual clock, the hook, and
// the drawing kept from one frame to the next.
#include "draw_fixture.h"

namespace {

using PresentTest = CanvasTest;

// The clock starts at 100000 ms, itself a 60 Hz boundary (frame 6000).
TEST_F(PresentTest, PresentsMoveTheVirtualClock) {
  struct Step { int sync; uint32_t advanceBefore; uint32_t after; };
  const Step steps[] = {
      {1, 0, 100016},   // 100016.67
      {1, 0, 100033},   // 100033.33
      {1, 5, 100050},   // from 100038.33 to the boundary at 100050
      {0, 0, 100051},
      {-1, 0, 100051},  // the first paced present does not wait
      {-1, 0, 100067},  // then one 60 Hz step after it
      {-1, 0, 100084},
      {-1, 40, 100124}, // late: no wait, the steps start again from here
      {-1, 0, 100141},
  };
  for (const Step& s : steps) {
    TestAdvance(s.advanceBefore);
    PresentFrame(s.sync);
    EXPECT_EQ(TestNow(), s.after) << "sync " << s.sync;
  }
  EXPECT_EQ(TestPresentCount(), 9);
}

TEST_F(PresentTest, HookSeesTheFrameAndDrawingIsKept) {
  std::vector<uint32_t> seen;
  TestOnPresent([&] { seen.push_back(TestReadCanvas().At(3, 3)); });
  Fill(kRed, 3, 3, 1, 1);
  PresentFrame(1);
  Fill(kGreen, 4, 4, 1, 1);
  PresentFrame(1);
  EXPECT_EQ(seen, (std::vector<uint32_t>{kRed, kRed}));
  EXPECT_EQ(Pixel(3, 3), kRed);
  EXPECT_EQ(Pixel(4, 4), kGreen);
}

TEST_F(PresentTest, StopTimeEndsARunAtAPresent) {
  TestStopAt(TestNow() + 20);
  PresentFrame(1);
  EXPECT_THROW(PresentFrame(1), TestProgramExit);
}

TEST_F(PresentTest, TitleAndCanvasReadBack) {
  SetWindowTitle(u"Quenzari é");
  EXPECT_EQ(TestWindowTitle(), u"Quenzari é");
  TestCanvas c = TestReadCanvas();
  EXPECT_EQ(c.width, kW);
  EXPECT_EQ(c.height, kH);
  std::string path = (dir_ / "shot.png").string();
  Fill(kYellow, 1, 2, 1, 1);
  ASSERT_TRUE(TestSavePng(TestReadCanvas(), path));
  Image* shot = LoadImageFile(U16(path), 8);
  ASSERT_NE(shot, nullptr);
  ClearCanvas();
  DrawImageFrame(shot, 0, 0, 0);
  EXPECT_EQ(Pixel(1, 2), kYellow);
  EXPECT_EQ(Pixel(2, 2), kBlack);
}

}  // namespace
