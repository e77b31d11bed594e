// The in-memory native windows, dialogs and clipboard of test mode.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/test_mode.h"

namespace {

const std::u16string kCopy = u"Copier dans le presse-papiers";
const std::u16string kClose = u"Fermer";

class NativeMemory : public ::testing::Test {
 protected:
  // TestModeBegin resets test mode for each test. EveryRunStartsWithNothingLeftOver calls SetUp
  // again to check that windows, dialogs, clipboard and queues are emptied.
  void SetUp() override {
    TestModeConfig config;
    config.documentsFolder = ::testing::TempDir();
    TestModeBegin(config);
  }
};

// A window laid out as the results window is.
struct ResultsLikeWindow {
  Gadget* window;
  Gadget* area;
  Gadget* band;
  Gadget* copy;
  Gadget* close;

  // The window is centred on the desktop. The expected 560 and 240 in the copy test come from
  // (1920 - 800) / 2 and (1080 - 600) / 2 on the test desktop.
  explicit ResultsLikeWindow(const std::u16string& text, int height = 600) {
    window = CreateWindowGadget(u"Item / Temps de lecture / Réponse", (GetDesktopWidth() - 800) / 2,
                                (GetDesktopHeight() - height) / 2, 800, height, nullptr, 1);
    int w = GetGadgetClientWidth(window), h = GetGadgetClientHeight(window);
    // The area leaves 50 pixels at the top for the band and 50 at the bottom for the buttons.
    area = CreateTextAreaGadget(0, 50, w, h - 100, window, 1);
    SetGadgetEdges(area, 1, 1, 1, 1);
    SetGadgetFont(area, GetLibraryFont(4, 16, 0), 0);
    SetTextAreaText(area, text, 0, -1, 1);
    FocusGadget(area);
    band = CreatePanelGadget(0, 0, w, 49, window, 4, u"");
    SetGadgetColour(band, 80, 60, 80, 1);
    copy = CreateButtonGadget(kCopy, 220, h - 40, 180, 30, window, 4);
    close = CreateButtonGadget(kClose, 400, h - 40, 180, 30, window, 4);
  }

  // The band is left out, so focus on it, or on anything outside this window, is moved back to the
  // area by Run.
  bool Ours(Gadget* g) const { return g == window || g == area || g == copy || g == close; }

  // The results window's loop; returns how many events it took.
  int Run() {
    // events counts WaitForEvent calls, the ending one included.
    for (int events = 1;; ++events) {
      WaitForEvent();
      if (!Ours(GetFocusedGadget())) FocusGadget(area);
      if (CurrentEventId() == GadgetEvent::WindowClose) return events;
      if (CurrentEventId() != GadgetEvent::GadgetAction) continue;
      if (CurrentEventSource() == close) return events;
      if (CurrentEventSource() == copy) {
        // Copy selects the whole text and copies it, as the results window does.
        SelectTextAreaText(area, 0, -1, 1);
        CopyTextAreaSelection(area);
      }
    }
  }
};

// The text holds CR LF line ends and non-ASCII characters, which must reach the clipboard
// unchanged.
const std::u16string kResults =
    u"1 -  tabo - 1,500 s\r\n2 -  œuf - 2,001 s X\r\n\r\nTemps de lecture total : 3,501 s\r\n";

TEST_F(NativeMemory, CopyTwiceKeepsTheWindowOpenAndTheWholeTextOnTheClipboard) {
  ResultsLikeWindow w(kResults);
  TestQueueButtonAction(kCopy);
  TestQueueButtonAction(kCopy);
  TestQueueButtonAction(kClose);
  // Two copies and a close make three events, and the window stays open through both copies.
  EXPECT_EQ(w.Run(), 3);
  EXPECT_EQ(TestClipboard(), kResults);
  FreeGadget(w.window);

  // Test mode keeps a record of each window after it is freed: title, geometry, final text and
  // button labels in creation order.
  auto windows = TestWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].title, u"Item / Temps de lecture / Réponse");
  EXPECT_EQ(windows[0].x, 560);
  EXPECT_EQ(windows[0].y, 240);
  EXPECT_EQ(windows[0].w, 800);
  EXPECT_EQ(windows[0].h, 600);
  EXPECT_EQ(windows[0].text, kResults);
  EXPECT_EQ(windows[0].buttons, (std::vector<std::u16string>{kCopy, kClose}));
}

