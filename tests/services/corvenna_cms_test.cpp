// The ad and analytics gateway: one persistent instance, requests reaching
// the device, the device's answers by method name (also malformed ones),
// the rewarded video's two destinations and the messaging topic.

#include "src/services/corvenna_cms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::CorvennaCMS;
using velmora::GeneralGlobalVariables;

// An editor item of the test's own.
class UnlockableItem : public velmora::RewardUnlockTarget {
 public:
  std::vector<std::string> calls;
  void UpdateUnlocks() override { calls.push_back("UpdateUnlocks"); }
  void DeactivateUnlockPanel() override { calls.push_back("DeactivateUnlockPanel"); }
};

// Both directions go into one list, "+" for joining and "-" for leaving, so a test can also check
// that the old topic is left before the new one is joined.
class RecordingMessaging : public velmora::PushMessaging {
 public:
  std::vector<std::string> calls;
  void Subscribe(const std::string& t) override { calls.push_back("+" + t); }
  void Unsubscribe(const std::string& t) override { calls.push_back("-" + t); }
};

// Members are built in the order written: the runtime has to exist before the recording activity
// is installed into it.
struct Gateway : ::testing::Test {
  testing_support::TestRuntime rt;
  // A reference to an object handed to the runtime. After SetNativeActivity(nullptr) it may
  // dangle, so a test that removes the activity must not read it again.
  testing_support::RecordingActivity& activity = testing_support::InstallRecordingActivity(rt.rt());
  std::shared_ptr<RecordingMessaging> messaging = std::make_shared<RecordingMessaging>();
  CorvennaCMS* cms = nullptr;
  engine::LogCapture log;

  void SetUp() override {
    // The gateway and the global variables keep static state that outlives a test, so it is
    // cleared before the new gateway is created.
    CorvennaCMS::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    velmora::GlobalVariables::ResetForTests();
    // Set before the component is added, so that the subscription made at start-up is already
    // recorded. The topic test counts on finding it as the first entry.
    CorvennaCMS::messaging = messaging;
    cms = rt->CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>();
    rt.Frames(1);
  }
  // Runs before the fixture's members are destroyed, so the static state is cleared while the
  // runtime still exists.
  void TearDown() override {
    CorvennaCMS::ResetForTests();
    velmora::GlobalVariables::ResetForTests();
  }
  // Plays the device's part: the receiver is found by object name and method name, and a frame
  // runs before the test looks at the result. Leaving out arg posts a message without a value.
  void Post(const std::string& method, engine::MessageArg arg = {}) {
    rt->PostMessage("CorvennaCMS", method, std::move(arg));
    rt.Frames(1);
  }
};

TEST_F(Gateway, OneInstanceSurvivesScreenLoadsAndASecondRemovesItself) {
  // The screen builds a gateway under the same name as the one from SetUp, so loading it produces
  // the duplicate that has to give way.
  rt->RegisterScreen("MainMenu", 1, [](engine::Runtime& r) {
    r.CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>();
  });
  rt->LoadScreenNow("MainMenu");
  rt.Frames(1);
  EXPECT_EQ(CorvennaCMS::Instance(), cms);
  int copies = 0;
  // The first gateway must still be a root object after the load, and the duplicate must be gone
  // by the end of the frame, which makes the count exactly 1.
  for (engine::GameObject* root : rt->Roots()) copies += root->name() == "CorvennaCMS" ? 1 : 0;
  EXPECT_EQ(copies, 1);
}

TEST_F(Gateway, RequestsReachTheDeviceWithTheirArguments) {
  // The loop and StartCMSAction together leave two startAction(reward) calls. Click, Exit and
  // Video therefore send nothing, and "REWARD" arrives in lower case.
  for (const char* action : {"Click", "Exit", "Video", "REWARD"}) cms->ShowAd(action);
  cms->StartCMSAction("reward");
  cms->FlurryEvent("VelmoraTrailerChapter");
  // The id "v1" is not passed on: the recorded call has no arguments.
  cms->LoadFbVideo("v1");
  cms->EnableAds("disable");
  cms->IsActionLoaded("Reward");
  cms->GetNativeId();
  EXPECT_EQ(activity.CallTexts(), (std::vector<std::string>{
                                      "startAction(reward)",
                                      "startAction(reward)",
                                      "flurryAnalytics(VelmoraTrailerChapter)",
                                      "LoadFbVideo()",
                                      "enableAds(disable)",
                                      "isActionLoaded(Reward)",
                                      "getNativeId()",
                                  }));
}

