// Preloaded into the game by bench/figures.sh: writes the time of every frame that reaches the
// window (each SDL_RenderPresent call) to the file named by QUENZARI_PRESENT_STAMPS, one line
// per present, microseconds of CLOCK_REALTIME.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

struct SDL_Renderer;

void SDL_RenderPresent(struct SDL_Renderer* renderer) {
  static void (*real)(struct SDL_Renderer*);
  static FILE* out;
  static int opened;
  if (!real) real = (void (*)(struct SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (!opened) {
    opened = 1;
    const char* path = getenv("QUENZARI_PRESENT_STAMPS");
    if (path) out = fopen(path, "w");
  }
  if (!out) return;
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  fprintf(out, "%lld\n", (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000);
  fflush(out);
}
