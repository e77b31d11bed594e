// GetDocumentsFolder with a user-dirs.dirs as xdg-user-dirs-update writes it, against running
// `xdg-user-dir DOCUMENTS`, which is what it does for any other file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// A home of its own with the usual file in it, for the whole run.
struct Home {
  std::string path;
  Home() {
    char pattern[] = "/tmp/quenzari-bench-XXXXXX";
    path = mkdtemp(pattern);
    const std::string config = path + "/.config";
    mkdir(config.c_str(), 0755);
    FILE* f = std::fopen((config + "/user-dirs.dirs").c_str(), "w");
    std::fputs(
        "# This file is written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
        "XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9"
        "chargements\"\n"
        "XDG_TEMPLATES_DIR=\"$HOME/Mod\xC3\xA8les\"\n"
        "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Documents perso\"\n"
        "XDG_MUSIC_DIR=\"$HOME/Musique\"\n"
        "XDG_PICTURES_DIR=\"$HOME/Images\"\n"
        "XDG_VIDEOS_DIR=\"$HOME/Vid\xC3\xA9os\"\n",
        f);
    std::fclose(f);
    setenv("HOME", path.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  ~Home() {
    unlink((path + "/.config/user-dirs.dirs").c_str());
    rmdir((path + "/.config").c_str());
    rmdir(path.c_str());
  }
};
const Home home;

void BM_GetDocumentsFolder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GetDocumentsFolder());
}
BENCHMARK(BM_GetDocumentsFolder)->Unit(benchmark::kMicrosecond);

void BM_XdgUserDirCommand(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    platform_internal::RunForOutput({"xdg-user-dir", "DOCUMENTS"}, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_XdgUserDirCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