TEST_F(NativeMemory, CloseBoxEndsTheLoopAndAnEmptyScriptClosesToo) {
  for (bool scripted : {true, false}) {
    ResultsLikeWindow w(kResults);
    // Unscripted, the empty queue is answered with a close from the open window itself.
    if (scripted) TestQueueWindowClose();
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(CurrentEventId(), GadgetEvent::WindowClose);
    EXPECT_EQ(CurrentEventSource(), w.window);
    FreeGadget(w.window);
  }
  // With no window open nothing could arrive; the answer is still a close.
  WaitForEvent();
  EXPECT_EQ(CurrentEventId(), GadgetEvent::WindowClose);
  EXPECT_EQ(CurrentEventSource(), nullptr);
}

TEST_F(NativeMemory, ScriptedEditIsWhatTheCopyTakes) {
  ResultsLikeWindow w(kResults);
  // An edit replaces the area's text without counting as an event. Its LF comes back as CR LF on
  // the clipboard.
  TestQueueTextAreaEdit(u"corrigé\nà la main");
  TestQueueButtonAction(kCopy);
  TestQueueTextAreaEdit(u"encore changé");
  // The last edit is still applied before the empty queue's close, so the recorded text is that
  // edit.
  EXPECT_EQ(w.Run(), 2);  // the copy, then the close the empty script answers
  EXPECT_EQ(TestClipboard(), u"corrigé\r\nà la main");
  FreeGadget(w.window);
  EXPECT_EQ(TestWindows().back().text, u"encore changé");
}

TEST_F(NativeMemory, FocusFollowsClicksAndIsGoneWithTheWindow) {
  ResultsLikeWindow w(u"");
  // The constructor focused the area. A scripted click moves focus to the button, a copy moves it
  // back to the area, and freeing the window leaves no focus.
  EXPECT_EQ(GetFocusedGadget(), w.area);
  TestQueueButtonAction(kCopy);
  WaitForEvent();
  EXPECT_EQ(GetFocusedGadget(), w.copy);
  CopyTextAreaSelection(w.area);
  EXPECT_EQ(GetFocusedGadget(), w.area);
  FreeGadget(w.window);
  EXPECT_EQ(GetFocusedGadget(), nullptr);
  FreeGadget(w.window);  // a second free of the same window is ignored
}

TEST_F(NativeMemory, UnknownButtonLabelIsAScriptError) {
  ResultsLikeWindow w(u"");
  TestQueueButtonAction(u"Valider");
  // A queued label that matches no button is only caught when WaitForEvent reaches it.
  EXPECT_THROW(WaitForEvent(), std::logic_error);
  FreeGadget(w.window);
}

TEST_F(NativeMemory, EmptySelectionLeavesTheClipboard) {
  ResultsLikeWindow w(u"abc");
  SelectTextAreaText(w.area, 0, -1, 1);
  CopyTextAreaSelection(w.area);
  // The selection from 1 with length 0 is empty, so this copy leaves "abc" on the clipboard.
  SelectTextAreaText(w.area, 1, 0, 1);
  CopyTextAreaSelection(w.area);
  EXPECT_EQ(TestClipboard(), u"abc");
  FreeGadget(w.window);
}

