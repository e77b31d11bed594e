// Pictures: decoding by content, strips, the mask colour, blank pictures and grabs.
#include <sys/resource.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "../support/progressive_jpeg.h"
#include "draw_fixture.h"
#include "platform/internal.h"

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
    info.image_width = w, info.image_height = h, info.input_components = 3,
    info.in_color_space = JCS_RGB;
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
  Image* pnm =
      LoadImageFile(WriteFile("b.lif", std::string("P6\n2 1\n255\n") + "\xff\0\0\0\xff\xff"s), -1);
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

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kInputs = QUENZARI_FUZZ_INPUTS;

// One small file of each format offered through stb_image, unmasked so black stays black.
TEST_F(PicturesTest, GifPsdHdrAndPnmDecode) {
  struct Case {
    const char* file;
    std::vector<uint32_t> pixels;
  };
  const Case cases[] = {
      {"corpus/pictures/red-green-2x1.gif", {kRed, kGreen}},
      {"corpus/pictures/blue-white-2x1.psd", {kBlue, kWhite}},
      {"corpus/pictures/red-blue-2x1.hdr", {kRed, kBlue}},
      {"corpus/pictures/grey-2x1.pgm", {kBlack, kWhite}},
      {"corpus/pictures/colour-2x1.ppm", {kRed, kCyan}},
      {"corpus/pictures/colour16-1x1.ppm", {0xFF12569A}},  // 16-bit samples keep their high byte
      {"regressions/pictures/ppm16-1x1.ppm", {0xFF12569A}},
      {"corpus/pictures/grey-alpha-1x1.png", {0xFF808080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Image* picture = LoadImageFile(U16(kInputs + "/" + c.file), 8);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(ImageWidth(picture), int(c.pixels.size()));
    EXPECT_EQ(ImageHeight(picture), 1);
    EXPECT_EQ(Shown(picture), c.pixels);
  }
}

// Samples are scaled from their maximum to 255; two-byte samples are big-endian.
TEST_F(PicturesTest, PnmSamplesScaleByTheirMaximum) {
  struct Case {
    std::string bytes;
    uint32_t pixel;
  };
  const Case cases[] = {
      {"P5\n1 1\n255\n\x40"s, 0xFF404040},
      {"P5\n1 1\n15\n\x0f"s, kWhite},
      {"P5 1 1 300 \x01\x2c"s, kWhite},
      {"P5\n1 1\n65535\n\x80\x00"s, 0xFF808080},
      {"P5\n1 1\n65535\n\x00\x7f"s, kBlack},
      {"P6\n1 1\n255\n\x12\x34\x56"s, 0xFF123456},
      {"P5\n# from a scanner\n1 # width\n1\n255\n\x80"s, 0xFF808080},
      {"P5\n1 1\n7\n\x09"s, kWhite},  // above the maximum: the maximum
  };
  for (const Case& c : cases) {
    Image* picture = LoadImageFile(WriteFile("map.lif", c.bytes), 8);
    ASSERT_NE(picture, nullptr) << c.bytes;
    EXPECT_EQ(Shown(picture), std::vector<uint32_t>{c.pixel}) << c.bytes;
  }
  for (const std::string& bytes :
       {"P5\n1 1\n0\n\x00"s, "P5\n1 1\n65536\n\x00\x00"s, "P5\n1 1\n255"s, "P5\n2 1\n255\n\x00"s,
        "P5\n-1 1\n255\n\x00"s, "P6\n1 1\n255\n\x00\x00"s})
    EXPECT_EQ(LoadImageFile(WriteFile("map.lif", bytes), -1), nullptr) << bytes;
}

// What stb_image would also take, and what is no picture at all, gives no picture.
TEST_F(PicturesTest, FormatsNotOfferedGiveNoPicture) {
  for (const char* file : {"tga-2x1.tga", "bmp-2x1.bmp", "pic-header.pic"})
    EXPECT_EQ(LoadImageFile(U16(kInputs + "/regressions/pictures/" + file), -1), nullptr) << file;
  const std::string others[] = {
      "P1\n1 1\n1\n", "P2\n1 1\n255\n0\n", "P3\n1 1\n255\n0 0 0\n", "P4\n8 1\n\xff", "GIF88a",
      "8BP",          "#?RADIANCE"};
  for (const std::string& bytes : others)
    EXPECT_EQ(LoadImageFile(WriteFile("other.lif", bytes), -1), nullptr) << bytes;
}

// Hostile headers and 16-bit maps: refused (or decoded) cleanly, never a crash, a hang or
// gigabytes. The folder also keeps what fuzzing finds.
TEST_F(PicturesTest, HostileFilesAreRefusedOrDecodedCleanly) {
  const std::map<std::string, bool> known = {
      {"pgm16-8000x8000-cut.pgm", false},
      {"png-1000000x1000000.png", false},
      {"png-30000x30000.png", false},
      {"jpeg-20000x20000.jpg", false},
      {"pgm-30000x30000-cut.pgm", false},
      {"pgm16-2x2-cut.pgm", false},
      {"ppm16-3x1-cut.ppm", false},
      {"ppm16-4000x4000-cut.ppm", false},
      {"ppm16-1x1.ppm", true},
      {"pgm16-1x1.pgm", true},
      // Found by fuzzing: canvases stb_image cleared in full before finding no pixels.
      {"gif-4349x9217-no-data.gif", false},
      {"gif87-14384x3040-no-data.gif", false},
      {"gif-4099x13697-cut.gif", false},
      {"jpeg-progressive-200-scans.jpg", false},
  };
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kInputs + "/regressions/pictures")) {
    const std::string name = entry.path().filename();
    SCOPED_TRACE(name);
    Image* picture = LoadImageFile(U16(entry.path()), -1);
    Image* strip = LoadImageStrip(U16(entry.path()), 1, 1, 0, 1, -1);
    EXPECT_EQ(picture != nullptr, strip != nullptr);
    if (picture) {
      EXPECT_LE(ImageWidth(picture), 16384);
      EXPECT_LE((long long)ImageWidth(picture) * ImageHeight(picture), 1LL << 25);
    }
    if (auto it = known.find(name); it != known.end()) {
      EXPECT_EQ(picture != nullptr, it->second);
      ++seen;
    }
  }
  EXPECT_EQ(seen, int(known.size()));
}

