#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/panel/options_plate.h"
#include "game/resources.h"
#include "game/series/input_dispatch.h"
#include "game/series/series.h"
#include "game/series/word_fitting.h"
#include "game/settings.h"
#include "panel_fixture.h"
#include "phonics/phonics_state.h"

namespace {

void PlateClick(int x, int y) {
  OptionsPanelOpen = 1;
  SetClick(x, y);
  OnOptionsPlateClick();
}

}  // namespace

TEST(OptionsPlate, OpensOnTheThirdDrawing) {
  BeginPanelTest(960, 680, 4);
  ASSERT_EQ(OptionsPanelX, 694);
  ASSERT_EQ(OptionsPanelY, 406);
  ImgOptionsPlate = SolidImage(140, 80, 200, 0, 0);
  ImgOptionsPlateFant = SolidImage(140, 80, 0, 0, 200);
  ImgOptionsPlateG = SolidImage(140, 145, 200, 200, 0);
  ImgBtnAa = SolidImage(30, 30, 0, 200, 200);
  const int x = OptionsPanelX, y = OptionsPanelY;

  OptionsHover = 1;
  OptionsPressed = 7;  // the input handler's click on the opener
  std::vector<uint32_t> corner, button;
  for (int drawing = 0; drawing < 3; ++drawing) {
    ClearCanvas();
    OptionsHover = 1;
    DrawFontCasePlate();
    const TestCanvas canvas = TestReadCanvas();
    corner.push_back(Rgb(canvas, x + 2, y + 2));
    button.push_back(Rgb(canvas, x + 6, y + 6));
  }
  EXPECT_EQ(corner[0], RgbOf(200, 0, 0));
  EXPECT_EQ(button[0], RgbOf(200, 0, 0));  // the pressed button sits one pixel lower right
  EXPECT_EQ(corner[1], RgbOf(200, 0, 0));
  EXPECT_EQ(button[1], RgbOf(0, 200, 200));
  EXPECT_EQ(corner[2], RgbOf(200, 200, 0));
  EXPECT_EQ(OptionsPanelOpen, 1);
  EXPECT_EQ(OptionsHover, 0);

  // The faint plate when the pointer is elsewhere.
  OptionsPanelOpen = 0;
  OptionsHover = 0;
  ClearCanvas();
  DrawFontCasePlate();
  EXPECT_EQ(Rgb(TestReadCanvas(), x + 2, y + 2), RgbOf(0, 0, 200));
  ImgOptionsPlate = ImgOptionsPlateFant = ImgOptionsPlateG = ImgBtnAa = nullptr;
}

TEST(OptionsPlate, SizeAndCaseClicks) {
  BeginPanelTest(960, 680, 4);  // the plate at (694, 406)
  constexpr int Unchanged = 9;  // no case's value, so every change shows
  struct Case {
    int x, y;
    int font, caseMode, pressed, open;
  };
  const Case cases[] = {
      {701, 420, 44, Unchanged, 1, 1},  // smaller
      {700, 420, 48, Unchanged, 0, 1},  // left of the smaller button
      {761, 420, 44, Unchanged, 1, 1},  // the smaller button's right edge
      {762, 420, 48, Unchanged, 0, 1},  // between the size buttons
      {764, 420, 48, Unchanged, 0, 1}, {765, 420, 52, Unchanged, 2, 1},  // larger
      {800, 460, 48, 1, 3, 1},                                           // upper case
      {800, 490, 48, 0, 4, 1},                                           // as written
      {800, 530, 48, 2, 5, 1},                                           // lower case
      {800, 480, 48, Unchanged, 0, 1},                                   // between two case buttons
      {900, 420, 48, Unchanged, 0, 0},                                   // outside: closes
      {694, 420, 48, Unchanged, 0, 0}, {750, 549, 48, Unchanged, 0, 0},
  };
  for (const Case& c : cases) {
    FontSize = 48;
    CaseMode = Unchanged;
    OptionsPressed = 0;
    PlateClick(c.x, c.y);
    EXPECT_EQ(FontSize, c.font) << c.x << "," << c.y;
    EXPECT_EQ(CaseMode, c.caseMode) << c.x << "," << c.y;
    EXPECT_EQ(OptionsPressed, c.pressed) << c.x << "," << c.y;
    EXPECT_EQ(OptionsPanelOpen, c.open) << c.x << "," << c.y;
  }
}

