// Fonts: FreeType faces at a pixel size, a glyph cache of white coverage textures tinted when
// drawn, measuring and drawing by truncated advances, and the built-in font used when none is
// selected.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unicode/utf16.h>

#include <array>
#include <cstdio>
#include <unordered_map>

#include "platform/canvas.h"
#include "platform/internal.h"

namespace {

struct Glyph {
  bool loaded = false;
  int advance = 0;        // whole pixels: the unhinted advance, truncated
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline (top is upwards)
  int w = 0, h = 0;
  CanvasTexture texture;
  std::vector<uint32_t> pending;  // the coverage as pixels, until a renderer takes it
};

}  // namespace

struct DrawFont {
  FT_Face face = nullptr;
  int ascender = 0;              // pixels from the top of the line box to the baseline
  int height = 0;                // line height in pixels
  std::array<Glyph, 256> latin;  // most of the text the programs draw
  std::unordered_map<char32_t, Glyph> others;
};

namespace platform_internal {
namespace {

constexpr int kBuiltinSize = 16;

DrawFont* selected = nullptr;

void ResetTextForTest() { selected = nullptr; }

[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetTextForTest), true);

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) std::fprintf(stderr, "FreeType did not start\n");
    return l;
  }();
  return library;
}

DrawFont* FromFace(FT_Face face, int size) {
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  DrawFont* font = new DrawFont;
  font->face = face;
  const FT_Size_Metrics& m = face->size->metrics;
  font->ascender = int((m.ascender + 32) >> 6);
  font->height = int(m.height >> 6);
  return font;
}

// FreeType opens a font file cut off inside its outlines, and then gives every glyph empty
// without an error: each text would vanish. The letters and digits must load with something to
// draw. Outlines are read in font units, neither hinted nor rendered: a cut-off file loses the
// same glyphs at every size, and the check costs little at start-up.
bool DrawsLettersAndDigits(FT_Face face) {
  static const char kNeeded[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const FT_Int32 flags = FT_IS_SCALABLE(face) ? FT_LOAD_NO_SCALE : FT_LOAD_DEFAULT;
  for (const char* c = kNeeded; *c; ++c) {
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(*c));
    if (index == 0 || FT_Load_Glyph(face, index, flags) != 0) return false;
    const FT_GlyphSlot glyph = face->glyph;
    const bool ink = glyph->format == FT_GLYPH_FORMAT_OUTLINE
                         ? glyph->outline.n_points > 0
                         : glyph->bitmap.width > 0 && glyph->bitmap.rows > 0;
    if (!ink) return false;
  }
  return true;
}

DrawFont* Builtin() {
  static DrawFont* font = [] {
    FT_Face face = nullptr;
    if (!Library() ||
        FT_New_Memory_Face(Library(), BuiltinFontData(), FT_Long(BuiltinFontSize()), 0, &face) != 0)
      return static_cast<DrawFont*>(nullptr);
    return FromFace(face, kBuiltinSize);
  }();
  return font;
}

DrawFont* Current() { return selected ? selected : Builtin(); }

void LoadGlyph(DrawFont* font, char32_t c, Glyph& g) {
  g.loaded = true;
  FT_Face face = font->face;
  if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return;
  // Hinting rounds the advance to whole pixels; widths are sums of the exact advances, each
  // truncated, so the pen moves by the linear advance (a fixed-size font has only the hinted one).
  g.advance = FT_IS_SCALABLE(face) ? int(face->glyph->linearHoriAdvance >> 16)
                                   : int(face->glyph->advance.x >> 6);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = face->glyph->bitmap;
  if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.w = int(bm.width), g.h = int(bm.rows);
  g.pending.resize(size_t(g.w) * g.h);
  for (int y = 0; y < g.h; ++y) {
    const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
    for (int x = 0; x < g.w; ++x)
      g.pending[size_t(y) * g.w + x] = uint32_t(row[x]) << 24 | 0xFFFFFFu;
  }
}

Glyph& GlyphOf(DrawFont* font, char32_t c) {
  Glyph& g = c < font->latin.size() ? font->latin[c] : font->others[c];
  if (!g.loaded) LoadGlyph(font, c, g);
  return g;
}

const CanvasTexture* GlyphTexture(Glyph& g) {
  if (!g.texture && !g.pending.empty()) {
    g.texture = MakeTexture(g.w, g.h, g.pending.data(), true);
    if (g.texture) std::vector<uint32_t>().swap(g.pending);
  }
  return g.texture ? &g.texture : nullptr;
}

// Calls f for each character of UTF-16 text; a lone surrogate stands for U+FFFD.
template <typename F>
void ForEachChar(const std::u16string& text, F f) {
  const int32_t length = int32_t(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U16_NEXT(text.data(), i, length, c);
    f(U_IS_SURROGATE(c) ? char32_t(0xFFFD) : char32_t(c));
  }
}

}  // namespace
}  // namespace platform_internal

using namespace platform_internal;

DrawFont* LoadDrawFont(const std::u16string& file, int size, int style) {
  if (size <= 0 || !Library()) return nullptr;
  FT_Face face = nullptr;
  // Mapped here rather than opened by FreeType, which would wait for ever on a FIFO. The mapping
  // lasts as long as the face, which is the program's run.
  size_t length = 0;
  const unsigned char* data = MapRegularFile(ToNativePath(file), &length);
  if (!data) return nullptr;
  if (FT_New_Memory_Face(Library(), data, FT_Long(length), 0, &face) != 0) {
    UnmapFile(data, length);
    return nullptr;
  }
  DrawFont* font = nullptr;
  if (FT_IS_SCALABLE(face) || face->num_fixed_sizes > 0)
    font = FromFace(face, size);
  else
    FT_Done_Face(face);
  if (font && !DrawsLettersAndDigits(font->face)) {
    FT_Done_Face(font->face);
    delete font;
    font = nullptr;
  }
  if (!font) UnmapFile(data, length);
  return font;
}

void SelectDrawFont(DrawFont* font) { selected = font; }

void DrawTextAt(const std::u16string& text, int x, int y) {
  DrawFont* font = Current();
  if (!font || !CanDraw()) return;
  int pen = 0;
  ForEachChar(text, [&](char32_t c) {
    Glyph& g = GlyphOf(font, c);
    if (const CanvasTexture* t = GlyphTexture(g))
      CopyTexture(*t, PlaceScaled(x, y, pen + g.left, font->ascender - g.top, g.w, g.h));
    pen += g.advance;
  });
}

int MeasureTextWidth(const std::u16string& text) {
  DrawFont* font = Current();
  if (!font) return 0;
  int width = 0;
  ForEachChar(text, [&](char32_t c) { width += GlyphOf(font, c).advance; });
  return width;
}

int MeasureTextHeight() {
  DrawFont* font = Current();
  return font ? font->height : 0;
}
