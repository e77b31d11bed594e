/*
 * Provides the shared helpers the phonics tests build on. `UseScriptedDraws` points the engine's
 * random source at two callbacks that consume the global `Script` queues in order. Setup helpers
 * reset the engine state and tick consonant and vowel flags before rebuilding the selection. The
 * cutting wrappers set `CurrentItem` and `DisplayMode` before running the letter split,
 * segmentation and unit steps in that order. The remaining helpers convert UTF-16 text to UTF-8
 * for assertions and test names.
 */
#include "test_support.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "phonics/logatome_generator.h"
#include "phonics/phonics_state.h"
#include "phonics/possible_items.h"
#include "phonics/random_source.h"
#include "phonics/segmentation.h"
#include "phonics/syllable_units.h"

DrawScript Script;

namespace {

// Counts the call even when the queue is empty, then records a failure and returns min so the
// engine can keep running. A value outside min..max is reported but still returned.
int ScriptedInt(int min, int max) {
  ++Script.intCalls;
  if (Script.ints.empty()) {
    ADD_FAILURE() << "unexpected RandomInt(" << min << ", " << max << ")";
    return min;
  }
  const int value = Script.ints.front();
  Script.ints.pop_front();
  EXPECT_GE(value, min) << "scripted RandomInt out of range";
  EXPECT_LE(value, max) << "scripted RandomInt out of range";
  return value;
}

// Works like `ScriptedInt` but does no range check.
double ScriptedReal(double min, double max) {
  ++Script.realCalls;
  if (Script.reals.empty()) {
    ADD_FAILURE() << "unexpected RandomReal(" << min << ", " << max << ")";
    return min;
  }
  const double value = Script.reals.front();
  Script.reals.pop_front();
  return value;
}

}  // namespace

void UseScriptedDraws() {
  // Clears queues and call counts left by an earlier test before connecting the callbacks.
  Script = DrawScript{};
  SetRandomSource(ScriptedInt, ScriptedReal);
}

void UseDefaultDraws(unsigned long long seed) {
  SetRandomSource(nullptr, nullptr);
  SeedDefaultRandom(seed);
}

// With offset 3 and n 5, index 1 gives ((1-3)%5+5)%5 = 3, and (3+3) mod 5 = 1. The added n keeps
// the C++ remainder non-negative. When index equals the offset mod n, r is 0 and n is returned
// instead, since draws run 1..n.
int DrawFor(int index, int n) {
  // (offset + r) mod n = index with r in 1..n
  int r = ((index - SlotOffsets[ItemSlot]) % n + n) % n;
  return r == 0 ? n : r;
}

void StartPhonicsTest() {
  ResetPhonicsState();
  LogatomeHistory.assign(21, std::u16string());
}

// Every table entry equal to a given name is ticked. A name absent from the table fails the test
// without stopping it.
void Select(std::vector<std::u16string_view> consonants, std::vector<std::u16string_view> vowels) {
  ConsonantFlags.fill(0);
  VowelFlags.fill(0);
  for (auto c : consonants) {
    bool found = false;
    for (int i = 0; i < ConsonantTableSize; ++i)
      if (ConsonantTable[i] == c) {
        ConsonantFlags[i] = 1;
        found = true;
      }
    EXPECT_TRUE(found) << "no consonant " << Utf8(c);
  }
  for (auto v : vowels) {
    bool found = false;
    for (int i = 0; i < VowelTableSize; ++i)
      if (VowelTable[i] == v) {
        VowelFlags[i] = 1;
        found = true;
      }
    EXPECT_TRUE(found) << "no vowel " << Utf8(v);
  }
  RebuildSelectionAndCount();
}

std::u16string Join(const std::u16string* entries, int count) {
  std::u16string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += u'|';
    out += entries[i];
  }
  return out;
}

// `CurrentItem` and `DisplayMode` must be set before splitting, since the steps read them.
std::u16string GraphemesOf(std::u16string_view item, int mode) {
  CurrentItem = item;
  DisplayMode = mode;
  SplitItemIntoLetters();
  SegmentItem();
  return Join(Graphemes.data(), GraphemeIndex);
}

std::u16string UnitsOf(std::u16string_view item, int mode) {
  GraphemesOf(item, mode);
  BuildSyllableUnits();
  // `LastUnitIndex` is the index of the last unit, hence the count is one more.
  return Join(SyllableUnits.data(), LastUnitIndex + 1);
}

std::string Utf8(std::u16string_view text) {
  std::string out;
  icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
  return out;
}

std::string Shown(std::u16string_view text) {
  std::u16string printable;
  std::string out;
  for (char16_t c : text) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == u';') {
      out += Utf8(printable);
      printable.clear();
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      printable += c;
    }
  }
  return out + Utf8(printable);
}
