/*
 * Adds the testers' panels to a menu: a chapter row, numbered scene and story item buttons, a set
 * of tools, and a switch that opens and closes them all. Nearly every button ends in a call on one
 * HelpTest, which sits on the chapter panel and is reached through a Ref that the click handlers
 * share. The panels are built first, then the buttons, then the switch, and last the panels are
 * hidden, so the menu starts with them closed.
 */
#include "src/screens/tester_menu.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/app/help_test.h"
#include "src/screens/screen_parts.h"
#include "src/state/global_variables.h"

namespace velmora::screens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// Twelve fills the panel's grid of four columns and three rows. A thirteenth button would sit at y
// = 120 - 3 * 150 = -330, below the panel's lower edge at -260.
constexpr int kSceneButtons = 12;

// The DeleteIfNotPlumvoke goes on each panel itself, so no panel depends on the switch button for
// it.
GameObject* Panel(GameObject* menu, const std::string& name, Vec2 at, Vec2 size) {
  GameObject* panel =
      Dress(Picture(menu, name, at, size, Color{1, 0.97f, 0.94f, 1}), "Panel")->gameObject();
  panel->AddComponent<DeleteIfNotPlumvoke>();
  return panel;
}

// A button whose click runs `action` on the menu's HelpTest.
engine::Button* ToolButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                           const std::string& label, Ref<HelpTest> help, void (*action)(HelpTest&),
                           const std::string& listener) {
  // The action is a plain function pointer, so the lambdas passed in cannot capture anything; they
  // get the HelpTest as an argument, and only while the Ref still holds one.
  return MakeButton(
      parent, name, at, size, label,
      [help, action] {
        if (help) action(*help);
      },
      listener);
}

}  // namespace

