// The editor's size picker: the native back end shows it (platform/wx/size_picker.cpp); test mode
// answers from a queue instead.
#include <algorithm>
#include <deque>

#include "platform/internal.h"
#include "platform/native_backend.h"
#include "platform/platform.h"

using namespace platform_internal;

namespace {

struct TestAnswer {
  bool confirm;
  int w, h;
};

struct TestSizePickerState {
  std::deque<TestAnswer> answers;
  std::vector<SizePickerLayout> opened;
};

TestSizePickerState& TestState() {
  static TestSizePickerState state;
  return state;
}

void ForgetTestSizePickers() { TestState() = TestSizePickerState{}; }
[[maybe_unused]] const bool registered = (AddTestModeBeginHook(ForgetTestSizePickers), true);

// Records the layout, then takes the next queued answer; an empty queue acts as a close, so chosen
// is not called.
void RunTestSizePicker(const SizePickerLayout& layout, void (*chosen)(int, int)) {
  CheckTestStop();
  auto& s = TestState();
  s.opened.push_back(layout);
  // A confirmed size below the minimum is raised to it: 100 wide with minWidth 320 reaches chosen
  // as 320.
  TestAnswer answer{false, 0, 0};
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  // The real frame cannot be made smaller than its minimum.
  if (answer.confirm && chosen)
    chosen(std::max(answer.w, layout.minWidth), std::max(answer.h, layout.minHeight));
  // Ends the window on every path, as the native path does after its picker.
  NativeWindowEnded();
}

}  // namespace

// Test mode always returns 1; otherwise 0 when no native back end loads or it did not show the
// picker.
int RunSizePicker(const SizePickerLayout& layout, void (*chosen)(int outerWidth, int outerHeight)) {
  if (TestModeOn()) {
    RunTestSizePicker(layout, chosen);
    return 1;
  }
  const NativeBackend* native = LoadNativeBackend();
  bool shown = native && native->runSizePicker(layout, chosen);
  NativeWindowEnded();
  return shown ? 1 : 0;
}

void TestQueueSizePickerAnswer(int outerWidth, int outerHeight) {
  // Answers are used in the order queued, one per picker opened.
  TestState().answers.push_back({true, outerWidth, outerHeight});
}

void TestQueueSizePickerClose() { TestState().answers.push_back({false, 0, 0}); }

std::vector<SizePickerLayout> TestSizePickers() { return TestState().opened; }
