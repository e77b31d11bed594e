// The animations with decorations on, in the deterministic mode: the series intro, the hourly
// cuckoo, the celebration of every tenth point and the results animation, at every FrameSkip.
// Built three times, for three window sizes: every expectation derives from the layout.
#include "tests/game_series/series_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/music_channel.h"
#include "game/resources.h"
#include "game/scenes/animation_scene.h"
#include "game/scenes/animation_state.h"
#include "game/scenes/celebration.h"
#include "game/scenes/confetti.h"
#include "game/scenes/cuckoo.h"
#include "game/scenes/results_animation.h"
#include "game/scenes/series_intro.h"
#include "game/scenes/walk_cycle.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

constexpr int KeyO = Key::A + 14;
constexpr int KeyP = Key::A + 15;
constexpr double FrameMs = 1000.0 / 60;
// A paced step lasts a display refresh; with FrameSkip 2 two steps share 32 ms.
double StepMs(int frameSkip) { return frameSkip == 2 ? 16 : FrameMs; }
// A timed phase of ms lasts whole steps.
double WholeSteps(double ms, int frameSkip) {
  const double period = frameSkip == 2 ? 32 : FrameMs;
  return std::ceil(ms / period - 1e-9) * period;
}

// FrameSkip values each scene is played with. The smaller window sizes leave out 1, which paces
// like 0.
#ifdef QUENZARI_TEST_WINDOW
const int FrameSkips[] = {0, 2};
#else
const int FrameSkips[] = {0, 1, 2};
#endif

std::vector<std::u16string> Words(int n) {
  std::vector<std::u16string> words;
  for (int i = 1; i <= n; ++i)
    words.push_back(u"m" + std::u16string(1, char16_t(u'a' + (i % 26))) + u"t");
  return words;
}

// Values from, from + step, ... up to to.
int StepsUpTo(int from, int to, int step) { return from > to ? 0 : (to - from) / step + 1; }
// Steps drawn among n when every second one is drawn, the first one included.
int DrawnOf(int n, int frameSkip) { return frameSkip == 2 ? (n + 1) / 2 : n; }

int ClockSeconds(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// One presented frame, with the animation state it showed.
struct SceneFrame {
  std::uint32_t at;
  ScreenKind screen;
  std::string phase;
  int walkFrame, walkDrop, confetti;
  size_t voices;  // voices started so far (of this test)
  int itemNumber, score;
};

struct StartedSound {
  std::string file;
  size_t frame;  // index of the first frame presented after it started
  double volume;
  bool playing;  // still playing when the run ended
};

// A rectangle of the canvas, for comparing frames.
std::vector<std::uint32_t> Region(const TestCanvas& c, int x, int y, int w, int h) {
  std::vector<std::uint32_t> out;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) out.push_back(c.At(i, j));
  return out;
}

}  // namespace

class AnimationTest : public SeriesTest {
 protected:
  void SetUp() override {
    SeriesTest::SetUp();
    DecorOn = true;
    FrameSkip = 0;
    CuckooDone = 0;
    TestSetClockTime(ClockSeconds(9, 30, 0));  // far from minutes 00 and 01
    scene.clear();
    skipIntro = false;
    probe = nullptr;
    voiceBase = TestVoices().size();
    onPresent = [this] {
      const ScreenKind kind = TopScreenKind();
      std::string phase;
      if (kind == ScreenKind::SeriesIntro) phase = SeriesIntroPhaseName();
      if (kind == ScreenKind::CelebrationScreen) phase = CelebrationPhaseName();
      if (kind == ScreenKind::ResultsAnimation) phase = ResultsPhaseName();
      scene.push_back({TestNow(), kind, phase, WalkFrame, WalkDrop, ConfettiProgress,
                       TestVoices().size() - voiceBase, ItemNumber, Score});
      if (skipIntro && kind == ScreenKind::SeriesIntro) {
        skipIntro = false;
        ClickAside();
      }
      if (probe) probe();
    };
  }
  void TearDown() override {
    FrameSkip = 0;
    DecorOn = false;
    SeriesTest::TearDown();
  }

  // A click right of the panel on nothing else: it skips what an animation allows.
  void ClickAside() { TestClick(TestNow() + 1, 1, PanelWidth + 20, 20); }
  void ClickNextArrow() { TestClick(TestNow() + 1, 1, NextL + 10, WindowHeight / 2 + 90); }

  const SceneFrame& Last() const { return scene.back(); }
  bool In(const SceneFrame& f, ScreenKind kind, const char* phase = nullptr) const {
    return f.screen == kind && (!phase || f.phase == phase);
  }
  int Count(ScreenKind kind, const char* phase = nullptr) const {
    return static_cast<int>(std::count_if(scene.begin(), scene.end(),
                                          [&](const SceneFrame& f) { return In(f, kind, phase); }));
  }
  // Index of the first (or last) frame of the screen and phase; -1 when none.
  int First(ScreenKind kind, const char* phase = nullptr) const {
    for (size_t i = 0; i < scene.size(); ++i)
      if (In(scene[i], kind, phase)) return static_cast<int>(i);
    return -1;
  }
  int LastOf(ScreenKind kind, const char* phase = nullptr) const {
    for (size_t i = scene.size(); i-- > 0;)
      if (In(scene[i], kind, phase)) return static_cast<int>(i);
    return -1;
  }
  // The phases of a screen in the order they showed, each once per run of frames.
  std::vector<std::string> Phases(ScreenKind kind) const {
    std::vector<std::string> out;
    for (const SceneFrame& f : scene)
      if (f.screen == kind && (out.empty() || out.back() != f.phase)) out.push_back(f.phase);
    return out;
  }
  // Clock time from the first frame of a screen to its last one, and one frame more.
  std::uint32_t Length(ScreenKind kind) const {
    const int a = First(kind), b = LastOf(kind);
    if (a < 0) return 0;
    return scene[b].at - scene[a].at + static_cast<std::uint32_t>(FrameMs);
  }
  // Every sound started during the test, with the frame it first showed in.
  std::vector<StartedSound> Sounds() const {
    const std::vector<TestVoiceInfo> voices = TestVoices();
    std::vector<StartedSound> out;
    size_t frame = 0;
    for (size_t v = voiceBase; v < voices.size(); ++v) {
      while (frame < scene.size() && scene[frame].voices <= v - voiceBase) ++frame;
      const std::string& file = voices[v].file;
      const size_t slash = file.find_last_of('/');
      std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
      name = name.substr(0, name.find('.'));
      out.push_back({name, frame, voices[v].volume, voices[v].playing});
    }
    return out;
  }
  // The sounds that started during the frames of a screen (and phase), in order.
  std::vector<std::string> SoundsIn(ScreenKind kind, const char* phase = nullptr) const {
    std::vector<std::string> out;
    for (const StartedSound& s : Sounds())
      if (s.frame < scene.size() && In(scene[s.frame], kind, phase)) out.push_back(s.file);
    return out;
  }
  static int CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  // x of the walker where the intro's walk ends and the results' walk begins.
  int WalkEndX() const { return TapFigureX() - 12; }
  int IntroWalkSteps() const { return StepsUpTo(PanelWidth / 2, WalkEndX(), 2); }

