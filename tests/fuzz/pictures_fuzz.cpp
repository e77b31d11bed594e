// Picture files as the loaders decode them. Whatever the bytes: a clean refusal, or a picture
// within the size bounds whose pixels are all there; never a crash, a hang or an allocation that
// a header alone decided.
#include <cstddef>
#include <cstdint>

#include "platform/internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform_internal;
  DecodedPicture picture;
  if (!DecodePictureBytes(data, size, picture)) {
    if (picture.w != 0 || picture.h != 0 || !picture.argb.empty()) __builtin_trap();
    return 0;
  }
  const long long pixels = (long long)picture.w * picture.h;
  if (picture.w <= 0 || picture.h <= 0 || picture.w > kMaxPictureSide ||
      picture.h > kMaxPictureSide || pixels > kMaxPicturePixels ||
      picture.argb.size() != size_t(pixels))
    __builtin_trap();
  return 0;
}
