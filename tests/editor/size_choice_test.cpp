#include "editor/size_choice.h"

#include <gtest/gtest.h>

#include "editor/editor_screen.h"
#include "editor_fixture.h"

TEST(SizeChoice, MultipleOf8AtOrBelow) {
  struct Case {
    int v, rounded;
  } cases[] = {{765, 760}, {768, 768}, {775, 768}, {7, 0}, {0, 0}, {-5, -8}, {-8, -8}, {-9, -16}};
  for (const Case& c : cases) EXPECT_EQ(MultipleOf8AtOrBelow(c.v), c.rounded) << c.v;
}

// The frame's outer size less 12 x 32, each lowered to a multiple of 8; the frame opens at the
// confirmed size next time.
TEST(SizeChoice, ConfirmedFrameGivesTheWindowSize) {
  struct Case {
    int frameW, frameH;
    int width, height;
    int nextW, nextH;
  } cases[] = {
      {1000, 700, 984, 664, 1000, 700},
      {780, 530, 768, 496, 780, 530},
      {780, 540, 768, 504, 780, 540},
      {1921, 1081, 1904, 1048, 1921, 1081},
      // 991 x 671 before lowering: one pixel less taken off would give the next multiple of 8.
      {1003, 703, 984, 664, 1003, 703},
      // Smaller than the frame can be made: its minimum.
      {600, 400, 768, 496, 780, 530},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frameW << " x " << c.frameH);
    BeginEditorTest(std::nullopt);
    StartEditorScreen();
    TestQueueSizePickerAnswer(c.frameW, c.frameH);
    OnSetDimensionsButton();
    EXPECT_EQ(editor::Values.WindowWidth, c.width);
    EXPECT_EQ(editor::Values.WindowHeight, c.height);
    OnSetDimensionsButton();  // closed with no answer queued
    ASSERT_EQ(TestSizePickers().size(), 2u);
    EXPECT_EQ(TestSizePickers()[1].width, c.nextW);
    EXPECT_EQ(TestSizePickers()[1].height, c.nextH);
  }
}

TEST(SizeChoice, FrameOpensAsSetOut) {
  BeginEditorTest(std::nullopt);
  StartEditorScreen();
  OnSetDimensionsButton();
  ASSERT_EQ(TestSizePickers().size(), 1u);
  const SizePickerLayout layout = TestSizePickers()[0];
  EXPECT_EQ(layout.title, u"Réglez la fenêtre à la taille désirée, puis validez les réglages.");
  EXPECT_EQ(layout.width, 780);
  EXPECT_EQ(layout.height, 540);
  EXPECT_EQ(layout.minWidth, 780);
  EXPECT_EQ(layout.minHeight, 530);
  EXPECT_EQ(layout.buttonLabel, u"Cliquez ici pour valider");
  EXPECT_EQ(layout.buttonX, 262);
  EXPECT_EQ(layout.buttonY, 174);
  EXPECT_EQ(layout.buttonWidth, 256);
  EXPECT_EQ(layout.buttonHeight, 128);
}

// The close box changes neither the values nor the next opening size, however often the frame
// is opened.
TEST(SizeChoice, CloseBoxChangesNothing) {
  BeginEditorTest(PreferencesBytes({"1024", "704", "4", "oui", "0", ""}));
  StartEditorScreen();
  TestQueueSizePickerAnswer(1100, 800);
  TestQueueSizePickerClose();
  TestQueueSizePickerClose();
  for (int k = 0; k < 3; ++k) OnSetDimensionsButton();
  EXPECT_EQ(editor::Values.WindowWidth, 1088);
  EXPECT_EQ(editor::Values.WindowHeight, 768);
  ASSERT_EQ(TestSizePickers().size(), 3u);
  EXPECT_EQ(TestSizePickers()[2].width, 1100);
  EXPECT_EQ(TestSizePickers()[2].height, 800);

  BeginEditorTest(PreferencesBytes({"1024", "704", "4", "oui", "0", ""}));
  StartEditorScreen();
  TestQueueSizePickerClose();
  OnSetDimensionsButton();
  EXPECT_EQ(editor::Values.WindowWidth, 1024);
  EXPECT_EQ(editor::Values.WindowHeight, 704);
}