// A PNG of the given size whose one IDAT holds a few bytes: enough for libpng to read the header
// and start, nowhere near the pixels it declares.
std::string PngHeader(uint32_t w, uint32_t h) {
  auto chunk = [](const char* type, const std::string& data) {
    std::string out;
    for (int shift : {24, 16, 8, 0}) out += char(data.size() >> shift & 255);
    std::string body = std::string(type, 4) + data;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    out += body;
    for (int shift : {24, 16, 8, 0}) out += char(crc >> shift & 255);
    return out;
  };
  std::string ihdr;
  for (uint32_t v : {w, h})
    for (int shift : {24, 16, 8, 0}) ihdr += char(v >> shift & 255);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  unsigned char packed[64];
  uLongf packedSize = sizeof packed;
  const unsigned char raw[8] = {};
  compress(packed, &packedSize, raw, sizeof raw);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", ihdr) +
         chunk("IDAT", std::string(reinterpret_cast<char*>(packed), packedSize)) +
         chunk("IEND", "");
}

TEST_F(PicturesTest, SizeBoundsAreCheckedBeforeDecoding) {
  // 16384 pixels wide is the widest accepted, as a real picture.
  std::vector<uint32_t> row(16384, kRed);
  row.back() = kYellow;
  Image* widest = LoadImageStrip(WritePng("widest.lif", 16384, 1, row), 1, 1, 16383, 1, 8);
  ASSERT_NE(widest, nullptr);
  EXPECT_EQ(Shown(widest), std::vector<uint32_t>{kYellow});
  struct Case {
    uint32_t w, h;
  };
  for (Case c : {Case{16385, 1}, Case{1, 16385}, Case{8192, 4097}, Case{16384, 16384},
                 Case{1000000, 1000000}}) {
    std::u16string file = WriteFile("big.lif", PngHeader(c.w, c.h));
    EXPECT_EQ(LoadImageFile(file, -1), nullptr) << c.w << "x" << c.h;
    EXPECT_EQ(LoadImageStrip(file, 1, 1, 0, 1, -1), nullptr) << c.w << "x" << c.h;
  }
}

// The most memory the process has held so far, in bytes.
long long PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (long long)usage.ru_maxrss * 1024;
}

