// Real audio on SDL's silent driver: voices are mixed by the device callback and end by
// themselves; driver selection never leaves the program without sound.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "temp_folder.h"
#include "wav_fixture.h"

namespace {

class AudioDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  Sound* Load(int rate, int frames) {
    TempFolder::Write(dir_ / "s.wav", SilentWav(rate, frames));
    return LoadSoundFile(U16(dir_ / "s.wav"), 0);
  }
  static bool EndsWithin(Voice v, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      if (!IsVoicePlaying(v)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !IsVoicePlaying(v);
  }
  TempFolder dir_;
};

TEST_F(AudioDevice, VoicesEndByThemselves) {
  Sound* s = Load(22050, 2205);  // 0.1 s
  ASSERT_NE(s, nullptr);
  Voice a = StartSound(s);
  Voice b = StartSound(s);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_TRUE(EndsWithin(a, 5000));
  EXPECT_TRUE(EndsWithin(b, 5000));
}

TEST_F(AudioDevice, PausedVoiceWaitsForUnpause) {
  Sound* s = Load(44100, 2205);
  Voice v = PrepareSound(s);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(IsVoicePlaying(v), 1);
  UnpauseVoice(v);
  EXPECT_TRUE(EndsWithin(v, 5000));
}

TEST_F(AudioDevice, DriverSelection) {
  EXPECT_EQ(HasAudioDriver(u"directsound"), 0);
  EXPECT_EQ(SelectAudioDriver(u"directsound"), 0);
  EXPECT_EQ(HasAudioDriver(u"dummy"), 1);
  EXPECT_EQ(HasAudioDriver(u"DUMMY"), 1);
  Sound* s = Load(22050, 22050 * 10);
  Voice v = StartSound(s);
  // Reopening the device keeps the voices it had.
  EXPECT_EQ(SelectAudioDriver(u"dummy"), 1);
  EXPECT_EQ(IsVoicePlaying(v), 1);
  StopVoice(v);
  EXPECT_EQ(IsVoicePlaying(v), 0);
}

}  // namespace
