// The native windows, clipboard and file dialog over real wxWidgets. They need a display:
// run under xvfb-run; without $DISPLAY every test skips.
#include <SDL.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include "platform/platform.h"

namespace {

class NativeWx : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
  }
};

wxWindow* FindWindow(wxWindow* root, const std::function<bool(wxWindow*)>& match) {
  if (match(root)) return root;
  for (wxWindow* child : root->GetChildren())
    if (wxWindow* found = FindWindow(child, match)) return found;
  return nullptr;
}

wxWindow* FindAnywhere(const std::function<bool(wxWindow*)>& match) {
  for (wxWindow* top : wxTopLevelWindows)
    if (wxWindow* found = FindWindow(top, match)) return found;
  return nullptr;
}

wxButton* FindButton(const char* label) {
  return dynamic_cast<wxButton*>(FindAnywhere([&](wxWindow* w) {
    return dynamic_cast<wxButton*>(w) && w->GetLabel() == wxString::FromUTF8(label);
  }));
}

wxFrame* FindFrame() {
  for (wxWindow* top : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxFrame*>(top)) return frame;
  return nullptr;
}

// Lets the X server's answers (configure, size allocation) come back.
void Pump() {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  for (int i = 0; i < 20; ++i) {
    while (loop.Pending()) loop.Dispatch();
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  }
}

// Runs f from inside the next event loop (WaitForEvent's or a dialog's).
void SoonInLoop(std::function<void()> f) { wxTheApp->CallAfter(std::move(f)); }

struct TwoButtonWindow {
  Gadget* window = CreateWindowGadget(u"Fenêtre d'essai", 10, 20, 800, 600, nullptr, 1);
  Gadget* area = nullptr;
  Gadget* copy = nullptr;
  Gadget* close = nullptr;

  TwoButtonWindow() {
    if (!window) return;
    int w = GetGadgetClientWidth(window), h = GetGadgetClientHeight(window);
    area = CreateTextAreaGadget(0, 50, w, h - 100, window, 1);
    SetGadgetEdges(area, 1, 1, 1, 1);
    SetGadgetFont(area, GetLibraryFont(4, 16, 0), 0);
    copy = CreateButtonGadget(u"Copier", 220, h - 40, 180, 30, window, 4);
    close = CreateButtonGadget(u"Fermer", 400, h - 40, 180, 30, window, 4);
  }
  ~TwoButtonWindow() { FreeGadget(window); }
};

TEST_F(NativeWx, ButtonActionThenCloseRequest) {
  TwoButtonWindow w;
  ASSERT_NE(w.window, nullptr);
  ASSERT_NE(w.close, nullptr);

  SoonInLoop([] {
    wxButton* button = FindButton("Fermer");
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  });
  WaitForEvent();
  EXPECT_EQ(CurrentEventId(), GadgetEvent::GadgetAction);
  EXPECT_EQ(CurrentEventSource(), w.close);

  SoonInLoop([] { FindFrame()->Close(); });
  WaitForEvent();
  EXPECT_EQ(CurrentEventId(), GadgetEvent::WindowClose);
  EXPECT_EQ(CurrentEventSource(), w.window);
  EXPECT_NE(FindFrame(), nullptr) << "a close request leaves the window to FreeGadget";
}

TEST_F(NativeWx, FreeGadgetDestroysTheWindow) {
  {
    TwoButtonWindow w;
    ASSERT_NE(FindFrame(), nullptr);
  }
  EXPECT_EQ(FindFrame(), nullptr);
  WaitForEvent();  // nothing open: answered at once, never blocks
  EXPECT_EQ(CurrentEventId(), GadgetEvent::WindowClose);
}

