// Text, images, scroll views, input fields, sliders and the horizontal
// layout: the state front ends draw and the notifications game code hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;
using engine::Vec2;

TEST(Utf8, LengthAndPrefixNeverSplitACharacter) {
  // Five characters of 1, 2, 3, 4 and 1 bytes, 11 in all, so a count of bytes cannot pass for a
  // count of characters.
  const std::string mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
  EXPECT_EQ(engine::Utf8Length(mixed), 5u);
  // Two characters are three bytes here, and the four below are ten. A cut at the byte count would
  // land inside a sequence.
  EXPECT_EQ(engine::Utf8Prefix(mixed, 2), "a\xC3\xA9");
  EXPECT_EQ(engine::Utf8Prefix(mixed, 4), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(engine::Utf8Prefix(mixed, 99), mixed);
  // A truncated sequence and a stray continuation byte count one each.
  EXPECT_EQ(engine::Utf8Length("\xE2\x82"), 2u);
  EXPECT_EQ(engine::Utf8Length("\x80x"), 2u);
}

TEST(Graphic, VisibilityFollowsColourGroupsAndActivity) {
  testing_support::TestRuntime rt;
  GameObject* panel = rt->CreateObject("Panel");
  auto* label = panel->AddChild("Label")->AddComponent<engine::Text>("Hi");
  EXPECT_TRUE(label->IsVisible());
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  // The label's own colour is untouched, so a group above it is enough to hide it.
  group->alpha = 0;
  EXPECT_FALSE(label->IsVisible());
  group->alpha = 0.5f;
  label->color.a = 0.5f;
  // Group 0.5 times colour 0.5.
  EXPECT_FLOAT_EQ(label->EffectiveAlpha(), 0.25f);
  // The alpha is still 0.25 at this point, so the label disappears because it is disabled, not
  // because it has faded out.
  label->SetEnabled(false);
  EXPECT_FALSE(label->IsVisible());
}

TEST(Image, FillAmountIsClamped) {
  testing_support::TestRuntime rt;
  auto* image = rt->CreateObject("Bar")->AddComponent<engine::Image>();
  image->SetFillAmount(0.05f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.05f);
  // An out-of-range amount moves to the nearest end instead of being ignored: the earlier 0.05
  // does not survive.
  image->SetFillAmount(-1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  image->SetFillAmount(3);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

struct ScrollFixture : ::testing::Test {
  testing_support::TestRuntime rt;
  GameObject* view = rt->CreateObject("Scroll View");
  GameObject* content = view->AddChild("Content");
  engine::ScrollRect* scroll = view->AddComponent<engine::ScrollRect>();
  std::vector<Vec2> moves;

  void SetUp() override {
    // The content exceeds the view by 2000 across and 1000 down. These are the distances that a
    // normalized position from 0 to 1 covers in the tests.
    view->transform().size = {1000, 500};
    content->transform().size = {3000, 1500};
    scroll->content = content;
    scroll->onValueChanged.AddListener([this](Vec2 p) { moves.push_back(p); });
  }
};

TEST_F(ScrollFixture, PositionMovesContentAndNotifiesOnlyOnChange) {
  // The content's top-left corner starts at the viewport's: (-500, 250)
  // from the viewport's centre.
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{-500, 250}));
  scroll->SetNormalizedPosition({0.5f, 0});
  // Half of 2000 moves x from -500 to -1500. Vertically 1 is the top and 0 the bottom, so the full
  // 1000 is added to 250.
  EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{-1500, 1250}));
  // Setting the position it already has is silent, so it adds no entry to moves.
  scroll->SetNormalizedPosition({0.5f, 0});
  // The 7 is clamped to 1, and the vertical position keeps its 0.
  scroll->SetHorizontalNormalizedPosition(7);
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{1, 0}));
  EXPECT_EQ(moves, (std::vector<Vec2>{{0.5f, 0}, {1, 0}})) << "{0, 1} is where it starts: no move";
}

TEST_F(ScrollFixture, DragScrollsOnlyItsAxesAndOnlyWhenInputIsOn) {
  scroll->horizontal = false;
  // The drag still returns true with one axis locked. The y part is 500 of 1000, taking the
  // position from 1 to 0.5, while x stays at 0.
  EXPECT_TRUE(scroll->ScrollBy({500, 500}));
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0.5f}));
  rt->SetUserInteractionEnabled(false);
  // Refused while input is off, and nothing is notified: the single move is from the first drag.
  EXPECT_FALSE(scroll->ScrollBy({0, 500}));
  EXPECT_EQ(moves.size(), 1u);
}

struct FieldFixture : ::testing::Test {
  testing_support::TestRuntime rt;
  GameObject* object = rt->CreateObject("InputName");
  engine::InputField* field = object->AddComponent<engine::InputField>();
  engine::Text* label = object->AddChild("Text")->AddComponent<engine::Text>();
  std::vector<std::string> changes, ends;

  void SetUp() override {
    // The field shows its text through this label, so the tests can compare the two after an edit.
    field->textComponent = label;
    field->onValueChanged.AddListener([this](std::string t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](std::string t) { ends.push_back(t); });
  }
};