  std::vector<SceneFrame> scene;
  std::function<void()> probe;
  bool skipIntro = false;
  size_t voiceBase = 0;
};

// --- the shared pieces

TEST_F(AnimationTest, WaitFrameEndsSixteenOrThirtyTwoMillisecondsAfterTheStepBegan) {
  struct Case {
    int frameSkip;
    std::uint32_t spent, period;
  };
  const Case cases[] = {{0, 0, 16}, {1, 5, 16}, {2, 5, 32}, {0, 15, 16}, {0, 20, 16}, {2, 40, 32}};
  const int saved = FrameSkip;
  for (const Case& c : cases) {
    FrameSkip = c.frameSkip;
    FrameStart = timeGetTime();
    TestAdvance(c.spent);
    WaitFrame();
    const std::uint32_t waited = TestNow() - FrameStart;
    EXPECT_EQ(waited, std::max(c.spent, c.period))
        << "FrameSkip " << c.frameSkip << " after " << c.spent;
  }
  FrameSkip = saved;
}

TEST_F(AnimationTest, PacedStepsAreDrawnEveryTimeOrEverySecondTime) {
  const int saved = FrameSkip;
  for (int skip : {0, 1, 2}) {
    FrameSkip = skip;
    FrameSkipCounter = 0;
    std::string drawn;
    for (int i = 0; i < 6; ++i) {
      drawn += BeginPacedStep() ? 'x' : '.';
      EndPacedStep();
    }
    EXPECT_EQ(drawn, skip == 2 ? "x.x.x." : "xxxxxx") << "FrameSkip " << skip;
  }
  FrameSkip = saved;
}

TEST(WalkCycle, PosesAndFootstepsOfOneCycle) {
  // Every step drawn: the eight windows in turn, one footstep at each stride.
  WalkStep = 0;
  BeginWalk();
  std::vector<std::pair<int, int>> poses;
  for (int i = 0; i < 48; ++i) {
    AdvanceWalk(true);
    if (poses.empty() || poses.back() != std::make_pair(WalkFrame, WalkDrop))
      poses.push_back({WalkFrame, WalkDrop});
  }
  const std::vector<std::pair<int, int>> cycle = {{0, 5}, {1, 3}, {2, 1}, {3, 3},
                                                  {4, 5}, {3, 3}, {2, 1}, {1, 3}};
  const std::vector<std::pair<int, int>> last(poses.end() - 8, poses.end());
  EXPECT_EQ(last, cycle);
  EXPECT_EQ(WalkStep, 0);
}

TEST(WalkCycle, DecorStripOpensShowsTheBirdAndCloses) {
  std::string frames;
  for (int c = 200; c > 0; c -= 4) frames += char('0' + DecorStripFrame(c));
  EXPECT_EQ(frames, std::string(13, '1') + std::string(12, '2') + std::string(13, '1') +
                        std::string(12, '0'));
}

TEST(ErrorPicture, OnePictureIsAlwaysTheFirstAndNoneGivesNone) {
  const int saved = ErrorPictureCount;
  const std::int32_t offset = SlotOffsets[0];
  for (int slot : {20, 21, 500, 977}) {
    SlotOffsets[0] = slot;
    ErrorPictureCount = 1;
    EXPECT_EQ(ChooseErrorPicture(), 0);
    ErrorPictureCount = 5;
    const int b = ChooseErrorPicture();
    EXPECT_GE(b, 0);
    EXPECT_LT(b, 5);
    ErrorPictureCount = 0;
    EXPECT_EQ(ChooseErrorPicture(), -1);
  }
  SlotOffsets[0] = offset;
  ErrorPictureCount = saved;
}

// --- the series intro

