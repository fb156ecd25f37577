// The pointer on the canvas: taps, drags of a scroll view (the content
// follows the pointer, a drag taps nothing, the last item becomes
// reachable) and the wheel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A canvas with a sideways list of ten 180-wide items (200 apart) in a
// 1000-wide viewport whose pivot is its top-left corner, and a button above it.
struct PointerFixture : ::testing::Test {
  testing_support::TestRuntime rt;
  GameObject* canvas = rt->CreateObject("Canvas");
  GameObject* holder = canvas->AddChild("Holder");
  GameObject* viewport = holder->AddChild("List");
  GameObject* content = viewport->AddChild("Content");
  engine::ScrollRect* scroll = viewport->AddComponent<engine::ScrollRect>();
  std::vector<engine::Button*> items;
  engine::Button* above = nullptr;
  std::vector<std::string> taps;
  engine::PointerInput pointer;
  engine::DrawList list;

  void SetUp() override {
    canvas->transform().size = {1080, 1920};
    canvas->AddComponent<engine::Canvas>();
    viewport->transform().size = {1000, 200};
    viewport->transform().pivot = {0, 1};
    viewport->transform().SetAnchoredPosition({-500, 100});
    viewport->AddComponent<engine::Image>();
    scroll->vertical = false;
    scroll->content = content;
    content->transform().size = {2000, 200};
    content->transform().pivot = {0, 1};
    for (int i = 0; i < 10; ++i)
      items.push_back(Widget(content, std::to_string(i), {100.0f + 200 * i, -100}));
    above = Widget(canvas, "Above", {0, 400});
    scroll->UpdateContentPosition();
    Rebuild();
  }

  engine::Button* Widget(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* o = parent->AddChild(name);
    o->transform().SetAnchoredPosition(at);
    o->transform().size = {180, 180};
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener([this, name] { taps.push_back(name); });
    return button;
  }

  void Rebuild() { engine::BuildDrawList(rt.rt(), list); }

  // Presses at `from`, moves in steps to `to`, releases there; presses what it tapped.
  void Gesture(Vec2 from, Vec2 to, int steps = 4) {
    pointer.Press(list, from);
    for (int i = 1; i <= steps; ++i)
      pointer.Move(from + (to - from) * (static_cast<float>(i) / steps));
    if (auto* tapped = dynamic_cast<engine::Button*>(pointer.Release(list, to))) tapped->Press();
    Rebuild();
  }

  // Where item i is drawn now.
  Vec2 Centre(int i) const {
    for (const engine::DrawItem& item : list.items)
      if (item.object == items[static_cast<size_t>(i)]->gameObject()) return item.centre;
    return {1e6f, 1e6f};
  }
};

TEST_F(PointerFixture, ATapIsAPressAndReleaseThatStaysOnOneWidget) {
  Gesture(Centre(1), Centre(1) + Vec2{10, -8});  // a hand's jitter is still a tap
  Gesture({0, 400}, {0, 400});
  Gesture(Centre(0), {0, 400});  // released over another widget: no tap
  EXPECT_EQ(taps, (std::vector<std::string>{"1", "Above"}));
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(PointerFixture, ADragMovesTheContentWithThePointerAndTapsNothing) {
  const Vec2 before = Centre(2);
  Gesture(before, before + Vec2{-300, 40});
  EXPECT_TRUE(taps.empty()) << "the item under the press is not tapped by a drag";
  EXPECT_NEAR(Centre(2).x, before.x - 300, 0.5f) << "sideways only: the list does not move up";
  EXPECT_NEAR(Centre(2).y, before.y, 0.5f);

  // Dragged as far as it goes, the last item lies inside the viewport and takes taps.
  EXPECT_GT(Centre(9).x, 540) << "beyond the canvas's right edge";
  Gesture({400, 0}, {-1400, 0}, 10);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1);
  EXPECT_NEAR(Centre(9).x, 500 - 100, 0.5f);
  Gesture(Centre(9), Centre(9));
  EXPECT_EQ(taps, (std::vector<std::string>{"9"}));

  // A press outside the list drags nothing; a release far from the press
  // without moves between is a drag too.
  Gesture({0, 400}, {400, 400});
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1);
  pointer.Press(list, Centre(9));
  EXPECT_EQ(pointer.Release(list, Centre(9) + Vec2{500, 0}), nullptr);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(PointerFixture, TheContentFollowsThePointerInAScaledList) {
  holder->transform().localScale = {0.5f, 0.5f, 1};
  Rebuild();
  const Vec2 before = Centre(3);
  Gesture(before, before + Vec2{-200, 0});
  EXPECT_NEAR(Centre(3).x, before.x - 200, 0.5f);
}

TEST_F(PointerFixture, TheWheelScrollsTheListUnderThePointer) {
  // A sideways list takes the wheel sideways: down (y < 0) goes towards its end.
  EXPECT_TRUE(pointer.Wheel(list, Centre(0), {0, -1}));
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 120.0f / 1000, 1e-4f);
  EXPECT_TRUE(pointer.Wheel(list, Centre(0), {0, 3}));
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
  EXPECT_FALSE(pointer.Wheel(list, {0, 400}, {0, -1})) << "not over the list";
  EXPECT_FALSE(pointer.Wheel(list, Centre(0), {0, 1})) << "already at its start";

  // A list that scrolls up and down: down moves its content up.
  scroll->horizontal = false;
  scroll->vertical = true;
  content->transform().size = {1000, 600};
  scroll->SetNormalizedPosition({0, 1});
  Rebuild();
  EXPECT_TRUE(pointer.Wheel(list, {0, 0}, {0, -1}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 120.0f / 400, 1e-4f);
}

}  // namespace
