// Pictures: decoding by content (PNG with libpng, JPEG with libjpeg, GIF, PSD and HDR with
// stb_image, binary PNM here), the mask colour, strips cut into frames, blank pictures, and the
// textures behind them.
#include <png.h>
#include <stb_image.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/canvas.h"
#include "platform/internal.h"

namespace platform_internal {
namespace {

// Set by SetImageMaskColour as 0xRRGGBB and compared in AddFrame against the low 24 bits of each
// pixel, so alpha plays no part in the match.
uint32_t maskRgb = 0;  // black until set

void ResetImagesForTest() { maskRgb = 0; }

// The comma expression runs AddTestModeBeginHook during static initialisation, so every test run
// starts again with a black mask.
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetImagesForTest), true);

// The side checks come before the product, so w * h is only formed for sides already bounded by
// kMaxPictureSide.
bool SaneSize(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide &&
         w * h <= kMaxPicturePixels;
}

// libpng's simplified API reads the header first, so the size is refused before any pixel buffer
// is allocated.
bool DecodePng(const unsigned char* data, size_t size, DecodedPicture& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  if (!SaneSize(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  // One 32-bit word per pixel. A row stride of 0 lets libpng take the packed stride, width times
  // four bytes.
  out.w = int(image.width), out.h = int(image.height);
  out.argb.resize(size_t(out.w) * out.h);
  if (!png_image_finish_read(&image, nullptr, out.argb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

// manager comes first, so the pointer libpng-style callbacks receive in info->err can be cast back
// to the whole JpegError to reach jump.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Takes the place of libjpeg's default error_exit and returns to the setjmp in DecodeJpegInto. It
// is also called directly there for sizes refused and failed allocations.
void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Called before each row of every scan is read: libjpeg itself only warns about a scan that
// adds nothing, and goes on.
void JpegProgress(j_common_ptr info) {
  // A picture that keeps adding scans beyond kMaxPictureScans is treated as a decoding error
  // rather than read to the end.
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxPictureScans)
    JpegFail(info);
}

// Kept free of C++ objects with destructors between setjmp and the longjmp of an error.
bool DecodeJpegInto(const unsigned char* data, size_t size, unsigned char** rgb, int* w, int* h) {
  jpeg_decompress_struct info;
  JpegError error;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = JpegProgress;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JpegFail;
  // Warnings and messages are dropped instead of being printed.
  error.manager.output_message = [](j_common_ptr) {};
  *rgb = nullptr;
  // Reached through JpegFail. *rgb was set to null before this point, so the free is harmless when
  // the failure comes before the malloc.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(*rgb);
    *rgb = nullptr;
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, data, (unsigned long)size);
  // With TRUE, a stream that holds only tables and no picture is an error.
  jpeg_read_header(&info, TRUE);
  // Before jpeg_start_decompress, which allocates for the whole picture.
  if (!SaneSize(info.image_width, info.image_height))
    error.manager.error_exit(reinterpret_cast<j_common_ptr>(&info));
  // Asks libjpeg to convert grey or other colour spaces to three bytes per pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *w = int(info.output_width), *h = int(info.output_height);
  // For example, a width of 100 gives 300 bytes per row.
  size_t stride = size_t(*w) * 3;
  *rgb = static_cast<unsigned char*>(std::malloc(stride * *h));
  if (!*rgb) error.manager.error_exit(reinterpret_cast<j_common_ptr>(&info));
  // Each row is read straight into its place in the buffer, one scanline at a time.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = *rgb + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Packs each RGB triple into an opaque ARGB word. For example, the bytes 10, 20, 30 become
// 0xFF0A141E.
bool DecodeJpeg(const unsigned char* data, size_t size, DecodedPicture& out) {
  unsigned char* rgb;
  int w, h;
  if (!DecodeJpegInto(data, size, &rgb, &w, &h)) return false;
  out.w = w, out.h = h;
  out.argb.resize(size_t(w) * h);
  for (size_t i = 0; i < out.argb.size(); ++i)
    out.argb[i] =
        0xFF000000u | uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  std::free(rgb);
  return true;
}

enum class Format { None, Png, Jpeg, Gif, Psd, Hdr, Pnm };

// The formats offered, by their signatures. Anything else is refused, including what stb_image
// would also take (TGA, which has no signature at all, BMP, PIC).
Format FormatOf(const unsigned char* data, size_t size) {
  // A file shorter than the mark never matches, so the later reads of data[0] and data[1] in
  // DecodePnm are in range.
  auto starts = [&](const char* mark) {
    size_t n = std::strlen(mark);
    return size >= n && std::memcmp(data, mark, n) == 0;
  };
  if (starts("\x89PNG\r\n\x1a\n")) return Format::Png;
  if (starts("\xFF\xD8\xFF")) return Format::Jpeg;
  if (starts("GIF87a") || starts("GIF89a")) return Format::Gif;
  if (starts("8BPS")) return Format::Psd;
  if (starts("#?RADIANCE\n") || starts("#?RGBE\n")) return Format::Hdr;
  if (starts("P5") || starts("P6")) return Format::Pnm;  // binary grey and colour maps
  return Format::None;
}

// Binary grey and colour maps (P5, P6), read here rather than by stb_image, which reads 16-bit
// samples in the wrong byte order, ignores the maximum value and, asked for four channels,
// reads past its buffer on 16-bit maps. Header: magic, width, height, maximum value, separated
// by blanks and "#" comments, then one blank and the samples, big-endian when two bytes.
bool DecodePnm(const unsigned char* data, size_t size, DecodedPicture& out) {
  // Parsing starts after the two-byte magic, which FormatOf has already checked.
  size_t i = 2;
  auto isBlank = [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  // Skips blanks and whole "#" comment lines before each number, then reads decimal digits. A
  // value above 1 << 24 is refused while it is being read, so long numbers cannot overflow.
  auto number = [&](long long& value) {
    for (;;) {
      while (i < size && isBlank(data[i])) ++i;
      if (i < size && data[i] == '#') {
        while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
        continue;
      }
      break;
    }
    if (i >= size || data[i] < '0' || data[i] > '9') return false;
    value = 0;
    for (; i < size && data[i] >= '0' && data[i] <= '9'; ++i)
      if ((value = value * 10 + (data[i] - '0')) > 1 << 24) return false;
    return true;
  };
  // A P6 file gives three samples per pixel, and a P5 file gives one grey sample.
  const int channels = data[1] == '6' ? 3 : 1;
  long long w, h, maximum;
  if (!number(w) || !number(h) || !SaneSize(w, h) || !number(maximum) || maximum < 1 ||
      maximum > 65535)
    return false;
  // Exactly one blank must follow the maximum value; the samples begin right after it.
  if (i >= size || !isBlank(data[i])) return false;
  ++i;
  const size_t sampleBytes = maximum > 255 ? 2 : 1;
  const size_t samples = size_t(w) * size_t(h) * channels;
  // Dividing instead of multiplying keeps the check from overflowing. For example, 10 bytes left
  // with two-byte samples hold 5 samples.
  if ((size - i) / sampleBytes < samples) return false;  // cut off
  const unsigned char* p = data + i;
  const uint32_t top = uint32_t(maximum);
  // Rounds v × 255 / top to the nearest value, and samples above top are clamped to 255. For
  // example, with top 1023 and v 512, (130560 + 511) / 1023 gives 128.
  auto scaled = [top](uint32_t v) { return ((v > top ? top : v) * 255 + top / 2) / top; };
  // With one-byte samples there are only 256 possible values, so each is scaled once here instead
  // of once per pixel.
  uint32_t byteValues[256];  // one-byte samples, scaled once
  for (uint32_t v = 0; v < 256; ++v) byteValues[v] = scaled(v);
  auto sample = [&](size_t k) {
    return sampleBytes == 2 ? scaled(uint32_t(p[2 * k]) << 8 | p[2 * k + 1]) : byteValues[p[k]];
  };
  out.w = int(w), out.h = int(h);
  out.argb.resize(size_t(w) * size_t(h));
  for (size_t k = 0; k < out.argb.size(); ++k) {
    // A grey sample is copied to all three colours.
    uint32_t r = sample(k * channels), g = channels == 3 ? sample(k * 3 + 1) : r,
             b = channels == 3 ? sample(k * 3 + 2) : r;
    out.argb[k] = 0xFF000000u | r << 16 | g << 8 | b;
  }
  return true;
}

// GIF, PSD and HDR through stb_image, which gives them at their own channel count (1 to 4),
// spread out here.
bool DecodeWithStb(const unsigned char* data, size_t size, DecodedPicture& out) {
  // stb_image takes its length as an int.
  if (size > size_t(INT_MAX)) return false;
  const int length = int(size);
  int w = 0, h = 0, channels = 0;
  // stbi_info reads only the header, so the size is refused before the full decode allocates.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels) || !SaneSize(w, h)) return false;
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 0);
  if (!pixels) return false;
  // The size is checked again on what the load itself reported.
  bool ok = channels >= 1 && channels <= 4 && SaneSize(w, h);
  if (ok) {
    out.w = w, out.h = h;
    out.argb.resize(size_t(w) * h);
    for (size_t i = 0; i < out.argb.size(); ++i) {
      const stbi_uc* p = pixels + size_t(channels) * i;
      uint32_t r, g, b, a = 255;
      // One channel is grey, two are grey with alpha, three are RGB and four are RGBA. Alpha stays
      // 255 when no alpha channel is given.
      if (channels <= 2) {
        r = g = b = p[0];
        if (channels == 2) a = p[1];
      } else {
        r = p[0], g = p[1], b = p[2];
        if (channels == 4) a = p[3];
      }
      out.argb[i] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  stbi_image_free(pixels);
  return ok;
}

// The whole file is read, up to kMaxPictureFileBytes; a larger one is refused before it is read.
bool DecodeFile(const std::u16string& file, DecodedPicture& out) {
  std::string bytes;
  if (file.empty() || !ReadRegularFile(ToNativePath(file), bytes, kMaxPictureFileBytes))
    return false;
  return DecodePictureBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                            out);
}

// flags -1 is the default (masked, filtered); 8 is neither. Other values keep the default.
void ApplyFlags(Image& picture, int flags) {
  // Any flags value other than 8 gives a picture that is both masked and filtered.
  bool plain = flags == 8;
  picture.masked = !plain;
  picture.filtered = !plain;
}

// In a masked picture, each pixel whose colour equals the mask becomes 0, which is fully
// transparent.
void AddFrame(Image& picture, std::vector<uint32_t> pixels) {
  if (picture.masked)
    for (uint32_t& p : pixels)
      if ((p & 0xFFFFFFu) == maskRgb) p = 0;
  Image::Frame frame;
  frame.pending = std::move(pixels);
  picture.frames.push_back(std::move(frame));
  // Textures at once when the window is open; the pixels then leave the CPU.
  FrameTexture(&picture, int(picture.frames.size()) - 1);
}

}  // namespace

// out is cleared before decoding and again on failure, so a caller never sees a half-filled
// picture.
bool DecodePictureBytes(const unsigned char* data, size_t size, DecodedPicture& out) {
  out = DecodedPicture();
  bool ok = false;
  switch (FormatOf(data, size)) {
    case Format::Png: ok = DecodePng(data, size, out); break;
    case Format::Jpeg: ok = DecodeJpeg(data, size, out); break;
    case Format::Pnm: ok = DecodePnm(data, size, out); break;
    case Format::Gif:
    case Format::Psd:
    case Format::Hdr: ok = DecodeWithStb(data, size, out); break;
    case Format::None: break;
  }
  if (!ok) out = DecodedPicture();
  return ok;
}

bool DecodePictureFile(const std::u16string& file, DecodedPicture& out) {
  return DecodeFile(file, out) && out.w > 0 && out.h > 0;
}

uint32_t MaskColourRgb() { return maskRgb; }

// Alpha stays 0xFF after the AND only if every pixel has full alpha. A count of 0 counts as
// opaque.
bool AllOpaque(const uint32_t* argb, size_t count) {
  uint32_t all = 0xFF000000u;
  for (size_t i = 0; i < count; ++i) all &= argb[i];
  return all == 0xFF000000u;
}

// Without a renderer, or when creation fails, the result is an empty texture. The pitch is the
// width times four bytes.
CanvasTexture MakeTexture(int w, int h, const uint32_t* argb, bool filtered) {
  SDL_Renderer* r = CanvasRenderer();
  if (!r) return {};
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    std::fprintf(stderr, "cannot create a %dx%d texture: %s\n", w, h, SDL_GetError());
    return {};
  }
  SDL_UpdateTexture(t, nullptr, argb, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return CanvasTexture{t, NewTextureContent(), AllOpaque(argb, size_t(w) * h)};
}

// The texture is made lazily from the pending pixels. Those pixels are released only after
// creation succeeds, so a failed attempt can be tried again later.
const CanvasTexture* FrameTexture(Image* picture, int frame) {
  if (!picture || frame < 0 || frame >= int(picture->frames.size())) return nullptr;
  Image::Frame& f = picture->frames[size_t(frame)];
  if (!f.texture && !f.pending.empty()) {
    f.texture = MakeTexture(picture->w, picture->h, f.pending.data(), picture->filtered);
    if (f.texture) std::vector<uint32_t>().swap(f.pending);
  }
  return f.texture ? &f.texture : nullptr;
}

}  // namespace platform_internal

using namespace platform_internal;

// Each component keeps its low 8 bits. For example, 255, 0, 255 gives 0xFF00FF.
void SetImageMaskColour(int r, int g, int b) {
  maskRgb = uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255);
}

Image* LoadImageFile(const std::u16string& file, int flags) {
  DecodedPicture pixels;
  if (!DecodeFile(file, pixels) || pixels.w <= 0 || pixels.h <= 0) return nullptr;
  Image* picture = new Image;
  ApplyFlags(*picture, flags);
  picture->w = pixels.w, picture->h = pixels.h;
  AddFrame(*picture, std::move(pixels.argb));
  return picture;
}

// Cells are counted row by row from the top left. For example, a picture 100 wide with cellW 32
// holds 3 cells per row, and cell 4 starts at x 32 on the second row.
Image* LoadImageStrip(const std::u16string& file, int cellW, int cellH, int first, int count,
                      int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
  DecodedPicture pixels;
  if (!DecodeFile(file, pixels)) return nullptr;
  int perRow = pixels.w / cellW;
  long long cells = (long long)perRow * (pixels.h / cellH);
  // The sum is formed in long long, so a large first plus count cannot overflow. Partial cells at
  // the right or bottom edge are never counted.
  if ((long long)first + count > cells) return nullptr;
  Image* picture = new Image;
  ApplyFlags(*picture, flags);
  picture->w = cellW, picture->h = cellH;
  for (int k = 0; k < count; ++k) {
    int cell = first + k;
    int x0 = cell % perRow * cellW, y0 = cell / perRow * cellH;
    std::vector<uint32_t> frame(size_t(cellW) * cellH);
    // Each row of a cell is copied as cellW words from its place in the source picture.
    for (int y = 0; y < cellH; ++y)
      std::memcpy(&frame[size_t(y) * cellW], &pixels.argb[size_t(y0 + y) * pixels.w + x0],
                  size_t(cellW) * 4);
    AddFrame(*picture, std::move(frame));
  }
  return picture;
}

// Every frame starts as transparent zeros.
Image* CreateBlankImage(int w, int h, int frames, int flags) {
  if (w <= 0 || h <= 0 || frames <= 0) return nullptr;
  Image* picture = new Image;
  ApplyFlags(*picture, flags);
  picture->w = w, picture->h = h;
  for (int k = 0; k < frames; ++k) AddFrame(*picture, std::vector<uint32_t>(size_t(w) * h, 0));
  return picture;
}

int ImageWidth(Image* picture) { return picture ? picture->w : 0; }
int ImageHeight(Image* picture) { return picture ? picture->h : 0; }
int ImageFrameCount(Image* picture) { return picture ? int(picture->frames.size()) : 0; }

// The pixels are written in the same byte order that DecodePng reads them, so the 0xAARRGGBB words
// round-trip unchanged.
bool TestSavePng(const TestCanvas& canvas, const std::string& path) {
  if (canvas.width <= 0 || canvas.height <= 0 ||
      canvas.pixels.size() != size_t(canvas.width) * canvas.height)
    return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(canvas.width);
  image.height = png_uint_32(canvas.height);
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  return png_image_write_to_file(&image, path.c_str(), 0, canvas.pixels.data(), 0, nullptr) != 0;
}