TEST(OptionsPlate, FontSizeBounds) {
  BeginPanelTest(960, 680, 4);
  FontSize = 12;
  PlateClick(701, 420);
  EXPECT_EQ(FontSize, 12);
  FontSize = 80;
  PlateClick(765, 420);
  EXPECT_EQ(FontSize, 80);
}

TEST(OptionsPlate, PreviewOnlyWhileNoItemIsShowing) {
  BeginPanelTest(960, 680, 4);
  CurrentItem = u"balo";
  OptionsPanelOpen = 1;
  auto boardPixels = [] {
    const TestCanvas canvas = TestReadCanvas();
    int lit = 0;
    for (int y = WindowHeight / 2 - 144; y < WindowHeight / 2 + 48; ++y)
      for (int x = PanelWidth + 30; x < WindowWidth - 30; ++x) lit += Rgb(canvas, x, y) != 0;
    return lit;
  };
  ItemShowing = 1;
  ClearCanvas();
  DrawFontCasePlate();
  EXPECT_EQ(boardPixels(), 0);
  ItemShowing = 0;
  ClearCanvas();
  DrawFontCasePlate();
  EXPECT_GT(boardPixels(), 0);
}

TEST(OptionsPlate, PreviewStandsWhereTheItemDisplayDrawsTheItem) {
  auto board = [] {
    const TestCanvas canvas = TestReadCanvas();
    std::vector<uint32_t> pixels;
    for (int y = WindowHeight / 2 - 144; y < WindowHeight / 2 + 48; ++y)
      for (int x = PanelWidth; x < WindowWidth; ++x) pixels.push_back(Rgb(canvas, x, y));
    return pixels;
  };
  struct Case {
    int caseMode;
    std::u16string item;
  };
  // The long item is cut by the fitting; the preview is centred on what is then drawn.
  for (const Case& c :
       {Case{0, u"balo"}, Case{1, u"\u00e9lan"}, Case{0, std::u16string(300, u'm')}}) {
    BeginPanelTest(960, 680, 4);
    CaseMode = std::uint8_t(c.caseMode);
    OptionsPanelOpen = 1;
    ItemShowing = 0;
    CurrentItem = c.item;
    ClearCanvas();
    DrawFontCasePlate();
    const std::vector<uint32_t> preview = board();

    CurrentItem = c.item;
    FitWordFont();
    const std::u16string t = CasedText(CurrentItem);
    ClearCanvas();
    DrawTextAt(t, (WindowWidth - PanelWidth - MeasureTextWidth(t)) / 2 + PanelWidth,
               (WindowHeight - MeasureTextHeight()) / 2 - 48);
    const std::vector<uint32_t> expected = board();
    EXPECT_EQ(preview, expected) << c.item.size();
    EXPECT_NE(std::count(expected.begin(), expected.end(), 0u), std::ptrdiff_t(expected.size()));
  }
  CaseMode = 0;
}

namespace {

struct BandProbe {
  uint32_t before, first, last, after;  // x0 - 1, x0, right - 1, right
};

// The band's backup picture, and the board where it runs painted grey.
void GreyBoardUnderTheBand() {
  HighlightBackupImage = CreateBlankImage(WindowWidth - PanelWidth - 60, 192, 1, -1);
  SetDrawColour(200, 200, 200);
  FillRectangle(PanelWidth + 30, WindowHeight / 2 - 144, WindowWidth - PanelWidth - 60, 192);
  SetDrawColour(255, 255, 255);
}

// Drags from far left to far right of the board over a grey board and reads the last frame of
// the drag at the band's expected ends.
BandProbe DragAcross(int caseMode, int& x0, int& right) {
  BeginPanelTest(960, 680, 4);
  CaseMode = caseMode;
  CurrentItem = u"balo";
  FitWordFont();
  const int w = MeasureTextWidth(CasedText(CurrentItem));
  x0 = (WindowWidth - PanelWidth - w) / 2 + PanelWidth - 4;
  right = x0 + w + 8;
  GreyBoardUnderTheBand();

  const int y = WindowHeight / 2 - 50;
  const uint32_t t = TestNow();
  TestButtonDown(t, 1, PanelWidth + 40, y);
  TestPointerMove(t + 200, WindowWidth - 40, y);
  TestButtonUp(t + 1000, 1, WindowWidth - 40, y);

  std::vector<BandProbe> frames;
  TestOnPresent([&] {
    const TestCanvas c = TestReadCanvas();
    frames.push_back({Rgb(c, x0 - 1, y), Rgb(c, x0, y), Rgb(c, right - 1, y), Rgb(c, right, y)});
  });
  PieceStartTime = TestNow();
  GuidedReadingHighlight();
  TestOnPresent(nullptr);
  EXPECT_GE(frames.size(), 3u);
  return frames.size() >= 2 ? frames[frames.size() - 2] : BandProbe{};
}

}  // namespace

