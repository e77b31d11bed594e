// The built programs run as child processes of the test, each ended by its own pid. A copy of a
// program beside a stand-in for the other one (a script that leaves a mark) shows whether the
// other program was started.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kRunDir = QUENZARI_RUN_DIR;

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/quenzari-programs-XXXXXX";
    path = mkdtemp(name) ? name : "";
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// A program started with the test's environment but for the changes (name=value sets, a bare
// name removes), its output in a file.
class Program {
 public:
  // fileSizeLimit: bytes a file may reach (ulimit -f), 0 for none.
  Program(const std::string& file, const std::vector<std::string>& changes,
          const std::string& output, rlim_t fileSizeLimit = 0) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e, name = entry.substr(0, entry.find('='));
      bool changed = false;
      for (const auto& c : changes) changed |= c.substr(0, c.find('=')) == name;
      if (!changed) env.push_back(entry);
    }
    for (const auto& c : changes)
      if (c.find('=') != std::string::npos) env.push_back(c);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = file;
    char* argv[] = {program.data(), nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      FILE* out = std::fopen(output.c_str(), "w");
      if (out) {
        dup2(fileno(out), 1);
        dup2(fileno(out), 2);
      }
      if (fileSizeLimit) {
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      execve(program.c_str(), argv, envp.data());
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  pid_t pid() const { return pid_; }
  // True when the program ended within the time; status then holds how.
  bool Ended(int ms) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!ended_ && Clock::now() < until) {
      if (waitpid(pid_, &status_, WNOHANG) == pid_)
        ended_ = true;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ended_;
  }
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

std::string Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Appears(const std::string& file, int ms) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (!fs::exists(file) && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return fs::exists(file);
}

// A folder holding a copy of one program (and the resource folders when asked) and, in place of
// the other program, a script that leaves "<other>.started" beside itself.
std::string MakeProgramFolder(const std::string& folder, const std::string& program,
                              const std::string& other, bool resources) {
  fs::create_directories(folder);
  fs::copy_file(kRunDir + "/" + program, folder + "/" + program);
  if (resources)
    for (const char* sub : {"images", "sons", "animations"})
      fs::copy(kRunDir + "/" + sub, folder + "/" + sub, fs::copy_options::recursive);
  std::ofstream(folder + "/" + other) << "#!/bin/sh\ntouch \"$0.started\"\n";
  fs::permissions(folder + "/" + other, fs::perms::owner_all);
  return folder + "/" + program;
}

// The process a window belongs to, as SDL marks it; 0 when unmarked.
long WindowPid(Display* x, Window w) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) == Success &&
      data && count == 1)
    pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return pid;
}

// The shown top-level window of the process pid named title (a window of the program ended
// just before may linger a moment).
Window WaitForWindow(Display* x, const char* title, pid_t pid, int ms) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) {
    Window root, parent, *children = nullptr, found = 0;
    unsigned int n = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &n)) {
      for (unsigned int i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes a;
        if (XFetchName(x, children[i], &name) && name) {
          if (std::strcmp(name, title) == 0 && WindowPid(x, children[i]) == pid &&
              XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable)
            found = children[i];
          XFree(name);
        }
      }
      if (children) XFree(children);
    }
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// What a window manager sends for the close box.
void SendCloseRequest(Display* x, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, w, False, NoEventMask, &e);
  XFlush(x);
}

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (CI runs this under xvfb-run)";
    x_ = XOpenDisplay(nullptr);
    ASSERT_NE(x_, nullptr);
    // Windows of programs that just ended vanish under the queries: not an error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    fs::create_directories(home_.path + "/Documents/Quenzari");
  }
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
  }
  // A home of its own, so no preferences of the machine's user are read.
  std::vector<std::string> Env() const { return {"HOME=" + home_.path, "XDG_CONFIG_HOME"}; }

  Display* x_ = nullptr;
  Folder home_, dir_;
};

