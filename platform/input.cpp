// Polled input: press counts and held states of keys and buttons, the pointer and the close
// request, built from the window's events (or from scripted input in test mode) as they come in.
#include <map>

#include "platform/canvas.h"
#include "platform/internal.h"
#include "platform/keymap.h"

namespace platform_internal {
namespace {

// Valid key codes run 1..255 and buttons 1..3; index 0 is refused everywhere, so a key
// VirtualKeyFromSdl has no name for (0) or an unknown mouse button (ButtonFromSdl gives 0) changes
// nothing.
constexpr int kKeys = 256, kButtons = 4;

// Press counts only grow until a Take call reads and zeroes them, while held flags follow each
// down and up, so a press and release between two polls still count once.
struct InputState {
  int keyPresses[kKeys] = {};
  bool keyHeld[kKeys] = {};
  int buttonPresses[kButtons] = {};
  bool buttonHeld[kButtons] = {};
  int pointerX = 0, pointerY = 0;
  bool quit = false;
};

// A function-local static, so the state exists before any other module's static initializer can
// reach it.
InputState& In() {
  static InputState state;
  return state;
}

enum class Scripted { KeyDown, KeyUp, ButtonDown, ButtonUp, Move, Quit };
// code is the key or button; x and y matter only for button and move events.
struct ScriptedEvent {
  Scripted kind;
  int code, x, y;
};
// By time; events of one time keep the order they were queued in.
std::multimap<uint32_t, ScriptedEvent>& Script() {
  static std::multimap<uint32_t, ScriptedEvent> script;
  return script;
}

// Every down adds one, so two presses before a poll give a count of 2.
void KeyDown(int key) {
  if (key <= 0 || key >= kKeys) return;
  ++In().keyPresses[key];
  In().keyHeld[key] = true;
}

// A release never lowers the count: a press stays pending after its key is let go.
void KeyUp(int key) {
  if (key > 0 && key < kKeys) In().keyHeld[key] = false;
}

void ButtonDown(int button) {
  if (button <= 0 || button >= kButtons) return;
  ++In().buttonPresses[button];
  In().buttonHeld[button] = true;
}

void ButtonUp(int button) {
  if (button > 0 && button < kButtons) In().buttonHeld[button] = false;
}

void MovePointer(int x, int y) { In().pointerX = x, In().pointerY = y; }

// SDL numbers the middle button 2 and the right one 3.
int ButtonFromSdl(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

// Delivers every event due by the test clock, oldest first. With events at 100, 100 and 200 and
// the clock at 150, both events at 100 run in queue order and the one at 200 waits. Each is erased
// before it is handled. Button events move the pointer first, so the pointer already sits where
// the press happened once it is counted.
void DeliverScripted() {
  auto& script = Script();
  uint32_t now = TestNow();
  while (!script.empty() && script.begin()->first <= now) {
    ScriptedEvent e = script.begin()->second;
    script.erase(script.begin());
    switch (e.kind) {
      case Scripted::KeyDown: KeyDown(e.code); break;
      case Scripted::KeyUp: KeyUp(e.code); break;
      case Scripted::ButtonDown: MovePointer(e.x, e.y), ButtonDown(e.code); break;
      case Scripted::ButtonUp: MovePointer(e.x, e.y), ButtonUp(e.code); break;
      case Scripted::Move: MovePointer(e.x, e.y); break;
      case Scripted::Quit: In().quit = true; break;
    }
  }
}

// Keys pass through VirtualKeyFromSdl for both down and up, so a release clears the same code its
// press set.
void HandleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      // Auto-repeat is not a press.
      if (!e.key.repeat) KeyDown(VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode));
      break;
    case SDL_KEYUP: KeyUp(VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode)); break;
    case SDL_MOUSEBUTTONDOWN:
      MovePointer(e.button.x, e.button.y);
      ButtonDown(ButtonFromSdl(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      MovePointer(e.button.x, e.button.y);
      ButtonUp(ButtonFromSdl(e.button.button));
      break;
    case SDL_MOUSEMOTION: MovePointer(e.motion.x, e.motion.y); break;
    case SDL_QUIT: In().quit = true; break;
    case SDL_WINDOWEVENT:
      // The close box is treated like SDL_QUIT: both set the one-shot flag TakeQuitRequest reads.
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) In().quit = true;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) NoteWindowExposed();
      break;
    default: break;
  }
}

void ClearKeys() {
  for (int& n : In().keyPresses) n = 0;
  for (bool& h : In().keyHeld) h = false;
}

void ClearButtons() {
  for (int& n : In().buttonPresses) n = 0;
  for (bool& h : In().buttonHeld) h = false;
}

// Run at each TestModeBegin, so no press, hold or scripted event carries over into the next run.
void ResetInputForTest() {
  In() = InputState{};
  Script().clear();
}

// The bool exists only so the hook is registered while statics are initialized, before main.
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetInputForTest), true);