void AddTesterMenu(GameObject* menu) {
  engine::Image* backdrop =
      Picture(menu, "TestBackdrop", {}, kScreen, Color{0.2f, 0.1f, 0.18f, 0.85f});
  backdrop->gameObject()->AddComponent<DeleteIfNotPlumvoke>();

  // The chapter, and the menu's controller.
  GameObject* chapter = Panel(menu, "TestChapter", {0, 720}, {900, 150});
  // Has to exist before the buttons below are made, as they copy the Ref to it.
  auto* help = chapter->AddComponent<HelpTest>();
  Ref<HelpTest> ref = help;
  Label(chapter, "Text", {}, {560, 110}, "Chapter", 54)->alignment =
      engine::TextAnchor::MiddleCenter;
  ToolButton(
      chapter, "Previous", {-360, 0}, {130, 110}, "<", ref, [](HelpTest& h) { h.ReverseChapNum(); },
      "HelpTest.ReverseChapNum");
  ToolButton(
      chapter, "Next", {360, 0}, {130, 110}, ">", ref, [](HelpTest& h) { h.SetChapNum(); },
      "HelpTest.SetChapNum");

  // Scene buttons: the jump in the chosen chapter; before the menu has
  // counted the scenes, the first chapter's scene and closing the menu.
  GameObject* scenes = Panel(menu, "TestCoshka", {0, 330}, {960, 520});
  GameObject* items = Panel(menu, "TestCoshkaItems", {0, -200}, {960, 440});
  GameObject* tools = Panel(menu, "TestTools", {0, -620}, {960, 300});
  // The panels' titles, on their header strips (the panels' children are their buttons).
  GameObject* titles = Rect(menu, "TestTitles", {}, kScreen);
  titles->AddComponent<DeleteIfNotPlumvoke>();
  // The heights are in the menu's own space, like the panels' positions. The scenes panel has its
  // top at 330 + 260 = 590, so a title at 565 lies 25 below it.
  const struct {
    const char* text;
    float y;
  } kTitles[] = {{"Scenes", 565}, {"Story items", -5}, {"Tools", -498}};
  for (const auto& t : kTitles)
    Label(titles, t.text, {0, t.y}, {600, 44}, t.text, 30)->alignment =
        engine::TextAnchor::MiddleCenter;
  // The backdrop must stay first: the switch reads the front entry to tell whether the panels are
  // open.
  const std::vector<GameObject*> panels = {
      backdrop->gameObject(), chapter, scenes, items, tools, titles};
  for (int i = 0; i < kSceneButtons; ++i) {
    // The remainder gives the column and the quotient the row. Button 5 is in column 1, row 1, at
    // x = -345 + 230 = -115 and y = 120 - 150 = -30.
    const Vec2 at{-345.0f + 230.0f * static_cast<float>(i % 4),
                  120.0f - 150.0f * static_cast<float>(i / 4)};
    // Made without an action, because the first listener needs the button's own object, which
    // exists only after this call.
    engine::Button* button =
        MakeButton(scenes, std::to_string(i), at, {210, 130}, std::to_string(i), nullptr, {});
    Ref<GameObject> self = button->gameObject();
    button->onClick.AddListener(
        [ref, self] {
          if (ref) ref->SetNextSceneParam(self.get());
        },
        engine::ListenerState::RuntimeOnly, "HelpTest.SetNextSceneParam");
    // The number is captured by value, so each button keeps its own index after the loop has moved
    // on.
    button->onClick.AddListener(
        [ref, i] {
          if (ref) ref->SetNextSceneIndex(i);
        },
        engine::ListenerState::RuntimeOnly, "HelpTest.SetNextSceneIndex");
    // Each button holds its own list of Refs, since the vector of plain pointers ends with this
    // function while the click comes later.
    std::vector<Ref<GameObject>> shown(panels.begin(), panels.end());
    button->onClick.AddListener(
        [shown] {
          for (const auto& p : shown)
            if (p) p->SetActive(false);
        },
        engine::ListenerState::RuntimeOnly, "TestMenu.Close");
    Ref<GameObject> itemsRef = items;
    button->onClick.AddListener(
        [itemsRef] {
          if (itemsRef) itemsRef->SetActive(true);
        },
        engine::ListenerState::Off, "TestMenu.ShowItems");
  }
  // The count comes from HelpTest, so the grid grows with it. With rows 130 apart the panel has
  // room for three, 18 buttons: the third is centred at -155 and ends at -210, just inside the
  // lower edge at -220.
  for (int i = 0; i < HelpTest::kStoryItemButtons; ++i) {
    const Vec2 at{-375.0f + 150.0f * static_cast<float>(i % 6),
                  105.0f - 130.0f * static_cast<float>(i / 6)};
    engine::Button* button =
        MakeButton(items, std::to_string(i), at, {140, 110}, std::to_string(i), nullptr, {});
    Ref<GameObject> self = button->gameObject();
    button->onClick.AddListener(
        [ref, self] {
          if (ref) ref->SetNextStoryItemIndex(self.get());
        },
        engine::ListenerState::RuntimeOnly, "HelpTest.SetNextStoryItemIndex");
    // Opening the panel does not show these buttons, as each one is inactive in its own right and
    // has to be switched on separately.
    button->gameObject()->SetActive(false);
  }

  const Vec2 tool{290, 110};
  ToolButton(
      tools, "Reset", {-310, 50}, tool, "Reset", ref, [](HelpTest& h) { h.ResetPreferences(); },
      "HelpTest.ResetPreferences");
  ToolButton(
      tools, "Screenshot", {0, 50}, tool, "Screenshot", ref,
      [](HelpTest& h) { h.SaveScreenShoot(); }, "HelpTest.SaveScreenShoot");
  ToolButton(
      tools, "Topic", {310, 50}, tool, "Test topic", ref, [](HelpTest& h) { h.TestNotification(); },
      "HelpTest.TestNotification");
  ToolButton(
      tools, "CopyAction", {-310, -80}, tool, "Copy action", ref,
      [](HelpTest& h) { h.ActionToClipBoard("MomentAnimStay", "0"); },
      "HelpTest.ActionToClipBoard");
  ToolButton(
      tools, "CopyLine", {0, -80}, tool, "Copy line", ref,
      [](HelpTest& h) { h.ActionToClipBoardEmpty("SoundOn", "Waves"); },
      "HelpTest.ActionToClipBoardEmpty");
  // Goes through every root object of the runtime, not just this menu, and runs both checks on
  // each.
  ToolButton(
      tools, "Rigs", {310, -80}, tool, "Rigs", ref,
      [](HelpTest& h) {
        for (GameObject* root : h.runtime().Roots()) {
          HelpTest::CheckInfinityError(root);
          HelpTest::CheckSpringManager(root);
        }
      },
      "HelpTest.CheckInfinityError");

  // The switch opens and closes the panels (testers only); the chapter row,
  // drawn over the menu, steps aside while they are open.
  std::vector<Ref<GameObject>> toggled(panels.begin(), panels.end());
  // Not part of the panel list, so it stays in place to open them again. On the first press the
  // backdrop is inactive, so open becomes true: the panels appear and the chapter row is hidden.
  // The next press reverses both.
  engine::Button* on = MakeButton(
      menu, "TestON", {-400, -880}, {200, 100}, "Test",
      [toggled] {
        const bool open = !(toggled.front() && toggled.front()->activeSelf());
        for (const auto& p : toggled)
          if (p) p->SetActive(open);
        if (GameObject* row = engine::Runtime::Current().Find("Canvas/Chapters", true))
          row->SetActive(!open);
      },
      "TestMenu.Toggle");
  // HelpTest::CheckTestOnBtn shows or hides it for the name as the menu's
  // story book is set up; shown, it wakes and stays for a tester only.
  on->gameObject()->AddComponent<DeleteIfNotPlumvoke>();
  // Done after everything is built and wired; the Refs taken above still point to the hidden
  // panels.
  for (GameObject* p : panels) p->SetActive(false);
  // A global hook that captures nothing from this menu, so it holds no pointer to it. Building the
  // menu again simply sets the same function once more.
  GlobalVariables::testerNameCheck = [](const std::string&) { HelpTest::CheckTestOnBtn(); };
}

}  // namespace velmora::screens
