#include "editor/editor_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editor_clicks.h"
#include "editor/editor_resources.h"
#include "editor_fixture.h"
#include "startup_support.h"

namespace {

// A point inside each choice picture, clear of its label.
struct Spot {
  int x, y;
};
constexpr Spot ColumnSpots[5] = {{384, 129}, {424, 129}, {464, 129}, {504, 129}, {544, 129}};
constexpr Spot DecorSpots[2] = {{324, 201}, {364, 201}};
constexpr Spot SkipSpots[3] = {{346, 271}, {386, 271}, {426, 271}};

// For each picture of a row: 'o' chosen, '.' not chosen, ' ' not drawn, told apart by the
// animations row, whose "oui" is chosen and "non" not.
template <size_t N>
std::string RowLook(const TestCanvas& canvas, const Spot (&spots)[N]) {
  const uint32_t on = Rgb(canvas, DecorSpots[0].x, DecorSpots[0].y);
  const uint32_t off = Rgb(canvas, DecorSpots[1].x, DecorSpots[1].y);
  std::string look;
  for (const Spot& s : spots) {
    const uint32_t p = Rgb(canvas, s.x, s.y);
    look += p == on ? 'o' : p == off ? '.' : p == Background ? ' ' : '?';
  }
  return look;
}

// Some pixel of the box is bright: a white label is drawn there.
bool HasLabel(const TestCanvas& canvas, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if ((Rgb(canvas, i, j) & 0xFF) > 0xC0 && ((Rgb(canvas, i, j) >> 16) & 0xFF) > 0xC0)
        return true;
  return false;
}

}  // namespace

// A row whose text is none of its values shows no pictures, only its labels, until one of its
// buttons is clicked.
TEST(EditorScreen, ChoiceRowsWithoutAMatchingValue) {
  struct Case {
    const char* columns;
    const char* skip;
    const char* columnsLook;
    const char* skipLook;
  } cases[] = {
      {"12", "1", "     ", ".o."},
      {"6", "", "..o..", "   "},
      {"8", "2 ", "....o", "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    BeginEditorTest(PreferencesBytes({"960", "680", c.columns, "oui", c.skip, ""}));
    StartEditorScreen();
    TestCanvas canvas = TestReadCanvas();
    EXPECT_EQ(RowLook(canvas, ColumnSpots), c.columnsLook);
    EXPECT_EQ(RowLook(canvas, SkipSpots), c.skipLook);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(HasLabel(canvas, 395 + 40 * k, 111, 12, 20)) << k;
  }

  BeginEditorTest(PreferencesBytes({"960", "680", "12", "oui", "0", ""}));
  StartEditorScreen();
  OnEditorClick(381, 120);
  DrawEditorScreen();
  DrawEditorValues();
  EXPECT_EQ(RowLook(TestReadCanvas(), ColumnSpots), "o....");
}

// "non" is marked for any text but "oui": its picture is the one the chosen "4" shows.
TEST(EditorScreen, AnimationsRowMarksNonForAnyOtherText) {
  for (const char16_t* decor : {u"non", u"x", u""}) {
    BeginEditorTest(PreferencesBytes({"960", "680", "4", "oui", "0", ""}));
    StartEditorScreen();
    editor::Values.DecorOn = decor;
    DrawEditorValues();
    TestCanvas canvas = TestReadCanvas();
    EXPECT_EQ(Rgb(canvas, 364, 201), Rgb(canvas, 384, 129));
    EXPECT_EQ(Rgb(canvas, 324, 201), Rgb(canvas, 424, 129));
    EXPECT_NE(Rgb(canvas, 324, 201), Rgb(canvas, 364, 201));
  }
}

// The window size as read, with no bounds, and the "sélectionner" plate after the name.
TEST(EditorScreen, ValuesAndProgramRow) {
  BeginEditorTest(
      PreferencesBytes({"-128", "$40", "4", "oui", "0", "C:\\Program Files\\Outils\\bloc.exe"}));
  StartEditorScreen();
  EXPECT_EQ(editor::Values.WindowWidth, -128);
  EXPECT_EQ(editor::Values.WindowHeight, 64);
  EXPECT_EQ(editor::Values.ShownProgramName, u"bloc");
  TestCanvas canvas = TestReadCanvas();
  EXPECT_GT(editor::SelectPlateX, 152);
  // The plate's left column and the background just before it.
  EXPECT_NE(Rgb(canvas, editor::SelectPlateX + 3, 333), Background);
  EXPECT_EQ(Rgb(canvas, editor::SelectPlateX - 1, 333), Background);
  EXPECT_TRUE(HasLabel(canvas, 257, 42, 80, 20));
}

// A pressed plate stands one pixel down and right for one frame, then back in place.
TEST(EditorScreen, PressAnimationMovesThePlateForOneFrame) {
  BeginEditorTest(std::nullopt);
  StartEditorScreen();
  std::vector<uint32_t> corner, inside;
  TestOnPresent([&] {
    TestCanvas canvas = TestReadCanvas();
    corner.push_back(Rgb(canvas, 316, 410));
    inside.push_back(Rgb(canvas, 317, 410));
  });
  const int before = TestPresentCount();
  PressAnimation(editor::QuitButton);
  TestOnPresent(nullptr);
  EXPECT_EQ(TestPresentCount() - before, 2);
  ASSERT_EQ(corner.size(), 2u);
  EXPECT_EQ(corner[0], Background);
  EXPECT_NE(corner[1], Background);
  EXPECT_NE(inside[0], Background);
}

// The files that did not load are named on the console in the game's own words, and the screen
// is drawn without them.
TEST(EditorScreen, MissingResourcesAreNamedOnTheConsole) {
  const struct {
    const char* name;
    std::vector<std::string> removed;
    std::string named;  // "" when nothing is said
  } cases[] = {
      {"everything there", {}, ""},
      {"a font and a picture",
       {"images/ar.lif", "images/bouton2b.lif"},
       "images/ar.lif, images/bouton2b.lif"},
      {"the whole folder", {"images"}, "images/ (the whole folder)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string program = MakeTempFolder();
    std::filesystem::copy(QUENZARI_RUN_DIR + std::string("/images"), program + "/images");
    for (const std::string& file : c.removed) std::filesystem::remove_all(program + "/" + file);
    BeginTestMode(MakeTempFolder(), program);
    testing::internal::CaptureStderr();
    LoadEditorResources();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, c.named.empty() ? ""
                                    : "Borvexan: missing or unreadable in " + program + ": " +
                                          c.named + "; the editor runs without them\n");
    ASSERT_EQ(OpenGraphicsWindow(600, 470, 0, 60, 0), 1);
    DrawEditorScreen();
    DrawEditorValues();
    EXPECT_EQ(Rgb(TestReadCanvas(), 300, 200), Background);
    std::filesystem::remove_all(program);
  }
}
