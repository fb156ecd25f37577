#pragma once
// A runtime on the story fixtures (tests/fixtures/story), clean global state
// and an empty global book, with the log captured.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace velmora::testing {

class StoryTest : public ::testing::Test {
 protected:
  StoryTest() : runtime(testing_support::FixturesRoot() / "story") {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
  }
  ~StoryTest() override { GlobalVariables::ResetForTests(); }

  StoryBook& book() { return *GlobalVariables::storyBook; }

  testing_support::TestRuntime runtime;
  engine::LogCapture log;
};

}  // namespace velmora::testing