// The nine phases in order, the walk's steps, poses and footsteps, the slide's 18 steps and the
// whole length, at every FrameSkip.
TEST_F(AnimationTest, IntroPlaysItsPhasesWithTheWalkCycle) {
  for (int skip : FrameSkips) {
    SetUp();
    FrameSkip = skip;
    Key(50, Key::Enter);
    RunUntil(12500);
    const std::string at = "FrameSkip " + std::to_string(skip);
    EXPECT_EQ(Phases(ScreenKind::SeriesIntro),
              (std::vector<std::string>{"walk", "tap", "slide", "hold", "oups", "tap2", "wait",
                                        "attention", "closing"}))
        << at;
    ASSERT_GE(First(ScreenKind::ItemScreen), 0) << at;
    const int walk = IntroWalkSteps();
    EXPECT_EQ(Count(ScreenKind::SeriesIntro, "walk"), DrawnOf(walk, skip)) << at;
    EXPECT_EQ(Count(ScreenKind::SeriesIntro, "slide"), DrawnOf(18, skip)) << at;

    // The poses the walk showed, from its first stride on.
    std::vector<std::pair<int, int>> poses;
    for (const SceneFrame& f : scene)
      if (In(f, ScreenKind::SeriesIntro, "walk") &&
          (poses.empty() || poses.back() != std::make_pair(f.walkFrame, f.walkDrop)))
        poses.push_back({f.walkFrame, f.walkDrop});
    while (!poses.empty() && poses.front() != std::make_pair(0, 5)) poses.erase(poses.begin());
    // With every second step drawn, the cycle's last window (frame 1, drop 3) is never met.
    std::vector<std::pair<int, int>> cycle = {{0, 5}, {1, 3}, {2, 1}, {3, 3},
                                              {4, 5}, {3, 3}, {2, 1}, {1, 3}};
    if (skip == 2) cycle.pop_back();
    ASSERT_GE(poses.size(), 5u) << at;
    for (size_t i = 0; i < poses.size(); ++i)
      EXPECT_EQ(poses[i], cycle[i % cycle.size()]) << at << " pose " << i;

    // One footstep of each foot per cycle of 48 steps.
    const int first = skip == 2 ? 7 : 6;
    const std::vector<std::string> walkSounds = SoundsIn(ScreenKind::SeriesIntro, "walk");
    EXPECT_EQ(CountOf(walkSounds, "piedg"), StepsUpTo(first, walk, 48)) << at;
    EXPECT_EQ(CountOf(walkSounds, "piedd"), StepsUpTo(first + 24, walk, 48)) << at;
    EXPECT_EQ(SoundsIn(ScreenKind::SeriesIntro, "slide"), std::vector<std::string>{"boing"}) << at;
    EXPECT_EQ(SoundsIn(ScreenKind::SeriesIntro, "oups"), std::vector<std::string>{"oups"}) << at;
    EXPECT_EQ(SoundsIn(ScreenKind::SeriesIntro, "attention"), std::vector<std::string>{"attention"})
        << at;

    // Walk, two taps of half a second, the slide, 0.2 + 0.4 + 1 + 3.5 + 1 s; each phase ends at a
    // step, of a refresh (32 ms for the pair of steps with FrameSkip 2).
    const double expected = (walk + 18) * StepMs(skip) + 2 * (500 + 2 * FrameMs) +
                            WholeSteps(200, 0) + WholeSteps(400, skip) + WholeSteps(1000, skip) +
                            WholeSteps(3500, skip) + WholeSteps(1000, skip);
    EXPECT_NEAR(Length(ScreenKind::SeriesIntro), expected, 40) << at;
    EXPECT_EQ(SkipRequest, 0);
    EXPECT_EQ(AnimationRunning, 0);
  }
}

// The walker comes out from behind the panel: the panel is the same in every frame of the intro,
// and only the error window changes when the picture slides in.
TEST_F(AnimationTest, IntroFiguresStayBehindThePanelAndThePictureInItsWindow) {
  std::vector<std::uint32_t> panel;
  std::vector<TestCanvas> rest, tap;
  int panelChanges = 0, frame = 0;
  probe = [&] {
    const SceneFrame& f = Last();
    if (f.screen != ScreenKind::SeriesIntro) return;
    const bool wanted = (f.phase == "hold" && rest.empty()) || (f.phase == "wait" && tap.empty());
    // Every frame of the walk, then one frame in three.
    if (!wanted && f.phase != "walk" && frame++ % 3 != 0) return;
    const TestCanvas c = TestReadCanvas();
    const std::vector<std::uint32_t> p = Region(c, 0, 0, PanelWidth, WindowHeight);
    if (panel.empty()) panel = p;
    if (p != panel) ++panelChanges;
    if (f.phase == "hold" && rest.empty()) rest.push_back(c);
    if (f.phase == "wait" && tap.empty()) tap.push_back(c);  // the same figure, no picture
  };
  Key(50, Key::Enter);
  RunUntil(7000);
  EXPECT_EQ(panelChanges, 0);
  ASSERT_FALSE(rest.empty());
  ASSERT_FALSE(tap.empty());
  // The picture at rest covers the error window and nothing around it.
  const int W = WindowWidth, H = WindowHeight;
  const int wx = PanelWidth + 58, wy = H / 2 - 116, ww = W - PanelWidth - 116, wh = 136;
  EXPECT_NE(Region(rest[0], wx, wy, ww, wh), Region(tap[0], wx, wy, ww, wh));
  EXPECT_EQ(Region(rest[0], wx, wy - 2, ww, 2), Region(tap[0], wx, wy - 2, ww, 2));
  EXPECT_EQ(Region(rest[0], wx, wy + wh, ww, 2), Region(tap[0], wx, wy + wh, ww, 2));
  EXPECT_EQ(Region(rest[0], wx - 2, wy, 2, wh), Region(tap[0], wx - 2, wy, 2, wh));
  EXPECT_EQ(Region(rest[0], wx + ww, wy, 2, wh), Region(tap[0], wx + ww, wy, 2, wh));
}