TEST(GuidedReading, BandFollowsTheCasedWidthAtBothEnds) {
  const uint32_t grey = RgbOf(200, 200, 200);
  int lowerX0 = 0, lowerRight = 0, upperX0 = 0, upperRight = 0;
  for (int caseMode : {0, 1}) {
    int x0 = 0, right = 0;
    const BandProbe p = DragAcross(caseMode, x0, right);
    EXPECT_EQ(p.before, grey) << caseMode;
    EXPECT_EQ(p.after, grey) << caseMode;
    // Inside the band: the board shows through under a faint red tint.
    for (uint32_t inside : {p.first, p.last}) {
      EXPECT_GT(inside >> 16 & 0xFF, 200u) << caseMode;
      EXPECT_LT(inside >> 8 & 0xFF, 200u) << caseMode;
      EXPECT_GT(inside >> 8 & 0xFF, 100u) << caseMode;
    }
    (caseMode == 0 ? lowerX0 : upperX0) = x0;
    (caseMode == 0 ? lowerRight : upperRight) = right;
  }
  EXPECT_LT(upperX0, lowerX0);
  EXPECT_GT(upperRight, lowerRight);
}

TEST(GuidedReading, MaskOutsideTheBandAndBandOnEitherSideOfThePress) {
  BeginPanelTest(960, 680, 4);
  CurrentItem = u"balo";
  FitWordFont();
  const int w = MeasureTextWidth(CurrentItem);
  const int x0 = (WindowWidth - PanelWidth - w) / 2 + PanelWidth - 4;
  const int mid = x0 + (w + 8) / 2;
  GreyBoardUnderTheBand();

  // Press in the middle, move left past the item's start: the band runs from x0 to the press.
  const int y = WindowHeight / 2 - 50;
  const uint32_t t = TestNow();
  TestButtonDown(t, 1, mid, y);
  TestPointerMove(t + 100, PanelWidth + 40, y);
  TestButtonUp(t + 500, 1, PanelWidth + 40, y);
  std::vector<std::array<uint32_t, 3>> frames;
  TestOnPresent([&] {
    const TestCanvas c = TestReadCanvas();
    frames.push_back({Rgb(c, x0, y), Rgb(c, mid - 1, y), Rgb(c, mid + 1, y)});
  });
  PieceStartTime = TestNow();
  GuidedReadingHighlight();
  TestOnPresent(nullptr);
  ASSERT_GE(frames.size(), 2u);
  const auto& last = frames[frames.size() - 2];
  EXPECT_LT(last[0] >> 8 & 0xFF, 200u);  // tinted
  EXPECT_GT(last[0] >> 8 & 0xFF, 100u);
  EXPECT_LT(last[2] >> 8 & 0xFF, 40u);  // masked
  // After the release the board is back as it was.
  EXPECT_EQ(Rgb(TestReadCanvas(), mid + 1, y), RgbOf(200, 200, 200));
}

TEST(GuidedReading, TheDragDoesNotCountTowardThePiece) {
  BeginPanelTest(960, 680, 4);
  CurrentItem = u"balo";
  HighlightBackupImage = CreateBlankImage(WindowWidth - PanelWidth - 60, 192, 1, -1);
  DisplayTime = 2.0f;
  const uint32_t t = TestNow();
  PieceStartTime = t - 500;  // half a second of a 2 s piece already shown
  ItemStartTime = t - 700;
  const int y = WindowHeight / 2 - 50;
  TestButtonDown(t, 1, WindowWidth / 2, y);
  TestButtonUp(t + 3000, 1, WindowWidth / 2, y);
  GuidedReadingHighlight();
  const uint32_t now = TestNow();
  EXPECT_GE(now, t + 3000);
  const uint32_t shown = now - PieceStartTime;
  EXPECT_GE(shown, 500u);
  EXPECT_LE(shown, 520u);
  EXPECT_EQ(ItemStartTime, t - 700);  // the reading time still counts the drag
}
