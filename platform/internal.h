// What the platform's own modules share with each other; never included outside platform/.
#pragma once

#include <cstdint>
#include <string>

#include "platform/test_mode.h"

namespace platform_internal {

// Test mode (test_mode.cpp).
bool TestModeOn();
const TestModeConfig& TestConfig();

// The clock (clock.cpp). Virtual time in microseconds in test mode.
uint64_t VirtualMicros();
void AdvanceVirtualMicros(uint64_t us);
// Throws TestProgramExit{true} once the virtual clock has passed TestStopAt's time.
void CheckTestStop();

// Input (input.cpp): drops every pending press and held state, and whatever input queued up in
// the window system meanwhile (called when a native window or dialog ends).
void FlushPendingInput();

// Text conversions (text_convert.cpp).
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);
// A program path: "\" becomes "/".
std::string ToNativePath(const std::u16string& path);

}  // namespace platform_internal
