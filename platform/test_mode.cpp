// Switching the platform into its deterministic mode, and the hooks that reset each module.
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/internal.h"

namespace platform_internal {
namespace {

bool testMode = false;

TestModeConfig& Config() {
  static TestModeConfig config;
  return config;
}

// A function-local list, so modules may register from their static initialisers.
std::vector<void (*)()>& BeginHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

}  // namespace

bool TestModeOn() { return testMode; }

const TestModeConfig& TestConfig() { return Config(); }

void AddTestModeBeginHook(void (*hook)()) { BeginHooks().push_back(hook); }

// Defined by the clock, random and program modules; run before the other modules' hooks.
void ResetClockForTest();
void ResetRandomForTest();
void ResetProgramForTest();

}  // namespace platform_internal

using namespace platform_internal;

void TestModeBegin(const TestModeConfig& config) {
  testMode = true;
  Config() = config;
  ResetClockForTest();
  ResetRandomForTest();
  ResetProgramForTest();
  for (auto hook : BeginHooks()) hook();
}

bool IsTestMode() { return testMode; }
