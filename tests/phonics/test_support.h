#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// Forced draws: each RandomInt / RandomReal call takes the next value of its
// own queue. A call with an empty queue is a test failure.
struct DrawScript {
  std::deque<int> ints;
  std::deque<double> reals;
  int intCalls = 0;
  int realCalls = 0;
};
extern DrawScript Script;

// Connects the scripted draws (and clears the script).
void UseScriptedDraws();
// Back to the built-in generator, seeded.
void UseDefaultDraws(unsigned long long seed = 12345);

// The RandomInt value that makes SlotDraw(n) give index with the current slot offset.
int DrawFor(int index, int n);

// Everything the engine shares, back to its start-up values, with the pseudo-word history of a
// 20-item series.
void StartPhonicsTest();

// Ticks the given graphemes and rebuilds both selected lists (CountPossibleItems).
void Select(std::vector<std::u16string_view> consonants, std::vector<std::u16string_view> vowels);

// Cuts item in the mode and gives the graphemes or units joined by "|".
std::u16string GraphemesOf(std::u16string_view item, int mode);
std::u16string UnitsOf(std::u16string_view item, int mode = 2);

std::u16string Join(const std::u16string* entries, int count);
std::string Utf8(std::u16string_view text);
// UTF-8 with control characters written as \uXXXX, for test names.
std::string Shown(std::u16string_view text);