TEST_F(Gateway, AFailedRequestIsLoggedAndNothingElse) {
  activity.Throw("flurryAnalytics");
  cms->FlurryEvent("GetRewardChapter 3");
  EXPECT_TRUE(log.Contains("flurryAnalytics did not reach the device"));
  // With no activity at all the log line also names the cause in brackets. The call itself still
  // returns normally.
  rt->SetNativeActivity(nullptr);
  cms->EnableAds("disable");
  EXPECT_TRUE(log.Contains("enableAds did not reach the device (no activity)"));
}

TEST_F(Gateway, ActionLoadedAnswerShowsOrHidesTheButton) {
  engine::GameObject* video = rt->CreateObject("VideoBtn");
  video->SetActive(false);
  cms->buttonToDisable = video;

  // The answer has the form state#kind. The button starts hidden, so becoming active can only come
  // from this message.
  Post("isActionLoadedResult", std::string("Ready#Reward"));
  EXPECT_TRUE(video->activeSelf());
  // The button is visible at this point, so the check after the next two messages shows that
  // neither another kind nor a text without the separator hides it.
  Post("isActionLoadedResult", std::string("Ready#Interstitial"));
  Post("isActionLoadedResult", std::string("ReadyReward"));
  EXPECT_TRUE(log.Contains("without \"#\""));
  EXPECT_TRUE(video->activeSelf());
  Post("isActionLoadedResult", std::string("NotReady#Reward"));
  EXPECT_FALSE(video->activeSelf());
  // The button is let go once it has been hidden. It was still held after "Ready", or the later
  // "NotReady" could not have reached it.
  EXPECT_FALSE(cms->buttonToDisable);
}

TEST_F(Gateway, RewardGoesToTheItemOnceThenToTheQuest) {
  auto* item = rt->CreateObject("Item")->AddComponent<UnlockableItem>();
  int questSteps = 0, previews = 0;
  CorvennaCMS::addQuestScore = [&] { ++questSteps; };
  CorvennaCMS::refreshQuestPreview = [&] { ++previews; };

  cms->PlayVideoRewardFor(item);
  EXPECT_EQ(activity.CallTexts().back(), "startAction(reward)");
  // The amount is posted as an integer here and as the text "1" further down; both forms count as
  // a reward.
  Post("RewardFinished", 1);
  EXPECT_EQ(item->calls, (std::vector<std::string>{"UpdateUnlocks", "DeactivateUnlockPanel"}));
  EXPECT_EQ(questSteps, 0);

  // The item has had its reward, yet this repeat does not fall through to the quest. A quest step
  // needs a new request of its own.
  Post("RewardFinished", std::string("1"));  // a second answer for the same video
  EXPECT_EQ(questSteps, 0);
  // A null item names the quest as the destination, so the next answer adds one step and refreshes
  // the preview once.
  cms->PlayVideoRewardFor(nullptr);  // a later video for the quest
  Post("RewardFinished", std::string("1"));
  EXPECT_EQ(item->calls.size(), 2u) << "the item is not unlocked twice";
  EXPECT_EQ(questSteps, 1);
  EXPECT_EQ(previews, 1);
}

TEST_F(Gateway, MalformedOrEmptyRewardsChangeNothing) {
  int questSteps = 0;
  CorvennaCMS::addQuestScore = [&] { ++questSteps; };
  Post("RewardFinished", std::string(""));
  Post("RewardFinished");
  Post("RewardFinished", std::string("lots"));
  EXPECT_EQ(questSteps, 0);
  // Three useless answers were posted, an empty text, no value and a word, but just one of them is
  // reported as a non-number.
  EXPECT_EQ(log.CountContaining("non-number"), 1);

  // The item went away while its video played: no quest step either.
  auto* holder = rt->CreateObject("Item");
  cms->PlayVideoRewardFor(holder->AddComponent<UnlockableItem>());
  // Destroy takes effect with the frame that follows, so the reward arrives for an item that no
  // longer exists. That must stay distinct from the null item, which means the quest.
  engine::GameObject::Destroy(holder);
  rt.Frames(1);
  Post("RewardFinished", 1);
  EXPECT_EQ(questSteps, 0);
  EXPECT_TRUE(log.Contains("rewarded item is gone"));
}

