// Programmer errors that would corrupt the engine's state stop the program
// with the reason, in every build type (asserts are never compiled out).

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/test_runtime.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Runtime;
using engine::RuntimeConfig;

// Starts a frame from its own Update, that is, while the outer frame is still running.
class StepsInsideAFrame : public Component {
 protected:
  void Update() override { runtime().Step(0); }
};

class InvariantsDeathTest : public ::testing::Test {
 protected:
  // In this style the child process runs the test again from its start, so the set-up lines before
  // each EXPECT_DEATH are executed there too.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(InvariantsDeathTest, ASecondRuntimeIsRefused) {
  testing_support::TestRuntime rt;
  testing_support::TempFolder data;
  EXPECT_DEATH(Runtime(RuntimeConfig::ForTests(testing_support::FixturesRoot(), data.path())),
               "only one Runtime at a time");
}

TEST_F(InvariantsDeathTest, NoRuntimeToReach) {
  // Holds only if earlier tests in the same process have destroyed their runtime.
  ASSERT_FALSE(Runtime::HasCurrent());
  EXPECT_DEATH(Runtime::Current(), "no Runtime exists");
}

TEST_F(InvariantsDeathTest, AParentLoopIsRefused) {
  testing_support::TestRuntime rt;
  GameObject* a = rt->CreateObject("A");
  // AddChild returns the new child, so b is C, the grandchild of a. The loop is therefore two
  // levels deep, while the second check below covers the shortest one, an object under itself.
  GameObject* b = a->AddChild("B")->AddChild("C");
  EXPECT_DEATH(a->SetParent(b), "cannot be its own ancestor");
  EXPECT_DEATH(a->SetParent(a), "cannot be its own ancestor");
}

TEST_F(InvariantsDeathTest, AFrameCannotRunInsideAFrame) {
  testing_support::TestRuntime rt;
  rt->CreateObject("Stepper")->AddComponent<StepsInsideAFrame>();
  EXPECT_DEATH(rt.Frames(1), "Step called from inside a frame");
}

TEST_F(InvariantsDeathTest, AScreenBuildCannotLoadAScreen) {
  testing_support::TestRuntime rt;
  // Registering does not run the builder; the nested load happens when the outer LoadScreenNow
  // calls it.
  rt->RegisterScreen("Loops", 0, [](Runtime& r) { r.LoadScreenNow("Loops"); });
  EXPECT_DEATH(rt->LoadScreenNow("Loops"), "while a screen is being built");
}

TEST_F(InvariantsDeathTest, AnActivationBatchCannotOutliveItsRuntime) {
  // The batch is created with a bare new so that no scope ends it before reset() destroys the
  // runtime.
  EXPECT_DEATH(
      {
        auto rt = std::make_unique<testing_support::TestRuntime>();
        new engine::ActivationBatch(rt->rt());
        rt.reset();
      },
      "outlives its Runtime");
}

}  // namespace
