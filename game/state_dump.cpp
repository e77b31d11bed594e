#include "game/state_dump.h"

#include "game/input_dispatch.h"
#include "game/item_chooser.h"
#include "game/screen_stack.h"
#include "game/series.h"
#include "game/settings.h"
#include "phonics/phonics_state.h"

namespace {

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::string DescribeGameState() {
  std::string out;
  auto line = [&](const std::string& key, const std::string& value) { out += key + "=" + value + "\n"; };
  line("screen", ScreenKindName(TopScreenKind()));
  std::string stack;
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
  for (int n = 1; n <= ResultCount && n < static_cast<int>(ResultLines.size()); ++n)
    line("result[" + std::to_string(n) + "]", Utf8(ResultLines[n]));
  return out;
}