// Where a click lands decides what it skips.
TEST_F(AnimationTest, IntroClicks) {
  struct Case {
    const char* phase;  // the click comes at this phase's second frame
    bool onNextArrow;
    std::vector<std::string> phases;
    int holdFrames;
    bool boing, oups, attention;
  };
  std::vector<Case> cases = {
      {"walk", false, {"walk", "tap", "closing"}, 0, false, false, false},
      {"tap", false, {"walk", "tap", "closing"}, 0, false, false, false},
      {"slide", false, {"walk", "tap", "slide", "hold", "closing"}, 1, true, false, false},
      {"oups", false, {"walk", "tap", "slide", "hold", "oups", "closing"}, -1, true, true, false},
      {"tap2",
       false,
       {"walk", "tap", "slide", "hold", "oups", "tap2", "wait", "closing"},
       -1,
       true,
       true,
       false},
      {"walk",
       true,
       {"walk", "tap", "slide", "hold", "oups", "tap2", "wait", "attention", "closing"},
       -1,
       true,
       true,
       true},
  };
#ifdef QUENZARI_TEST_WINDOW
  cases.erase(cases.begin() + 3, cases.end());  // the ones that depend on the walk's length
#endif
  for (const Case& c : cases) {
    SetUp();
    int seen = 0, playingAtClosing = -1;
    probe = [&] {
      if (In(Last(), ScreenKind::SeriesIntro, c.phase) && ++seen == 2) {
        if (c.onNextArrow)
          ClickNextArrow();
        else
          ClickAside();
      }
      if (In(Last(), ScreenKind::SeriesIntro, "closing") && playingAtClosing < 0) {
        const std::vector<TestVoiceInfo> voices = TestVoices();
        playingAtClosing = 0;
        for (size_t v = voiceBase; v < voices.size(); ++v)
          for (const char* name : {"piedg", "piedd", "oups", "attention"})
            if (voices[v].playing && voices[v].file.find(name) != std::string::npos)
              ++playingAtClosing;
      }
    };
    Key(50, Key::Enter);
    RunUntil(12500);
    const std::string at =
        std::string("click in ") + c.phase + (c.onNextArrow ? " on the next arrow" : "");
    EXPECT_EQ(Phases(ScreenKind::SeriesIntro), c.phases) << at;
    if (c.holdFrames >= 0) {
      EXPECT_EQ(Count(ScreenKind::SeriesIntro, "hold"), c.holdFrames) << at;
    }
    const std::vector<std::string> sounds = SoundsIn(ScreenKind::SeriesIntro);
    EXPECT_EQ(CountOf(sounds, "boing"), c.boing) << at;
    EXPECT_EQ(CountOf(sounds, "oups"), c.oups) << at;
    EXPECT_EQ(CountOf(sounds, "attention"), c.attention) << at;
    // A skipped phase's sound is stopped on the way to the closing second.
    EXPECT_EQ(playingAtClosing, 0) << at;
    // The closing second always plays whole.
    const int a = First(ScreenKind::SeriesIntro, "closing"),
              b = LastOf(ScreenKind::SeriesIntro, "closing");
    ASSERT_GE(a, 0) << at;
    EXPECT_NEAR(scene[b].at - scene[a].at + FrameMs, 1000, 20) << at;
    // The click is seen at the walk's third step, whose frame shows no walker.
    if (std::string(c.phase) == "walk" && !c.onNextArrow) {
      EXPECT_EQ(Count(ScreenKind::SeriesIntro, "walk"), 3) << at;
    }
    if (std::string(c.phase) == "tap2") {
      EXPECT_EQ(Count(ScreenKind::SeriesIntro, "wait"), 1) << at;
    }
    if (std::string(c.phase) == "tap") {
      EXPECT_EQ(Count(ScreenKind::SeriesIntro, "tap"), 3) << at;
    }
  }
}

// A pause during the walk holds the intro, which goes on from where it was.
TEST_F(AnimationTest, PauseDuringTheIntroResumesIt) {
  DisplayMode = 1;
  Key(50, Key::Enter);
  Key(400, KeyP);
  Key(1400, KeyP);
  RunUntil(13500);
  EXPECT_EQ(Phases(ScreenKind::SeriesIntro),
            (std::vector<std::string>{"walk", "tap", "slide", "hold", "oups", "tap2", "wait",
                                      "attention", "closing"}));
  // The step that took the P was not presented.
  EXPECT_EQ(Count(ScreenKind::SeriesIntro, "walk"), IntroWalkSteps() - 1);
  EXPECT_GE(First(ScreenKind::ItemScreen), 0);
}

// --- the cuckoo

TEST_F(AnimationTest, CuckooPlaysAtTheFirstItemOfMinuteZeroAndIsArmedAgainInMinuteOne) {
  struct Case {
    std::vector<int> clock;  // the clock time set before each of four items
    std::vector<bool> cuckoo;
  };
  const Case cases[] = {
      {{ClockSeconds(10, 0, 30), ClockSeconds(10, 0, 50), ClockSeconds(10, 1, 10),
        ClockSeconds(11, 0, 5)},
       {true, false, false, true}},
      {{ClockSeconds(10, 0, 30), ClockSeconds(10, 0, 50), ClockSeconds(10, 2, 10),
        ClockSeconds(11, 0, 5)},
       {true, false, false, false}},
  };
  for (const Case& c : cases) {
    SetUp();
    UseWords(Words(6));
    skipIntro = true;
    // The clock is set while the item before is still shown: the next display sees it.
    int item = 0;
    probe = [&] {
      if (Last().screen == ScreenKind::SeriesIntro && item == 0) {
        TestSetClockTime(c.clock[0]);
        item = 1;
      }
      if (Last().screen == ScreenKind::ItemScreen && Last().itemNumber == item && item < 4) {
        TestSetClockTime(c.clock[item]);
        ++item;
      }
    };
    for (int i = 0; i < 4; ++i) Key(3000 + 2500 * i, Key::Right);
    Key(50, Key::Enter);
    RunUntil(13000);
    std::vector<bool> played(4, false);
    for (const SceneFrame& f : scene)
      if (f.screen == ScreenKind::CuckooScreen && f.itemNumber >= 1 && f.itemNumber <= 4)
        played[f.itemNumber - 1] = true;
    EXPECT_EQ(played, c.cuckoo);
  }
}

// Everything but a rectangle of the canvas.
std::vector<std::uint32_t> Outside(const TestCanvas& c, int x, int y, int w, int h) {
  std::vector<std::uint32_t> out;
  for (int j = 0; j < c.height; ++j)
    for (int i = 0; i < c.width; ++i)
      if (i < x || i >= x + w || j < y || j >= y + h) out.push_back(c.At(i, j));
  return out;
}

