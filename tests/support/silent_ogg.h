// Ogg Vorbis streams of silence of any length, for the sound tests.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// An Ogg Vorbis stream of silence `frames` long, made in milliseconds whatever its length: one
// second is encoded and its steady packet, the same for every long block of silence, repeated.
// With declaredFrames below frames, the granule positions stop there, so the stream says it is
// shorter than it is.
inline std::string SilentOgg(int rate, int channels, int64_t frames, int64_t declaredFrames = -1) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, rate, 0.0f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  struct Packet {
    std::string bytes;
    int64_t granule;
  };
  std::vector<Packet> headers, audio;
  ogg_packet h[3];
  vorbis_analysis_headerout(&dsp, &comment, &h[0], &h[1], &h[2]);
  for (ogg_packet& p : h)
    headers.push_back({std::string(reinterpret_cast<char*>(p.packet), p.bytes), p.granulepos});
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet p;
      while (vorbis_bitrate_flushpacket(&dsp, &p))
        audio.push_back({std::string(reinterpret_cast<char*>(p.packet), p.bytes), p.granulepos});
    }
  };
  float** buffer = vorbis_analysis_buffer(&dsp, rate);
  for (int c = 0; c < channels; ++c) std::memset(buffer[c], 0, sizeof(float) * size_t(rate));
  vorbis_analysis_wrote(&dsp, rate);
  drain();
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);

  const size_t steady = audio.size() / 2;
  const int64_t step = audio[steady].granule - audio[steady - 1].granule;
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::string out;
  auto page = [&](bool flush) {
    ogg_page pg;
    while (flush ? ogg_stream_flush(&stream, &pg) : ogg_stream_pageout(&stream, &pg)) {
      out.append(reinterpret_cast<char*>(pg.header), size_t(pg.header_len));
      out.append(reinterpret_cast<char*>(pg.body), size_t(pg.body_len));
    }
  };
  int64_t packetNo = 0;
  auto put = [&](const std::string& bytes, int64_t granule, bool last) {
    ogg_packet p{};
    p.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    p.bytes = long(bytes.size());
    p.b_o_s = packetNo == 0;
    p.e_o_s = last;
    p.granulepos = declaredFrames >= 0 && granule > declaredFrames ? declaredFrames : granule;
    p.packetno = packetNo++;
    ogg_stream_packetin(&stream, &p);
  };
  for (const Packet& p : headers) put(p.bytes, 0, false);
  page(true);
  for (size_t k = 0; k < steady; ++k) put(audio[k].bytes, audio[k].granule, false);
  for (int64_t g = audio[steady - 1].granule + step;; g += step) {
    bool last = g >= frames;
    put(audio[steady].bytes, last ? frames : g, last);
    page(false);
    if (last) break;
  }
  page(true);
  ogg_stream_clear(&stream);
  return out;
}