// Ended by a signal, the editor ends at once and starts nothing (at logout the game would pop
// up); so does the game.
TEST_F(Programs, SignalsEndEitherProgramAtOnceStartingNothing) {
  struct Case {
    const char* program;
    const char* other;
    int signal;
  };
  for (Case c : {Case{"Borvexan", "Quenzari", SIGTERM}, Case{"Borvexan", "Quenzari", SIGINT},
                 Case{"Quenzari", "Borvexan", SIGTERM}, Case{"Quenzari", "Borvexan", SIGINT}}) {
    SCOPED_TRACE(std::string(c.program) + " " + strsignal(c.signal));
    const std::string folder = dir_.path + "/" + c.program + std::to_string(c.signal);
    Program p(MakeProgramFolder(folder, c.program, c.other, true), Env(), folder + "/output.txt");
    ASSERT_NE(WaitForWindow(x_, c.program, p.pid(), 20000), 0u) << Read(folder + "/output.txt");
    kill(p.pid(), c.signal);
    ASSERT_TRUE(p.Ended(2000)) << "still running two seconds after the signal";
    EXPECT_TRUE(WIFSIGNALED(p.status()) && WTERMSIG(p.status()) == c.signal) << p.status();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(folder + "/" + c.other + ".started"));
  }
}

// Under a file-size limit (ulimit -f) both programs start and run: the sound start-up alone
// sized a file past it, and the kernel ended them before their first frame.
TEST_F(Programs, StartUnderAFileSizeLimit) {
  for (const char* program : {"Quenzari", "Borvexan"}) {
    SCOPED_TRACE(program);
    const std::string output = dir_.path + "/" + program + "-limited.txt";
    Program p(kRunDir + "/" + program, Env(), output, 64 * 1024);
    ASSERT_NE(WaitForWindow(x_, program, p.pid(), 20000), 0u)
        << "status " << p.status() << ": " << Read(output);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_FALSE(p.Ended(0)) << "status " << p.status();
    kill(p.pid(), SIGTERM);
    ASSERT_TRUE(p.Ended(2000));
    EXPECT_TRUE(WIFSIGNALED(p.status()) && WTERMSIG(p.status()) == SIGTERM) << p.status();
  }
}

// The close box keeps the handover: the editor starts the game when it ends. Also from a folder
// named in Latin-1, as Windows zip archives unpack.
TEST_F(Programs, EditorCloseBoxStartsTheGame) {
  for (const std::string name : {"Borvexan ordinaire", "\xE9l\xE8ve"}) {
    SCOPED_TRACE(name);
    const std::string folder = dir_.path + "/" + name;
    Program p(MakeProgramFolder(folder, "Borvexan", "Quenzari", false), Env(),
              folder + "/output.txt");
    Window w = WaitForWindow(x_, "Borvexan", p.pid(), 20000);
    ASSERT_NE(w, 0u) << Read(folder + "/output.txt");
    SendCloseRequest(x_, w);
    ASSERT_TRUE(p.Ended(5000));
    EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0) << p.status();
    EXPECT_TRUE(Appears(folder + "/Quenzari.started", 5000));
  }
}

// The editor icon of the game's panel hands over to the editor from a folder named in Latin-1.
TEST_F(Programs, GameEditorIconStartsTheEditorFromALatin1Folder) {
  const std::string folder = dir_.path + "/\xE9l\xE8ve";
  Program p(MakeProgramFolder(folder, "Quenzari", "Borvexan", true), Env(), folder + "/output.txt");
  Window w = WaitForWindow(x_, "Quenzari", p.pid(), 20000);
  ASSERT_NE(w, 0u) << Read(folder + "/output.txt");
  // Clicked until the home screen takes it (the loading screen reads no input).
  auto until = Clock::now() + std::chrono::seconds(20);
  while (!fs::exists(folder + "/Borvexan.started") && Clock::now() < until) {
    XWarpPointer(x_, 0, w, 0, 0, 0, 0, 20, 20);
    XEvent e{};
    for (int type : {ButtonPress, ButtonRelease}) {
      e.xbutton.type = type;
      e.xbutton.window = w;
      e.xbutton.button = Button1;
      e.xbutton.x = e.xbutton.y = 20;
      e.xbutton.same_screen = True;
      XSendEvent(x_, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    }
    XFlush(x_);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  EXPECT_TRUE(fs::exists(folder + "/Borvexan.started")) << Read(folder + "/output.txt");
  EXPECT_TRUE(p.Ended(5000));
}

// With no display the real programs say so in one line and end within two seconds, instead of
// running unseen on a driver that draws nowhere.
TEST(NoDisplay, ProgramsSaySoAndEnd) {
  Folder dir;
  for (const char* program : {"Quenzari", "Borvexan"}) {
    SCOPED_TRACE(program);
    const std::string output = dir.path + "/" + program + ".txt";
    Program p(kRunDir + "/" + program,
              {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=" + dir.path,
               "HOME=" + dir.path},
              output);
    ASSERT_TRUE(p.Ended(2000)) << "still running after two seconds";
    EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) != 0) << p.status();
    const std::string said = Read(output);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
