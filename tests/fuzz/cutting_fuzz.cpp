// The cutting of an item into letters, graphemes and syllable units, in each display mode that
// cuts. The first byte picks the mode; the rest are the item's UTF-16 units, little-endian.
#include <cstddef>
#include <cstdint>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/syllable_units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const int modes[4] = {2, 3, 5, 6};
  DisplayMode = modes[data[0] % 4];
  CurrentItem.clear();
  for (size_t i = 1; i + 1 < size; i += 2) CurrentItem += char16_t(data[i] | data[i + 1] << 8);
  SplitItemIntoLetters();
  SegmentItem();
  if (LastLetterIndex < -1 || LastLetterIndex >= WorkArraySize || GraphemeIndex < 0 ||
      GraphemeIndex > WorkArraySize)
    __builtin_trap();
  if (DisplayMode == 2 || DisplayMode == 5) {
    BuildSyllableUnits();
    if (LastUnitIndex < -1 || LastUnitIndex >= WorkArraySize) __builtin_trap();
  }
  return 0;
}