// A multimap inserts at the end of the range of equal keys, which keeps the queue order among
// events of one time.
void Queue(uint32_t at, Scripted kind, int code = 0, int x = 0, int y = 0) {
  Script().emplace(at, ScriptedEvent{kind, code, x, y});
}

}  // namespace

// Letters are matched by key code, so they follow the layout; digits and the keypad are matched by
// scan code. Keypad scan codes are tested before the key-code switch, which gives keypad Enter 13.
// Example: keypad 3 gives 97 + 2 = 99.
int VirtualKeyFromSdl(int keycode, int scancode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return '1' + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return 97 + (scancode - SDL_SCANCODE_KP_1);
  switch (scancode) {
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_ENTER: return 13;
    default: break;
  }
  switch (keycode) {
    case SDLK_RETURN: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_BACKSPACE: return 8;
    case SDLK_DELETE: return 46;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_LCTRL: return 162;
    default: return 0;
  }
}

// In test mode the clock advances and then due events are delivered. CheckTestStop may throw
// TestProgramExit, so a call that polls can end the run. Without SDL events started, real mode
// does nothing.
void PumpInput() {
  if (TestModeOn()) {
    // A poll costs a little virtual time, so a loop that only polls input still reaches the
    // scripted events and the end of the run.
    AdvanceVirtualMicros(TestConfig().inputPollMicros);
    DeliverScripted();
    CheckTestStop();
    return;
  }
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleSdlEvent(e);
  PumpNativeToolkit();
}

// Keys, buttons, the pointer, text, touch and gestures: SDL numbers them in one range, the window's
// own events (exposures, the close box) and SDL_QUIT outside it.
void DropQueuedSdlInput() {
  // Pumping first moves what the system still holds into SDL's queue, so the flush also catches
  // it.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}

// Pending counts and the pointer are kept; only holds go. In test mode due scripted events are
// delivered, not dropped.
void FlushPendingInput() {
  if (TestModeOn()) {
    DeliverScripted();
  } else if (SDL_WasInit(SDL_INIT_EVENTS)) {
    DropQueuedSdlInput();
  }
  // Their releases may have gone with the dropped input.
  for (bool& h : In().keyHeld) h = false;
  for (bool& h : In().buttonHeld) h = false;
}

void PumpWindowEventsOnly() {
  if (TestModeOn() || !SDL_WasInit(SDL_INIT_EVENTS)) return;
  DropQueuedSdlInput();
  // Peeked, not polled: a poll would pump again and let new input in.
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) HandleSdlEvent(e);
}

}  // namespace platform_internal

using namespace platform_internal;

namespace {

// Pumps even for an invalid index, then returns the count and zeroes it, so each press is reported
// once.
int Take(int* counts, int index, int size) {
  PumpInput();
  if (index <= 0 || index >= size) return 0;
  int n = counts[index];
  counts[index] = 0;
  return n;
}

}  // namespace

int TakeKeyPressCount(int key) { return Take(In().keyPresses, key, kKeys); }
int TakeButtonPressCount(int button) { return Take(In().buttonPresses, button, kButtons); }

int IsKeyHeld(int key) {
  PumpInput();
  return key > 0 && key < kKeys && In().keyHeld[key] ? 1 : 0;
}

int IsButtonHeld(int button) {
  PumpInput();
  return button > 0 && button < kButtons && In().buttonHeld[button] ? 1 : 0;
}

int GetPointerX() {
  PumpInput();
  return In().pointerX;
}

int GetPointerY() {
  PumpInput();
  return In().pointerY;
}

void ClearKeyboardState() {
  PumpInput();
  ClearKeys();
}

void ClearMouseState() {
  PumpInput();
  ClearButtons();
}

// One-shot: a second call returns 0 unless another close request came in.
int TakeQuitRequest() {
  PumpInput();
  bool quit = In().quit;
  In().quit = false;
  return quit ? 1 : 0;
}

// Down and up share one time, so one poll counts the press and leaves the key not held.
void TestKeyPress(uint32_t at, int key) {
  Queue(at, Scripted::KeyDown, key);
  Queue(at, Scripted::KeyUp, key);
}
void TestKeyDown(uint32_t at, int key) { Queue(at, Scripted::KeyDown, key); }
void TestKeyUp(uint32_t at, int key) { Queue(at, Scripted::KeyUp, key); }
void TestButtonDown(uint32_t at, int button, int x, int y) {
  Queue(at, Scripted::ButtonDown, button, x, y);
}
void TestButtonUp(uint32_t at, int button, int x, int y) {
  Queue(at, Scripted::ButtonUp, button, x, y);
}
// The release comes one tick later, so a poll in between sees the button held at (x, y).
void TestClick(uint32_t at, int button, int x, int y) {
  Queue(at, Scripted::Move, 0, x, y);
  Queue(at, Scripted::ButtonDown, button, x, y);
  Queue(at + 1, Scripted::ButtonUp, button, x, y);
}
void TestPointerMove(uint32_t at, int x, int y) { Queue(at, Scripted::Move, 0, x, y); }
void TestQuitRequest(uint32_t at) { Queue(at, Scripted::Quit); }
