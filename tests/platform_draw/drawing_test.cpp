// Drawing: scale about the drawing position (mirroring), the clip viewport, tiling, colour and
// alpha.
#include "draw_fixture.h"

namespace {

class DrawingTest : public CanvasTest {
 protected:
  // One row of pixels from the canvas.
  static std::vector<uint32_t> Row(int y, int x0, int x1) {
    // Reads the canvas once and gives x0 up to, but not including, x1.
    TestCanvas c = TestReadCanvas();
    std::vector<uint32_t> out;
    for (int x = x0; x < x1; ++x) out.push_back(c.At(x, y));
    return out;
  }
};

using Pixels = std::vector<uint32_t>;

// With x scale -1 the 3-pixel picture at x 10 covers x 7..9 in reverse: blue at 7, green at 8, red
// at 9. x 6 and x 10 stay black.
TEST_F(DrawingTest, MirroredPictureLandsLeftOfXFlipped) {
  Image* picture = LoadImageFile(WritePng("p.lif", 3, 1, {kRed, kGreen, kBlue}), 8);
  SetDrawScale(-1, 1);
  DrawImageFrame(picture, 10, 5, 0);
  SetDrawScale(1, 1);
  EXPECT_EQ(Row(5, 6, 11), (Pixels{kBlack, kBlue, kGreen, kRed, kBlack}));
}

TEST_F(DrawingTest, ScaleCoversSizeTimesScaleFromThePosition) {
  Image* picture = LoadImageFile(WritePng("p.lif", 2, 2, {kRed, kGreen, kBlue, kYellow}), 8);
  // Each case gives the top-left pixel (x0, y0) the drawing should start at and its two expected
  // rows. For sy -1 the picture covers rows 8..9 with its bottom row on top; sx 2 doubles each
  // column across x 10..13.
  struct Case {
    double sx, sy;
    int x0, y0;
    Pixels row0, row1;
  };
  const Case cases[] = {
      {1, -1, 10, 8, {kBlue, kYellow}, {kRed, kGreen}},  // above y, upside down
      {-1, -1, 8, 8, {kYellow, kBlue}, {kGreen, kRed}},  // left of x and above y
      {2, 1, 10, 10, {kRed, kRed, kGreen, kGreen}, {kBlue, kBlue, kYellow, kYellow}},
  };
  for (const Case& c : cases) {
    ClearCanvas();
    SetDrawScale(c.sx, c.sy);
    DrawImageFrame(picture, 10, 10, 0);
    SetDrawScale(1, 1);
    int w = int(c.row0.size());
    EXPECT_EQ(Row(c.y0, c.x0, c.x0 + w), c.row0) << c.sx << "," << c.sy;
    EXPECT_EQ(Row(c.y0 + 1, c.x0, c.x0 + w), c.row1) << c.sx << "," << c.sy;
    // The black pixels just past each side show the drawn width is exact, not only its contents.
    EXPECT_EQ(Pixel(c.x0 + w, c.y0), kBlack);
    EXPECT_EQ(Pixel(c.x0 - 1, c.y0), kBlack);
  }
}

// A width of 3 at x 20 mirrored covers x 17..19, while the height still runs down from y 5: row 7
// stays black.
TEST_F(DrawingTest, MirroredRectangleExtendsLeftOfX) {
  SetDrawScale(-1, 1);
  Fill(kRed, 20, 5, 3, 2);
  SetDrawScale(1, 1);
  EXPECT_EQ(Row(5, 16, 21), (Pixels{kBlack, kRed, kRed, kRed, kBlack}));
  EXPECT_EQ(Row(6, 16, 21), (Pixels{kBlack, kRed, kRed, kRed, kBlack}));
  EXPECT_EQ(Pixel(18, 7), kBlack);
}

TEST_F(DrawingTest, ClipViewportClipsRectanglesButNotClear) {
  Fill(kBlue);
  // The viewport (10, 10, 5, 4) admits x 10..14 and y 10..13; the checks probe the first pixel
  // inside and the first pixel outside each edge.
  SetClipViewport(10, 10, 5, 4);
  Fill(kRed);
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(14, 13), kRed);
  EXPECT_EQ(Pixel(15, 13), kBlue);
  EXPECT_EQ(Pixel(14, 14), kBlue);
  EXPECT_EQ(Pixel(9, 10), kBlue);
  // The clear reaches the canvas corners even though the viewport is still small.
  ClearCanvas();
  EXPECT_EQ(Pixel(0, 0), kBlack);
  EXPECT_EQ(Pixel(kW - 1, kH - 1), kBlack);
  SetClipViewport(10, 10, 0, 4);  // an empty viewport lets nothing through
  Fill(kRed);
  EXPECT_EQ(Pixel(10, 10), kBlack);
  SetClipViewport(0, 0, kW, kH);
  Fill(kRed);
  EXPECT_EQ(Pixel(kW - 1, kH - 1), kRed);
}