// A file larger than any picture the bounds accept is refused from its size: a genuine picture
// followed by a hole (which takes no disk) up to past that size gives no picture, and is not read
// (the process's memory does not grow by its size). Within it, bytes after a picture's end
// change nothing.
TEST_F(PicturesTest, FilesLargerThanAnyPictureAreRefusedUnread) {
  const struct {
    const char* name;
    uint64_t size;
    bool loads;
  } cases[] = {
      {"one past the bound", platform_internal::kMaxPictureFileBytes + 1, false},
      {"1.5 GB", 1536ULL << 20, false},
      {"6 GB", 6ULL << 30, false},
      {"a megabyte", 1 << 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string file = WritePng("padded.lif", 2, 1, {kRed, kYellow});
    std::filesystem::resize_file(dir_ / "padded.lif", c.size);
    const long long before = PeakMemory();
    Image* picture = LoadImageFile(file, -1);
    Image* strip = LoadImageStrip(file, 1, 1, 0, 2, -1);
    EXPECT_EQ(picture != nullptr, c.loads);
    EXPECT_EQ(strip != nullptr, c.loads);
    if (!c.loads) {
      EXPECT_LT(PeakMemory() - before, 64LL << 20);
    }
    if (picture) {
      EXPECT_EQ(Shown(picture), (std::vector<uint32_t>{kRed, kYellow}));
    }
  }
}

// A JPEG and a PGM header over the bound are refused the same way.
TEST_F(PicturesTest, JpegAndPnmHeadersOverTheBoundGiveNoPicture) {
  std::string jpeg = Bytes(kInputs + "/corpus/pictures/red-8x8.jpg");
  ASSERT_NE(LoadImageFile(WriteFile("small.lif", jpeg), -1), nullptr);
  size_t sof = jpeg.find("\xff\xc0");
  ASSERT_NE(sof, std::string::npos);
  for (auto [w, h] : {std::pair{16385, 8}, std::pair{8, 16385}, std::pair{9000, 9000}}) {
    std::string big = jpeg;
    big[sof + 5] = char(h >> 8), big[sof + 6] = char(h & 255);
    big[sof + 7] = char(w >> 8), big[sof + 8] = char(w & 255);
    EXPECT_EQ(LoadImageFile(WriteFile("big.lif", big), -1), nullptr) << w << "x" << h;
  }
  EXPECT_EQ(
      LoadImageFile(WriteFile("big.pgm", "P5\n16385 1\n255\n" + std::string(16385, '\x7f')), -1),
      nullptr);
  EXPECT_NE(
      LoadImageFile(WriteFile("ok.pgm", "P5\n16384 1\n255\n" + std::string(16384, '\x7f')), -1),
      nullptr);
}

// Each scan costs a pass over the picture: a file of a few hundred kilobytes repeating its last
// scan thousands of times held start-up for over a minute. Past a hundred scans it is refused.
TEST_F(PicturesTest, JpegWithTooManyScansGivesNoPicture) {
  struct Case {
    int scans;
    bool decodes;
  };
  for (Case c : {Case{10, true}, Case{100, true}, Case{101, false}, Case{3000, false}}) {
    SCOPED_TRACE(c.scans);
    Image* picture = LoadImageFile(WriteFile("scans.lif", ProgressiveJpeg(16, 8, c.scans)), -1);
    EXPECT_EQ(picture != nullptr, c.decodes);
    if (picture) {
      EXPECT_TRUE(Near(Shown(picture)[20], 0xFF14C85A, 4)) << std::hex << Shown(picture)[20];
    }
  }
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
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Shown(strip, k), (std::vector<uint32_t>{cells[1 + k], cells[1 + k]})) << k;
  EXPECT_EQ(Shown(strip, 4), (std::vector<uint32_t>{kBlue, kBlue}))
      << "a frame out of range draws nothing";
  EXPECT_EQ(Shown(strip, -1), (std::vector<uint32_t>{kBlue, kBlue}));

  struct Case {
    int cw, ch, first, count;
    bool loads;
  };
  const Case cases[] = {
      {2, 1, 0, 6, true}, {2, 1, 5, 1, true},  {2, 1, 0, 7, false}, {2, 1, 5, 2, false},
      {7, 2, 0, 1, true}, {8, 1, 0, 1, false}, {2, 3, 0, 1, false}, {2, 1, 0, 0, false},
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
  EXPECT_EQ(Shown(after), (std::vector<uint32_t>{kBlack, kBlue, 0xFF010000}))
      << "applies at load only";
}

TEST_F(PicturesTest, FileAlphaIsKept) {
  std::u16string file = WritePng("alpha.lif", 2, 1, {0x00FF0000, 0x80FFFFFF});
  std::vector<uint32_t> shown = Shown(LoadImageFile(file, 8));
  EXPECT_EQ(shown[0], kBlue);
  EXPECT_TRUE(Near(shown[1], 0xFF8080FF, 2))
      << std::hex << unsigned(shown[1]);  // software blending rounds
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
  EXPECT_EQ(Shown(masked, 0), (std::vector<uint32_t>{kBlue, kBlue, kBlue}))
      << "other frames untouched";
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