TEST_F(NativeMemory, TextRangesAndLineEnds) {
  struct Case {
    std::u16string start, text;
    int pos, length;
    std::u16string whole;
  };
  // Length -1 means to the end. A position past the end appends. Lone LF and CR become CR LF, so
  // "\r\n\n\r" gives three CR LF.
  const Case cases[] = {
      {u"abc", u"xyz", 0, -1, u"xyz"},
      {u"abcdef", u"XY", 2, 2, u"abXYef"},
      {u"abc", u"!", 3, 0, u"abc!"},
      {u"abc", u"!", 10, 5, u"abc!"},  // past the end: appended
      {u"abc", u"!", 1, 99, u"a!"},    // a long range stops at the end
      {u"", u"a\nb\rc\r\nd", 0, -1, u"a\r\nb\r\nc\r\nd"},
      {u"", u"\r\n\n\r", 0, -1, u"\r\n\r\n\r\n"},
      {u"a\r\nb", u"", 1, 1, u"a\r\nb"},  // half a line end removed: the LF left is one again
  };
  ResultsLikeWindow w(u"");
  for (const Case& c : cases) {
    SetTextAreaText(w.area, c.start, 0, -1, 1);
    SetTextAreaText(w.area, c.text, c.pos, c.length, 1);
    EXPECT_EQ(GetTextAreaText(w.area, 0, -1, 1), c.whole)
        << "pos " << c.pos << " length " << c.length;
  }
  SetTextAreaText(w.area, u"Résultat œuf", 0, -1, 1);
  // Positions count UTF-16 units: "Résultat " is 9 units, so (9, 3) gives "œuf".
  EXPECT_EQ(GetTextAreaText(w.area, 9, 3, 1), u"œuf");
  SelectTextAreaText(w.area, 9, -1, 1);
  CopyTextAreaSelection(w.area);
  EXPECT_EQ(TestClipboard(), u"œuf");
  FreeGadget(w.window);
}

TEST_F(NativeMemory, DialogsAnswerFromTheQueueAndAreRecorded) {
  const std::u16string filter = u"Fichiers textes:txt;Tous les fichiers:*";
  TestQueueFileDialogAnswer(u"/tmp/liste.txt");
  TestQueueFileDialogAnswer(u"");
  EXPECT_EQ(AskForFilePath(u"Sélectionner un fichier texte à ouvrir", filter, 0, u""),
            u"/tmp/liste.txt");
  EXPECT_EQ(AskForFilePath(u"Sauver le fichier texte sous", filter, 1, u"C:\\a\\b.txt"), u"");
  // Answers are taken in queue order, and an empty queue answers "". Each call is recorded, the
  // unanswered one included, which makes three dialogs.
  EXPECT_EQ(AskForFilePath(u"Sauver le fichier texte sous", filter, 1, u""), u"");  // queue empty

  auto dialogs = TestDialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].title, u"Sélectionner un fichier texte à ouvrir");
  EXPECT_EQ(dialogs[0].filter, filter);
  EXPECT_EQ(dialogs[0].save, 0);
  EXPECT_EQ(dialogs[1].initial, u"C:\\a\\b.txt");
  EXPECT_EQ(dialogs[1].save, 1);
}

TEST_F(NativeMemory, EveryRunStartsWithNothingLeftOver) {
  ResultsLikeWindow w(u"abc");
  SelectTextAreaText(w.area, 0, -1, 1);
  CopyTextAreaSelection(w.area);
  TestQueueButtonAction(kClose);
  TestQueueFileDialogAnswer(u"/tmp/x.txt");
  AskForFilePath(u"t", u"", 0, u"");
  TestQueueFileDialogAnswer(u"/tmp/y.txt");

  SetUp();
  EXPECT_TRUE(TestWindows().empty());
  EXPECT_TRUE(TestDialogs().empty());
  EXPECT_EQ(TestClipboard(), u"");
  EXPECT_EQ(AskForFilePath(u"t", u"", 0, u""), u"");
  ResultsLikeWindow again(u"");
  // The Fermer action queued before SetUp would have given a GadgetAction. A close shows the queue
  // was emptied.
  WaitForEvent();
  EXPECT_EQ(CurrentEventId(), GadgetEvent::WindowClose);
}

TEST_F(NativeMemory, WaitForEventEndsTheRunPastTheStopTime) {
  ResultsLikeWindow w(u"");
  // The stop time is 5 after now, and advancing by 10 passes it. WaitForEvent then ends the run
  // with TestProgramExit even though a click is queued.
  TestStopAt(TestNow() + 5);
  TestAdvance(10);
  TestQueueButtonAction(kCopy);
  try {
    WaitForEvent();
    FAIL() << "WaitForEvent went on past the stop time";
  } catch (const TestProgramExit& e) {
    EXPECT_TRUE(e.stopped);
  }
}

}  // namespace
