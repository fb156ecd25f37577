// Animator: parameters and triggers, layers and weights, transitions on
// conditions and exit times, events sent to the object's components, and
// the panel controller on "IsOpen".

#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/open_close.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::MessageArg;

// Keeps a readable record of the animation events that reach its object, in the order they arrive,
// so a test can compare the whole sequence at once. An argument is written behind the name: the
// event "Hit" with 7 becomes "Hit:7".
class EventSink : public engine::Component {
 public:
  std::vector<std::string> calls;
  bool ReceiveMessage(std::string_view method, const MessageArg& arg) override {
    // The lambdas capture nothing and get the sink as a parameter, so one constant table serves
    // every instance.
    static constexpr engine::Method<EventSink> kMethods[] = {
        {"Hit", [](EventSink& s,
                   const MessageArg& a) { s.calls.push_back("Hit:" + engine::ArgToString(a)); }},
        {"Opened",
         [](EventSink& s, const MessageArg&) {
           // The frame number goes into the text so that a test can pin the very frame an event
           // fired on, not just that it fired.
           s.calls.push_back("Opened@" + std::to_string(s.runtime().frameCount()));
         }},
        {"Closed",
         [](EventSink& s, const MessageArg&) {
           s.calls.push_back("Closed@" + std::to_string(s.runtime().frameCount()));
         }},
        {"Step", [](EventSink& s, const MessageArg&) { s.calls.push_back("Step"); }},
    };
    return engine::Dispatch(*this, kMethods, method, arg);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Puts the event sink and the Animator on the same object, because events go to the components
  // of the Animator's own object. The returned Animator and the sink belong to that object; a
  // second call would point sink at the newer one.
  Animator* Make(engine::ControllerPtr c) {
    GameObject* o = rt->CreateObject("Obj");
    sink = o->AddComponent<EventSink>();
    return o->AddComponent<Animator>(std::move(c));
  }
  testing_support::TestRuntime rt;
  EventSink* sink = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtDefaultsAndKeepTheirKind) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("IsOpen", true);
  c->AddInt("mode", 2);
  c->AddFloat("speed", 0.5f);
  c->AddTrigger("Go");
  Animator* a = Make(c);
  EXPECT_TRUE(a->GetBool("IsOpen"));
  EXPECT_EQ(a->GetInteger("mode"), 2);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
  EXPECT_FALSE(a->IsTriggerSet("Go"));
  a->SetTrigger("Go");
  EXPECT_TRUE(a->IsTriggerSet("Go"));
  a->ResetTrigger("Go");
  EXPECT_FALSE(a->IsTriggerSet("Go"));

  // Capturing starts here, so the counts below cover just the two refused calls.
  engine::LogCapture log;
  a->SetBool("Missing", true);
  a->SetInteger("IsOpen", 3);  // wrong kind: refused
  EXPECT_TRUE(a->GetBool("IsOpen"));
  EXPECT_EQ(log.CountContaining("does not exist"), 1);
  EXPECT_EQ(log.CountContaining("is a bool"), 1);
}

TEST_F(AnimatorTest, LayersAreFoundByNameAndCarryWeights) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Idle");
  c->AddLayer("Talk", 0).AddState("Idle");
  Animator* a = Make(c);
  EXPECT_EQ(a->GetLayerIndex("Talk"), 1);
  EXPECT_EQ(a->GetLayerIndex("Nope"), -1);
  EXPECT_EQ(a->GetLayerWeight(1), 0);
  a->SetLayerWeight(a->GetLayerIndex("Talk"), 1);
  EXPECT_EQ(a->GetLayerWeight(1), 1);
  // An index beyond the last layer reads as weight 0 instead of failing.
  EXPECT_EQ(a->GetLayerWeight(7), 0);
  EXPECT_EQ(a->GetCurrentStateName(1), "Idle");
}

