// Loads the native back end's module from the running program's own folder, by its absolute path
// (never through a search path the environment could change), once.
#include "platform/native_backend.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/internal.h"

namespace platform_internal {

namespace {

const NativeBackend* backend = nullptr;
bool tried = false;

void ShutdownBackend() { backend->shutdown(); }

const NativeBackend* Load() {
  const std::string folder = RunningProgramFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "no native windows: the program's folder is unknown\n");
    return nullptr;
  }
  const std::string file = folder + "/" QUENZARI_NATIVE_MODULE;
  // Never closed: wx keeps running code of its own until the program ends.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "no native windows: %s\n", dlerror());
    return nullptr;
  }
  using Entry = const NativeBackend* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(module, "QuenzariNativeBackend"));
  const NativeBackend* table = entry ? entry() : nullptr;
  if (!table || table->size != sizeof(NativeBackend)) {
    std::fprintf(stderr, "no native windows: %s is not this program's module\n", file.c_str());
    return nullptr;
  }
  AddExitHook(ShutdownBackend);
  table->setRepaint(KeepWindowShown);
  return table;
}

}  // namespace

const NativeBackend* LoadNativeBackend() {
  if (!tried) {
    tried = true;
    backend = Load();
  }
  return backend;
}

const NativeBackend* LoadedNativeBackend() { return backend; }

void PumpNativeToolkit() {
  if (backend) backend->pumpEvents();
}

}  // namespace platform_internal
