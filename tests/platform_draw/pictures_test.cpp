// Pictures: decoding by content, strips, the mask colour, blank pictures and grabs.
#include <cstdio>
#include <fstream>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "draw_fixture.h"

using namespace std::string_literals;

namespace {

class PicturesTest : public CanvasTest {
 protected:
  // Draws the frame on a blue canvas and reads its top-left w x h pixels.
  std::vector<uint32_t> Shown(Image* picture, int frame = 0) {
    ClearCanvas();
    Fill(kBlue);
    DrawImageFrame(picture, 0, 0, frame);
    TestCanvas c = TestReadCanvas();
    std::vector<uint32_t> out;
    for (int y = 0; y < ImageHeight(picture); ++y)
      for (int x = 0; x < ImageWidth(picture); ++x) out.push_back(c.At(x, y));
    return out;
  }

  std::u16string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return U16(path);
  }

  std::u16string WriteJpeg(const std::string& name, int w, int h, unsigned char r, unsigned char g,
                           unsigned char b) {
    std::string path = (dir_ / name).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = w, info.image_height = h, info.input_components = 3, info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < w; ++x) row.push_back(r), row.push_back(g), row.push_back(b);
    while (info.next_scanline < info.image_height) {
      JSAMPROW p = row.data();
      jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
    return U16(path);
  }
};

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > tolerance) return false;
  return true;
}

TEST_F(PicturesTest, FormatsAreToldByContentNotByName) {
  Image* png = LoadImageFile(WritePng("a.lif", 2, 1, {kRed, kYellow}), -1);
  Image* pnm = LoadImageFile(WriteFile("b.lif", std::string("P6\n2 1\n255\n") + "\xff\0\0\0\xff\xff"s), -1);
  Image* jpeg = LoadImageFile(WriteJpeg("c.lif", 8, 8, 250, 10, 10), -1);
  ASSERT_TRUE(png && pnm && jpeg);
  EXPECT_EQ(Shown(png), (std::vector<uint32_t>{kRed, kYellow}));
  EXPECT_EQ(Shown(pnm), (std::vector<uint32_t>{kRed, kCyan}));
  EXPECT_EQ(ImageWidth(jpeg), 8);
  EXPECT_TRUE(Near(Shown(jpeg)[9], 0xFFFA0A0A, 3)) << std::hex << Shown(jpeg)[9];
}

TEST_F(PicturesTest, UnreadableFilesGiveNoPicture) {
  EXPECT_EQ(LoadImageFile(u"/nonexistent/x.lif", -1), nullptr);
  EXPECT_EQ(LoadImageFile(WriteFile("garbage.lif", "not a picture at all"), -1), nullptr);
  std::string png = "\x89PNG\r\n\x1a\n truncated";
  EXPECT_EQ(LoadImageFile(WriteFile("cut.lif", png), -1), nullptr);
  std::string jpeg = "\xff\xd8\xff\xe0 truncated";
  EXPECT_EQ(LoadImageFile(WriteFile("cut2.lif", jpeg), -1), nullptr);
}

// Six 2x1 cells, three to a row in a 7-pixel-wide picture (the last column is no cell).
TEST_F(PicturesTest, StripFramesAreCellsRowByRow) {
  const uint32_t cells[6] = {kRed, kGreen, kBlue, kYellow, kCyan, kMagenta};
  std::vector<uint32_t> px;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 7; ++col) px.push_back(col < 6 ? cells[row * 3 + col / 2] : kWhite);
  std::u16string file = WritePng("strip.lif", 7, 2, px);

  Image* strip = LoadImageStrip(file, 2, 1, 1, 4, 8);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(ImageFrameCount(strip), 4);
  EXPECT_EQ(ImageWidth(strip), 2);
  EXPECT_EQ(ImageHeight(strip), 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown(strip, k), (std::vector<uint32_t>{cells[1 + k], cells[1 + k]})) << k;
  EXPECT_EQ(Shown(strip, 4), (std::vector<uint32_t>{kBlue, kBlue})) << "a frame out of range draws nothing";
  EXPECT_EQ(Shown(strip, -1), (std::vector<uint32_t>{kBlue, kBlue}));

  struct Case { int cw, ch, first, count; bool loads; };
  const Case cases[] = {
      {2, 1, 0, 6, true},  {2, 1, 5, 1, true},  {2, 1, 0, 7, false}, {2, 1, 5, 2, false},
      {7, 2, 0, 1, true},  {8, 1, 0, 1, false}, {2, 3, 0, 1, false}, {2, 1, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LoadImageStrip(file, c.cw, c.ch, c.first, c.count, -1) != nullptr, c.loads)
        << c.cw << "x" << c.ch << " first " << c.first << " count " << c.count;
}

