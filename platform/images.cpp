// Pictures: decoding by content (PNG with libpng, JPEG with libjpeg, the rest with stb_image),
// the mask colour, strips cut into frames, blank pictures, and the textures behind them.
#include <png.h>
#include <stb_image.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/canvas.h"
#include "platform/internal.h"

namespace platform_internal {
namespace {

uint32_t maskRgb = 0;  // black until set

void ResetImagesForTest() { maskRgb = 0; }

[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetImagesForTest), true);

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;  // 0xAARRGGBB
};

bool ReadWholeFile(const std::u16string& file, std::vector<unsigned char>& bytes) {
  std::ifstream in(ToNativePath(file), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool DecodePng(const std::vector<unsigned char>& bytes, Pixels& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  out.w = int(image.width), out.h = int(image.height);
  out.argb.resize(size_t(out.w) * out.h);
  if (!png_image_finish_read(&image, nullptr, out.argb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Kept free of C++ objects with destructors between setjmp and the longjmp of an error.
bool DecodeJpegInto(const unsigned char* data, size_t size, unsigned char** rgb, int* w, int* h) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JpegFail;
  error.manager.output_message = [](j_common_ptr) {};
  *rgb = nullptr;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(*rgb);
    *rgb = nullptr;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, (unsigned long)size);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *w = int(info.output_width), *h = int(info.output_height);
  size_t stride = size_t(*w) * 3;
  *rgb = static_cast<unsigned char*>(std::malloc(stride * *h));
  if (!*rgb) error.manager.error_exit(reinterpret_cast<j_common_ptr>(&info));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = *rgb + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool DecodeJpeg(const std::vector<unsigned char>& bytes, Pixels& out) {
  unsigned char* rgb;
  int w, h;
  if (!DecodeJpegInto(bytes.data(), bytes.size(), &rgb, &w, &h)) return false;
  out.w = w, out.h = h;
  out.argb.resize(size_t(w) * h);
  for (size_t i = 0; i < out.argb.size(); ++i)
    out.argb[i] = 0xFF000000u | uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  std::free(rgb);
  return true;
}

bool DecodeOther(const std::vector<unsigned char>& bytes, Pixels& out) {
  int w, h, channels;
  stbi_uc* rgba = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
  if (!rgba) return false;
  out.w = w, out.h = h;
  out.argb.resize(size_t(w) * h);
  for (size_t i = 0; i < out.argb.size(); ++i) {
    const stbi_uc* p = rgba + 4 * i;
    out.argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  stbi_image_free(rgba);
  return true;
}

bool DecodeFile(const std::u16string& file, Pixels& out) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(file, bytes) || bytes.size() < 4) return false;
  static const unsigned char png[] = {0x89, 'P', 'N', 'G'};
  if (std::memcmp(bytes.data(), png, 4) == 0) return DecodePng(bytes, out);
  if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJpeg(bytes, out);
  return DecodeOther(bytes, out);
}

// flags -1 is the default (masked, filtered); 8 is neither. Other values keep the default.
void ApplyFlags(Image& picture, int flags) {
  bool plain = flags == 8;
  picture.masked = !plain;
  picture.filtered = !plain;
}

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

uint32_t MaskColourRgb() { return maskRgb; }

SDL_Texture* MakeTexture(int w, int h, const uint32_t* argb, bool filtered) {
  SDL_Renderer* r = CanvasRenderer();
  if (!r) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    std::fprintf(stderr, "cannot create a %dx%d texture: %s\n", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, argb, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

SDL_Texture* FrameTexture(Image* picture, int frame) {
  if (!picture || frame < 0 || frame >= int(picture->frames.size())) return nullptr;
  Image::Frame& f = picture->frames[size_t(frame)];
  if (!f.texture && !f.pending.empty()) {
    f.texture = MakeTexture(picture->w, picture->h, f.pending.data(), picture->filtered);
    if (f.texture) std::vector<uint32_t>().swap(f.pending);
  }
  return f.texture;
}

}  // namespace platform_internal

using namespace platform_internal;

void SetImageMaskColour(int r, int g, int b) {
  maskRgb = uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255);
}

Image* LoadImageFile(const std::u16string& file, int flags) {
  Pixels pixels;
  if (!DecodeFile(file, pixels) || pixels.w <= 0 || pixels.h <= 0) return nullptr;
  Image* picture = new Image;
  ApplyFlags(*picture, flags);
  picture->w = pixels.w, picture->h = pixels.h;
  AddFrame(*picture, std::move(pixels.argb));
  return picture;
}

Image* LoadImageStrip(const std::u16string& file, int cellW, int cellH, int first, int count, int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
  Pixels pixels;
  if (!DecodeFile(file, pixels)) return nullptr;
  int perRow = pixels.w / cellW;
  long long cells = (long long)perRow * (pixels.h / cellH);
  if ((long long)first + count > cells) return nullptr;
  Image* picture = new Image;
  ApplyFlags(*picture, flags);
  picture->w = cellW, picture->h = cellH;
  for (int k = 0; k < count; ++k) {
    int cell = first + k;
    int x0 = cell % perRow * cellW, y0 = cell / perRow * cellH;
    std::vector<uint32_t> frame(size_t(cellW) * cellH);
    for (int y = 0; y < cellH; ++y)
      std::memcpy(&frame[size_t(y) * cellW], &pixels.argb[size_t(y0 + y) * pixels.w + x0], size_t(cellW) * 4);
    AddFrame(*picture, std::move(frame));
  }
  return picture;
}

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

bool TestSavePng(const TestCanvas& canvas, const std::string& path) {
  if (canvas.width <= 0 || canvas.height <= 0 || canvas.pixels.size() != size_t(canvas.width) * canvas.height)
    return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(canvas.width);
  image.height = png_uint_32(canvas.height);
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  return png_image_write_to_file(&image, path.c_str(), 0, canvas.pixels.data(), 0, nullptr) != 0;
}