// A 2x2 tile with one copy at (6, 6), over the viewport (5, 5, 7, 6).
TEST_F(DrawingTest, TilingRepeatsOverTheViewportThroughTheCopy) {
  const uint32_t tile[4] = {kRed, kGreen, kBlue, kYellow};
  Image* picture = LoadImageFile(WritePng("t.lif", 2, 2, {tile[0], tile[1], tile[2], tile[3]}), 8);
  for (double sx : {1.0, -1.0}) {
    ClearCanvas();
    SetClipViewport(5, 5, 7, 6);
    SetDrawScale(sx, 1);
    TileImageOverViewport(picture, 6, 6, 0);
    SetDrawScale(1, 1);
    SetClipViewport(0, 0, kW, kH);
    TestCanvas c = TestReadCanvas();
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // inside matches the viewport 5..11 by 5..10. The double modulo keeps the tile index
        // non-negative left of and above the copy: x 5 gives ((-1 % 2) + 2) % 2 = 1.
        bool inside = x >= 5 && x < 12 && y >= 5 && y < 11;
        int col = ((x - 6) % 2 + 2) % 2, row = ((y - 6) % 2 + 2) % 2;
        // Mirroring swaps the two columns of every copy, so each tile index is reversed.
        if (sx < 0) col = 1 - col;  // mirrored copies, the one at (6, 6) covering x 4..5
        uint32_t want = inside ? tile[row * 2 + col] : kBlack;
        ASSERT_EQ(c.At(x, y), want) << "sx " << sx << " at " << x << "," << y;
      }
  }
}

TEST_F(DrawingTest, ColourMultipliesAndAlphaBlends) {
  Image* white = LoadImageFile(WritePng("w.lif", 1, 1, {0xFFFFFFFF}), 8);
  Image* grey = LoadImageFile(WritePng("g.lif", 1, 1, {0xFF808080}), 8);
  // The draw colour multiplies picture pixels: white under (200, 100, 50) gives 0xFFC86432, the
  // same as the filled rectangle. Grey 0x80 under (255, 0, 255) keeps 0x80 red and blue and loses
  // green.
  SetDrawColour(200, 100, 50);
  FillRectangle(0, 0, 1, 1);
  DrawImageFrame(white, 1, 0, 0);
  SetDrawColour(255, 0, 255);
  DrawImageFrame(grey, 2, 0, 0);
  EXPECT_EQ(Row(0, 0, 3), (Pixels{0xFFC86432, 0xFFC86432, 0xFF800080}));

  Fill(kBlue, 0, 1, 4, 1);
  // At alpha 0.5, red over blue gives about 128 red and 127 blue, within 1. The white picture is
  // tinted red by SetDrawColour, so it blends the same way. Alpha 0 leaves pixel 2 blue.
  SetDrawAlpha(0.5);
  Fill(kRed, 0, 1, 1, 1);
  SetDrawColour(255, 0, 0);
  DrawImageFrame(white, 1, 1, 0);
  SetDrawAlpha(0);
  Fill(kRed, 2, 1, 1, 1);
  SetDrawAlpha(1);
  for (uint32_t p : Row(1, 0, 2)) {
    EXPECT_NEAR(int(p >> 16 & 255), 128, 1) << std::hex << p;
    EXPECT_NEAR(int(p & 255), 127, 1) << std::hex << p;
    EXPECT_EQ(p >> 24, 255u) << "the canvas stays opaque";
  }
  EXPECT_EQ(Pixel(2, 1), kBlue);
}

TEST_F(DrawingTest, RectanglesAreCutAtTheCanvasAndEmptyOnesDrawNothing) {
  // The rectangle from (-10, -10), 12 wide and high, keeps only x and y 0..1 on the canvas. The
  // one at the far corner keeps only that corner pixel.
  Fill(kRed, -10, -10, 12, 12);
  Fill(kRed, kW - 1, kH - 1, 100, 100);
  EXPECT_EQ(Pixel(1, 1), kRed);
  EXPECT_EQ(Pixel(2, 2), kBlack);
  EXPECT_EQ(Pixel(kW - 1, kH - 1), kRed);
  // Zero and negative widths draw nothing, not even at the start pixel.
  Fill(kRed, 5, 5, 0, 3);
  Fill(kRed, 5, 5, -3, 3);
  EXPECT_EQ(Pixel(4, 5), kBlack);
  EXPECT_EQ(Pixel(5, 5), kBlack);
}

}  // namespace
