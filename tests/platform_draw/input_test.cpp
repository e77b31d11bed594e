// Input in test mode: press counts that wait to be taken, held states, the pointer, clearing and
// the close request, delivered as the virtual clock reaches their times; and the key mapping.
#include <SDL.h>

#include "draw_fixture.h"
#include "platform/keymap.h"

namespace {

using InputTest = CanvasTest;

TEST_F(InputTest, PressesWaitUntilTakenAndCount) {
  uint32_t t = TestNow();
  // Presses are queued with due times and delivered only when the virtual clock reaches them.
  TestKeyPress(t + 10, Key::Space);
  TestKeyPress(t + 12, Key::Space);
  TestKeyPress(t + 12, Key::A);
  EXPECT_EQ(TakeKeyPressCount(Key::Space), 0) << "not due yet";
  TestAdvance(11);
  // Advancing 11 ms delivers only the press at t+10. Advancing 5 more delivers the one at t+12.
  // Taking a count resets it, so the second take gives 0.
  EXPECT_EQ(TakeKeyPressCount(Key::Space), 1);
  TestAdvance(5);
  EXPECT_EQ(TakeKeyPressCount(Key::Space), 1);
  EXPECT_EQ(TakeKeyPressCount(Key::Space), 0);
  SleepMillis(100);
  PresentFrame(0);
  // The press of A, delivered at t+12 but not taken, survives the sleep and the present. A press
  // alone leaves the key not held.
  EXPECT_EQ(TakeKeyPressCount(Key::A), 1) << "a press never taken stays pending";
  EXPECT_EQ(IsKeyHeld(Key::A), 0);

  TestKeyPress(TestNow(), Key::Enter);
  TestKeyPress(TestNow(), Key::Enter);
  TestKeyPress(TestNow(), Key::Enter);
  // Presses due at the same moment add up rather than merge.
  EXPECT_EQ(TakeKeyPressCount(Key::Enter), 3);
}

TEST_F(InputTest, HeldStatesFollowDownAndUp) {
  uint32_t t = TestNow();
  // Events due now are delivered before the first query. The releases at t+50 wait for the clock,
  // and the pointer follows the coordinates of each button event.
  TestKeyDown(t, Key::LeftCtrl);
  TestKeyUp(t + 50, Key::LeftCtrl);
  TestButtonDown(t, 2, 30, 40);
  TestButtonUp(t + 50, 2, 31, 41);
  EXPECT_EQ(IsKeyHeld(Key::LeftCtrl), 1);
  EXPECT_EQ(IsButtonHeld(2), 1);
  EXPECT_EQ(GetPointerX(), 30);
  EXPECT_EQ(GetPointerY(), 40);
  TestAdvance(50);
  EXPECT_EQ(IsKeyHeld(Key::LeftCtrl), 0);
  EXPECT_EQ(IsButtonHeld(2), 0);
  EXPECT_EQ(GetPointerX(), 31);
  // A down followed by an up counts as one press, for keys and buttons alike.
  EXPECT_EQ(TakeKeyPressCount(Key::LeftCtrl), 1);
  EXPECT_EQ(TakeButtonPressCount(2), 1);
}

TEST_F(InputTest, ClicksAndPointerMoves) {
  uint32_t t = TestNow();
  TestPointerMove(t + 5, 7, 8);
  TestClick(t + 10, 1, 20, 21);
  // After 6 ms only the pointer move at t+5 is delivered. After 10 the click's down has arrived.
  // After 11 its release has too.
  TestAdvance(6);
  EXPECT_EQ(GetPointerX(), 7);
  EXPECT_EQ(GetPointerY(), 8);
  TestAdvance(4);
  EXPECT_EQ(IsButtonHeld(1), 1) << "released 1 ms later";
  TestAdvance(1);
  EXPECT_EQ(IsButtonHeld(1), 0);
  EXPECT_EQ(TakeButtonPressCount(1), 1);
  EXPECT_EQ(TakeButtonPressCount(3), 0);
  EXPECT_EQ(GetPointerX(), 20);
}

TEST_F(InputTest, ClearingForgetsPressesAndHeldStates) {
  uint32_t t = TestNow();
  TestKeyDown(t, Key::Left);
  TestKeyPress(t, Key::Right);
  TestButtonDown(t, 1, 3, 4);
  TestClick(t, 3, 3, 4);
  // Clearing the keyboard drops pending presses and held keys but leaves the mouse.
  // ClearMouseState then drops the held button and its press count.
  ClearKeyboardState();
  EXPECT_EQ(TakeKeyPressCount(Key::Right), 0);
  EXPECT_EQ(IsKeyHeld(Key::Left), 0);
  EXPECT_EQ(IsButtonHeld(1), 1) << "the mouse is cleared apart";
  ClearMouseState();
  EXPECT_EQ(IsButtonHeld(1), 0);
  EXPECT_EQ(TakeButtonPressCount(1), 0);
  TestAdvance(1);
  // The release of click 3 was still queued at t+1 when the mouse was cleared, and its delivery
  // adds no press.
  EXPECT_EQ(TakeButtonPressCount(3), 0) << "the release of a cleared click counts nothing";
  EXPECT_EQ(GetPointerX(), 3) << "the pointer stays where it is";
}

TEST_F(InputTest, QuitRequestIsTakenOnce) {
  // The request is due 20 ms ahead. Each PresentFrame(1) moves the clock forward, and two of them
  // pass that time so the request is delivered.
  TestQuitRequest(TestNow() + 20);
  EXPECT_EQ(TakeQuitRequest(), 0);
  PresentFrame(1);
  PresentFrame(1);
  EXPECT_EQ(TakeQuitRequest(), 1);
  EXPECT_EQ(TakeQuitRequest(), 0);
}

TEST_F(InputTest, UnknownKeysAndButtonsAreIgnored) {
  // Key codes 0 and 300 and button 7 are ignored, and querying key -1 gives 0 instead of failing.
  TestKeyPress(TestNow(), 0);
  TestKeyPress(TestNow(), 300);
  TestButtonDown(TestNow(), 7, 0, 0);
  EXPECT_EQ(TakeKeyPressCount(300), 0);
  EXPECT_EQ(TakeButtonPressCount(7), 0);
  EXPECT_EQ(IsKeyHeld(-1), 0);
}

TEST(KeyMapping, SdlKeysBecomeVirtualKeys) {
  using platform_internal::VirtualKeyFromSdl;
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scan;
    int vk;
  };
  // Letters are mapped by keycode, so an 'a' at the Q position still gives 65. Digits are mapped
  // by scancode, so the ampersand on the 1 key gives 49. Both Enter keys give 13, and right Ctrl
  // and F1 give 0.
  const Case cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 65},
      {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_a, SDL_SCANCODE_Q, 65},  // a French keyboard: the letter, not the position
      {SDLK_s, SDL_SCANCODE_S, 83},
      {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_1, SDL_SCANCODE_1, 49},
      {SDLK_9, SDL_SCANCODE_9, 57},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, 49},  // the French "1" key, unshifted
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, 97},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 162},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0},
      {SDLK_F1, SDL_SCANCODE_F1, 0},
  };
  // SDL_GetKeyName labels each failing case with its key's name.
  for (const Case& c : cases)
    EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scan), c.vk) << SDL_GetKeyName(c.key);
}

}  // namespace
