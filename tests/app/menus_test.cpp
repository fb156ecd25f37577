// Menus, the back key and the small panel helpers, on a screen of the
// test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/app/cross_promo.h"
#include "src/app/escape_button.h"
#include "src/app/menu.h"
#include "src/app/menu_manager.h"
#include "src/app/panel_helpers.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

// Panels and buttons are all children of one canvas. Buttons made by Recorder add their names to
// pressed, so a test can check which were pressed and in what order.
class MenusTest : public ::testing::Test {
 protected:
  MenusTest() {
    canvas = rt->CreateObject("Canvas");
    // A known parent size lets a test check that a Menu stretches to 1080 wide.
    canvas->transform().size = {1080, 1920};
  }
  // The Menu goes on an object that already has an Animator with the open and close states.
  Menu* AddMenu(const std::string& name) {
    engine::GameObject* o = canvas->AddChild(name);
    o->AddComponent<engine::Animator>(engine::MakeOpenCloseController());
    return o->AddComponent<Menu>();
  }
  // A button that records its name when pressed.
  engine::Button* Recorder(const std::string& name) {
    auto* button = canvas->AddChild(name)->AddComponent<engine::Button>();
    // The name is captured by value because the listener outlives this call.
    button->onClick.AddListener([this, name] { pressed.push_back(name); });
    return button;
  }

