// The cutting of an item into letters, graphemes and syllable units, in each display mode that
// cuts, step by step and in one pass (which must agree). The first byte picks the mode; the rest
// are the item's UTF-16 units, little-endian.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/syllable_units.h"

namespace {

std::vector<std::u16string> Cut(bool withUnits) {
  std::vector<std::u16string> out(Letters.begin(), Letters.begin() + LastLetterIndex + 1);
  out.insert(out.end(), Graphemes.begin(),
             Graphemes.begin() + std::min(GraphemeIndex, WorkArraySize));
  if (withUnits)
    out.insert(out.end(), SyllableUnits.begin(), SyllableUnits.begin() + LastUnitIndex + 1);
  out.push_back(std::u16string{char16_t(LastLetterIndex + 1), char16_t(GraphemeIndex),
                               char16_t(withUnits ? LastUnitIndex + 1 : 0)});
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const int modes[4] = {2, 3, 5, 6};
  DisplayMode = modes[data[0] % 4];
  const bool withUnits = DisplayMode == 2 || DisplayMode == 5;
  CurrentItem.clear();
  for (size_t i = 1; i + 1 < size; i += 2) CurrentItem += char16_t(data[i] | data[i + 1] << 8);
  SplitItemIntoLetters();
  SegmentItem();
  if (LastLetterIndex < -1 || LastLetterIndex >= WorkArraySize || GraphemeIndex < 0 ||
      GraphemeIndex > WorkArraySize)
    __builtin_trap();
  if (withUnits) {
    BuildSyllableUnits();
    if (LastUnitIndex < -1 || LastUnitIndex >= WorkArraySize) __builtin_trap();
  }
  const std::vector<std::u16string> inSteps = Cut(withUnits);
  CutCurrentItem(withUnits);
  if (Cut(withUnits) != inSteps) __builtin_trap();
  return 0;
}