TEST_F(PicturesTest, MaskColourIsBlackUntilSet) {
  std::u16string file = WritePng("mask.lif", 3, 1, {kBlack, kGreen, 0xFF010000});
  EXPECT_EQ(Shown(LoadImageFile(file, -1)), (std::vector<uint32_t>{kBlue, kGreen, 0xFF010000}));
  EXPECT_EQ(Shown(LoadImageFile(file, 8)), (std::vector<uint32_t>{kBlack, kGreen, 0xFF010000}));
  SetImageMaskColour(0, 255, 0);
  Image* after = LoadImageFile(file, -1);
  EXPECT_EQ(Shown(after), (std::vector<uint32_t>{kBlack, kBlue, 0xFF010000}));
  SetImageMaskColour(255, 0, 0);
  EXPECT_EQ(Shown(after), (std::vector<uint32_t>{kBlack, kBlue, 0xFF010000})) << "applies at load only";
}

TEST_F(PicturesTest, FileAlphaIsKept) {
  std::u16string file = WritePng("alpha.lif", 2, 1, {0x00FF0000, 0x80FFFFFF});
  std::vector<uint32_t> shown = Shown(LoadImageFile(file, 8));
  EXPECT_EQ(shown[0], kBlue);
  EXPECT_TRUE(Near(shown[1], 0xFF8080FF, 2)) << std::hex << unsigned(shown[1]);  // software blending rounds
}

TEST_F(PicturesTest, BlankPicturesAreTransparent) {
  for (int flags : {-1, 8}) {
    Image* blank = CreateBlankImage(3, 2, 2, flags);
    ASSERT_EQ(ImageFrameCount(blank), 2);
    EXPECT_EQ(Shown(blank, 1), std::vector<uint32_t>(6, kBlue)) << flags;
  }
  EXPECT_EQ(CreateBlankImage(0, 2, 1, -1), nullptr);
}

// Red, green (the mask), black across the top of the canvas, grabbed into both kinds of picture.
TEST_F(PicturesTest, GrabsAreMaskedOnlyForMaskedPictures) {
  SetImageMaskColour(0, 255, 0);
  Image* masked = CreateBlankImage(3, 1, 2, -1);
  Image* plain = CreateBlankImage(3, 1, 1, 8);
  ClearCanvas();
  Fill(kRed, 10, 10, 1, 1);
  Fill(kGreen, 11, 10, 1, 1);
  GrabScreenIntoImage(masked, 10, 10, 1);
  GrabScreenIntoImage(plain, 10, 10, 0);
  GrabScreenIntoImage(plain, 10, 10, 1);  // out of range: nothing, no crash
  EXPECT_EQ(Shown(masked, 1), (std::vector<uint32_t>{kRed, kBlue, kBlack}));
  EXPECT_EQ(Shown(masked, 0), (std::vector<uint32_t>{kBlue, kBlue, kBlue})) << "other frames untouched";
  EXPECT_EQ(Shown(plain), (std::vector<uint32_t>{kRed, kGreen, kBlack}));
}

// What lies beyond the canvas is taken as black: transparent for a black mask, else opaque.
TEST_F(PicturesTest, GrabsPastTheCanvasEdgeReadBlack) {
  Image* masked = CreateBlankImage(2, 1, 1, -1);
  Image* plain = CreateBlankImage(2, 1, 1, 8);
  Fill(kRed);
  GrabScreenIntoImage(masked, kW - 1, 0, 0);
  GrabScreenIntoImage(plain, -1, 0, 0);
  EXPECT_EQ(Shown(masked), (std::vector<uint32_t>{kRed, kBlue}));
  EXPECT_EQ(Shown(plain), (std::vector<uint32_t>{kBlack, kRed}));
}

TEST_F(PicturesTest, AbsentPicturesAreHarmless) {
  Fill(kBlue);
  DrawImageFrame(nullptr, 0, 0, 0);
  TileImageOverViewport(nullptr, 0, 0, 0);
  GrabScreenIntoImage(nullptr, 0, 0, 0);
  EXPECT_EQ(ImageWidth(nullptr), 0);
  EXPECT_EQ(ImageFrameCount(nullptr), 0);
  EXPECT_EQ(Pixel(0, 0), kBlue);
}

}  // namespace
