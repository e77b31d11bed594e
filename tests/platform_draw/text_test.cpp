// Fonts: measuring by truncated advances (checked against FreeType itself), the line box, the
// built-in font, mirrored text and colour.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>

#include "draw_fixture.h"

namespace {

const char* kLiberation = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* kLiberationSerif = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";

// The width by FreeType directly: each unhinted advance truncated to whole pixels.
int FreeTypeWidth(const char* file, int size, const std::u32string& text) {
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, file, 0, &face)) return -1;
  FT_Set_Pixel_Sizes(face, 0, size);
  int width = 0;
  for (char32_t c : text) {
    FT_Load_Char(face, c, FT_LOAD_NO_HINTING);
    width += int(face->glyph->linearHoriAdvance >> 16);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return width;
}

class TextTest : public CanvasTest {
 protected:
  // The columns and rows holding ink, as a box [x0, x1) x [y0, y1); empty when nothing drew.
  struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  };
  static Box Ink() {
    TestCanvas c = TestReadCanvas();
    Box b;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if (c.At(x, y) != kBlack)
          b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1),
          b.y1 = std::max(b.y1, y + 1);
    return b;
  }
};

// Hinting rounds each advance; the width truncates the exact ones, so rounding up must not show.
TEST_F(TextTest, WidthIsTheSumOfTruncatedAdvances) {
  struct Case {
    const char* file;
    int size;
    std::u16string text;
    std::u32string chars;
    int width;
  };
  const Case cases[] = {
      {kLiberation, 22, u"é", U"é", 12},
      {kLiberation, 22, u"œ", U"œ", 20},
      {kLiberation, 22, u"Œ", U"Œ", 22},
      {kLiberation, 22, u"ç", U"ç", 11},
      {kLiberation, 22, u"", U"", 0},
      {kLiberation, 16, u"grenouille", U"grenouille", 62},
      {kLiberation, 64, u"export  logatomes", U"export  logatomes", 500},
      {kLiberationSerif, 38, u"nombre d'items :", U"nombre d'items :", 246},
      {kLiberation, 22, u"AV", U"AV", -1},  // no kerning: A and V side by side
      {kLiberation, 22, u"Bœuf à l'été, ça ?", U"Bœuf à l'été, ça ?", -1},
      {kLiberation, 22, u"\U0001D49C", U"\U0001D49C", -1},  // a surrogate pair is one character
  };
  for (const Case& c : cases) {
    SelectDrawFont(LoadDrawFont(U16(c.file), c.size, 4));
    const int want = FreeTypeWidth(c.file, c.size, c.chars);
    EXPECT_EQ(MeasureTextWidth(c.text), want) << c.size;
    if (c.width >= 0) {
      EXPECT_EQ(want, c.width) << c.size;
    }
  }
  SelectDrawFont(LoadDrawFont(U16(kLiberation), 22, 4));
  EXPECT_EQ(MeasureTextHeight(), 25);
}

// The pen moves by the measured advances: a glyph drawn after a text starts at its measured width.
TEST_F(TextTest, DrawingAdvancesThePenByTheMeasuredWidth) {
  SelectDrawFont(LoadDrawFont(U16(kLiberation), 16, 4));
  const std::u16string before = u"ouille";
  DrawTextAt(u"I", 2 + MeasureTextWidth(before), 5);
  const Box alone = Ink();
  ClearCanvas();
  DrawTextAt(before + u"I", 2, 5);
  TestCanvas both = TestReadCanvas();
  for (int y = alone.y0; y < alone.y1; ++y)
    for (int x = alone.x0; x < alone.x1; ++x) EXPECT_NE(both.At(x, y), kBlack) << x << "," << y;
}

TEST_F(TextTest, FontFormatIsToldByContent) {
  std::string renamed = (dir_ / "arial.lif").string();
  std::filesystem::copy_file(kLiberation, renamed);
  EXPECT_NE(LoadDrawFont(U16(renamed), 16, 4), nullptr);
  std::string garbage = (dir_ / "bad.lif").string();
  std::ofstream(garbage) << "this is no font";
  EXPECT_EQ(LoadDrawFont(U16(garbage), 16, 4), nullptr);
  EXPECT_EQ(LoadDrawFont(u"/nonexistent/font.lif", 16, 4), nullptr);
}

