/* stb_image compiled into the picture fuzzer, so that libFuzzer sees its branches: the system's
   libstb.so, built from the same source, carries no coverage. The program's own definitions take
   the place of the library's. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
