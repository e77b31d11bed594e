// Decoded sound samples, shared by the decoders and the mixer; never included outside platform/.
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

struct Sound {
  std::string file;            // as the caller named it (UTF-8)
  int rate = 0;                // frames per second
  int channels = 0;            // 1 or 2
  std::vector<float> samples;  // interleaved, -1 to 1
  // Set while the samples are still being decoded on the decoding thread; nothing reads them
  // before WaitDecoded.
  std::shared_future<void> decoding;
  void WaitDecoded() const {
    if (decoding.valid()) decoding.wait();
  }
  size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

namespace platform_internal {
// The longest sound accepted, in frames: five minutes at 48 kHz (the game's longest is five
// seconds). A longer one is refused, as the largest picture is.
constexpr int64_t kMaxSoundFrames = 48000 * 300;
// The largest sound file read. The longest sound at 4 bytes a frame, the most a file this program
// plays holds for it (16-bit stereo WAV; Ogg Vorbis holds a few times less), and twice that for
// other chunks: about 115 MB. A larger file cannot hold a sound the decoders take, and is refused
// from its size without a byte read.
constexpr uint64_t kMaxSoundFileBytes = uint64_t(kMaxSoundFrames) * 4 * 2;
// A sound from the bytes of a WAV (RIFF/WAVE, 8- or 16-bit PCM) or Ogg Vorbis file, told by
// content; null when they are neither or cannot be decoded.
Sound* DecodeSound(const std::string& bytes);
// Starts opening the audio device on a thread of its own, so that the program goes on meanwhile
// (the first sound loaded calls it); the first use of the device waits for it. Not in test mode.
void BeginOpeningAudio();
// Mixes the playing voices into frames of interleaved stereo at 44100 Hz, clipped to -1..1, and
// moves them on (the device callback; tests call it directly).
void MixVoices(float* out, int frames);
}  // namespace platform_internal
