// Buttons: the click listeners run in order and obey their states, and a
// press runs only when a tap could (active, enabled, interactable, not in a
// closed canvas group, touch input on).

#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/input_gate.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::ListenerState;

// Members are initialised in the order they stand here, so rt must stay first and each object must
// follow its parent. The chain Canvas, Panel, ButtonBlog gives the tests one ancestor directly
// above the button's object and another two levels up.
struct ButtonFixture : ::testing::Test {
  testing_support::TestRuntime rt;
  GameObject* canvas = rt->CreateObject("Canvas");
  GameObject* panel = canvas->AddChild("Panel");
  GameObject* object = panel->AddChild("ButtonBlog");
  Button* button = object->AddComponent<Button>();
  int clicks = 0;

  void SetUp() override {
    // This counter takes index 0 in the list, so listeners that a test adds run after it.
    button->onClick.AddListener([this] { ++clicks; });
  }
};

TEST_F(ButtonFixture, ListenersRunInOrderAndOffOnesAreSkipped) {
  std::vector<std::string> calls;
  // Drops the fixture's counter, so "a" gets index 0 and "b" index 1, the numbers SetListenerState
  // uses below.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { calls.push_back("a"); });
  // An Off listener keeps its slot: it is skipped now, but can be switched on later without being
  // added again.
  button->onClick.AddListener([&] { calls.push_back("b"); }, ListenerState::Off);
  button->onClick.AddListener([&] { calls.push_back("c"); }, ListenerState::EditorAndRuntime);

  EXPECT_TRUE(button->Press());
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

  button->onClick.SetListenerState(1, ListenerState::RuntimeOnly);
  // With "a" off and "b" on, the order is still that of adding, giving b, c.
  button->onClick.SetListenerState(0, ListenerState::Off);
  calls.clear();
  button->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

TEST_F(ButtonFixture, ListenerChangingTheListDuringAClickAffectsOnlyLaterClicks) {
  // The list is now counter, remover, counter. The first press runs all three although the second
  // empties the list midway, so clicks is 1 + 1 = 2. The next press finds nothing to run and the
  // count stays at 2.
  button->onClick.AddListener([this] { button->onClick.RemoveAllListeners(); });
  button->onClick.AddListener([this] { ++clicks; });
  button->Press();
  EXPECT_EQ(clicks, 2);
  button->Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonFixture, PressRunsOnlyWhenATapCould) {
  // Each block is paired with the step that undoes it, because all cases share one fixture. A
  // block left in place would make the later refusals pass for the wrong reason.
  struct Case {
    const char* what;
    // Plain function pointers suffice because the lambdas capture nothing; the fixture comes in as
    // the argument.
    void (*block)(ButtonFixture&);
    void (*unblock)(ButtonFixture&);
  };
  const Case cases[] = {
      {"button not interactable", [](ButtonFixture& f) { f.button->interactable = false; },
       [](ButtonFixture& f) { f.button->interactable = true; }},
      {"button disabled", [](ButtonFixture& f) { f.button->SetEnabled(false); },
       [](ButtonFixture& f) { f.button->SetEnabled(true); }},
      {"object inactive", [](ButtonFixture& f) { f.object->SetActive(false); },
       [](ButtonFixture& f) { f.object->SetActive(true); }},
      {"parent inactive", [](ButtonFixture& f) { f.panel->SetActive(false); },
       [](ButtonFixture& f) { f.panel->SetActive(true); }},
      {"group above not interactable",
       [](ButtonFixture& f) { f.canvas->AddComponent<CanvasGroup>()->interactable = false; },
       [](ButtonFixture& f) { f.canvas->GetComponent<CanvasGroup>()->interactable = true; }},
      {"user interaction off", [](ButtonFixture& f) { f.rt->SetUserInteractionEnabled(false); },
       [](ButtonFixture& f) { f.rt->SetUserInteractionEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    c.block(*this);
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0);
    c.unblock(*this);
    // Pressing again after the undo proves that the refusal came from this one state. The group
    // added to the canvas stays there for the last case, but open.
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ButtonFixture, GroupRulesFollowTheHierarchy) {
  auto* outer = canvas->AddComponent<CanvasGroup>();
  outer->interactable = false;
  auto* inner = panel->AddComponent<CanvasGroup>();

  EXPECT_FALSE(button->Press()) << "an open inner group does not reopen a closed outer one";
  // Ends the walk upwards at the inner group, so the outer one's false is no longer reached.
  inner->ignoreParentGroups = true;
  EXPECT_TRUE(button->Press());
  inner->ignoreParentGroups = false;
  // The outer group still says not interactable here; being disabled is what takes it out of the
  // decision.
  outer->SetEnabled(false);
  EXPECT_TRUE(button->Press()) << "a disabled group has no effect";
  EXPECT_EQ(clicks, 2);
}

// A gate's rule is asked at the moment of each press (never a frame old);
// it governs input only: drawing and the game's own invocation pass.
TEST_F(ButtonFixture, InputGatesAboveDecideAtTheMomentOfThePress) {
  // The gate holds this by reference, so a change counts at the next press with no frame run in
  // between.
  bool open = false;
  panel->AddComponent<engine::InputGate>()->allows = [&] { return open; };
  EXPECT_FALSE(button->Press());
  EXPECT_TRUE(button->IsInteractable()) << "a gated button still draws as usable";
  open = true;
  EXPECT_TRUE(button->Press());
  // Listeners run after the gate has been asked, so closing it here cannot stop the press under
  // way.
  button->onClick.AddListener([&] { open = false; });
  EXPECT_TRUE(button->Press()) << "the press that closes the gate still runs";
  EXPECT_FALSE(button->Press()) << "the next one, without a frame between, is refused";
  // Invoke does not ask the gate, which is shut at this point. Two presses got through before it,
  // so this makes the third click.
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 3) << "the game invoking the click is no player's press";

  auto* own = object->AddComponent<engine::InputGate>();
  // The listener above left the panel's gate shut. Reopening it makes the object's own gate the
  // one that refuses.
  open = true;
  own->allows = [] { return false; };
  EXPECT_FALSE(button->Press()) << "every gate on the way up must agree";
  own->SetEnabled(false);
  EXPECT_TRUE(button->Press()) << "a disabled gate has no say";
}

TEST_F(ButtonFixture, PressByMessageName) {
  // The method is named by a string, which the compiler does not check against Button.
  object->SendMessage("Press");
  EXPECT_EQ(clicks, 1);
}

TEST(CanvasGroup, AlphaMultipliesAndRaycastsFollowGroups) {
  testing_support::TestRuntime rt;
  GameObject* root = rt->CreateObject("Canvas");
  GameObject* child = root->AddChild("Child");
  root->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* g = child->AddComponent<CanvasGroup>();
  g->alpha = 0.5f;
  g->blocksRaycasts = false;
  // The child's own 0.5 times the root's 0.5 gives 0.25. The root has just its own 0.5, as a group
  // acts downwards and not on its parent.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*child), 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*root), 0.5f);
  EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*child));
  EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*root));
}

}  // namespace

namespace {

TEST(InputGate, BackKeyPressedWhileInteractionIsOffIsDropped) {
  testing_support::TestRuntime rt;
  rt->SetUserInteractionEnabled(false);
  rt->PressBackKey();
  rt.Frames(1);
  EXPECT_FALSE(rt->BackKeyDown());
  rt->SetUserInteractionEnabled(true);
  // A frame with interaction back on would bring out a press that had been queued rather than
  // dropped.
  rt.Frames(1);
  EXPECT_FALSE(rt->BackKeyDown()) << "a dropped press does not come back later";
  // The same press with interaction on is seen, so the false results above are due to the switch.
  rt->PressBackKey();
  rt.Frames(1);
  EXPECT_TRUE(rt->BackKeyDown());
}

}  // namespace
