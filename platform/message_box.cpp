// The error message box: shown by the native back end, recorded in test mode, on stderr always.
#include <cstdio>

#include "platform/internal.h"
#include "platform/native_backend.h"

using namespace platform_internal;

namespace {

std::vector<TestMessageRecord> messages;

void ForgetMessages() { messages.clear(); }
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ForgetMessages), true);

}  // namespace

void ShowErrorMessage(const std::u16string& title, const std::u16string& text) {
  if (TestModeOn()) {
    messages.push_back({title, text});
    return;
  }
  std::string line = ToUtf8(title) + ": " + ToUtf8(text);
  for (char& c : line)
    if (c == '\n') c = ' ';
  std::fprintf(stderr, "%s\n", line.c_str());
  if (const NativeBackend* native = LoadNativeBackend())
    if (native->showErrorMessage(title, text)) NativeWindowEnded();
}

std::vector<TestMessageRecord> TestMessages() { return messages; }