TEST_F(NativeWx, FixedSizeFrameAndAreaFollowingItsEdges) {
  TwoButtonWindow w;
  wxFrame* frame = FindFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
  EXPECT_EQ(frame->GetSize(), wxSize(800, 600));
  EXPECT_EQ(GetGadgetClientWidth(w.window), frame->GetClientSize().x);

  auto* area = dynamic_cast<wxTextCtrl*>(
      FindAnywhere([](wxWindow* x) { return dynamic_cast<wxTextCtrl*>(x) != nullptr; }));
  ASSERT_NE(area, nullptr);
  wxRect before = area->GetRect();
  wxSize client = frame->GetClientSize();
  frame->SetSize(900, 650);  // the user cannot; the frame's own decorations may still change
  Pump();
  wxSize grown = frame->GetClientSize() - client;
  ASSERT_NE(grown, wxSize(0, 0));
  EXPECT_EQ(area->GetPosition(), before.GetPosition());
  EXPECT_EQ(area->GetSize(), before.GetSize() + grown);
}

TEST_F(NativeWx, TextKeepsCrLfAndNonAsciiAndSelectionCountsCharacters) {
  TwoButtonWindow w;
  const std::u16string text = u"Résultat … œuf\r\nsecond\nligne 😀x\r\n";
  SetTextAreaText(w.area, text, 0, -1, 1);
  EXPECT_EQ(GetTextAreaText(w.area, 0, -1, 1), u"Résultat … œuf\r\nsecond\r\nligne 😀x\r\n");

  // After two CR LF and a surrogate pair, the wx positions no longer match the caller's.
  std::u16string whole = GetTextAreaText(w.area, 0, -1, 1);
  size_t at = whole.find(u"😀");
  SelectTextAreaText(w.area, int(at), 3, 1);
  auto* area = dynamic_cast<wxTextCtrl*>(
      FindAnywhere([](wxWindow* x) { return dynamic_cast<wxTextCtrl*>(x) != nullptr; }));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(std::string(area->GetStringSelection().utf8_str()), "😀x");
}

// GTK takes no NUL in a text area (a UTF-16 list read without its mark holds one every other
// character): the area shows what it can and gives back the text it was given.
TEST_F(NativeWx, TextWithNulShowsAndComesBackWhole) {
  TwoButtonWindow w;
  const std::u16string nul(1, u'\0');
  const std::u16string text = u"chat\r\n" + nul + u"c" + nul + u"h" + nul + u"\r\nbal\r\n";
  SetTextAreaText(w.area, text, 0, -1, 1);
  auto* area = dynamic_cast<wxTextCtrl*>(
      FindAnywhere([](wxWindow* x) { return dynamic_cast<wxTextCtrl*>(x) != nullptr; }));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(std::string(area->GetValue().utf8_str()), "chat\n\u2400c\u2400h\u2400\nbal\n");
  EXPECT_EQ(GetTextAreaText(w.area, 0, -1, 1), text);
  // Text put in the middle keeps the NUL around it.
  SetTextAreaText(w.area, u"ou", 7, 1, 1);
  EXPECT_EQ(GetTextAreaText(w.area, 0, 9, 1), u"chat\r\n" + nul + u"ou");
  SelectTextAreaText(w.area, 6, 3, 1);
  EXPECT_EQ(std::string(area->GetStringSelection().utf8_str()), "\u2400ou");

  // With no NUL in the text, a U+2400 typed or read is that character.
  SetTextAreaText(w.area, u"bal\u2400le\r\n", 0, -1, 1);
  EXPECT_EQ(GetTextAreaText(w.area, 0, -1, 1), u"bal\u2400le\r\n");
}

// What xclip, a separate process, reads from the clipboard, while this one runs pump as its loop
// would. "" after 10 s without an answer.
std::string PasteFromAnotherProgram(const std::function<void()>& pump) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  char* args[] = {const_cast<char*>("xclip"), const_cast<char*>("-o"),
                  const_cast<char*>("-selection"), const_cast<char*>("clipboard"), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "xclip", &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  EXPECT_EQ(spawned, 0) << "xclip is needed (scripts/setup.sh installs it)";
  if (spawned != 0) {
    close(out[0]);
    return "";
  }
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  std::string pasted;
  bool ended = false;
  for (int i = 0; i < 1000 && !ended; ++i) {
    pump();
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) pasted.append(buffer, size_t(n));
    ended = n == 0;
    if (!ended) SDL_Delay(10);
  }
  close(out[0]);
  if (!ended) kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return pasted;
}

