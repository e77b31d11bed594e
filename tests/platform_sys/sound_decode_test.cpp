// Sound files told by content: WAV fixtures built here, Ogg Vorbis made with sox when it is there
// (and long silences made here).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>

#include "platform/sound_data.h"
#include "../support/silent_ogg.h"
#include "platform/test_mode.h"
#include "temp_folder.h"
#include "wav_fixture.h"

namespace {

using platform_internal::DecodeSound;
using platform_internal::kMaxSoundFrames;
using namespace std::string_literals;

TEST(DecodeWav, FormatsAndSamples) {
  std::unique_ptr<Sound> mono8(DecodeSound(MakeWav(1, 11025, 8, std::string("\x80\xFF\x00", 3))));
  ASSERT_NE(mono8, nullptr);
  EXPECT_EQ(mono8->rate, 11025);
  EXPECT_EQ(mono8->channels, 1);
  ASSERT_EQ(mono8->samples.size(), 3u);
  EXPECT_EQ(mono8->samples[0], 0.0f);
  EXPECT_NEAR(mono8->samples[1], 127.0 / 128, 1e-6);
  EXPECT_EQ(mono8->samples[2], -1.0f);

  std::unique_ptr<Sound> stereo16(
      DecodeSound(MakeWav(2, 44100, 16, Pcm16({32767, -32768, 0, 16384}))));
  ASSERT_NE(stereo16, nullptr);
  EXPECT_EQ(stereo16->channels, 2);
  EXPECT_EQ(stereo16->Frames(), 2u);
  EXPECT_NEAR(stereo16->samples[0], 1.0, 1e-4);
  EXPECT_EQ(stereo16->samples[1], -1.0f);
  EXPECT_EQ(stereo16->samples[3], 0.5f);
}

TEST(DecodeWav, ChunksAndDamage) {
  struct Case {
    const char* name;
    std::string bytes;
    bool decodes;
    size_t frames;
  };
  std::string oddChunk = std::string(
      "LIST\x03\x00\x00\x00"
      "abc\x00",
      12);  // odd size, padded
  std::string full = MakeWav(2, 22050, 16, Pcm16({1, 2, 3, 4, 5, 6}));
  const Case cases[] = {
      {"chunk of odd size before fmt", MakeWav(1, 8000, 16, Pcm16({1, 2, 3}), oddChunk), true, 3},
      {"extensible format with PCM inside", MakeWav(1, 8000, 16, Pcm16({1, 2}), "", 0xFFFE), true,
       2},
      {"cut off inside the data", full.substr(0, full.size() - 3), true, 2},
      {"half a frame", MakeWav(2, 8000, 16, std::string(6, '\0')), true, 1},
      {"24-bit", MakeWav(1, 8000, 24, std::string(6, '\0')), false, 0},
      {"float format", MakeWav(1, 8000, 32, std::string(8, '\0'), "", 3), false, 0},
      {"six channels", MakeWav(6, 8000, 16, std::string(24, '\0')), false, 0},
      {"rate 0", MakeWav(1, 0, 16, std::string(4, '\0')), false, 0},
      {"no data chunk", full.substr(0, 36), false, 0},
      {"RIFF header only", "RIFF\x04\x00\x00\x00WAVE"s, false, 0},
      {"not a sound", "hello, world", false, 0},
      {"empty", "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Sound> s(DecodeSound(c.bytes));
    EXPECT_EQ(s != nullptr, c.decodes);
    if (s && c.decodes) {
      EXPECT_EQ(s->Frames(), c.frames);
    }
  }
}

class OggFile : public ::testing::Test {
 protected:
  void SetUp() override {
    TestModeConfig c;
    c.documentsFolder = dir_.path();
    TestModeBegin(c);
    path_ = dir_ / "tone.lsf.ogg";
    std::string command =
        "sox -n -r 44100 -c 2 '" + path_ + "' synth 1.5 sine 440 vol 0.5 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "sox is not installed";
  }
  TempFolder dir_;
  std::string path_;
};

TEST_F(OggFile, DecodesAndPlaysForItsLength) {
  // The name does not matter: the content says Ogg.
  std::string renamed = dir_ / "tone.lsf";
  std::filesystem::rename(path_, renamed);
  Sound* s = LoadSoundFile(U16(renamed), 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->rate, 44100);
  EXPECT_EQ(s->channels, 2);
  EXPECT_NEAR(double(s->Frames()), 66150, 64);
  float peak = 0;
  for (float x : s->samples) peak = std::max(peak, std::fabs(x));
  EXPECT_NEAR(peak, 0.5, 0.05);

  Voice v = StartSound(s);
  TestAdvance(1490);
  EXPECT_EQ(IsVoicePlaying(v), 1);
  TestAdvance(20);
  EXPECT_EQ(IsVoicePlaying(v), 0);
}

TEST_F(OggFile, DamagedStreamsDoNotCrash) {
  std::string bytes = TempFolder::Read(path_);
  std::unique_ptr<Sound> half(DecodeSound(bytes.substr(0, bytes.size() / 2)));
  if (half) {
    EXPECT_LT(half->Frames(), 66150u);
  }
  std::string scrambled = bytes;
  for (size_t i = scrambled.size() / 3; i < scrambled.size(); i += 97) scrambled[i] ^= 0x5A;
  std::unique_ptr<Sound> damaged(DecodeSound(scrambled));
  std::unique_ptr<Sound> headerOnly(DecodeSound(bytes.substr(0, 30)));
  EXPECT_EQ(headerOnly, nullptr);
  EXPECT_EQ(DecodeSound("OggS and nothing else"), nullptr);
}

// Thirty minutes of silence fit in a couple of megabytes and decoded to a gigabyte. A sound is
// refused when its stream says it is longer than the bound; one that says less than it holds is
// cut at the bound.
TEST(DecodeOgg, LengthIsBounded) {
  struct Case {
    const char* name;
    int channels;
    int64_t frames, declared;
    bool decodes;
    size_t decodedFrames;
  };
  const int64_t bound = kMaxSoundFrames;
  const Case cases[] = {
      {"two seconds", 1, 88200, -1, true, 88200},
      {"at the bound, stereo", 2, bound, -1, true, size_t(bound)},
      {"one frame past it", 1, bound + 1, -1, false, 0},
      {"thirty minutes", 2, 44100LL * 1800, -1, false, 0},
      {"six minutes saying one second", 1, 44100LL * 360, 44100, true, size_t(bound)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Sound> s(DecodeSound(SilentOgg(44100, c.channels, c.frames, c.declared)));
    EXPECT_EQ(s != nullptr, c.decodes);
    if (s && c.decodes) {
      EXPECT_EQ(s->Frames(), c.decodedFrames);
    }
  }
}

// The bound is in frames, whatever the channels and the rate: five minutes at 48 kHz.
TEST(DecodeWav, LengthIsBounded) {
  const struct {
    const char* name;
    int channels, rate, bits;
    int64_t frames;
    bool decodes;
  } cases[] = {
      {"mono, one frame past the bound", 1, 8000, 8, kMaxSoundFrames + 1, false},
      {"stereo, 200 s at 48 kHz", 2, 48000, 8, 48000 * 200, true},
      {"stereo, at the bound", 2, 48000, 8, kMaxSoundFrames, true},
      {"stereo, one frame past the bound", 2, 48000, 8, kMaxSoundFrames + 1, false},
      {"stereo, 301 s at 48 kHz", 2, 48000, 8, 48000 * 301, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t bytes = size_t(c.frames) * size_t(c.channels) * size_t(c.bits / 8);
    std::unique_ptr<Sound> s(
        DecodeSound(MakeWav(c.channels, c.rate, c.bits, std::string(bytes, '\0'))));
    EXPECT_EQ(s != nullptr, c.decodes);
    if (s) {
      EXPECT_EQ(s->Frames(), size_t(c.frames));
    }
  }
}

// The most memory the process has held so far, in bytes.
long long PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (long long)usage.ru_maxrss * 1024;
}

// A file larger than any sound the bounds accept is refused from its size: a genuine sound
// followed by a hole (which takes no disk) up to past that size gives no sound, and is not read
// (the process's memory does not grow by its size). The longest sound played, as a WAV, loads.
TEST(LoadSoundFile, FilesLargerThanAnySoundAreRefusedUnread) {
  TempFolder dir;
  TestModeConfig config;
  config.documentsFolder = dir.path();
  TestModeBegin(config);
  const std::string path = dir / "padded.lsf";
  const struct {
    const char* name;
    uint64_t size;
  } refused[] = {
      {"one past the bound", platform_internal::kMaxSoundFileBytes + 1},
      {"300 MB", 300ULL << 20},
      {"6 GB", 6ULL << 30},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    TempFolder::Write(path, SilentWav(44100, 100));
    std::filesystem::resize_file(path, c.size);
    const long long before = PeakMemory();
    EXPECT_EQ(LoadSoundFile(U16(path), 0), nullptr);
    EXPECT_LT(PeakMemory() - before, 64LL << 20);
  }

  // Its samples are the hole: silence, taking no disk.
  const uint32_t dataSize = uint32_t(kMaxSoundFrames * 4);
  std::string header = MakeWav(2, 48000, 16, ""), size;
  PutLe(size, uint32_t(header.size() - 8) + dataSize, 4);
  header.replace(4, 4, size);
  size.clear();
  PutLe(size, dataSize, 4);
  header.replace(header.size() - 4, 4, size);
  TempFolder::Write(path, header);
  std::filesystem::resize_file(path, header.size() + dataSize);
  std::unique_ptr<Sound> longest(LoadSoundFile(U16(path), 0));
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(longest->Frames(), size_t(kMaxSoundFrames));
}

TEST(LoadSoundFile, UnreadableGivesNull) {
  TempFolder dir;
  TempFolder::Write(dir / "text.wav", "RIFF but not really");
  EXPECT_EQ(LoadSoundFile(U16(dir / "absent.wav"), 0), nullptr);
  EXPECT_EQ(LoadSoundFile(U16(dir / "text.wav"), 0), nullptr);
  EXPECT_EQ(LoadSoundFile(U16(dir.path()), 0), nullptr);
}

}  // namespace
