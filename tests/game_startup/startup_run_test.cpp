// Start-up in the deterministic mode, from the program's folder with whatever resources it holds.
#include "game/game_main.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/resources.h"
#include "game/scenes/confetti.h"
#include "game/settings.h"
#include "platform/test_mode.h"
#include "startup_support.h"

namespace {

uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
uint32_t RgbAt(const TestCanvas& canvas, int x, int y) { return canvas.At(x, y) & 0xFFFFFF; }

const uint32_t Night = Rgb(30, 20, 50);
const uint32_t BarGround = Rgb(20, 10, 20);
const uint32_t BarFill = Rgb(255, 250, 166);
const uint32_t PanelGround = Rgb(80, 60, 80);

void BeginWith(const std::optional<std::string>& preferences) {
  std::string documents = MakeTempFolder();
  if (preferences) {
    std::filesystem::create_directory(documents + "/Quenzari");
    WriteBytes(documents + "/Quenzari/preferences.txt", *preferences);
  }
  BeginTestMode(documents);
}

// Runs the start-up steps (the home screen is left out, so the canvas stays as start-up left it)
// and keeps every frame presented.
std::vector<TestCanvas> RunStartUp(const std::optional<std::string>& preferences) {
  BeginWith(preferences);
  std::vector<TestCanvas> frames;
  TestOnPresent([&] { frames.push_back(TestReadCanvas()); });
  EXPECT_TRUE(StartUpThroughLoadingScreen());
  FinishStartUp();
  TestOnPresent(nullptr);
  EXPECT_EQ(TestWindowTitle(), u"Quenzari");
  // Read from the program's folder, as the installed game reads it.
  EXPECT_EQ(TestWindowIcon().file, u"images/iconequenzari.lif");
  EXPECT_EQ(TestWindowIcon().width, 128);
  EXPECT_EQ(TestWindowIcon().height, 128);
  return frames;
}

void ExpectLoadingScreens(const std::vector<TestCanvas>& frames) {
  ASSERT_EQ(frames.size(), 6u);
  // The plain first frame, then the five stages.
  EXPECT_EQ(RgbAt(frames[0], 0, 0), Night);
  EXPECT_EQ(RgbAt(frames[0], WindowWidth - 1, WindowHeight - 1), Night);

  SelectDrawFont(ArFont22);
  const int x0 = WindowWidth / 2 - MeasureTextWidth(u"chargement en cours") / 2;
  const int hy = WindowHeight / 2;
  const int fills[5] = {6, 56, 116, 176, 237};
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    const TestCanvas& f = frames[stage];
    EXPECT_EQ(RgbAt(f, x0 - 1, hy + 10), Night);
    EXPECT_EQ(RgbAt(f, x0, hy + 10), BarGround);
    EXPECT_EQ(RgbAt(f, x0 + 240, hy + 19), BarGround);
    EXPECT_EQ(RgbAt(f, x0 + 241, hy + 19), Night);
    EXPECT_EQ(RgbAt(f, x0 + 2, hy + 11), BarGround);
    EXPECT_EQ(RgbAt(f, x0 + 2, hy + 12), BarFill);
    EXPECT_EQ(RgbAt(f, x0 + 2, hy + 17), BarFill);
    EXPECT_EQ(RgbAt(f, x0 + 2, hy + 18), BarGround);
    int width = 0;
    while (RgbAt(f, x0 + 2 + width, hy + 14) == BarFill) ++width;
    EXPECT_EQ(width, fills[stage - 1]);
  }
}

// Draws one picture alone on a white canvas and reads it back.
TestCanvas Alone(Image* picture) {
  SetDrawColour(255, 255, 255);
  FillRectangle(0, 0, WindowWidth, WindowHeight);
  DrawImageFrame(picture, 0, 0, 0);
  return TestReadCanvas();
}

void ExpectCommonPictures() {
  // The panel's ground below the counters, where the letter grid is drawn later.
  EXPECT_EQ(RgbAt(Alone(LeftPanelImage), PanelWidth / 2, GridTop + 40), PanelGround);
  EXPECT_EQ(RgbAt(Alone(LeftPanelImage), 20, WindowHeight - 20), PanelGround);
  // A vowel picture keeps 34 rows of the ground below its 26-row button.
  for (Image* vowel : {VowelButtonsOff[0], VowelButtonsOn[29]}) {
    TestCanvas c = Alone(vowel);
    EXPECT_EQ(RgbAt(c, 1, 27), PanelGround);
    EXPECT_EQ(RgbAt(c, 38, 59), PanelGround);
  }
  // The scene keeps its two rightmost columns black.
  TestCanvas scene = Alone(SceneImage);
  const int right = WindowWidth - PanelWidth;
  EXPECT_EQ(RgbAt(scene, right - 1, WindowHeight / 2), 0u);
  EXPECT_EQ(RgbAt(scene, right - 2, WindowHeight / 2), 0u);
  EXPECT_EQ(RgbAt(scene, right - 3, WindowHeight / 2), Night);
}

}  // namespace