// FreeType opens a font cut off inside its outlines and gives every glyph empty, without an
// error: each label would vanish. A font that cannot draw the letters and digits is unreadable.
TEST_F(TextTest, AFontThatDrawsNoLettersIsUnreadable) {
  std::ifstream in(kLiberation, std::ios::binary);
  const std::string whole(std::istreambuf_iterator<char>(in), {});
  ASSERT_GT(whole.size(), 300000u);
  struct Case {
    const char* name;
    size_t size;
    bool loads;
  };
  const Case cases[] = {
      {"whole", whole.size(), true},
      {"cut after the outlines (names and kerning lost)", 300000, true},
      {"cut inside the outlines", 100000, false},
      {"cut before the outlines", 20000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (dir_ / "cut.lif").string();
    std::ofstream(file, std::ios::binary) << whole.substr(0, c.size);
    for (int size : {16, 80}) {
      DrawFont* font = LoadDrawFont(U16(file), size, 4);
      EXPECT_EQ(font != nullptr, c.loads) << size;
      if (font) {
        ClearCanvas();
        SelectDrawFont(font);
        DrawTextAt(u"a", 2, 2);
        EXPECT_GT(Ink().x1, 2) << size;
      }
    }
  }
}

TEST_F(TextTest, TextSitsInItsLineBox) {
  SelectDrawFont(LoadDrawFont(U16(kLiberation), 22, 4));
  DrawTextAt(u"É", 10,
             5);  // the accent reaches near the top of the box, the letter sits on the baseline
  Box b = Ink();
  EXPECT_GE(b.y0, 5);
  EXPECT_EQ(b.y1, 5 + 20) << "baseline at y + ascender";
  EXPECT_GE(b.x0, 10);
  EXPECT_LE(b.x1, 10 + MeasureTextWidth(u"É") + 1);
}

TEST_F(TextTest, BuiltInFontDrawsWhenNoneIsSelected) {
  SelectDrawFont(nullptr);
  EXPECT_GT(MeasureTextWidth(u"Abc"), 0);
  EXPECT_GT(MeasureTextHeight(), 10);
  DrawTextAt(u"Abc", 2, 2);
  Box b = Ink();
  EXPECT_GE(b.x0, 2);
  EXPECT_GT(b.x1, b.x0 + 10);
}

// Mirrored text covers the mirror image of the columns it covers unmirrored, left of x.
TEST_F(TextTest, MirroredTextExtendsLeftOfX) {
  SelectDrawFont(LoadDrawFont(U16(kLiberation), 22, 4));
  DrawTextAt(u"Lj", 10, 5);
  TestCanvas plain = TestReadCanvas();
  ClearCanvas();
  SetDrawScale(-1, 1);
  DrawTextAt(u"Lj", 40, 5);
  SetDrawScale(1, 1);
  TestCanvas mirrored = TestReadCanvas();
  int inked = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < 30; ++x) {
      uint32_t p = plain.At(10 + x, y);
      ASSERT_EQ(mirrored.At(40 - 1 - x, y), p) << x << "," << y;
      inked += p != kBlack;
    }
  EXPECT_GT(inked, 20);
  EXPECT_LE(Ink().x1, 40);
}

TEST_F(TextTest, TextTakesColourAndAlpha) {
  SelectDrawFont(LoadDrawFont(U16(kLiberation), 22, 4));
  SetDrawColour(200, 50, 100);
  DrawTextAt(u"█I", 0, 0);  // solid stems give fully covered pixels
  SetDrawColour(255, 255, 255);
  TestCanvas c = TestReadCanvas();
  int solid = 0;
  for (uint32_t p : c.pixels) {
    if (p == kBlack) continue;
    EXPECT_LE(p >> 16 & 255, 200u);
    EXPECT_LE(p >> 8 & 255, 50u);
    solid += p == 0xFFC83264;
  }
  EXPECT_GT(solid, 20);
}

}  // namespace