// 50 steps (25 drawn with FrameSkip 2) that paint only the strip over the frame on screen: the
// door opens, the bird comes out, and the door shut at the end is the lamp row the scene shows.
// The chronometer does not move.
TEST_F(AnimationTest, CuckooPaintsOnlyItsStripOverTheLastFrame) {
  for (int skip : FrameSkips) {
    SetUp();
    FrameSkip = skip;
    UseWords(Words(3));
    HideScore = 1;
    ShowChrono = 1;
    skipIntro = true;
    TestCanvas before, first, last;
    std::uint32_t seriesStart = 0;
    probe = [&] {
      const SceneFrame& f = Last();
      if (f.screen != ScreenKind::CuckooScreen && f.itemNumber == 1 &&
          f.screen != ScreenKind::ItemScreen) {
        before = TestReadCanvas();  // the pressed arrow's last frame comes last
        seriesStart = SeriesStartTime;
        TestSetClockTime(ClockSeconds(15, 0, 1));
      }
      if (f.screen == ScreenKind::CuckooScreen) {
        last = TestReadCanvas();
        if (first.width == 0) first = last;
      }
    };
    Key(50, Key::Enter);
    Key(3500, Key::Right);
    RunUntil(5500);
    const std::string at = "FrameSkip " + std::to_string(skip);
    EXPECT_EQ(Count(ScreenKind::CuckooScreen), DrawnOf(50, skip)) << at;
    EXPECT_NEAR(Length(ScreenKind::CuckooScreen), 50 * StepMs(skip), 20) << at;
    EXPECT_EQ(SoundsIn(ScreenKind::CuckooScreen), std::vector<std::string>{"coucou"}) << at;
    ASSERT_GT(first.width, 0) << at;
    ASSERT_GT(before.width, 0) << at;
    const int sx = PanelWidth + 80, sy = WindowHeight / 4 - 96;
    EXPECT_NE(Region(first, sx, sy, 129, 39), Region(before, sx, sy, 129, 39)) << at;
    EXPECT_EQ(Region(last, sx, sy, 129, 39), Region(before, sx, sy, 129, 39)) << at;
    EXPECT_EQ(Outside(first, sx, sy, 129, 39), Outside(before, sx, sy, 129, 39)) << at;
    EXPECT_EQ(Outside(last, sx, sy, 129, 39), Outside(before, sx, sy, 129, 39)) << at;
    EXPECT_EQ(SeriesStartTime, seriesStart) << at;
    EXPECT_EQ(CuckooDone, 1) << at;
  }
}

// --- the celebration

// Every finale, with its steps and sounds, and the fall and slide before it.
TEST_F(AnimationTest, CelebrationPhasesAndFinales) {
  const int W = WindowWidth, H = WindowHeight;
  struct Case {
    int finale, frameSkip;
  };
#ifdef QUENZARI_TEST_WINDOW
  const std::vector<Case> cases = {{0, 0}, {1, 2}, {2, 0}};
#else
  const std::vector<Case> cases = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 2}, {2, 2}, {2, 1}};
#endif
  for (const Case& c : cases) {
    SetUp();
    FrameSkip = c.frameSkip;
    UseWords(Words(12));
    ItemsPerSeries = 12;
    skipIntro = true;
    probe = [&] {
      if (Last().screen == ScreenKind::CelebrationScreen && Last().phase != "fall")
        CelebrationFinale = c.finale;
    };
    Key(50, Key::Enter);
    for (int i = 0; i < 10; ++i) Key(2000 + 400 * i, KeyO);
    RunUntil(2000 + 4000 + 14000);
    const std::string at =
        "finale " + std::to_string(c.finale) + ", FrameSkip " + std::to_string(c.frameSkip);
    std::vector<std::string> phases = {"fall", "slide", "blink"};
    if (c.finale != 1 && c.finale != 3) phases.push_back("finale");  // the quick sweep
    if (c.finale == 1 || c.finale == 3) phases.push_back("broom");
    if (c.finale == 2) phases.push_back("cloth");
    phases.push_back("closing");
    EXPECT_EQ(Phases(ScreenKind::CelebrationScreen), phases) << at;
    const int fall = StepsUpTo(0, H - 100, 4);
    EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "fall"), DrawnOf(fall, c.frameSkip)) << at;
    EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "slide"), DrawnOf(50, c.frameSkip)) << at;
    if (c.finale != 1 && c.finale != 3) {
      EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "finale"), 10) << at;
    }
    int tool = 0;
    if (c.finale == 1 || c.finale == 3) tool = StepsUpTo(HalfPanel, W, 3);
    if (c.finale == 2) tool = StepsUpTo(PanelWidth - 138, W, 3);
    const char* toolPhase = c.finale == 2 ? "cloth" : "broom";
    if (tool > 0) {
      EXPECT_NEAR(Count(ScreenKind::CelebrationScreen, toolPhase), DrawnOf(tool, c.frameSkip), 1)
          << at;
    }

    const std::vector<std::string> sounds = SoundsIn(ScreenKind::CelebrationScreen);
    ASSERT_FALSE(sounds.empty()) << at;
    EXPECT_EQ(sounds.front(), "scoreplus") << at;
    // The broom sounds on every second stroke of 24 drawn steps, the cloth on every third wipe
    // over the reading frame.
    if (c.finale == 1 || c.finale == 3) {
      const int strokes = StepsUpTo(6, Count(ScreenKind::CelebrationScreen, "broom"), 24);
      EXPECT_EQ(CountOf(sounds, "balai"), (strokes + 1) / 2) << at;
    } else {
      EXPECT_EQ(CountOf(sounds, "balai"), 0) << at;
    }
    if (c.finale == 2) {
      EXPECT_GE(CountOf(sounds, "vitre"), 1) << at;
    } else {
      EXPECT_EQ(CountOf(sounds, "vitre"), 0) << at;
    }

    // The fall, the slide, the blink of 2 s, the finale, the closing of 1.5 s.
    double expected = (fall + 50 + tool) * StepMs(c.frameSkip) + 2000 + 1500;
    if (c.finale != 1 && c.finale != 3) expected += 10 * FrameMs;
    EXPECT_NEAR(Length(ScreenKind::CelebrationScreen), expected, 120) << at;
    EXPECT_EQ(ItemNumber, 11) << at;
    EXPECT_EQ(NavLocked, 0) << at;
    EXPECT_EQ(AnimationRunning, 0) << at;
  }
}

