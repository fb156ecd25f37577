// The per-actor animations story actions ask for: the clock routine, the
// pending actor animation, the clothes record and the hide/show for stage
// animations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/media/particle_system.h"
#include "tests/actors/actor_manager_fixture.h"

namespace actor_manager_test {
namespace {

using velmora::GlobalVariables;

// Records the messages its object receives.
class PhoneRecorder : public engine::Component {
 public:
  // One entry per message in order of arrival, written as "method:argument", for example
  // "InCall:1".
  std::vector<std::string> calls;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    calls.push_back(std::string(method) + ":" + engine::ArgToString(arg));
    return true;
  }
};

float Angle(engine::GameObject* clock, const char* hand) {
  return clock->Find(hand)->transform().localRotation;
}

TEST_F(StageTest, ClockSetTurnsTheHandsOfTheCurrentActorsClock) {
  Initialize();
  Say("Narator_Clock");
  manager->ClockSet(3, 30);
  // At 3:30 the hour hand stands at 3.5 * -30 + 360 = 255 degrees and the minute hand at 30 * -6 +
  // 360 = 180. Clockwise is negative, and 360 is added to the result.
  EXPECT_FLOAT_EQ(Angle(clock, "mala"), 3.5f * -30 + 360);
  EXPECT_FLOAT_EQ(Angle(clock, "velika"), 30 * -6 + 360);
}

TEST_F(StageTest, TheClockRoutineIsStartedAndStoppedByName) {
  Initialize();
  Say("Narator_Clock");
  manager->AnimationClock(true);
  EXPECT_TRUE(manager->IsRoutineRunning("AnimaClock"));
  rt.Frames(10);  // 0:00 at once, then one minute per frame
  EXPECT_EQ(manager->animaH, 0);
  EXPECT_EQ(manager->animaMin, 10);
  EXPECT_FLOAT_EQ(Angle(clock, "velika"), 10 * -6 + 360);

  manager->AnimationClock(true);  // a restart begins again at 0:00
  // Read before a frame has run, so the restart must set the time within the call itself.
  EXPECT_EQ(manager->animaMin, 0);
  rt.Frames(3);
  EXPECT_EQ(manager->animaMin, 3);

  manager->AnimationClock(false);
  EXPECT_FALSE(manager->IsRoutineRunning("AnimaClock"));
  rt.Frames(5);
  // The minute was 3 before the stop. Stopping has to put it back to 0, and the five frames show
  // that no further step follows.
  EXPECT_EQ(manager->animaMin, 0);
}

TEST_F(StageTest, TheClockRacesThroughFortyHoursAndEnds) {
  Initialize();
  Say("Narator_Clock");
  manager->AnimationClock(true);
  // The run takes 40 * 60 = 2400 minutes at one per frame. After 2390 frames it must still be
  // going, and 20 more carry it past the end, so the test does not hang on the exact last frame.
  rt.Frames(40 * 60 - 10);
  EXPECT_TRUE(manager->IsRoutineRunning("AnimaClock"));
  rt.Frames(20);
  EXPECT_FALSE(manager->IsRoutineRunning("AnimaClock"));
  EXPECT_EQ(manager->animaH, 40);
  EXPECT_EQ(manager->animaMin, 0);
  // The hour is not wrapped at 12 or 24: 40 * -30 + 360 = -840 degrees is expected as it stands.
  EXPECT_FLOAT_EQ(Angle(clock, "mala"), 40 * -30 + 360);
}

TEST_F(StageTest, WithoutAClockTheClockRoutineStops) {
  Initialize();
  Say("Narator_Clock");
  manager->AnimationClock(true);
  rt.Frames(3);
  Say("Theo");  // the clock's actor leaves; the next step finds no clock
  rt.Frames(2);
  EXPECT_FALSE(manager->IsRoutineRunning("AnimaClock"));

  manager->AnimationClock(true);
  // No frame runs between the start and this check, so a start without a clock has to end within
  // the call.
  EXPECT_FALSE(manager->IsRoutineRunning("AnimaClock"));
  manager->ClockSet(1, 0);  // nothing to turn, nothing breaks
}

TEST_F(StageTest, TheClockNarratorClosesItsClockWhenItLeaves) {
  Initialize();
  Say("Narator_Clock");
  // Opened by hand first, so that finding it closed afterwards says something about Theo taking
  // over.
  velmora::MenuManager::PlayOpenSingleAnimaton(clock);
  Say("Theo");
  EXPECT_FALSE(Open(clock));
}

TEST_F(StageTest, APendingAnimationRunsOnTheCurrentActorOnce) {
  Initialize();
  Say("Phone");
  GlobalVariables::strAnimActor = "Phone";
  manager->AnimationActorCurrActor();
  EXPECT_TRUE(Open(phone->Find("Phone")));
  EXPECT_EQ(GlobalVariables::strAnimActor, "none");

  // The first call put strAnimActor back to "none", so this one finds nothing to play and only
  // logs.
  manager->AnimationActorCurrActor();
  EXPECT_TRUE(log.Contains("Neman dodatnih animacija."));

  Say("Theo");  // leaving closes the phone
  EXPECT_FALSE(Open(phone->Find("Phone")));
}

TEST_F(StageTest, APendingAnimationThatDoesNotFitTheActorIsReported) {
  Initialize();
  Say("Theo");
  // "SMSnotif" is a value that does play, but on another actor; "Dance" is not among the values
  // played in the table test below. Both end in the same error.
  for (const char* value : {"SMSnotif", "Dance"}) {
    GlobalVariables::strAnimActor = value;
    manager->AnimationActorCurrActor();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, std::string("Neodgovarajuci format funkcije : ") +
                                                     value + " - za Glumca: Theo"));
    // The request is used up even when it fails, so it cannot start later on an actor it would
    // fit.
    EXPECT_EQ(GlobalVariables::strAnimActor, "none");
  }
}

