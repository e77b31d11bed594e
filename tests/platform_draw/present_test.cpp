// Presenting in test mode: how far each kind of present moves the virtual clock, the hook, the
// drawing kept from one frame to the next, and frames that repeat the one before.
#include <functional>

#include "draw_fixture.h"

namespace {

using PresentTest = CanvasTest;

// The clock starts at 100000 ms, itself a 60 Hz boundary (frame 6000).
TEST_F(PresentTest, PresentsMoveTheVirtualClock) {
  struct Step {
    int sync;
    uint32_t advanceBefore;
    uint32_t after;
  };
  const Step steps[] = {
      {1, 0, 100016},                     // 100016.67
      {1, 0, 100033},                     // 100033.33
      {1, 5, 100050},                     // from 100038.33 to the boundary at 100050
      {0, 0, 100051},  {-1, 0, 100051},   // the first paced present does not wait
      {-1, 0, 100067},                    // then one 60 Hz step after it
      {-1, 0, 100084}, {-1, 40, 100124},  // late: no wait, the steps start again from here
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

// A frame that draws what the frame before drew is not rasterized again when that could not
// change the canvas. Nothing may tell: each scene runs twice, once reading the canvas before
// every present (which rasterizes every frame in full) and once after it, and every frame must
// read the same.
struct RepeatCase {
  const char* name;
  int frames;
  std::function<void(int frame, Image* picture)> pass;
};

void Band(double alpha, int colour) {
  SetDrawAlpha(alpha);
  SetDrawColour(colour, 30, 250);
  FillRectangle(5, 5, 40, 20);
  SetDrawColour(255, 255, 255);
  SetDrawAlpha(1);
}

const RepeatCase kRepeatCases[] = {
    // Translucent over itself: every pass still changes the canvas until the blend settles.
    {"TranslucentSettles", 40, [](int, Image*) { Band(0.1, 100); }},
    // Opaque ground first: the same drawing gives the same canvas at once; then a change, and
    // back to the first drawing.
    {"OpaqueThenChange", 30,
     [](int frame, Image*) {
       SetDrawColour(0, 0, 255);
       FillRectangle(0, 0, 64, 48);
       Band(0.5, frame >= 10 && frame < 20 ? 200 : 100);
     }},
    // A picture drawn the same way shows what was last grabbed into it: green from the first
    // frame, red from frame 6 (grabbed after it was drawn there), so frame 7 repeats frame 6's
    // drawing with other pixels in the picture.
    {"PictureGrabbedAnew", 12,
     [](int frame, Image* picture) {
       DrawImageFrame(picture, 10, 10, 0);
       SetDrawColour(frame < 6 ? 0 : 255, frame < 6 ? 255 : 0, 0);
       FillRectangle(50, 40, 8, 8);
       SetDrawColour(255, 255, 255);
       if (frame == 0 || frame == 6) GrabScreenIntoImage(picture, 50, 40, 0);
     }},
    // Mirrored translucent text, clipped, over a clear every few frames.
    {"ClippedMirroredText", 24,
     [](int frame, Image*) {
       if (frame % 8 == 0) ClearCanvas();
       SetClipViewport(0, 0, 40, 30);
       SetDrawScale(-1, 1);
       SetDrawAlpha(0.3);
       DrawTextAt(u"Quenzari é", 40, 4);
       SetDrawScale(1, 1);
       SetDrawAlpha(1);
       SetClipViewport(0, 0, 64, 48);
     }},
    // Nothing drawn at all after the first frame.
    {"EmptyFrames", 6,
     [](int frame, Image*) {
       if (frame == 0) Band(0.7, 20);
     }},
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class RepeatedFrames : public CanvasTest, public ::testing::WithParamInterface<RepeatCase> {
 protected:
  std::vector<std::vector<uint32_t>> Run(bool readBeforePresent) {
    TestModeConfig config;
    config.documentsFolder = dir_.string();
    TestModeBegin(config);
    EXPECT_EQ(OpenGraphicsWindow(kW, kH, 0, 60, 0), 1);
    Image* picture = CreateBlankImage(8, 8, 1, 8);
    std::vector<std::vector<uint32_t>> frames;
    for (int frame = 0; frame < GetParam().frames; ++frame) {
      GetParam().pass(frame, picture);
      if (readBeforePresent) frames.push_back(TestReadCanvas().pixels);
      PresentFrame(1);
      if (!readBeforePresent) frames.push_back(TestReadCanvas().pixels);
    }
    return frames;
  }
};

TEST_P(RepeatedFrames, ReadTheSameAsFramesDrawnInFull) {
  const auto drawn = Run(true);
  const auto repeated = Run(false);
  ASSERT_EQ(drawn.size(), repeated.size());
  for (size_t k = 0; k < drawn.size(); ++k) EXPECT_TRUE(drawn[k] == repeated[k]) << "frame " << k;
  // The scene does draw, so the comparison means something.
  const std::vector<uint32_t> black(size_t(kW) * kH, kBlack);
  EXPECT_NE(drawn.back(), black);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RepeatedFrames, ::testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
