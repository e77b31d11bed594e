// Voices in test mode play for their real length on the virtual clock; the mixer resamples,
// scales and clips.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound_data.h"
#include "platform/test_mode.h"
#include "temp_folder.h"
#include "wav_fixture.h"

namespace {

class Voices : public ::testing::Test {
 protected:
  void SetUp() override {
    TestModeConfig c;
    // Each test starts a fresh test-mode run, with its documents folder inside its own temporary
    // folder.
    c.documentsFolder = dir_.path();
    TestModeBegin(c);
  }
  // The name given here is what TestVoices later reports as the voice's file.
  Sound* Load(const std::string& bytes, const std::string& name = "s.wav") {
    TempFolder::Write(dir_ / name, bytes);
    return LoadSoundFile(U16(dir_ / name), 0);
  }
  TempFolder dir_;
};

TEST_F(Voices, PlayForTheirRealLength) {
  // 11 025 frames at 22 050 Hz last 500 ms.
  Sound* s = Load(SilentWav(22050, 11025));  // 0.5 s
  ASSERT_NE(s, nullptr);
  Voice v = StartSound(s);
  EXPECT_EQ(IsVoicePlaying(v), 1);
  TestAdvance(499);
  EXPECT_EQ(IsVoicePlaying(v), 1);
  // The voice ends exactly when 500 ms have passed, not a millisecond before.
  TestAdvance(1);
  EXPECT_EQ(IsVoicePlaying(v), 0);
}

TEST_F(Voices, PreparedVoiceCountsAsPlayingUntilItHasPlayed) {
  Sound* s = Load(SilentWav(8000, 8000));  // 1 s
  Voice v = PrepareSound(s);
  // Five seconds spent paused do not use up any of the voice's length.
  TestAdvance(5000);
  EXPECT_EQ(IsVoicePlaying(v), 1);
  UnpauseVoice(v);
  UnpauseVoice(v);  // a second unpause does not restart it
  TestAdvance(999);
  EXPECT_EQ(IsVoicePlaying(v), 1);
  // A third unpause also leaves the end 1000 ms after the first one.
  UnpauseVoice(v);
  TestAdvance(1);
  EXPECT_EQ(IsVoicePlaying(v), 0);
}

TEST_F(Voices, StopVolumeIdsAndReport) {
  Sound* s = Load(SilentWav(8000, 8000), "clic.lsf");
  Voice a = StartSound(s);
  Voice b = PrepareSound(s);
  StopVoice(a);
  EXPECT_EQ(IsVoicePlaying(a), 0);
  SetVoiceVolume(b, 0.25);
  Voice c = StartSound(s);
  // A volume of 7 is reported below as 1.0, so volumes above 1 are limited to 1.
  SetVoiceVolume(c, 7);
  // A null sound gives voice number 0, which IsVoicePlaying treats as not playing.
  EXPECT_EQ(StartSound(nullptr), 0);
  EXPECT_EQ(PrepareSound(nullptr), 0);
  EXPECT_EQ(IsVoicePlaying(0), 0);
  EXPECT_EQ(IsVoicePlaying(12345), 0);
  StopVoice(12345);  // unknown voices are ignored

  // The report lists stopped voices too, in the order of their numbers, as the checks on a, b and
  // c show.
  auto report = TestVoices();
  ASSERT_EQ(report.size(), 3u);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_EQ(report[0].voice, a);
  EXPECT_FALSE(report[0].playing);
  // The file is reported as the full path it was loaded from.
  EXPECT_EQ(report[1].file, dir_ / "clic.lsf");
  EXPECT_TRUE(report[1].playing);
  EXPECT_TRUE(report[1].paused);
  EXPECT_DOUBLE_EQ(report[1].volume, 0.25);
  EXPECT_DOUBLE_EQ(report[2].volume, 1.0);
  // A stopped voice's number is not given again.
  EXPECT_GT(StartSound(s), c);
}

TEST_F(Voices, DriversComeFromTheConfiguration) {
  // These answers come from the default TestModeConfig used in SetUp, not from the machine.
  EXPECT_EQ(HasAudioDriver(u"pulseaudio"), 1);
  EXPECT_EQ(HasAudioDriver(u"directsound"), 0);
  EXPECT_EQ(SelectAudioDriver(u"directsound"), 0);
  EXPECT_EQ(SelectAudioDriver(u"alsa"), 1);
}

TEST_F(Voices, MixerResamplesLinearly) {
  // 22050 Hz into 44100 Hz: every other output frame falls halfway between two samples.
  Sound* s = Load(MakeWav(1, 22050, 16, Pcm16({0, 8192, 16384, 8192})));
  StartSound(s);
  float out[16];
  // The output is interleaved stereo, two floats per frame, so 8 frames fill 16 floats.
  platform_internal::MixVoices(out, 8);
  const float expected[] = {0, 0.125f, 0.25f, 0.375f, 0.5f, 0.375f, 0.25f, 0.25f};
  for (int f = 0; f < 8; ++f) {
    EXPECT_NEAR(out[2 * f], expected[f], 1e-4) << "frame " << f;
    EXPECT_EQ(out[2 * f], out[2 * f + 1]);  // mono goes to both sides
  }
  // The four samples were used up by the first 8 frames, so this call mixes only silence.
  platform_internal::MixVoices(out, 8);
  for (float x : out) EXPECT_EQ(x, 0.0f);  // the voice has ended
}

TEST_F(Voices, MixerScalesClipsAndKeepsStereoApart) {
  // 24576 / 32768 = 0.75, and two voices sum to 1.5 on the left and -1.5 on the right.
  Sound* loud = Load(MakeWav(2, 44100, 16, Pcm16({24576, -24576, 24576, -24576})), "loud.wav");
  Voice a = StartSound(loud);
  StartSound(loud);
  float out[4];
  platform_internal::MixVoices(out, 2);
  EXPECT_EQ(out[0], 1.0f);  // 0.75 + 0.75 clipped
  EXPECT_EQ(out[1], -1.0f);

  Sound* quiet = Load(MakeWav(2, 44100, 16, Pcm16({16384, -8192})), "quiet.wav");
  StopVoice(a);
  // This stops every voice in the report, including the second loud one, whose number was not
  // kept.
  for (const auto& v : TestVoices()) StopVoice(v.voice);
  Voice q = StartSound(quiet);
  SetVoiceVolume(q, 0.5);
  Voice p = PrepareSound(quiet);  // paused voices add nothing
  (void)p;
  platform_internal::MixVoices(out, 1);
  // 16384 / 32768 = 0.5, times volume 0.5, gives 0.25. On the right, -8192 gives -0.25 times 0.5,
  // which is -0.125.
  EXPECT_NEAR(out[0], 0.25f, 1e-6);
  EXPECT_NEAR(out[1], -0.125f, 1e-6);
}

}  // namespace
