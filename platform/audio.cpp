// Voices mixed over one SDL audio device, opened on a thread of its own as soon as a sound is
// loaded (with no sound card SDL waits a while for its device watcher), or at the first use. In
// test mode, until the device is open, or when no device can be opened at all, voices advance
// with the clock instead, so they still end on time.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/internal.h"
#include "platform/sound_data.h"

using namespace platform_internal;

namespace {

constexpr int kOutputRate = 44100;

struct VoiceState {
  Voice id = 0;
  const Sound* sound = nullptr;
  bool paused = false;
  bool stopped = false;
  float volume = 1.0f;
  double pos = 0;             // frames played, advanced by the mixer while a device runs
  uint64_t playedMicros = 0;  // without a device: time played before resumedAt
  uint64_t resumedAt = 0;
};

std::vector<VoiceState> voices;  // guarded by the device lock while a device runs
Voice lastVoice = 0;
SDL_AudioDeviceID device = 0;
bool deviceTried = false;
// Opening the device; never destroyed, joined before the device is closed. Voices made
// meanwhile advance with the clock until the device takes them over.
std::thread* opener = nullptr;

// Guards the voices and the device number against the opening thread (the mixer itself runs
// under the device's lock).
std::mutex& OpeningLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

uint64_t ClockMicros() {
  if (TestModeOn()) return VirtualMicros();
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return uint64_t(t.tv_sec) * 1000000u + uint64_t(t.tv_nsec) / 1000u;
}

bool Timed() { return device == 0; }

uint64_t PlayedMicros(const VoiceState& v) {
  return v.playedMicros + (v.paused ? 0 : ClockMicros() - v.resumedAt);
}

bool Finished(const VoiceState& v) {
  if (v.stopped) return true;
  uint64_t frames = v.sound->Frames();
  if (Timed()) return PlayedMicros(v) * uint64_t(v.sound->rate) >= frames * 1000000u;
  return v.pos >= double(frames);
}

void Mix(void*, Uint8* stream, int len) {
  MixVoices(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace

void platform_internal::MixVoices(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (auto& v : voices) {
    if (v.paused || v.stopped) continue;
    const Sound& s = *v.sound;
    size_t count = s.Frames();
    double step = double(s.rate) / kOutputRate;
    int ch = s.channels;
    for (int f = 0; f < frames; ++f) {
      size_t i = size_t(v.pos);
      if (i >= count) break;
      size_t j = i + 1 < count ? i + 1 : i;
      float t = float(v.pos - double(i));
      float l = s.samples[i * ch] + (s.samples[j * ch] - s.samples[i * ch]) * t;
      float r =
          ch == 2 ? s.samples[i * 2 + 1] + (s.samples[j * 2 + 1] - s.samples[i * 2 + 1]) * t : l;
      out[2 * f] += l * v.volume;
      out[2 * f + 1] += r * v.volume;
      v.pos += step;
    }
  }
  for (int k = 0; k < 2 * frames; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

namespace {

// Position bookkeeping moves between the mixer's frames and the clock's microseconds when a
// device comes or goes.
void ToDeviceTime() {
  for (auto& v : voices) v.pos = double(PlayedMicros(v)) * v.sound->rate / 1e6;
}
void ToClockTime() {
  uint64_t now = ClockMicros();
  for (auto& v : voices) {
    v.playedMicros = uint64_t(v.pos * 1e6 / v.sound->rate);
    v.resumedAt = now;
  }
}

void CloseDevice();

bool OpenWith(const char* driver) {
  // The mixer thread must stop before the voices are destroyed at exit, however the program ends.
  static const bool closesAtExit = (std::atexit(CloseDevice), true);
  (void)closesAtExit;
  if (SDL_AudioInit(driver) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Mix;
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    SDL_AudioQuit();
    return false;
  }
  {
    // The device starts paused: the mixer reads no voice before this.
    std::lock_guard<std::mutex> hold(OpeningLock());
    ToDeviceTime();
    device = id;
  }
  SDL_PauseAudioDevice(id, 0);
  return true;
}

void FinishOpening() {
  if (opener && opener->joinable()) opener->join();
}

void CloseDevice() {
  FinishOpening();
  if (device == 0) return;
  SDL_CloseAudioDevice(device);  // waits for a running callback
  {
    std::lock_guard<std::mutex> hold(OpeningLock());
    device = 0;
    ToClockTime();
  }
  SDL_AudioQuit();
}

// The platform's default back-end, else the silent one, so a machine without sound still runs.
void OpenDefault() {
  if (OpenWith(nullptr)) return;
  SDL_Log("no audio device (%s); using the dummy driver", SDL_GetError());
  if (!OpenWith("dummy")) SDL_Log("no audio at all: %s", SDL_GetError());
}

void EnsureDevice() {
  if (TestModeOn() || deviceTried) return;  // an opening under way takes the voices over when done
  deviceTried = true;
  OpenDefault();
}

struct Lock {
  std::lock_guard<std::mutex> opening{OpeningLock()};
  const SDL_AudioDeviceID locked = device;
  Lock() {
    if (locked) SDL_LockAudioDevice(locked);
  }
  ~Lock() {
    if (locked) SDL_UnlockAudioDevice(locked);
  }
};

VoiceState* Find(Voice id) {
  for (auto& v : voices)
    if (v.id == id) return &v;
  return nullptr;
}

Voice NewVoice(Sound* sound, bool paused) {
  if (!sound) return 0;
  sound->WaitDecoded();  // from here on the mixer may read its samples
  EnsureDevice();
  Lock lock;
  // Real runs forget finished voices; test runs keep them all for TestVoices.
  if (!TestModeOn())
    voices.erase(std::remove_if(voices.begin(), voices.end(), Finished), voices.end());
  VoiceState v;
  v.id = ++lastVoice;
  v.sound = sound;
  v.paused = paused;
  v.resumedAt = ClockMicros();
  voices.push_back(v);
  return v.id;
}

bool SameDriverName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

void ResetForTest() {
  CloseDevice();
  deviceTried = false;
  voices.clear();
  lastVoice = 0;
}
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ResetForTest), true);

}  // namespace

namespace platform_internal {
void ShutDownAudio() { CloseDevice(); }

void BeginOpeningAudio() {
  if (TestModeOn() || deviceTried) return;
  deviceTried = true;
  opener = new std::thread(OpenDefault);
}
}  // namespace platform_internal

int HasAudioDriver(const std::u16string& name) {
  std::string wanted = ToUtf8(name);
  if (TestModeOn()) {
    for (const auto& d : TestConfig().audioDrivers)
      if (SameDriverName(d, wanted)) return 1;
    return 0;
  }
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    if (SameDriverName(SDL_GetAudioDriver(i), wanted)) return 1;
  return 0;
}

int SelectAudioDriver(const std::u16string& name) {
  if (!HasAudioDriver(name)) return 0;  // the current choice stands
  if (TestModeOn()) return 1;
  std::string wanted = ToUtf8(name);
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    if (SameDriverName(SDL_GetAudioDriver(i), wanted)) wanted = SDL_GetAudioDriver(i);
  CloseDevice();  // also waits for an opening under way
  deviceTried = true;
  if (OpenWith(wanted.c_str())) return 1;
  SDL_Log("audio driver %s does not open here: %s", wanted.c_str(), SDL_GetError());
  OpenDefault();
  return 0;
}

Voice StartSound(Sound* sound) { return NewVoice(sound, false); }

Voice PrepareSound(Sound* sound) { return NewVoice(sound, true); }

void UnpauseVoice(Voice voice) {
  Lock lock;
  VoiceState* v = Find(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  v->resumedAt = ClockMicros();
}

void StopVoice(Voice voice) {
  Lock lock;
  if (VoiceState* v = Find(voice)) v->stopped = true;
}

int IsVoicePlaying(Voice voice) {
  Lock lock;
  VoiceState* v = Find(voice);
  return v && !Finished(*v) ? 1 : 0;
}

void SetVoiceVolume(Voice voice, double volume) {
  Lock lock;
  if (VoiceState* v = Find(voice)) v->volume = volume > 0 ? float(std::min(volume, 1.0)) : 0.0f;
}

std::vector<TestVoiceInfo> TestVoices() {
  Lock lock;
  std::vector<TestVoiceInfo> out;
  for (const auto& v : voices)
    out.push_back({v.id, v.sound->file, !Finished(v), v.paused, v.volume});
  return out;
}