// The game's loop between native windows: it only polls its input.
void GameLoopPass() { TakeKeyPressCount(27); }

// A window's own loop, as WaitForEvent runs it.
void NativeLoopPass() {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  while (loop.Pending()) loop.Dispatch();
}

// The clipboard is the X server's, shared by all: the tests that touch it are DISPLAY tests,
// which take the server one at a time.
// A copy outlives its window: other programs get it while the game's loop runs and while the
// next window is open, and a paste into the next window's text area gets it at once.
TEST_F(NativeWx, CopyOutlivesItsWindowForOtherProgramsAndTheNextWindow) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const std::string copied = "Résultat … œuf\r\n\r\nRéponses correctes : 1/2\r\n";
  {
    TwoButtonWindow w;
    SetTextAreaText(w.area, TextFromUtf8(copied), 0, -1, 1);
    SelectTextAreaText(w.area, 0, -1, 1);
    CopyTextAreaSelection(w.area);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(std::string(data.GetText().utf8_str()), copied);
  }
  EXPECT_EQ(PasteFromAnotherProgram(GameLoopPass), copied);

  TwoButtonWindow next;
  EXPECT_EQ(PasteFromAnotherProgram(NativeLoopPass), copied);
  auto* ctrl = dynamic_cast<wxTextCtrl*>(
      FindAnywhere([](wxWindow* x) { return dynamic_cast<wxTextCtrl*>(x) != nullptr; }));
  ASSERT_NE(ctrl, nullptr);
  ctrl->SetFocus();
  ctrl->Paste();
  NativeLoopPass();
  EXPECT_EQ(GetTextAreaText(next.area, 0, -1, 1), TextFromUtf8(copied));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

wxString ClipboardText() {
  wxTextDataObject data;
  if (!wxTheClipboard->Open()) return "";
  wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  return data.GetText();
}

// A paste keeps the line ends it brings, so the area may hold CR LF, LF or CR as they came; the
// whole text is then selected and copied all the same, with what was typed after the paste.
TEST_F(NativeWx, SelectAllAndCopyTakeTheWholeTextWhateverLineEndsWerePasted) {
  const std::string results =
      "1 -  bofa - 0,784 s\r\n\r\nTemps de lecture total : 0,784 s\r\n"
      "Temps de lecture moyen : 0,784 s\r\nRéponses correctes : 0/1\r\n";
  const struct {
    const char* name;
    const char* pasted;
  } cases[] = {
      {"CR LF", "note A\r\nnote B\r\nnote C\r\n"},
      {"LF", "note A\nnote B\nnote C\n"},
      {"CR", "note A\rnote B\rnote C\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TwoButtonWindow w;
    SetTextAreaText(w.area, TextFromUtf8(results), 0, -1, 1);
    auto* ctrl = dynamic_cast<wxTextCtrl*>(
        FindAnywhere([](wxWindow* x) { return dynamic_cast<wxTextCtrl*>(x) != nullptr; }));
    ASSERT_NE(ctrl, nullptr);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(c.pasted)));
    wxTheClipboard->Close();
    ctrl->SetFocus();
    ctrl->SetInsertionPoint(0);
    ctrl->Paste();
    NativeLoopPass();
    ctrl->SetInsertionPointEnd();
    ctrl->WriteText("ajout");
    NativeLoopPass();

    const std::string whole = "note A\r\nnote B\r\nnote C\r\n" + results + "ajout";
    ASSERT_EQ(GetTextAreaText(w.area, 0, -1, 1), TextFromUtf8(whole));
    SelectTextAreaText(w.area, 0, -1, 1);
    long from = -1, to = -1;
    ctrl->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, ctrl->GetLastPosition()) << "the selection stops short";
    CopyTextAreaSelection(w.area);
    EXPECT_EQ(std::string(ClipboardText().utf8_str()), whole);
  }
}

