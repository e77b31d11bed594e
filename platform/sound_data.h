// Decoded sound samples, shared by the decoders and the mixer; never included outside platform/.
#pragma once

#include <string>
#include <vector>

struct Sound {
  std::string file;            // as the caller named it (UTF-8)
  int rate = 0;                // frames per second
  int channels = 0;            // 1 or 2
  std::vector<float> samples;  // interleaved, -1 to 1
  size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

namespace platform_internal {
// A sound from the bytes of a WAV (RIFF/WAVE, 8- or 16-bit PCM) or Ogg Vorbis file, told by
// content; null when they are neither or cannot be decoded.
Sound* DecodeSound(const std::string& bytes);
// Mixes the playing voices into frames of interleaved stereo at 44100 Hz, clipped to -1..1, and
// moves them on (the device callback; tests call it directly).
void MixVoices(float* out, int frames);
}  // namespace platform_internal