TEST_F(Gateway, StartAdCallbackRunsTheHandlersStillRegistered) {
  std::vector<int> heard;
  // Add returns the number by which Remove finds the handler again. The first message is heard by
  // 1 and 2, the one after the removal by 2 alone, giving {1, 2, 2}.
  const int first = CorvennaCMS::OnStartAdFinished.Add([&] { heard.push_back(1); });
  CorvennaCMS::OnStartAdFinished.Add([&] { heard.push_back(2); });
  Post("OnStartAdCallback");
  CorvennaCMS::OnStartAdFinished.Remove(first);
  Post("OnStartAdCallback");
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST_F(Gateway, UserInteractionSwitchGatesButtonsAndTheBackKey) {
  auto* button = rt->CreateObject("Button")->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Post("TurnOffUserInteraction");
  EXPECT_FALSE(button->Press());
  // The key is pressed while interaction is off and a frame is run, yet the runtime reports no key
  // down: the press is swallowed.
  rt->PressBackKey();
  rt.Frames(1);
  EXPECT_FALSE(rt->BackKeyDown());

  Post("TurnOnUserInteraction");
  EXPECT_TRUE(button->Press());
  rt->PressBackKey();
  rt.Frames(1);
  EXPECT_TRUE(rt->BackKeyDown());
  // Two presses were made, but the refused one must not have reached the listener.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Gateway, TopicStartsStoredThenFollowsTheLanguage) {
  // Nothing has been posted yet; this subscription comes from SetUp, with the topic that applies
  // after the reset.
  EXPECT_EQ(messaging->calls, (std::vector<std::string>{"+Velmora_gp_usa"}));

  GeneralGlobalVariables::strMyLanguage = "_ar";
  // The arrival of a token is what makes the gateway look at the language again. It leaves the old
  // topic first and then joins the one ending in "_ar".
  Post("OnTokenReceived", std::string("token-1"));
  EXPECT_EQ(GeneralGlobalVariables::GetFireBaseTopic(), "Velmora_gp_ar");
  cms->TestChangeFireBaseSubscribe();
  EXPECT_EQ(GeneralGlobalVariables::GetFireBaseTopic(), "Velmora_gp_Test");
  EXPECT_EQ(messaging->calls,
            (std::vector<std::string>{"+Velmora_gp_usa", "-Velmora_gp_usa", "+Velmora_gp_ar",
                                      "-Velmora_gp_ar", "+Velmora_gp_Test"}));
}

TEST_F(Gateway, UpdateMessageAboveTheChapterCountAnnouncesANewVersion) {
  velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  // With three chapters present, update=3 announces nothing new and update=4 does. A value that is
  // not a number is ignored.
  velmora::GlobalVariables::storyBook->numberOfStoryChapter = 3;
  int popUps = 0;
  CorvennaCMS::showUpdatePopUp = [&] { ++popUps; };

  Post("OnMessageReceived", std::string("update=3"));
  Post("OnMessageReceived", std::string("update=soon"));
  EXPECT_FALSE(rt.prefs().HasKey("ShowPopUpUpdate"));

  // The update entry is found behind another one, so the text is read as key=value pairs joined by
  // "&".
  Post("OnMessageReceived", std::string("title=x&update=4"));
  EXPECT_EQ(rt.prefs().GetInt("ShowPopUpUpdate"), 1) << "outside the main menu the notice waits";
  EXPECT_EQ(popUps, 0);

  rt->RegisterScreen("MainMenu", 1, [](engine::Runtime&) {});
  // The gateway outlives the load, so the next message still finds it. With the main menu showing,
  // the pop-up hook runs at once.
  rt->LoadScreenNow("MainMenu");
  Post("OnMessageReceived", std::string("update=4"));
  EXPECT_EQ(popUps, 1);
}

TEST_F(Gateway, OpenedLinkBecomesAnAnalyticsEvent) {
  Post("OnDynamicLinkReceived", std::string("https://velmora.example/ch3"));
  EXPECT_EQ(activity.CallTexts().back(),
            "flurryAnalytics(FirebaseDynamic|https://velmora.example/ch3)");
}

}  // namespace