// A click during the fall is kept: the fall, slide and blink play whole, the broom or cloth and
// the closing then last one step.
TEST_F(AnimationTest, ClickDuringTheFallShortensTheFinaleAndTheClosing) {
  for (int finale : {1, 2}) {
    SetUp();
    UseWords(Words(12));
    ItemsPerSeries = 12;
    skipIntro = true;
    int fallFrames = 0;
    probe = [&] {
      if (Last().screen != ScreenKind::CelebrationScreen) return;
      if (Last().phase != "fall") CelebrationFinale = finale;
      if (Last().phase == "fall" && ++fallFrames == 5) ClickAside();
    };
    Key(50, Key::Enter);
    for (int i = 0; i < 10; ++i) Key(2000 + 400 * i, KeyO);
    RunUntil(2000 + 4000 + 9000);
    const std::string at = "finale " + std::to_string(finale);
    EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "fall"), StepsUpTo(0, WindowHeight - 100, 4))
        << at;
    EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "slide"), 50) << at;
    EXPECT_EQ(Count(ScreenKind::CelebrationScreen, finale == 2 ? "cloth" : "broom"), 1) << at;
    EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "closing"), 1) << at;
    const int a = First(ScreenKind::CelebrationScreen, "blink"),
              b = LastOf(ScreenKind::CelebrationScreen, "blink");
    EXPECT_NEAR(scene[b + 1].at - scene[a].at, 2000, 40) << at;
    EXPECT_EQ(SkipRequest, 0) << at;
  }
}

// The number and " points !" meet, centred together on the board; they blink 0.3 s on, 0.6 s
// off, 0.6 s on. The broom sweeps the resting confetti ahead of it off the board.
TEST_F(AnimationTest, CelebrationTextsMeetCentredAndBlink) {
  UseWords(Words(12));
  ItemsPerSeries = 12;
  skipIntro = true;
  struct Blink {
    std::uint32_t at;
    Extent text;
  };
  std::vector<Blink> blink;
  SelectDrawFont(AriFont38);
  const int h = MeasureTextHeight();
  const int y0 = (WindowHeight - h) / 2 - 48;
  std::vector<std::uint32_t> panel;
  int panelChanges = 0, frame = 0;
  probe = [&] {
    if (Last().screen != ScreenKind::CelebrationScreen) return;
    CelebrationFinale = 1;
    // Every blink frame; the panel one frame in three.
    if (Last().phase != "blink" && frame++ % 3 != 0) return;
    const TestCanvas c = TestReadCanvas();
    const std::vector<std::uint32_t> p = Region(c, 0, 0, PanelWidth, WindowHeight);
    if (panel.empty()) panel = p;
    if (p != panel) ++panelChanges;
    if (Last().phase == "blink") blink.push_back({Last().at, BrightExtent(c, y0 + 8, y0 + h - 8)});
  };
  Key(50, Key::Enter);
  for (int i = 0; i < 10; ++i) Key(2000 + 400 * i, KeyO);
  RunUntil(2000 + 4000 + 14000);
  ASSERT_FALSE(blink.empty());
  EXPECT_EQ(panelChanges, 0) << "confetti, broom or texts over the panel";
  SelectDrawFont(AriFont38);
  const int w = MeasureTextWidth(u"10 points !");
  const int x0 = (WindowWidth - PanelWidth - w) / 2 + PanelWidth;
  const int right = x0 + MeasureTextWidth(u"10") + 10 + MeasureTextWidth(u" points !");
  const std::uint32_t t1 = blink.front().at;
  for (const Blink& b : blink) {
    const std::uint32_t t = b.at - t1;
    const bool shown = t <= 300 - 17 || (t > 899 + 17 && t <= 1499 - 17);
    const bool hidden = (t > 300 + 17 && t <= 899 - 17) || t > 1499 + 17;
    if (shown) {
      EXPECT_NEAR(b.text.left, x0, 4) << "at " << t;
      EXPECT_NEAR(b.text.right, right, 4) << "at " << t;
    }
    if (hidden) {
      EXPECT_EQ(b.text.left, -1) << "at " << t;
    }
  }
}

// The celebration's length is taken out of the item's reading time and out of the chronometer:
// the item's line counts only up to the point, and both clocks move on by the celebration.
TEST_F(AnimationTest, CelebrationDoesNotCountInTheReadingTimeOrTheChronometer) {
  UseWords(Words(12));
  ItemsPerSeries = 12;
  skipIntro = true;
  std::uint32_t seriesStart = 0, itemStart = 0;
  probe = [&] {
    if (Last().itemNumber == 1 && seriesStart == 0) seriesStart = SeriesStartTime;
    if (Last().screen == ScreenKind::ItemScreen && Last().itemNumber == 10 && itemStart == 0)
      itemStart = ItemStartTime;
  };
  Key(50, Key::Enter);
  for (int i = 0; i < 9; ++i) Key(2000 + 400 * i, KeyO);
  // Item 10: Space makes the tenth point; its celebration then moves on to item 11.
  Key(6000, Key::Space);
  RunUntil(21000);
  ASSERT_EQ(ItemNumber, 11);
  ASSERT_NE(itemStart, 0u);
  const std::uint32_t d = Length(ScreenKind::CelebrationScreen);
  ASSERT_GT(d, 5000u);
  const std::u16string& line = ResultLines[10];
  const std::u16string secs = line.substr(line.rfind(u" - ") + 3);
  const int ms = std::stoi(TextToUtf8(secs.substr(0, secs.find(u',')))) * 1000 +
                 std::stoi(TextToUtf8(secs.substr(secs.find(u',') + 1, 3)));
  EXPECT_NEAR(ms, static_cast<int>(At(6000) - itemStart), 20) << TextToUtf8(line);
  EXPECT_NE(line.back(), u'X');
  EXPECT_NEAR(static_cast<int>(SeriesStartTime - seriesStart), static_cast<int>(d), 20);
}

// O making the score 20: one point, the celebration, then exactly one advance.
TEST_F(AnimationTest, OMakingTheScoreTwentyAdvancesOnce) {
  UseWords(Words(25));
  ItemsPerSeries = 25;
  skipIntro = true;
  bool set = false;
  probe = [&] {
    if (!set && Last().screen == ScreenKind::ItemScreen && Last().itemNumber == 20) {
      set = true;
      Score = 19;
    }
  };
  Key(50, Key::Enter);
  for (int i = 0; i < 19; ++i) Key(2000 + 300 * i, Key::Right);
  Key(9000, KeyO);
  RunUntil(9000 + 14000);
  EXPECT_EQ(Score, 20);
  EXPECT_EQ(Count(ScreenKind::CelebrationScreen, "fall") > 0, true);
  EXPECT_EQ(ItemNumber, 21);
  EXPECT_EQ(ResultCount, 20);
  EXPECT_EQ(NavLocked, 0);
}