// Cancels the file dialog once it shows, noting how it was set up. (wx's GTK file dialog is
// not in wxTopLevelWindows; its events still pass the filters.)
class DialogCanceller : public wxEventFilter {
 public:
  wxString wildcard, directory, filename;
  long style = 0;
  bool seen = false;
  DialogCanceller() { wxEvtHandler::AddFilter(this); }
  ~DialogCanceller() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    auto* dialog = dynamic_cast<wxFileDialog*>(event.GetEventObject());
    if (dialog && event.GetEventType() == wxEVT_INIT_DIALOG && !seen) {
      seen = true;
      wildcard = dialog->GetWildcard();
      directory = dialog->GetDirectory();
      filename = dialog->GetFilename();
      style = dialog->GetWindowStyle();
      wxTheApp->CallAfter([dialog] { dialog->EndModal(wxID_CANCEL); });
    }
    return Event_Skip;
  }
};

TEST_F(NativeWx, SaveDialogGetsFilterFolderAndNameAndCancelGivesNothing) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(::testing::TempDir()) / "dialogue é";
  fs::create_directories(folder / "listes");
  std::u16string initial = fs::path(folder).u16string() + u"\\listes\\logatomes.txt";

  ASSERT_NE(GetDesktopWidth(), 0);  // brings the toolkit up
  DialogCanceller canceller;
  std::u16string chosen = AskForFilePath(u"Sauver le fichier texte sous",
                                         u"Fichiers textes:txt;Tous les fichiers:*", 1, initial);
  ASSERT_TRUE(canceller.seen);
  EXPECT_EQ(chosen, u"");
  EXPECT_EQ(std::string(canceller.wildcard.utf8_str()),
            "Fichiers textes (*.txt)|*.txt;*.[tT][xX][tT]|Tous les fichiers (*.*)|*");
  EXPECT_EQ(std::string(canceller.directory.utf8_str()), (folder / "listes").string());
  EXPECT_EQ(std::string(canceller.filename.utf8_str()), "logatomes.txt");
  EXPECT_TRUE(canceller.style & wxFD_SAVE);
  EXPECT_TRUE(canceller.style & wxFD_OVERWRITE_PROMPT);
}

template <typename F>
F Gtk(const char* name) {
  static void* const gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  return gtk ? reinterpret_cast<F>(dlsym(gtk, name)) : nullptr;
}
constexpr int kAccept = -3, kCancel = -6;  // GTK_RESPONSE_ACCEPT, GTK_RESPONSE_CANCEL

// The message dialog GTK shows over the file dialog (asking whether to replace a file), if any.
void* VisibleMessageDialog() {
  using List = void* (*)();
  using Nth = void* (*)(void*, unsigned);
  using Type = unsigned long (*)();
  using Is = int (*)(void*, unsigned long);
  using Visible = int (*)(void*);
  void* list = Gtk<List>("gtk_window_list_toplevels")();
  const unsigned long messageType = Gtk<Type>("gtk_message_dialog_get_type")();
  void* box = nullptr;
  for (unsigned i = 0; void* w = Gtk<Nth>("g_list_nth_data")(list, i); ++i)
    if (Gtk<Is>("g_type_check_instance_is_a")(w, messageType) &&
        Gtk<Visible>("gtk_widget_get_visible")(w))
      box = w;
  Gtk<void (*)(void*)>("g_list_free")(list);
  return box;
}

// Chooses a file in the dialog once it shows, through GTK itself (wx takes no name that is not
// UTF-8), then confirms it as the user's Open or Save button would: the folder, the filter (its
// number) and, when saving, the typed name; when opening, the file within the folder.
class DialogChooser : public wxEventFilter {
 public:
  DialogChooser(std::string folder, std::string name, bool save, int filter = 0)
      : folder_(std::move(folder)), name_(std::move(name)), save_(save), filter_(filter) {
    wxEvtHandler::AddFilter(this);
  }
  ~DialogChooser() override { wxEvtHandler::RemoveFilter(this); }
  bool seen = false;
  void* chooser = nullptr;
  int FilterEvent(wxEvent& event) override {
    auto* dialog = dynamic_cast<wxFileDialog*>(event.GetEventObject());
    if (dialog && event.GetEventType() == wxEVT_INIT_DIALOG && !seen) {
      seen = true;
      chooser = dialog->GetHandle();
      wxTheApp->CallAfter([this] { Choose(chooser); });
    }
    return Event_Skip;
  }

