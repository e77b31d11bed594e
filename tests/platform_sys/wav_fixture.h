// Small WAV files built in memory for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// RIFF/WAVE with PCM samples given as raw little-endian bytes; extra chunks go before "fmt ".
inline std::string MakeWav(int channels, int rate, int bits, const std::string& data,
                           const std::string& extraChunks = "", int formatTag = 1) {
  std::string fmt;
  PutLe(fmt, uint32_t(formatTag), 2);
  PutLe(fmt, uint32_t(channels), 2);
  PutLe(fmt, uint32_t(rate), 4);
  PutLe(fmt, uint32_t(rate * channels * bits / 8), 4);
  PutLe(fmt, uint32_t(channels * bits / 8), 2);
  PutLe(fmt, uint32_t(bits), 2);
  if (formatTag == 0xFFFE) {  // the extension, with the PCM sub-format
    PutLe(fmt, 22, 2);
    PutLe(fmt, uint32_t(bits), 2);
    PutLe(fmt, 0, 4);
    fmt += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
  }
  std::string body = "WAVE" + extraChunks + "fmt ";
  PutLe(body, uint32_t(fmt.size()), 4);
  body += fmt + "data";
  PutLe(body, uint32_t(data.size()), 4);
  body += data;
  std::string out = "RIFF";
  PutLe(out, uint32_t(body.size()), 4);
  return out + body;
}

// 16-bit samples.
inline std::string Pcm16(const std::vector<int16_t>& samples) {
  std::string out;
  for (int16_t s : samples) PutLe(out, uint16_t(s), 2);
  return out;
}

// A silent 16-bit mono sound of the given length.
inline std::string SilentWav(int rate, int frames) {
  return MakeWav(1, rate, 16, std::string(size_t(frames) * 2, '\0'));
}
