/*
 * Builds a key=value text, one line per entry, from the screen stack, the series counters and the
 * results list, with the UTF-16 texts converted to UTF-8.
 */
#include "game/state_dump.h"

#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/series/screen_stack.h"
#include "game/series/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

std::string Utf8(const std::u16string& text) { return TextToUtf8(text); }

}  // namespace

std::string DescribeGameState() {
  std::string out;
  // Each entry becomes key, "=", value and a newline, appended to out in call order.
  auto line = [&](const std::string& key, const std::string& value) {
    out += key + "=" + value + "\n";
  };
  // The top screen comes first on its own line, so a reader sees the active screen without
  // splitting the stack list.
  line("screen", ScreenKindName(TopScreenKind()));
  std::string stack;
  // Kind names joined by commas in ScreenStack's iteration order; an empty stack gives an empty
  // value.
  for (const ScreenEntry& entry : ScreenStack) {
    if (!stack.empty()) stack += ",";
    stack += ScreenKindName(entry.kind);
  }
  line("stack", stack);
  line("series", std::to_string(SeriesRunning));
  line("mode", std::to_string(DisplayMode));
  line("item", std::to_string(ItemNumber));
  line("items", std::to_string(ItemsPerSeries));
  line("score", std::to_string(Score));
  line("paused", std::to_string(Paused));
  line("current", Utf8(CurrentItem));
  line("results", std::to_string(ResultCount));
  line("correct", std::to_string(CorrectCount));
  line("total_ms", std::to_string(TotalReadingTime));
  // The lines the results window lists, at their item's number.
  for (size_t n = 1; n < ResultLines.size(); ++n)
    if (!ResultLines[n].empty()) line("result[" + std::to_string(n) + "]", Utf8(ResultLines[n]));
  return out;
}