TEST_F(AnimatorTest, TriggerTransitionConsumesTheTriggerAndEventsFireOnce) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Go");
  auto& l = c->AddLayer("Base Layer");
  l.AddState("Idle");
  l.AddState("Run", 0.5f).AddEvent(0.0f, "Step").AddEvent(0.25f, "Hit", 7);
  l.AddState("Rest");
  l.AddTransition("Idle", "Run").When("Go");
  l.AddTransition("Run", "Rest").ExitTime(1);
  Animator* a = Make(c);
  rt.Frames(2, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Idle");
  a->SetTrigger("Go");
  // One step does three things: it takes the transition, clears the trigger so that it cannot fire
  // again, and sends the event at time 0 of the state just entered.
  rt.Frames(1, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Run");
  EXPECT_FALSE(a->IsTriggerSet("Go"));
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step"}));
  rt.Frames(2, 0.1);
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step", "Hit:7"}));
  // The frame that entered Run already counts towards it, so three steps of 0.1 s make 0.3 s,
  // which is 0.6 of the 0.5 s length. The event at 0.25 s was crossed by the third step.
  EXPECT_NEAR(a->GetNormalizedTime(), 0.6f, 1e-4);
  rt.Frames(3, 0.1);  // passes 0.5 s: exit, the rest of the frame carries on in Rest
  EXPECT_EQ(a->GetCurrentStateName(), "Rest");
  // Run would have reached 0.6 s; the 0.1 s beyond its end is not lost but becomes the time of
  // Rest.
  EXPECT_NEAR(a->GetStateTime(), 0.1f, 1e-4);
  EXPECT_EQ(sink->calls.size(), 2u);
}

TEST_F(AnimatorTest, ConditionsOnNumbersAndAnyStateTransitions) {
  auto c = std::make_shared<AnimatorController>();
  c->AddInt("mode");
  c->AddFloat("f");
  auto& l = c->AddLayer("Base Layer");
  l.AddState("Idle");
  l.AddState("Kiss");
  l.AddState("Slap");
  l.AddState("High");
  // An empty source name lets the transition start from whichever state is current, which is how
  // High is left below although it has no transition of its own.
  l.AddTransition("", "Kiss").WhenEquals("mode", 1);
  l.AddTransition("", "Slap").WhenEquals("mode", 2);
  l.AddTransition("Idle", "High").WhenGreater("f", 0.5f);
  Animator* a = Make(c);
  a->SetFloat("f", 0.7f);
  rt.Frames(1);
  EXPECT_EQ(a->GetCurrentStateName(), "High");
  a->SetInteger("mode", 1);
  // An int is not used up like a trigger: mode stays 1, so the condition for Kiss holds on each of
  // these frames. Restarting the state every time would leave its clock at one frame instead of
  // three.
  rt.Frames(3);
  EXPECT_EQ(a->GetCurrentStateName(), "Kiss");  // no re-entry into itself: time runs on
  EXPECT_NEAR(a->GetStateTime(), 3.0f / 60.0f, 1e-5);
  a->SetInteger("mode", 2);
  rt.Frames(1);
  EXPECT_EQ(a->GetCurrentStateName(), "Slap");
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceOnTheNamedOrFirstMatchingLayer) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("Idle");
  auto& second = c->AddLayer("Face");
  second.AddState("Idle");
  second.AddState("Smile", 1.0f, true).AddEvent(0.5f, "Hit", std::string("x"));
  Animator* a = Make(c);
  // Without a layer index the layers are searched for the name. The base layer has no Smile, so
  // the second one switches, and it does so before a frame runs.
  a->Play("Smile");
  EXPECT_EQ(a->GetCurrentStateName(1), "Smile");
  a->Play("Idle", 1);
  EXPECT_EQ(a->GetCurrentStateName(1), "Idle");
  // The start offset is a fraction of the state's length; with a length of 1 s, 0.25 is also 0.25
  // s.
  a->Play("Smile", 1, 0.25f);
  EXPECT_NEAR(a->GetNormalizedTime(1), 0.25f, 1e-5);
  rt.Frames(25, 0.1);  // 0.25 + 2.5 s of a looping second: events at 0.5, 1.5, 2.5
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"Hit:x", "Hit:x", "Hit:x"}));

  engine::LogCapture log;
  // An unknown name is logged and leaves the current state playing.
  a->Play("Nowhere");
  EXPECT_EQ(a->GetCurrentStateName(1), "Smile");
  EXPECT_TRUE(log.Contains("no state 'Nowhere'"));
}

TEST_F(AnimatorTest, ZeroWeightLayerSendsNoEvents) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Talk", 0).AddState("Talk", 0.2f, true).AddEvent(0.1f, "Step");
  Animator* a = Make(c);
  // The looping state passes its event time several times here, but at weight 0 nothing is sent.
  rt.Frames(5, 0.1);
  EXPECT_TRUE(sink->calls.empty());
  a->SetLayerWeight(0, 1);
  // Two steps of 0.1 s cover one 0.2 s cycle, so exactly one event is due. Those passed at weight
  // 0 are not made up for.
  rt.Frames(2, 0.1);
  EXPECT_EQ(sink->calls.size(), 1u);
}

