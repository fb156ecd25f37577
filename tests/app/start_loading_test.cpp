// The loading screen: its timed bars, the held-back main menu and the
// start-up ad's end.

#include "src/app/start_loading.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"
#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

// Loading and MainMenu are registered as small screens, and the bar times are shortened so that a
// run takes a few hundred frames at most. The static state is reset before each test.
class StartLoadingTest : public ::testing::Test {
 protected:
  StartLoadingTest() {
    CorvennaCMS::ResetForTests();
    GlobalVariables::ResetForTests();
    activity = &testing_support::InstallRecordingActivity(rt.rt());
    // start is assigned each time the screen is built, so it is valid only after Loading has been
    // loaded.
    rt->RegisterScreen("Loading", 0, [this](engine::Runtime& r) {
      engine::GameObject* canvas = r.CreateObject("Canvas");
      start = canvas->AddComponent<StartLoading>();
      start->loadingBarFirst = canvas->AddChild("First")->AddComponent<engine::Slider>();
      start->loadingBarStartAd = canvas->AddChild("StartAd")->AddComponent<engine::Slider>();
      start->loadingBarScene = canvas->AddChild("Scene")->AddComponent<engine::Slider>();
      start->startAdObject = canvas->AddChild("AdObject");
      start->firstBarTime = 1;
      start->startAdTimeShort = 0.5f;
    });
    rt->RegisterScreen("MainMenu", 1, [](engine::Runtime& r) { r.CreateObject("Menu"); });
    // The service object must survive screen changes, because the loading screen depends on it and
    // the main menu replaces that screen.
    rt->CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>()->gameObject()->DontDestroyOnLoad();
    // A recognisable value, so that the tests can tell when the loading screen puts the old
    // time-out back.
    rt->SetSleepTimeout(30);
  }
  ~StartLoadingTest() override { CorvennaCMS::ResetForTests(); }

  int EnableAdsCalls() { return activity->Count("enableAds"); }

  testing_support::TestRuntime rt;
  testing_support::RecordingActivity* activity = nullptr;
  StartLoading* start = nullptr;
};

TEST_F(StartLoadingTest, BarsCountTheirStepsThenTheMainMenuIsLetIn) {
  rt->LoadScreenNow("Loading");
  rt.Frames(1);
  EXPECT_TRUE(GlobalVariables::isFirstSceneLoaded);
  EXPECT_EQ(rt->sleepTimeout(), engine::Runtime::kNeverSleep);
  // 100 additions of 0.01 in single precision stay below 1: the first bar
  // takes 101 steps of one frame each, and is full after the 100th.
  rt.Frames(99);
  // One frame plus 99 gives 99 steps, so the first frame only starts the bar.
  EXPECT_EQ(start->firstBarSteps, 99);
  EXPECT_EQ(EnableAdsCalls(), 0);
  // The first of these frames makes step 100, which fills the bar; the second makes step 101,
  // after which advertising is switched off.
  rt.Frames(2);
  EXPECT_EQ(start->firstBarSteps, 101);
  EXPECT_NEAR(start->loadingBarFirst->value(), 1, 1e-4);
  EXPECT_EQ(EnableAdsCalls(), 1) << "advertising is switched off after the first bar";
  EXPECT_EQ(activity->CallTexts().back(), "enableAds(disable)");

  int frames = 0;
  // The limit of 200 frames makes a load that never arrives fail the checks below instead of
  // hanging the test.
  while (rt->activeScreen() == "Loading" && frames < 200) {
    rt.Frames(1);
    ++frames;
  }
  EXPECT_EQ(rt->activeScreen(), "MainMenu");
  // The second bar lasts 0.5 s, about 50 steps of 0.01, so a shorter wait would mean it was
  // skipped.
  EXPECT_GT(frames, 50) << "the second bar ran before the load";
  EXPECT_EQ(rt->sleepTimeout(), 30) << "the sleep time-out is back";
  EXPECT_EQ(CorvennaCMS::OnStartAdFinished.count(), 0)
      << "the loading screen let go of its handler";
}

TEST_F(StartLoadingTest, AStartAdThatEndsBeforeTheLoadExistsDoesNotLetItInEarly) {
  rt->LoadScreenNow("Loading");
  rt.Frames(10);
  // Sent while the first bar is still running, so no load exists yet. The handler must still hide
  // the ad object and restore the sleep time-out without touching the null asyncOperation.
  CorvennaCMS::OnStartAdFinished.Invoke();
  EXPECT_FALSE(start->startAdObject->activeSelf());
  EXPECT_EQ(rt->sleepTimeout(), 30);
  EXPECT_EQ(start->asyncOperation, nullptr);
  rt.Frames(10);
  EXPECT_EQ(rt->activeScreen(), "Loading");
  for (int i = 0; i < 300 && rt->activeScreen() == "Loading"; ++i) rt.Frames(1);
  EXPECT_EQ(rt->activeScreen(), "MainMenu") << "the switch-in still comes through OpenStartAd";
}

TEST_F(StartLoadingTest, TheLogoGreetsOnlyAReturningPlayer) {
  // The order matters: the language preference stays set once written, so the new player has to
  // come first.
  for (bool returning : {false, true}) {
    if (returning) rt.prefs().SetString("choosenLanguage", "_fr");
    engine::GameObject* root = rt->CreateObject("Logo");
    // Inactive until the logo field is set, since the choice is made when the object wakes.
    root->SetActive(false);
    auto* logo = root->AddComponent<LogoStart>();
    logo->logo = root->AddChild("Logo");
    root->SetActive(true);
    EXPECT_EQ(logo->logo->activeSelf(), returning);
  }
}

}  // namespace
}  // namespace velmora