  testing_support::TestRuntime rt;
  engine::GameObject* canvas = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(MenusTest, ShowMenuSwapsPanelsAndOnlyTheMainMenuReopensItself) {
  Menu* main = AddMenu("MainMenu");
  Menu* chapters = AddMenu("Chapters");
  auto* menus = canvas->AddComponent<MenuManager>();
  // Set before the first frame, since the manager opens its current menu when it starts.
  menus->CurrentMenu = main;
  rt.Frames(2);
  EXPECT_TRUE(main->IsOpen()) << "the manager shows its current menu when it starts";

  menus->ShowMenu(chapters);
  EXPECT_FALSE(main->IsOpen());
  EXPECT_TRUE(chapters->IsOpen());
  EXPECT_EQ(menus->LastMenu.get(), main);
  // If the repeated call were not ignored, LastMenu would become chapters and ShowLastMenu below
  // could not return to the main menu.
  menus->ShowMenu(chapters);
  EXPECT_EQ(menus->LastMenu.get(), main) << "the current panel again does nothing";
  menus->ShowLastMenu();
  EXPECT_EQ(menus->CurrentMenu.get(), main);
  // The main menu is the exception to the rule above: showing it while it is current does run the
  // swap, so LastMenu and CurrentMenu are then the same panel.
  menus->ShowMenu(main);
  EXPECT_EQ(menus->LastMenu.get(), main) << "the main menu closes, opens, and is its own last menu";
  EXPECT_TRUE(main->IsOpen());
  // A null menu is ignored and the current one is kept.
  menus->ShowMenu(nullptr);
  EXPECT_EQ(menus->CurrentMenu.get(), main);
  EXPECT_FALSE(menus->IsCurrentMenuEdit());
}

TEST_F(MenusTest, AMenuTakesTapsOnlyWhileOpenAndFillsItsParent) {
  Menu* panel = AddMenu("Options");
  auto* button = panel->gameObject()->AddChild("Button")->AddComponent<engine::Button>();
  rt.Frames(1);
  EXPECT_EQ(panel->transform().size.x, 1080);
  EXPECT_FALSE(button->Press()) << "closed";
  panel->SetIsOpen(true);
  // Opening is given a frame before the button is tried, while closing must block taps at once, so
  // no frame follows SetIsOpen(false).
  rt.Frames(1);
  EXPECT_TRUE(button->Press());
  panel->SetIsOpen(false);
  EXPECT_FALSE(button->Press()) << "told to close: no more taps, not even this frame";
  panel->ResetObject();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MenusTest, DisabledObjectsBeforeTheCurrentMenuAreHidden) {
  Menu* main = AddMenu("MainMenu");
  engine::GameObject* shop = canvas->AddChild("Shop");
  // The editor fields are set before the manager wakes, as a screen does.
  engine::GameObject* holder = rt->CreateObject("Holder");
  holder->SetActive(false);
  auto* manager = holder->AddComponent<MenuManager>();
  manager->CurrentMenu = main;
  // The current menu is in the list on purpose: the shop ahead of it is hidden, but the menu
  // itself must not be.
  manager->disabledObjects = {shop, main->gameObject()};
  holder->SetActive(true);
  EXPECT_FALSE(shop->activeSelf());
  EXPECT_TRUE(main->gameObject()->activeSelf()) << "the current menu stays";
}

TEST_F(MenusTest, TheBackKeyPressesTheCloseButtonOfWhatIsOpen) {
  auto* escape = canvas->AddComponent<EscapeButton>();
  escape->btnHome = Recorder("Home");
  escape->btnOptionsExit = Recorder("OptionsExit");
  escape->btnSetNameExit = Recorder("SetNameExit");
  escape->btnChapterExit = Recorder("ChapterExit");
  escape->btnClosePrivacy = Recorder("ClosePrivacy");
  escape->btnResetEdit = Recorder("ResetEdit");
  escape->btnOKEdit = Recorder("OKEdit");
  escape->btnFAQExit = Recorder("FAQExit");
  // With no state set, the active screen decides, and story is the fallback.
  EXPECT_EQ(escape->StateToEscape(), "story") << "a screen of no special name";
  // clang-format off
  const struct { const char* state; std::vector<std::string> presses; } cases[] = {
      {"exit", {}},
      {"story", {"Home"}},
      {"chapters", {"ChapterExit"}},
      {"options", {"OptionsExit"}},
      {"name", {"SetNameExit"}},
      {"editor", {"ResetEdit", "OKEdit"}},
      {"privacy", {"ClosePrivacy"}},
      {"FAQ", {"FAQExit"}},
      {"shop", {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Cleared in each round so that a press left from the previous state cannot count. The editor
    // row expects two presses, reset before OK; exit and shop expect none.
    pressed.clear();
    escape->SetStateToEscape(c.state);
    // The key press is picked up during the next frame, whereas the pop-up cases below call Escape
    // directly and need no frame.
    rt->PressBackKey();
    rt.Frames(1);
    EXPECT_EQ(pressed, c.presses) << c.state;
  }

  // With the pop-up shown, its close buttons come first; without one shown, nothing.
  engine::GameObject* popUp = canvas->AddChild("PopUp");
  escape->popUpMenu = popUp;
  escape->btnPopUpExitUpdate = Recorder("UpdateClose");
  escape->btnPopUpExitPrevious = Recorder("PreviousClose");
  // Recorder makes buttons directly under the canvas, so both close buttons are moved into the
  // pop-up to be shown and hidden with it.
  escape->btnPopUpExitUpdate->gameObject()->SetParent(popUp);
  escape->btnPopUpExitPrevious->gameObject()->SetParent(popUp);
  // The state stays at options for all pop-up cases. OptionsExit would therefore be recorded if an
  // open pop-up did not come first, even in the last case, where neither close button is shown.
  escape->SetStateToEscape("options");
  const struct {
    bool update, previous;
    std::vector<std::string> presses;
  } popUps[] = {
      {true, true, {"UpdateClose"}}, {false, true, {"PreviousClose"}}, {false, false, {}}};
  for (const auto& p : popUps) {
    pressed.clear();
    escape->btnPopUpExitUpdate->gameObject()->SetActive(p.update);
    escape->btnPopUpExitPrevious->gameObject()->SetActive(p.previous);
    escape->Escape();
    EXPECT_EQ(pressed, p.presses);
  }
  pressed.clear();
  popUp->SetActive(false);
  escape->Escape();
  EXPECT_EQ(pressed, std::vector<std::string>{"OptionsExit"}) << "a hidden pop-up is passed by";
}

TEST_F(MenusTest, NoIdeaHidesItselfThreeSecondsAfterEachShowing) {
  engine::GameObject* tip = canvas->AddChild("NoIdea");
  tip->AddComponent<NoIdeaPopUpControl>();
  rt.Run(1);
  // Hiding after 1 s must drop the first countdown. The check after 2.5 s more falls at 3.5 s in
  // total, past the first limit of 3 s, and the last 0.6 s brings the second showing to 3.1 s.
  tip->SetActive(false);
  tip->SetActive(true);
  rt.Run(2.5);
  EXPECT_TRUE(tip->activeSelf()) << "shown again, it gets a full 3 s";
  rt.Run(0.6);
  EXPECT_FALSE(tip->activeSelf());
}

TEST_F(MenusTest, OkTransposerLiftsTheButtonWhileShownAndPutsItBack) {
  engine::GameObject* ok = canvas->AddChild("Ok");
  ok->transform().localPosition = {0, -300, 0};
  engine::GameObject* home = canvas->AddChild("OkHome");
  home->transform().localPosition = {0, -300, 0};
  engine::GameObject* keyboard = canvas->AddChild("Keyboard");
  // Kept inactive until the fields are set, because showing the keyboard is what moves the button.
  keyboard->SetActive(false);
  auto* mover = keyboard->AddComponent<OkTransposer>();
  mover->okHolder = ok;
  mover->offset = 250;
  mover->originalPos = home;
  keyboard->SetActive(true);
  // The offset is added to the starting height: -300 + 250 = -50. Hiding the keyboard then returns
  // the button to the height of originalPos.
  EXPECT_FLOAT_EQ(ok->transform().position().y, -50);
  keyboard->SetActive(false);
  EXPECT_FLOAT_EQ(ok->transform().position().y, -300);
}

TEST_F(MenusTest, LikeUsFlipsItsLowerCaseBoolAndCrossPromotionStaysHidden) {
  auto controller = std::make_shared<engine::AnimatorController>("LikeUs");
  // The parameter name must match the one the opener flips, including its lower-case first letter.
  controller->AddBool("isOpen");
  controller->AddLayer("Base Layer").AddState("Idle");
  engine::GameObject* likeUs = canvas->AddChild("LikeUs");
  auto* opener = likeUs->AddComponent<LikeUsOpener>();
  opener->likeUsAnimator = likeUs->AddComponent<engine::Animator>(controller);
  opener->OpenCloseLikeUs();
  EXPECT_TRUE(opener->likeUsAnimator->GetBool("isOpen"));
  opener->OpenCloseLikeUs();
  EXPECT_FALSE(opener->likeUsAnimator->GetBool("isOpen"));

  engine::GameObject* promo = canvas->AddChild("Promo");
  // The object stays inactive until image, button and child are assigned, so the component first
  // wakes with all three in place.
  promo->SetActive(false);
  auto* image = promo->AddComponent<engine::Image>();
  auto* button = promo->AddComponent<engine::Button>();
  engine::GameObject* child = promo->AddChild("Badge");
  auto* hide = promo->AddComponent<DisableCrossPromo>();
  hide->image = image;
  hide->button = button;
  hide->child = child;
  promo->SetActive(true);
  rt.Frames(1);
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(button->enabled());
  // The badge is removed, not just hidden, so the child count drops to 0; it is read after a frame
  // has run.
  EXPECT_EQ(promo->childCount(), 0);
}

}  // namespace
}  // namespace velmora