// With decorations on, the tenth point celebrates; the celebration's end makes the one advance.
TEST_F(AnimationTest, TenthPointByOAdvancesOnce) {
  UseWords(Words(12));
  ItemsPerSeries = 12;
  skipIntro = true;
  Key(50, Key::Enter);
  for (int i = 0; i < 10; ++i) Key(2000 + 400 * i, KeyO);
  // The eleventh point, on item 11, celebrates nothing.
  Key(19000, Key::Space);
  RunUntil(20000);
  EXPECT_EQ(Score, 11);
  EXPECT_LT(scene[LastOf(ScreenKind::CelebrationScreen)].at, At(19000));
  EXPECT_EQ(ItemNumber, 11);
  EXPECT_EQ(ResultCount, 10);
  EXPECT_EQ(CorrectCount, 10);
  EXPECT_EQ(NavLocked, 0);
}

TEST_F(AnimationTest, CelebrationAtTheLastItemEndsTheSeriesWithItsLine) {
  UseWords(Words(12));
  ItemsPerSeries = 10;
  skipIntro = true;
  Key(50, Key::Enter);
  for (int i = 0; i < 9; ++i) Key(2000 + 400 * i, KeyO);
  Key(6000, Key::Space);
  RunUntil(6000 + 14000);
  ASSERT_GE(First(ScreenKind::ResultsAnimation), 0);
  EXPECT_GT(First(ScreenKind::ResultsAnimation), LastOf(ScreenKind::CelebrationScreen));
  EXPECT_EQ(ResultCount, 10);
  EXPECT_EQ(ResultLines[10].substr(0, 11), u"10 -  " + Words(12)[9] + u" -");
  EXPECT_NE(ResultLines[10].back(), u'X');
}

// --- the results animation

TEST(ResultsTexts, SuccessRateRoundsAndReadingTimeCountsMinutesFrom61Seconds) {
  struct Rate {
    int score, items, rate;
  };
  for (const Rate& r : {Rate{13, 20, 65}, Rate{1, 8, 12}, Rate{2, 3, 67}, Rate{0, 5, 0},
                        Rate{20, 20, 100}, Rate{12, 10, 100}, Rate{1, 3, 33}})
    EXPECT_EQ(ComputeSuccessRate(r.score, r.items), r.rate) << r.score << " of " << r.items;
  struct Time {
    std::uint32_t ms;
    const char16_t* text;
  };
  for (const Time& t :
       {Time{59900, u"temps de lecture : 59 s"}, Time{60900, u"temps de lecture : 60 s"},
        Time{61000, u"temps de lecture : 1 min 1 s"}, Time{125400, u"temps de lecture : 2 min 5 s"},
        Time{0, u"temps de lecture : 0 s"}})
    EXPECT_EQ(ReadingTimeText(t.ms), t.text) << t.ms;
}

// The eight phases after a series, their steps and sounds, and the way home.
TEST_F(AnimationTest, ResultsAnimationPlaysItsPhasesAndGoesHome) {
  const int W = WindowWidth;
  for (int skip : {0, 2}) {  // 1 paces like 0, as the intro and the celebration show
    SetUp();
    FrameSkip = skip;
    UseWords(Words(3));
    ItemsPerSeries = 3;
    skipIntro = true;
    // The walker, the broom and the cloth pass behind the panel: it stays as it is (looked at
    // every fourth step).
    std::vector<std::uint32_t> panel;
    int panelChanges = 0, frame = 0;
    if (skip == 2) {
      probe = [&] {
        if (Last().screen != ScreenKind::ResultsAnimation || Last().phase == "switchoff") return;
        if (frame++ % 2 != 0) return;
        const std::vector<std::uint32_t> p =
            Region(TestReadCanvas(), 0, 0, PanelWidth, WindowHeight);
        if (panel.empty()) panel = p;
        if (p != panel) ++panelChanges;
      };
    }
    Key(50, Key::Enter);
    Key(2000, KeyO);
    Key(2500, Key::Right);
    Key(3000, Key::Right);
    RunUntil(3000 + 40000);
    const std::string at = "FrameSkip " + std::to_string(skip);
    EXPECT_EQ(panelChanges, 0) << at;
    EXPECT_EQ(Phases(ScreenKind::ResultsAnimation),
              (std::vector<std::string>{"opening", "walk", "still1", "broom", "still2", "cloth",
                                        "still3", "switchoff"}))
        << at;
    ASSERT_GE(LastOf(ScreenKind::ResultsAnimation), 0) << at;
    EXPECT_EQ(scene[LastOf(ScreenKind::ResultsAnimation) + 1].screen, ScreenKind::HomeScreen) << at;
    const int walk = StepsUpTo(WalkEndX(), W, 2), broom = StepsUpTo(HalfPanel, W, 2),
              cloth = StepsUpTo(PanelWidth - 138, W, 2);
    EXPECT_NEAR(Count(ScreenKind::ResultsAnimation, "walk"), DrawnOf(walk, skip), 1) << at;
    EXPECT_NEAR(Count(ScreenKind::ResultsAnimation, "broom"), DrawnOf(broom, skip), 1) << at;
    EXPECT_NEAR(Count(ScreenKind::ResultsAnimation, "cloth"), DrawnOf(cloth, skip), 1) << at;
    const double expected = 1000 + (walk + broom + cloth) * StepMs(skip) + 3 * 2000 + 8000;
    EXPECT_NEAR(Length(ScreenKind::ResultsAnimation), expected, 150) << at;

    const std::vector<std::string> sounds = SoundsIn(ScreenKind::ResultsAnimation);
    ASSERT_FALSE(sounds.empty()) << at;
    EXPECT_EQ(sounds.front(), "etvoila") << at;
    EXPECT_EQ(sounds.back(), "switch") << at;
    EXPECT_GE(CountOf(sounds, "piedg"), 1) << at;
    // The broom's strokes sound in threes: at full volume or none, at half, silent.
    std::vector<double> broomVolumes, clothVolumes;
    for (const StartedSound& s : Sounds()) {
      if (s.frame >= scene.size() || scene[s.frame].screen != ScreenKind::ResultsAnimation)
        continue;
      if (s.file == "balai") broomVolumes.push_back(s.volume);
    }
    // Stroke j covers the drawn steps 32 j + 1 to 32 j + 32.
    const int drawnBroom = Count(ScreenKind::ResultsAnimation, "broom");
    int sounding = 0;
    for (int j = 0; 32 * j < drawnBroom; ++j)
      if ((j % 3 == 0 && 32 * j + 8 <= drawnBroom) || (j % 3 == 1 && 32 * j + 24 <= drawnBroom))
        ++sounding;
    ASSERT_GE(broomVolumes.size(), 1u) << at;
    EXPECT_EQ(static_cast<int>(broomVolumes.size()), sounding) << at;
    for (size_t i = 0; i < broomVolumes.size(); ++i) {
      if (i % 2 == 0) {
        EXPECT_TRUE(broomVolumes[i] == 0 || broomVolumes[i] == 1) << at << " stroke " << i;
      } else {
        EXPECT_EQ(broomVolumes[i], 0.5) << at << " stroke " << i;
      }
    }
    EXPECT_GE(CountOf(sounds, "vitre"), 1) << at;
    EXPECT_EQ(Score, 1) << at;
    EXPECT_EQ(SuccessRate, 33) << at;
    EXPECT_EQ(AnimationRunning, 0) << at;
    EXPECT_EQ(SkipRequest, 0) << at;
  }
}

