// Component lifecycle: the order of Awake, OnEnable, Start, Update,
// LateUpdate, OnDisable and OnDestroy, and how activation batches defer
// wake-ups until a whole tree exists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_runtime.h"

namespace {

using engine::Component;
using engine::GameObject;

// Shared by all recorders, so the order between different components shows as well as the order
// within one. It outlives a single test, which is why the fixture clears it.
std::vector<std::string> g_events;

// Writes each lifecycle call to g_events as "tag.Method". Tests with more than one recorder give
// different tags to tell their entries apart.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}

 protected:
  void Awake() override { g_events.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_events.push_back(tag_ + ".Start"); }
  void Update() override { g_events.push_back(tag_ + ".Update"); }
  void LateUpdate() override { g_events.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Finds another object in Awake: only works when the tree is complete.
class FindsSibling : public Component {
 public:
  // Stays null if the sibling did not exist yet when Awake ran.
  GameObject* found = nullptr;

 protected:
  void Awake() override { found = runtime().Find("Sibling"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  testing_support::TestRuntime rt;
};

TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsOnFirstFrame) {
  GameObject* o = rt->CreateObject("A");
  o->AddComponent<Recorder>();
  // Awake and OnEnable have already run when AddComponent returns; Start waits for the first frame
  // and comes just before the first Update.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  rt.Frames(2);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsUntilFirstActive) {
  GameObject* parent = rt->CreateObject("P");
  parent->SetActive(false);
  GameObject* child = parent->AddChild("C");
  child->AddComponent<Recorder>();
  rt.Frames(1);
  EXPECT_TRUE(g_events.empty());
  // Activating the parent wakes components further down the tree before SetActive returns, with no
  // frame needed.
  parent->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ReactivationRunsOnlyEnableAgain) {
  GameObject* o = rt->CreateObject("A");
  o->AddComponent<Recorder>();
  rt.Frames(1);
  // Drops the entries of the first wake-up, so an Awake or Start repeated by the reactivation
  // would show up below.
  g_events.clear();
  o->SetActive(false);
  o->SetActive(true);
  rt.Frames(1);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButWakesWithItsObject) {
  GameObject* o = rt->CreateObject("A");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  // Disabled before its object first becomes active: Awake depends on the object alone, while
  // OnEnable and Start also wait for the component to be enabled.
  r->SetEnabled(false);
  o->SetActive(true);
  rt.Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake"}));
  r->SetEnabled(true);
  rt.Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* o = rt->CreateObject("A");
  o->AddComponent<Recorder>();
  engine::Ref<GameObject> ref(o);
  GameObject::Destroy(o);
  // Destroy merely marks the object; the reference stays valid until the frame has finished.
  EXPECT_TRUE(ref);
  rt.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g_events.back(), "r.OnDestroy");
  EXPECT_EQ(g_events[g_events.size() - 2], "r.OnDisable");
  EXPECT_EQ(rt->Find("A"), nullptr);
}

TEST_F(LifecycleTest, BatchWakesComponentsAfterTheWholeTreeExists) {
  FindsSibling* finder = nullptr;
  {
    // The inner scope sets the moment of waking: components wait until the batch is destroyed at
    // its closing brace. Finder is created before Sibling, so waking at once would leave found
    // null.
    engine::ActivationBatch batch(rt.rt());
    finder = rt->CreateObject("Finder")->AddComponent<FindsSibling>();
    rt->CreateObject("Sibling")->AddComponent<Recorder>();
    EXPECT_TRUE(g_events.empty());
  }
  EXPECT_NE(finder->found, nullptr);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ScreenLoadKeepsPersistentObjectsAndRebuilds) {
  int loaded = 0;
  rt->RegisterScreen("One", 0, [](engine::Runtime& r) {
    r.CreateObject("OneRoot")->AddComponent<Recorder>("one");
  });
  rt->RegisterScreen("Two", 1, [](engine::Runtime& r) {
    r.CreateObject("TwoRoot")->AddComponent<Recorder>("two");
  });
  rt->AddScreenLoadedListener([&](const std::string&) { ++loaded; });
  GameObject* keeper = rt->CreateObject("Keeper");
  keeper->DontDestroyOnLoad();
  // Loads before returning, unlike LoadScreen below, and accounts for the first of the two loaded
  // notifications.
  rt->LoadScreenNow("One");
  EXPECT_NE(rt->Find("OneRoot"), nullptr);
  // Removes the Awake and OnEnable of screen One, so the list at the end begins with its first
  // frame.
  g_events.clear();
  rt->LoadScreen(1);
  EXPECT_NE(rt->Find("OneRoot"), nullptr) << "a load happens at the end of the frame";
  // The old screen still gets this whole frame, Start included, before it is torn down. The new
  // one is then built and woken, but its Start has to wait for the next frame.
  rt.Frames(1);
  EXPECT_EQ(rt->Find("OneRoot"), nullptr);
  EXPECT_NE(rt->Find("TwoRoot"), nullptr);
  EXPECT_NE(rt->Find("Keeper"), nullptr);
  EXPECT_EQ(rt->activeScreen(), "Two");
  EXPECT_EQ(rt->activeScreenIndex(), 1);
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"one.Start", "one.Update", "one.LateUpdate", "one.OnDisable",
                                      "one.OnDestroy", "two.Awake", "two.OnEnable"}));
}

TEST_F(LifecycleTest, AsyncLoadIsHeldBackUntilAllowed) {
  rt->RegisterScreen("Menu", 1, [](engine::Runtime& r) { r.CreateObject("MenuRoot"); });
  auto load = rt->LoadScreenAsync("Menu");
  // Must be set before the first frame runs, or the load could finish there.
  load->allowSceneActivation = false;
  rt.Frames(3);
  // A load that is held back stops at 0.9 however many frames pass; the new screen's objects are
  // not built yet.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(rt->Find("MenuRoot"), nullptr);
  load->allowSceneActivation = true;
  rt.Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(rt->Find("MenuRoot"), nullptr);
}

TEST_F(LifecycleTest, UnknownScreenIsLoggedAndIgnored) {
  engine::LogCapture log;
  rt->LoadScreen("Nowhere");
  rt.Frames(1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Nowhere"));
  // No screen was loaded before, so the name is still empty: the failed request did not change it.
  EXPECT_EQ(rt->activeScreen(), "");
}

}  // namespace