 private:
  void Choose(void* chooser) {
    using SetText = int (*)(void*, const char*);
    using SetName = void (*)(void*, const char*);
    using GetText = char* (*)(void*);
    using Respond = void (*)(void*, int);
    using Filters = void* (*)(void*);
    using Nth = void* (*)(void*, unsigned);
    using SetFilter = void (*)(void*, void*);
    using Widget = void* (*)(void*, int);
    using Click = void (*)(void*);
    if (filter_ > 0) {
      void* list = Gtk<Filters>("gtk_file_chooser_list_filters")(chooser);
      Gtk<SetFilter>("gtk_file_chooser_set_filter")(chooser,
                                                    Gtk<Nth>("g_slist_nth_data")(list, filter_));
      Gtk<void (*)(void*)>("g_slist_free")(list);
    }
    if (save_) {
      Gtk<SetText>("gtk_file_chooser_set_current_folder")(chooser, folder_.c_str());
      Gtk<SetName>("gtk_file_chooser_set_current_name")(chooser, name_.c_str());
      using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
      Gtk<Connect>("g_signal_connect_data")(chooser, "response",
                                            reinterpret_cast<void (*)()>(&DialogChooser::Answered),
                                            this, nullptr, 0);
      // Clicked: GTK confirms replacing a file only on its button's way. On a loaded machine GTK
      // now and then lets a click made while the folder is still loading go unanswered, and the
      // dialog would wait for ever: the click is made again every 2 s until the dialog answers,
      // unless GTK is asking whether to replace a file.
      timer_.Bind(wxEVT_TIMER, [this, chooser](wxTimerEvent&) {
        if (answered_) {
          timer_.Stop();
          return;
        }
        if (tries_++ % 200 == 0 && !VisibleMessageDialog())
          Gtk<Click>("gtk_button_clicked")(
              Gtk<Widget>("gtk_dialog_get_widget_for_response")(chooser, kAccept));
      });
      timer_.Start(10);
      return;
    }
    Gtk<SetText>("gtk_file_chooser_set_filename")(chooser, (folder_ + "/" + name_).c_str());
    // The folder loads in the background: the file is selected once it has.
    timer_.Bind(wxEVT_TIMER, [this, chooser](wxTimerEvent&) {
      char* chosen = Gtk<GetText>("gtk_file_chooser_get_filename")(chooser);
      const bool there = chosen && folder_ + "/" + name_ == chosen;
      free(chosen);
      if (there || ++tries_ > 200) {
        timer_.Stop();
        Gtk<Respond>("gtk_dialog_response")(chooser, kAccept);
      }
    });
    timer_.Start(10);
  }
  static void Answered(void*, int, void* self) {
    static_cast<DialogChooser*>(self)->answered_ = true;
  }
  std::string folder_, name_;
  bool save_;
  int filter_;
  bool answered_ = false;
  wxTimer timer_;
  int tries_ = 0;
};

const char16_t kTextFilter[] = u"Fichiers textes:txt;Tous les fichiers:*";