TEST_F(StageTest, EachPendingAnimationPlaysOnTheActorItFits) {
  Initialize();
  struct Case {
    const char* value;
    const char* actor;  // the actor object's name
    std::function<bool(engine::GameObject& phone, engine::GameObject& actor)> played;
  };
  // Both helpers return a check that runs after they have ended. They capture a plain pointer,
  // which stays valid because the table passes string literals.
  auto trigger = [](const char* name) {
    return [name](engine::GameObject& phone, engine::GameObject&) {
      return phone.GetComponent<engine::Animator>()->IsTriggerSet(name);
    };
  };
  auto received = [](const char* call) {
    return [call](engine::GameObject& phone, engine::GameObject&) {
      const auto& calls = phone.GetComponent<PhoneRecorder>()->calls;
      // The whole list is compared, so a second or an additional message fails the case too.
      return calls == std::vector<std::string>{call};
    };
  };
  const Case cases[] = {
      {"SMSnotif", "Actor_SMS_Theo", trigger("notification")},
      {"SMSopen", "Actor_SMS_Theo", trigger("open")},
      {"SMSMe", "Actor_Chat_Sms", received("AddMessage:1")},
      {"SMSOther", "Actor_Chat_Sms", received("AddMessage:0")},
      {"InCall", "Actor_Phone_Call", received("InCall:1")},
      {"Call", "Actor_phone_Call", received("InCall:0")},
      {"Phone", "Actor_Phone_Open",
       [](engine::GameObject& phone, engine::GameObject&) {
         return phone.GetComponent<engine::Animator>()->GetBool("IsOpen");
       }},
      {"Money", "Actor_Ana",
       [](engine::GameObject&, engine::GameObject& actor) {
         return actor.Find("Money")->GetComponent<engine::ParticleSystem>()->isPlaying();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " on " + c.actor);
    engine::GameObject* actor = rt->CreateObject(c.actor);
    engine::GameObject* phone = actor->AddChild("Phone");
    auto controller = std::make_shared<engine::AnimatorController>("Phone");
    controller->AddBool("IsOpen");
    controller->AddTrigger("notification");
    controller->AddTrigger("open");
    phone->AddComponent<engine::Animator>(controller);
    phone->AddComponent<PhoneRecorder>();
    auto* money = actor->AddChild("Money")->AddComponent<engine::ParticleSystem>();
    // Kept from starting on its own, so that isPlaying tells of the requested animation.
    money->playOnAwake = false;
    money->Stop();
    // Drops what was logged while this case was built or by the case before, so ErrorCount covers
    // only the call below.
    log.Clear();

    GlobalVariables::strAnimActor = c.value;
    manager->AnimationActor(actor);
    EXPECT_TRUE(c.played(*phone, *actor));
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(GlobalVariables::strAnimActor, "none");
    engine::GameObject::Destroy(actor);
    // Lets a frame pass before the next case, since neighbouring rows such as SMSnotif and SMSopen
    // create actors with the same name.
    rt.Frames(1);
  }
}

TEST_F(StageTest, AddedClothesAreRecordedInPreferences) {
  Initialize();
  manager->AddRemoveClothes("4", true);
  EXPECT_EQ(rt.prefs().GetString("addedClothes"), "4");
  EXPECT_EQ(rt.prefs().GetInt("hasAddedClothes"), 1);
  manager->AddRemoveClothes("4", false);
  // Removing is seen through the flag alone; the test does not check what addedClothes holds
  // afterwards.
  EXPECT_EQ(rt.prefs().GetInt("hasAddedClothes"), 0);
}

TEST_F(StageTest, HidingForAStageAnimationBringsTheSameSpeakerBack) {
  Initialize();
  Say("Theo");
  rt.Run(1);
  manager->ShowCurrentActor(false);
  // Hiding sets currentActor to "none", so the speaker's name is kept here. ShowCurrentActor(true)
  // is given no name and has to find it again.
  EXPECT_EQ(manager->lastShowActor, "Theo");
  EXPECT_EQ(manager->currentActor, "none");
  EXPECT_EQ(BoxText(), "");
  manager->ShowCurrentActor(true);
  EXPECT_EQ(manager->currentActor, "Theo");
  EXPECT_EQ(box->gameObject()->parent(), actorText->Find("HolderTexBox/PositionTexBox"));
}

TEST_F(StageTest, KissModesWaitForTheChoicePanelToFinish) {
  // The object is named "Me_" plus the partner given to KissAnimation, and is hidden below so that
  // "Move" can be seen to show it.
  engine::GameObject* kiss = talk->AddChild("Me_Theo");
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddInt("mode");
  c->AddLayer("Base Layer").AddState("Idle");
  auto* anim = kiss->AddComponent<engine::Animator>(c);
  kiss->SetActive(false);
  Initialize();

  manager->KissAnimation("Theo", "Move");  // at once
  EXPECT_TRUE(kiss->activeSelf());
  EXPECT_EQ(talk->GetChild(talk->childCount() - 1), kiss) << "drawn on top";

  const std::pair<const char*, int> modes[] = {{"Kiss", 1}, {"Slap", 2}, {"Push", 3}};
  for (auto [mode, value] : modes) {
    manager->KissAnimation("Theo", mode);
    // KissAnimation only records the mode; the animator gets it when CheckFinishChoiceser runs,
    // which also sets the pending actor to "none".
    EXPECT_EQ(anim->GetInteger("mode"), 0) << "waits for the panel";
    manager->CheckFinishChoiceser();
    EXPECT_EQ(anim->GetInteger("mode"), value) << mode;
    EXPECT_EQ(manager->actor, "none");
    // Put back by hand, because the next pass and the last check both expect 0 and would otherwise
    // read the old mode.
    anim->SetInteger("mode", 0);
  }
  manager->CheckFinishChoiceser();  // nothing pending
  EXPECT_EQ(anim->GetInteger("mode"), 0);
}

TEST_F(StageTest, MessagesByNameReachTheActorManager) {
  Initialize();
  Say("Narator_Clock");
  engine::GameObject* app = rt->Find("Aplikacija");
  // The message carries a number where the method takes a bool: 1 starts the routine and 0 stops
  // it.
  EXPECT_TRUE(app->SendMessage("AnimationClock", 1));
  EXPECT_TRUE(manager->IsRoutineRunning("AnimaClock"));
  EXPECT_TRUE(app->SendMessage("AnimationClock", 0));
  EXPECT_FALSE(manager->IsRoutineRunning("AnimaClock"));
  EXPECT_TRUE(app->SendMessage("FinishAnimationClock"));
  // Finishing is seen by the place of the black cover, which must end at y = 2000.
  EXPECT_EQ(rt->Find("Canvas/Panel/Talk/BlackCoverChoiceser")->transform().anchoredPosition().y,
            2000);
}

}  // namespace
}  // namespace actor_manager_test
