// Sound files: WAV read directly, Ogg Vorbis through vorbisfile, both into float samples. A
// loaded Ogg file's headers are read at once (they tell whether it is a sound at all); its
// samples are decoded on a thread of its own while the program goes on.
#include <vorbis/vorbisfile.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/internal.h"
#include "platform/sound_data.h"

using namespace platform_internal;

namespace {

uint32_t Le32(const std::string& b, size_t i) {
  return uint32_t(uint8_t(b[i])) | uint32_t(uint8_t(b[i + 1])) << 8 |
         uint32_t(uint8_t(b[i + 2])) << 16 | uint32_t(uint8_t(b[i + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t i) {
  return uint16_t(uint8_t(b[i]) | uint8_t(b[i + 1]) << 8);
}

Sound* DecodeWav(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return nullptr;
  int channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::string id = b.substr(pos, 4);
    uint64_t size = Le32(b, pos + 4);
    size_t body = pos + 8;
    // A cut-off file, or a size left at its streaming placeholder, keeps the bytes that are there.
    size_t available = size_t(std::min<uint64_t>(size, b.size() - body));
    if (id == "fmt ") {
      if (available < 16) return nullptr;
      uint16_t tag = Le16(b, body);
      if (tag == 0xFFFE && available >= 26) tag = Le16(b, body + 24);  // extensible: its sub-format
      if (tag != 1) return nullptr;
      channels = Le16(b, body + 2);
      rate = Le32(b, body + 4);
      bits = Le16(b, body + 14);
      if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 ||
          rate > 1000000)
        return nullptr;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return nullptr;
      auto sound = std::make_unique<Sound>();
      sound->rate = int(rate);
      sound->channels = channels;
      size_t bytesPerSample = size_t(bits / 8);
      size_t count = available / (bytesPerSample * channels) * channels;  // whole frames only
      if (count / size_t(channels) > size_t(kMaxSoundFrames)) return nullptr;
      sound->samples.resize(count);
      const auto* p = reinterpret_cast<const uint8_t*>(b.data() + body);
      for (size_t i = 0; i < count; ++i) {
        if (bits == 8)
          sound->samples[i] = (float(p[i]) - 128.0f) / 128.0f;
        else
          sound->samples[i] = float(int16_t(uint16_t(p[2 * i] | p[2 * i + 1] << 8))) / 32768.0f;
      }
      return sound.release();
    }
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  return nullptr;
}

struct MemoryFile {
  const std::string* bytes;
  size_t pos;
};

size_t MemRead(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryFile*>(source);
  size_t want = size * count, left = m->bytes->size() - m->pos;
  size_t n = want < left ? want : left;
  std::memcpy(out, m->bytes->data() + m->pos, n);
  m->pos += n;
  return size ? n / size : 0;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? ogg_int64_t(m->pos)
                                          : ogg_int64_t(m->bytes->size());
  ogg_int64_t target = base + offset;
  if (target < 0 || target > ogg_int64_t(m->bytes->size())) return -1;
  m->pos = size_t(target);
  return 0;
}

long MemTell(void* source) { return long(static_cast<MemoryFile*>(source)->pos); }

// An Ogg file being decoded: its bytes (unless the source reads the caller's), what vorbisfile
// reads them through, and the sound.
struct OggDecode {
  std::string bytes;
  MemoryFile source{&bytes, 0};
  OggVorbis_File vf;
  int64_t length = 0;  // in frames, as the stream's pages say
  Sound* sound = nullptr;
  std::promise<void> done;
};

// Reads the headers; false when the bytes are no sound this program plays.
bool OpenOgg(OggDecode& d) {
  ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
  if (ov_open_callbacks(&d.source, &d.vf, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&d.vf, -1);
  // The length comes from the last page: a long sound is refused before anything is decoded.
  d.length = ov_pcm_total(&d.vf, -1);
  if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 ||
      d.length > kMaxSoundFrames) {
    ov_clear(&d.vf);
    return false;
  }
  d.sound = new Sound;
  d.sound->rate = int(info->rate);
  d.sound->channels = info->channels;
  return true;
}

// Decodes the samples after the headers.
void DecodeOggSamples(OggDecode& d) {
  Sound& sound = *d.sound;
  if (d.length > 0) sound.samples.reserve(size_t(d.length) * size_t(sound.channels));
  for (;;) {
    float** pcm;
    int section;
    long frames = ov_read_float(&d.vf, &pcm, 4096, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
    if (frames <= 0) break;           // the end, or damage past which nothing decodes
    const vorbis_info* now = ov_info(&d.vf, section);
    if (!now || now->channels != sound.channels || now->rate != sound.rate)
      break;  // a chained stream changed shape
    // Pages may say less than the stream holds: the bound holds all the same.
    const int64_t room = kMaxSoundFrames - int64_t(sound.Frames());
    const bool full = frames >= room;
    if (full) frames = long(room);
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(pcm[c][f]);
    if (full) break;
  }
  ov_clear(&d.vf);
}

Sound* DecodeOgg(const std::string& b) {
  OggDecode d;
  d.source.bytes = &b;  // read in place: the caller's bytes outlive this call
  if (!OpenOgg(d)) return nullptr;
  DecodeOggSamples(d);
  return d.sound;
}

// The decoding thread and its queue; made once, never destroyed (the program may end while it
// decodes).
struct Decoder {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<OggDecode*> queue;
};

Decoder& StartDecoder() {
  static Decoder* decoder = [] {
    auto* d = new Decoder;
    std::thread([d] {
      for (;;) {
        OggDecode* job;
        {
          std::unique_lock<std::mutex> hold(d->lock);
          d->wake.wait(hold, [d] { return !d->queue.empty(); });
          job = d->queue.front();
          d->queue.pop_front();
        }
        DecodeOggSamples(*job);
        job->done.set_value();
        delete job;
      }
    }).detach();
    return d;
  }();
  return *decoder;
}

Sound* LoadOgg(std::string&& bytes) {
  auto job = std::make_unique<OggDecode>();
  job->bytes = std::move(bytes);
  if (!OpenOgg(*job)) return nullptr;
  Sound* sound = job->sound;
  sound->decoding = job->done.get_future().share();
  Decoder& decoder = StartDecoder();
  {
    std::lock_guard<std::mutex> hold(decoder.lock);
    decoder.queue.push_back(job.release());
  }
  decoder.wake.notify_one();
  return sound;
}

}  // namespace

namespace platform_internal {

Sound* DecodeSound(const std::string& bytes) {
  if (bytes.size() >= 4 && bytes.compare(0, 4, "RIFF") == 0) return DecodeWav(bytes);
  if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return DecodeOgg(bytes);
  return nullptr;
}

}  // namespace platform_internal

Sound* LoadSoundFile(const std::u16string& file, int flags) {
  std::string bytes;
  if (file.empty() || !ReadRegularFile(ToNativePath(file), bytes, kMaxSoundFileBytes))
    return nullptr;
  Sound* sound;
  if (TestModeOn() || bytes.size() < 4 || bytes.compare(0, 4, "OggS") != 0) {
    sound = DecodeSound(bytes);
  } else {
    sound = LoadOgg(std::move(bytes));
  }
  if (!sound) return nullptr;
  sound->file = ToUtf8(file);
  // A program that loads sounds will play them: the device may open meanwhile.
  BeginOpeningAudio();
  return sound;
}
