// The device bridge: each call shape reaches the activity with its
// arguments, every failure answers false without escaping, and the activity
// handle is released on every path.

#include "src/services/android_extension.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::NativeArg;
using velmora::AndroidExtension;

// Stands in for a native object argument. Its Describe text is what the recorded call shows, so
// takePicture appears as "takePicture(<picture>)" below.
struct Picture : engine::NativeObject {
  std::string Describe() const override { return "<picture>"; }
};

TEST(AndroidExtension, EachCallShapeReachesTheActivityWithItsArguments) {
  testing_support::TestRuntime rt;
  auto& activity = testing_support::InstallRecordingActivity(rt.rt());
  auto picture = std::make_shared<Picture>();

  EXPECT_TRUE(AndroidExtension::CallMethod("getNativeId"));
  EXPECT_TRUE(AndroidExtension::CallMethod("flurryAnalytics", "StortyItem|scene|1|item|2"));
  EXPECT_TRUE(AndroidExtension::CallMethod("ShareToAll", "/data/ShareScreenShoot.png",
                                           "https://store/velmora"));
  EXPECT_TRUE(AndroidExtension::CallMethod("cancelNotification", 1112333));
  EXPECT_TRUE(AndroidExtension::CallMethod("takePicture", picture));

  EXPECT_EQ(activity.CallTexts(),
            (std::vector<std::string>{
                "getNativeId()",
                "flurryAnalytics(StortyItem|scene|1|item|2)",
                "ShareToAll(/data/ShareScreenShoot.png, https://store/velmora)",
                "cancelNotification(1112333)",
                "takePicture(<picture>)",
            }));
  // Index 3 is the cancelNotification call. The texts compared above carry no type, so the kind of
  // 1112333 is checked on the argument itself.
  const auto& args = activity.calls()[3].args;
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0].kind(), NativeArg::Kind::Int) << "a 32-bit integer stays one";
  EXPECT_EQ(activity.openHandles(), 0);
}

TEST(AndroidExtension, FailuresAnswerFalseQuietlyAndReleaseTheActivity) {
  testing_support::TestRuntime rt;
  engine::LogCapture log;
  // This call has to come before InstallRecordingActivity, while the runtime still has no activity
  // to call.
  EXPECT_FALSE(AndroidExtension::CallMethod("enableAds", "disable")) << "no activity";

  auto& activity = testing_support::InstallRecordingActivity(rt.rt());
  activity.Lack("getNativeId");
  activity.Throw("startAction", "ad service down");
  std::string why;
  EXPECT_FALSE(AndroidExtension::CallMethod("getNativeId"));
  EXPECT_FALSE(AndroidExtension::CallMethod("startAction", "reward"));
  // The same throwing method through the form that takes an argument list and a place for the
  // reason. The text given to Throw has to come back in why.
  EXPECT_FALSE(AndroidExtension::CallMethodWithArgs("startAction", {"reward"}, &why));
  EXPECT_NE(why.find("ad service down"), std::string::npos);
  EXPECT_EQ(activity.openHandles(), 0);
  // The capture began before the first failing call, so the no-activity, missing-method and
  // throwing cases are all covered by this one check.
  EXPECT_TRUE(log.Lines().empty()) << "the bridge logs nothing itself";
}

TEST(AndroidExtension, HandleKeepsTheActivityAliveWhileTheCallRuns) {
  testing_support::TestRuntime rt;
  auto& activity = testing_support::InstallRecordingActivity(rt.rt());
  // No handle count is negative, so reading 1 later proves that the handler ran and ran while the
  // handle was held.
  int seen = -1;
  activity.OnCall("peek", [&](auto) { seen = activity.openHandles(); });
  AndroidExtension::CallMethod("peek");
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(activity.openHandles(), 0);

  // Replacing the activity during a call must not free the one in use.
  activity.OnCall("swap", [&](auto) { rt->SetNativeActivity(nullptr); });
  // The activity may be destroyed once this call returns, so from here on the test asks the
  // runtime and no longer touches the activity reference.
  EXPECT_TRUE(AndroidExtension::CallMethod("swap"));
  EXPECT_EQ(rt->nativeActivity(), nullptr);
}

TEST(NativeArg, KindsAndTextsForLogs) {
  // A string literal is a pointer, and C++ prefers turning a pointer into bool over building a
  // std::string. This guards against the text arriving as a Bool.
  EXPECT_EQ(NativeArg("x").kind(), NativeArg::Kind::String);
  EXPECT_EQ(NativeArg(true).kind(), NativeArg::Kind::Bool);
  EXPECT_EQ(NativeArg(std::int64_t{5}).kind(), NativeArg::Kind::Long);
  EXPECT_EQ(NativeArg(2.5f).kind(), NativeArg::Kind::Float);
  EXPECT_EQ(engine::ArgsToString(engine::NativeArgs{"a", 3, false, 0.5, engine::NativeObjectPtr{}}),
            "a, 3, false, 0.5, null");
  EXPECT_TRUE(
      engine::ArgsMatch(engine::NativeArgs{"t", 60, 1112333},
                        {NativeArg::Kind::String, NativeArg::Kind::Int, NativeArg::Kind::Int}));
  // The first kind fits, but two arguments stand against one expected kind. A matching beginning
  // is not enough.
  EXPECT_FALSE(engine::ArgsMatch(engine::NativeArgs{"t", 60}, {NativeArg::Kind::String}));
}

}  // namespace
