// Real audio on SDL's silent driver: voices are mixed by the device callback and end by
// themselves; driver selection never leaves the program without sound; Ogg files decoded while
// the program goes on are the sounds decoding them at once gives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/platform.h"
#include "platform/sound_data.h"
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

// In real mode an Ogg file's samples are decoded on a thread of their own. Once a voice plays
// the sound, it holds exactly what decoding the file at once gives; what is no sound is refused
// at once.
TEST_F(AudioDevice, OggDecodedMeanwhileIsTheSoundDecodedAtOnce) {
  const std::string tone = dir_ / "tone.ogg";
  const std::string command =
      "sox -n -r 44100 -c 2 '" + tone + "' synth 0.5 sine 440 vol 0.5 2>/dev/null";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "sox is not installed";
  const std::string bytes = TempFolder::Read(tone);
  std::string scrambled = bytes;
  for (size_t i = scrambled.size() / 3; i < scrambled.size(); i += 97) scrambled[i] ^= 0x5A;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"whole", bytes},
      {"cut off halfway", bytes.substr(0, bytes.size() / 2)},
      {"damaged after the headers", scrambled},
      {"headers cut off", bytes.substr(0, 30)},
      {"no stream", "OggS and nothing else"},
  };
  int file = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_ / ("s" + std::to_string(file++) + ".lsf");
    TempFolder::Write(path, c.bytes);
    Sound* loaded = LoadSoundFile(U16(path), 0);
    std::unique_ptr<Sound> direct(platform_internal::DecodeSound(c.bytes));
    if (!direct) {
      EXPECT_EQ(loaded, nullptr);
      continue;
    }
    ASSERT_NE(loaded, nullptr);
    const Voice v = StartSound(loaded);
    EXPECT_EQ(loaded->rate, direct->rate);
    EXPECT_EQ(loaded->channels, direct->channels);
    EXPECT_TRUE(loaded->samples == direct->samples);
    StopVoice(v);
  }
}

}  // namespace
