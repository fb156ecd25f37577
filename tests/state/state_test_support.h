#pragma once
// A clean global state on a test runtime with the state fixtures
// (a two-chapter book, a small catalog, a sprite sheet and a picture).

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace velmora::testing {

class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
  }
  ~StateTest() override {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
  }

  engine::MemoryPreferences& prefs() { return runtime.prefs(); }

  testing_support::TestRuntime runtime{testing_support::FixturesRoot() / "state"};
  engine::LogCapture log;
};

}  // namespace velmora::testing