TEST_F(AnimatorTest, ReactivationRebindsUnlessAskedToKeepState) {
  auto c = engine::MakeOpenCloseController();
  Animator* a = Make(c);
  a->SetBool("IsOpen", true);
  // Setting the bool changes just the parameter; it takes a frame for the state to follow, so that
  // there is an open state to lose.
  rt.Frames(1);
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  // Switching the object off and on puts back both the parameter defaults and the first state,
  // without a frame in between.
  EXPECT_FALSE(a->GetBool("IsOpen"));
  EXPECT_EQ(a->GetCurrentStateName(), "Closed");

  a->keepStateOnDisable = true;
  a->SetBool("IsOpen", true);
  rt.Frames(1);
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->GetBool("IsOpen"));
  EXPECT_EQ(a->GetCurrentStateName(), "Open");
}

TEST_F(AnimatorTest, OpenCloseControllerRunsItsDurationsAndEndEvents) {
  engine::OpenCloseOptions o;
  o.openDuration = 0.5f;
  o.closeDuration = 0.2f;
  o.openEndEvent = "Opened";
  o.closeEndEvent = "Closed";
  Animator* a = Make(engine::MakeOpenCloseController(o));
  // These frames shift the count: opening begins on frame 4 with 0.1 s on its clock and reaches
  // 0.5 s on frame 8, hence "Opened@8" below.
  rt.Frames(3, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Closed");
  a->SetBool("IsOpen", true);
  rt.Frames(1, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Open");
  rt.Frames(6, 0.1);  // the end event fires once, on the frame the 0.5 s are reached
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"Opened@8"}));
  EXPECT_EQ(a->GetCurrentStateName(), "Open");
  a->SetBool("IsOpen", false);
  // This is frame 11, the first 0.1 s of closing; the 0.2 s are complete on frame 12, hence
  // "Closed@12".
  rt.Frames(1, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Close");
  rt.Frames(2, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Closed");
  EXPECT_EQ(sink->calls.back(), "Closed@12");

  // Re-opening while closing goes straight back to Open.
  a->SetBool("IsOpen", true);
  rt.Frames(1, 0.1);
  a->SetBool("IsOpen", false);
  rt.Frames(1, 0.1);
  // Closing is 0.1 s into its 0.2 s at this point, so the flag turns back while the state is still
  // Close.
  a->SetBool("IsOpen", true);
  rt.Frames(1, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Open");
}

TEST_F(AnimatorTest, OpenPanelAnswersWhetherItStartedAnOpening) {
  Animator* a = Make(engine::MakeOpenCloseController());
  // No frame runs in this test, so the answers cannot depend on the controller having reached its
  // Open state.
  EXPECT_TRUE(engine::OpenPanel(a->gameObject()));
  EXPECT_FALSE(engine::OpenPanel(a));  // already open: the caller goes on at once
  engine::ClosePanel(a);
  EXPECT_FALSE(a->GetBool("IsOpen"));
  a->gameObject()->SetActive(false);
  // The order inside this call matters: activation resets the parameters of an Animator that does
  // not keep its state, so IsOpen has to be set after the object is shown or it would be lost.
  engine::ShowAndOpenPanel(a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->GetBool("IsOpen"));

  engine::LogCapture log;
  // The casts pick an overload, since a bare nullptr would fit both the object and the Animator
  // version. A null panel is logged and counts as not opened.
  EXPECT_FALSE(engine::OpenPanel(static_cast<Animator*>(nullptr)));
  engine::ClosePanel(static_cast<GameObject*>(nullptr));
  EXPECT_EQ(log.CountContaining("no animator"), 2);
}

TEST_F(AnimatorTest, ControllerIsSharedDataAndEventsWithoutReceiverWarn) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("S", 0.1f).AddEvent(0.05f, "Nobody");
  GameObject* o1 = rt->CreateObject("A");
  GameObject* o2 = rt->CreateObject("B");
  auto* a1 = o1->AddComponent<Animator>(c);
  auto* a2 = o2->AddComponent<Animator>(c);
  EXPECT_EQ(a1->controller(), a2->controller());
  engine::LogCapture log;
  // One step of 0.1 s passes the event at 0.05 s on both objects, and each Animator warns for
  // itself, which makes two messages.
  rt.Frames(1, 0.1);
  EXPECT_EQ(log.CountContaining("Animator: the animation event 'Nobody' has no receiver"), 2);
}

}  // namespace
