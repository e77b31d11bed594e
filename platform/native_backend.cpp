// Loads the native back end's module from the running program's own folder, by its absolute path
// (never through a search path the environment could change), once.
#include "platform/native_backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "platform/internal.h"

namespace platform_internal {

namespace {

const NativeBackend* backend = nullptr;
bool tried = false;

// The real folder of the program file, links resolved; empty when the system does not tell.
std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || size_t(n) >= sizeof path) return "";
  std::string file(path, size_t(n));
  size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? "" : file.substr(0, slash);
}

void ShutdownBackend() { backend->shutdown(); }

const NativeBackend* Load() {
  const std::string folder = ProgramFolder();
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

}  // namespace platform_internal