TEST_F(FieldFixture, TypingRespectsTheLimitInCharacters) {
  field->characterLimit = 4;
  // Three characters in four bytes: a limit counted in bytes would already be full here.
  EXPECT_TRUE(field->Type("Ne\xC5\xA1"));  // "Neš"
  // One place is left, so "k" goes in and "a!" is cut off. The call still returns true because
  // something was typed.
  EXPECT_TRUE(field->Type("ka!"));
  // The field is full, so this returns false and leaves no entry in changes.
  EXPECT_FALSE(field->Type("x"));
  EXPECT_EQ(field->text(), "Ne\xC5\xA1k");
  EXPECT_EQ(label->text, field->text());
  EXPECT_TRUE(field->Backspace());
  EXPECT_EQ(field->text(), "Ne\xC5\xA1");
  EXPECT_EQ(changes, (std::vector<std::string>{"Ne\xC5\xA1", "Ne\xC5\xA1k", "Ne\xC5\xA1"}));
}

TEST_F(FieldFixture, SubmitEndsTheEditWhenTheFieldCanBeUsed) {
  // Setting the text from code notifies onValueChanged but not onEndEdit; it is Submit that puts
  // "Mia" into ends.
  field->SetText("Mia");
  EXPECT_TRUE(field->Submit());
  field->interactable = false;
  EXPECT_FALSE(field->Submit());
  EXPECT_FALSE(field->Type("x"));
  // Still works on a field the player cannot use, and updates the label too; what it leaves out is
  // the change notification.
  field->SetTextWithoutNotify("Lea");
  EXPECT_EQ(ends, (std::vector<std::string>{"Mia"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"Mia"}));
  EXPECT_EQ(label->text, "Lea");
}

TEST(Slider, ValueIsClampedRoundedAndNotifiedOnChange) {
  testing_support::TestRuntime rt;
  auto* slider = rt->CreateObject("Volume")->AddComponent<engine::Slider>();
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // The range becomes 0 to 10. Setting it notifies nobody, as the first value heard is 4.4.
  slider->SetRange(10, 0);  // reversed: swapped
  slider->SetValue(4.4f);
  slider->SetValue(42);
  // Both 42s clamp to 10, so the second changes nothing and is not heard.
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
  slider->wholeNumbers = true;
  // 0.26 of the range is 2.6, which rounds to 3 with whole numbers on.
  slider->SetNormalizedValue(0.26f);
  EXPECT_EQ(heard, (std::vector<float>{4.4f, 10, 3}));
  slider->interactable = false;
  // A refused drag leaves the value at 3.
  EXPECT_FALSE(slider->Drag(5));
  EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST(HorizontalLayoutGroup, PlacesActiveChildrenFromTheLeftEdge) {
  testing_support::TestRuntime rt;
  GameObject* row = rt->CreateObject("Row");
  row->transform().size = {1000, 100};  // pivot in the middle: left edge at -500
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10;
  layout->padding.left = 20;
  GameObject* a = row->AddChild("A");
  GameObject* hidden = row->AddChild("Hidden");
  GameObject* b = row->AddChild("B");
  a->transform().size = {100, 50};
  hidden->transform().size = {999, 50};
  hidden->SetActive(false);
  b->transform().size = {200, 50};
  b->transform().pivot = {0, 0.5f};
  b->transform().SetAnchoredPosition({0, 33});

  // The children are placed when a frame runs, so the positions cannot be checked before this.
  rt.Frames(1);
  // Left edge -500 + 20 padding = -480, plus half of A's width for its middle pivot gives -430.
  EXPECT_EQ(a->transform().anchoredPosition(), (Vec2{-430, 0}));
  // A ends at -380 and the spacing brings the next edge to -370, which is B's position as its
  // pivot is on its left edge. The hidden child takes neither width nor spacing, and B keeps its
  // own y of 33.
  EXPECT_EQ(b->transform().anchoredPosition(), (Vec2{-370, 33}));
  EXPECT_FLOAT_EQ(layout->preferredWidth(), 20 + 100 + 10 + 200);
}

TEST(VerticalLayoutGroup, StacksActiveChildrenFromTheTopAndFitsItsHeight) {
  testing_support::TestRuntime rt;
  GameObject* column = rt->CreateObject("Column");
  column->transform().size = {600, 50};
  column->transform().pivot = {0, 1};  // a scroll view's content: top-left pivot
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->padding.top = 20;
  layout->padding.bottom = 5;
  layout->fitHeight = true;
  GameObject* a = column->AddChild("A");
  GameObject* hidden = column->AddChild("Hidden");
  GameObject* b = column->AddChild("B");
  a->transform().size = {300, 100};
  a->transform().SetAnchoredPosition({150, 0});  // each keeps its own x
  hidden->transform().size = {300, 999};
  hidden->SetActive(false);
  b->transform().size = {200, 40};
  b->transform().SetAnchoredPosition({400, 0});

  rt.Frames(1);
  // The column's top edge is at 0 because of its pivot. Down 20 of padding and half of A's 100
  // gives -70.
  EXPECT_EQ(a->transform().anchoredPosition(), (Vec2{150, -70}));
  // A ends at -120 and the spacing leads to -130; half of B's 40 gives -150. Hidden adds no height
  // and no gap.
  EXPECT_EQ(b->transform().anchoredPosition(), (Vec2{400, -150}));
  // The fitted height of 175 replaces the 50 set above, and includes both paddings but just one
  // spacing.
  EXPECT_FLOAT_EQ(column->transform().size.y, 20 + 100 + 10 + 40 + 5);
}

}  // namespace
