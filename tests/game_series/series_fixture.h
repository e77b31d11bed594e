// Runs the game in the deterministic mode: start-up once per process, then each test plays a
// scripted series from the home screen and inspects what was shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/test_mode.h"

// One presented frame, as the test saw it.
struct FrameRecord {
  std::uint32_t at;
  std::string screen;
  int itemNumber;
  int leadIn;
  std::u16string item;
  int score;
  int resultCount;
  int paused;
};

class SeriesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Times relative to the test's start.
  std::uint32_t At(std::uint32_t ms) const { return start_ + ms; }
  void Key(std::uint32_t ms, int key) { TestKeyPress(At(ms), key); }
  void Click(std::uint32_t ms, int x, int y) { TestClick(At(ms), 1, x, y); }
  // Runs the home screen (and whatever follows) until the given time; false if the program ended.
  // A stop can fall inside an operation, so each test runs once and reads the frames afterwards.
  bool RunUntil(std::uint32_t ms);
  // The last frame presented at or before ms.
  const FrameRecord& FrameAt(std::uint32_t ms) const;
  // A word list in list order as the only item source.
  void UseWords(const std::vector<std::u16string>& words);

  std::vector<FrameRecord> frames;
  std::function<void()> onPresent;  // extra per-frame probe
  std::uint32_t start_ = 0;
};

// Leftmost and rightmost columns in rows [top, bottom) of the board with a bright (text) pixel,
// -1 when none.
struct Extent {
  int left = -1, right = -1;
};
Extent BrightExtent(const TestCanvas& canvas, int top, int bottom);
// Width of a text in the item font of that size.
int ItemTextWidth(const std::u16string& text, int fontSize);
int ItemTextHeight(int fontSize);
// Item origin x for a text at that size.
int OriginX(const std::u16string& text, int fontSize);
int OriginY(int fontSize);