// A click in the opening stops "et voilà"; every phase left then lasts one step, without the
// switch, and the home screen follows.
TEST_F(AnimationTest, ClickDuringTheResultsOpeningFastForwards) {
  UseWords(Words(2));
  ItemsPerSeries = 2;
  skipIntro = true;
  int opening = 0;
  probe = [&] {
    if (In(Last(), ScreenKind::ResultsAnimation, "opening") && ++opening == 3) ClickAside();
  };
  Key(50, Key::Enter);
  Key(2000, Key::Right);
  Key(2500, Key::Right);
  RunUntil(6000);
  EXPECT_EQ(Count(ScreenKind::ResultsAnimation, "opening"), 3);
  for (const char* phase : {"walk", "still1", "broom", "still2", "cloth", "still3"})
    EXPECT_EQ(Count(ScreenKind::ResultsAnimation, phase), 1) << phase;
  EXPECT_EQ(Count(ScreenKind::ResultsAnimation, "switchoff"), 0);
  const std::vector<std::string> sounds = SoundsIn(ScreenKind::ResultsAnimation);
  EXPECT_EQ(CountOf(sounds, "switch"), 0);
  for (const StartedSound& s : Sounds())
    if (s.file == "etvoila") {
      EXPECT_FALSE(s.playing);
    }
  EXPECT_EQ(TopScreenKind(), ScreenKind::HomeScreen);
  EXPECT_EQ(SkipRequest, 0);
}

// The results slide onto the reading frame: the count, the score, and the success rate or the
// reading time, centred on the frame. The item count lowered during the series caps the score.
TEST_F(AnimationTest, ResultsTextsShowTheCappedScoreAndTheRateOrTheTime) {
  for (int chrono : {0, 1}) {
    SetUp();
    UseWords(Words(15));
    ItemsPerSeries = 15;
    HideScore = chrono;
    ShowChrono = chrono;
    skipIntro = true;
    bool lowered = false;
    int walkFrames = 0;
    TestCanvas texts;
    probe = [&] {
      if (!lowered && Last().screen == ScreenKind::ItemScreen && Last().itemNumber == 13) {
        lowered = true;
        Score = 12;
        ItemsPerSeries = 10;
        ResizeResultLines(10);
      }
      // From the walk-out's 50th step on the texts are at rest.
      if (In(Last(), ScreenKind::ResultsAnimation, "walk") && ++walkFrames == 60)
        texts = TestReadCanvas();
    };
    Key(50, Key::Enter);
    for (int i = 0; i < 12; ++i) Key(2000 + 300 * i, Key::Right);
    Key(6500, Key::Right);
    RunUntil(6500 + 1000 + 7000);
    EXPECT_EQ(Score, 10) << "chrono " << chrono;
    EXPECT_EQ(SuccessRate, 100) << "chrono " << chrono;
    ASSERT_GT(texts.width, 0);
    const int c = WindowWidth / 2 + HalfPanel, m = WindowHeight / 2;
    SelectDrawFont(AriFont22);
    const int h = MeasureTextHeight();
    const Extent count = BrightExtent(texts, m - 89 + 4, m - 89 + h - 4);
    const Extent score = BrightExtent(texts, m - 57 + 4, m - 57 + h - 4);
    const Extent last = BrightExtent(texts, m - 25 + 4, m - 25 + h - 4);
    EXPECT_NEAR(count.left, c - 91, 3);
    EXPECT_NEAR(count.right, c - 91 + MeasureTextWidth(u"mots affichés : 10"), 3);
    EXPECT_NEAR(score.right, c - 56 + MeasureTextWidth(u"score : 10"), 3);
    if (chrono == 0) {
      EXPECT_NEAR(last.right, c - 78 + MeasureTextWidth(u"réussite : 100%"), 3);
    } else {
      // Centred on the reading frame.
      EXPECT_NEAR(last.left + last.right, 2 * c, 6);
    }
  }
}

// --- decorations off

TEST_F(AnimationTest, WithoutDecorationsNoneOfThemPlays) {
  DecorOn = false;
  UseWords(Words(12));
  ItemsPerSeries = 10;
  TestSetClockTime(ClockSeconds(10, 0, 30));
  Key(50, Key::Enter);
  for (int i = 0; i < 10; ++i) Key(500 + 400 * i, KeyO);
  RunUntil(5500);
  for (ScreenKind kind : {ScreenKind::SeriesIntro, ScreenKind::CelebrationScreen,
                          ScreenKind::CuckooScreen, ScreenKind::ResultsAnimation})
    EXPECT_EQ(Count(kind), 0) << ScreenKindName(kind);
  EXPECT_EQ(Score, 10);
  EXPECT_EQ(TopScreenKind(), ScreenKind::HomeScreen);
}