// A file chosen in the dialog comes back as the system names it, a folder or file named in
// Latin-1 included, and a name typed in UTF-8 into such a folder. A name typed without extension
// under the text filter gets ".txt", as the open dialog shows only those.
TEST_F(NativeWx, ChosenFileComesBackInTheSystemsBytes) {
  namespace fs = std::filesystem;
  const std::string root = (fs::path(::testing::TempDir()) / "choisi").string();
  const std::string latin1 = root + "/cl\xE9s", utf8 = root + "/\xC3\xA9l\xC3\xA8ve";
  const struct {
    const char* name;
    std::string folder, file;
    bool save;
    int filter;
    const char* saved;  // null: the file as chosen
  } cases[] = {
      {"UTF-8 folder and file", utf8, "liste \xC5\x93uf.txt", false, 0, nullptr},
      {"Latin-1 folder and file", root + "/\xE9l\xE8ve", "r\xE9sultats.txt", false, 0, nullptr},
      {"save: Latin-1 folder, typed UTF-8 name", latin1, "logatomes \xC3\xA9t\xC3\xA9.txt", true, 0,
       nullptr},
      {"save: Latin-1 folder, typed name", latin1, "classe", true, 0, "classe.txt"},
      {"save: UTF-8 folder, typed name", utf8, "classe", true, 0, "classe.txt"},
      {"save: Latin-1 folder, typed UTF-8 name without extension", latin1, "\xC3\xA9t\xC3\xA9",
       true, 0, "\xC3\xA9t\xC3\xA9.txt"},
      {"save: capital extension", latin1, "classe.TXT", true, 0, nullptr},
      {"save: other extension", latin1, "a.b", true, 0, nullptr},
      {"save: every file", latin1, "classe", true, 1, nullptr},
  };
  ASSERT_NE(GetDesktopWidth(), 0);  // brings the toolkit up
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(c.folder);
    if (!c.save) std::ofstream(c.folder + "/" + c.file) << "chat\r\n";
    DialogChooser chooser(c.folder, c.file, c.save, c.filter);
    const std::u16string chosen =
        AskForFilePath(u"Choisir", kTextFilter, c.save, PathFromSystemBytes(root + "/"));
    ASSERT_TRUE(chooser.seen);
    EXPECT_EQ(PathToSystemBytes(chosen), c.folder + "/" + (c.saved ? c.saved : c.file));
  }
  fs::remove_all(root);
}

// Answers the next confirmation GTK asks over the file dialog (a message dialog), then cancels
// the file dialog when it is still open; cancels it too when no confirmation comes within 3 s.
class ConfirmationAnswer : public wxTimer {
 public:
  ConfirmationAnswer(int answer, const DialogChooser& chooser)
      : answer_(answer), chooser_(chooser) {
    Start(20);
  }
  bool asked = false;
  void Notify() override {
    using Respond = void (*)(void*, int);
    if (++ticks_ > 150) {
      Stop();
      if (chooser_.chooser) Gtk<Respond>("gtk_dialog_response")(chooser_.chooser, kCancel);
      return;
    }
    void* box = VisibleMessageDialog();
    if (!box) return;
    asked = true;
    Stop();
    Gtk<Respond>("gtk_dialog_response")(box, answer_);
    // Declined, the file dialog stays open with the name to change: it is cancelled here.
    if (answer_ != kAccept)
      wxTheApp->CallAfter(
          [this] { Gtk<Respond>("gtk_dialog_response")(chooser_.chooser, kCancel); });
  }

 private:
  int answer_;
  const DialogChooser& chooser_;
  int ticks_ = 0;
};

// A typed name that becomes an existing file's once its extension is added is confirmed before
// that file is replaced, as the same name typed whole would be.
TEST_F(NativeWx, TypedNameOverAnExistingListIsConfirmed) {
  namespace fs = std::filesystem;
  const std::string folder = (fs::path(::testing::TempDir()) / "classes").string();
  fs::create_directories(folder);
  std::ofstream(folder + "/classe.txt") << "chat\r\n";
  ASSERT_NE(GetDesktopWidth(), 0);
  const struct {
    const char* name;
    int answer;
    std::string saved;
  } cases[] = {{"declined", kCancel, ""}, {"replaced", kAccept, folder + "/classe.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogChooser chooser(folder, "classe", true);
    ConfirmationAnswer confirmation(c.answer, chooser);
    const std::u16string chosen =
        AskForFilePath(u"Choisir", kTextFilter, 1, PathFromSystemBytes(folder + "/"));
    ASSERT_TRUE(chooser.seen);
    EXPECT_TRUE(confirmation.asked);
    EXPECT_EQ(PathToSystemBytes(chosen), c.saved);
  }
  fs::remove_all(folder);
}

}  // namespace
