// A canvas in test mode, with helpers to write small PNG fixtures and read pixels.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/platform.h"
#include "platform/test_mode.h"

// Colours are 0xAARRGGBB with full alpha, the same layout TestCanvas::At returns, so tests compare
// read pixels with these constants directly.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00, kCyan = 0xFF00FFFF,
                   kMagenta = 0xFFFF00FF;

inline std::u16string U16(const std::string& s) {
  return std::u16string(s.begin(), s.end());  // ASCII paths only
}

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int kW = 64, kH = 48;

  // Each test gets its own folder, named by process id and test name, so tests running at the same
  // time share no files; TearDown deletes it.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("platform_draw_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    TestModeConfig config;
    config.documentsFolder = dir_.string();
    // Test mode is started with the folder before the window opens, and ASSERT_EQ stops the test
    // if the window does not open.
    TestModeBegin(config);
    ASSERT_EQ(OpenGraphicsWindow(kW, kH, 0, 60, 0), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a PNG of 0xAARRGGBB pixels, row by row, and gives its path.
  std::u16string WritePng(const std::string& name, int w, int h,
                          const std::vector<uint32_t>& argb) {
    std::string path = (dir_ / name).string();
    std::vector<unsigned char> rgba;
    // Reorders each 0xAARRGGBB value into R, G, B, A bytes, e.g. kRed 0xFFFF0000 becomes FF 00 00
    // FF, matching PNG_FORMAT_RGBA.
    for (uint32_t p : argb) {
      rgba.push_back(p >> 16 & 255), rgba.push_back(p >> 8 & 255), rgba.push_back(p & 255);
      rgba.push_back(p >> 24);
    }
    png_image image;
    // libpng's simplified API needs a zeroed png_image with its version set; a row stride of 0
    // means tightly packed rows of w*4 bytes.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w, image.height = h, image.format = PNG_FORMAT_RGBA;
    EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
    return U16(path);
  }

  static uint32_t Pixel(int x, int y) { return TestReadCanvas().At(x, y); }

  // Only the RGB bytes of the colour are used. The draw colour is reset to white afterwards
  // because it also tints pictures drawn later.
  static void Fill(uint32_t colour, int x = 0, int y = 0, int w = kW, int h = kH) {
    SetDrawColour(colour >> 16 & 255, colour >> 8 & 255, colour & 255);
    FillRectangle(x, y, w, h);
    SetDrawColour(255, 255, 255);
  }

  std::filesystem::path dir_;
};