TEST(StartUp, GameMainGoesOnIntoTheHomeScreen) {
  BeginWith(std::nullopt);
  TestStopAt(TestNow() + 3000);
  bool stopped = false;
  try {
    GameMain();
  } catch (const TestProgramExit& exit) {
    stopped = exit.stopped;
  }
  EXPECT_TRUE(stopped) << "the game ended before the stop time";
  EXPECT_GT(TestPresentCount(), 6);
}

TEST(StartUp, DefaultsWithDecorations) {
  std::vector<TestCanvas> frames = RunStartUp(std::nullopt);
  EXPECT_EQ(WindowWidth, 960);
  EXPECT_EQ(WindowHeight, 680);
  EXPECT_TRUE(DecorOn);
  ExpectLoadingScreens(frames);
  ExpectCommonPictures();
  EXPECT_NE(ImgTapFigure == nullptr, GetPathKind(u"animations/tapeanim.lif") == 1);
  if (GetPathKind(u"sons/intromusiquec.lsf") == 1) {
    auto voices = TestVoices();
    ASSERT_FALSE(voices.empty());
    EXPECT_NE(voices.front().file.find("intromusiquec.lsf"), std::string::npos);
  }
}

TEST(StartUp, SmallWindowWithoutDecorations) {
  std::vector<TestCanvas> frames =
      RunStartUp(CrLfLines({"l", "780", "l", "520", "l", "8", "l", "non", "l", "0", "l", ""}));
  EXPECT_EQ(PanelWidth, 392);
  EXPECT_FALSE(DecorOn);
  ExpectLoadingScreens(frames);
  ExpectCommonPictures();
  EXPECT_EQ(ImgClavier, nullptr);

  // The plain reading frame: a dark-green band in rows 27 to 163, across the whole picture.
  TestCanvas frame = Alone(ReadingFrameImage);
  const int w = WindowWidth - PanelWidth - 60;
  for (int x : {0, w / 2, w - 1}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(RgbAt(frame, x, 26), Night);
    EXPECT_EQ(RgbAt(frame, x, 27), Rgb(10, 30, 25));
    EXPECT_EQ(RgbAt(frame, x, 163), Rgb(10, 30, 25));
    EXPECT_EQ(RgbAt(frame, x, 164), Night);
    EXPECT_EQ(RgbAt(frame, x, 195), Night);
  }
  EXPECT_EQ(RgbAt(frame, w, 100), 0xFFFFFFu);  // nothing beyond the picture
}

// A hand-edited width no screen can show (saturated when read) opens a window as wide as the
// desktop instead of none.
TEST(StartUp, WindowTooWideForAnyScreenKeepsToTheDesktop) {
  std::vector<TestCanvas> frames = RunStartUp(
      CrLfLines({"l", "99999999999", "l", "700", "l", "4", "l", "oui", "l", "0", "l", ""}));
  EXPECT_EQ(WindowWidth, 1920);
  EXPECT_EQ(WindowHeight, 700);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0].width, 1920);
  EXPECT_EQ(frames[0].height, 700);
}

TEST(StartUp, ConfettiStartWithinTheWindow) {
  RunStartUp(CrLfLines({"l", "780", "l", "520", "l", "4", "l", "oui", "l", "0", "l", ""}));
  bool colours[5] = {};
  for (int i = 0; i < ConfettiCount; ++i) {
    EXPECT_GE(ConfettiX[i], 0);
    EXPECT_LT(ConfettiX[i], 780 - 8);
    EXPECT_GE(ConfettiSpeed[i], 1.0f);
    EXPECT_LE(ConfettiSpeed[i], 6.0f);
    ASSERT_GE(ConfettiColour[i], 0);
    ASSERT_LE(ConfettiColour[i], 4);
    colours[ConfettiColour[i]] = true;
  }
  for (int i = 0; i < RestingConfettiCount; ++i) {
    EXPECT_GE(ConfettiRestY[i], 520 - 62);
    EXPECT_LT(ConfettiRestY[i], 520 - 10);
  }
  for (bool seen : colours) EXPECT_TRUE(seen);
}
