/*
 * Builds the daily quest's panel on the canvas and its button on the menu in one pass, and wires
 * the widgets into the components that run them. QuestInterface receives pointers to the widgets,
 * QuestControl gets that view and the pictures, and the Go and Claim buttons call back into
 * QuestControl. ShopManager and CooldownChecker are looked up on the canvas, so they must be there
 * before this runs for the claimed mark and the badges to be connected. Words are set while
 * building and then registered with ScreenTexts, which keeps them in the chosen language.
 */
#include "src/screens/quest_panel.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/app/menu_manager.h"
#include "src/blog/quest_control.h"
#include "src/blog/quests.h"
#include "src/chapters/cooldown_checker.h"
#include "src/localization/language_manager.h"
#include "src/screens/screen_parts.h"
#include "src/screens/shell.h"
#include "src/shop/shop_manager.h"

namespace velmora::screens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

const Color kInk{0.23f, 0.14f, 0.21f, 1};
const Color kMuted{0.48f, 0.4f, 0.45f, 1};
const Color kRose{0.78f, 0.34f, 0.48f, 1};
const Color kTeal{0.25f, 0.6f, 0.58f, 1};
const Color kDim{0.08f, 0.06f, 0.1f, 0.55f};

// Label makes black text, so the colour, centring and style are set after it returns.
engine::Text* Text(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& text, int fontSize, Color color,
                   engine::FontStyle style = engine::FontStyle::Normal) {
  engine::Text* label = Label(parent, name, at, size, text, fontSize);
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = color;
  label->fontStyle = style;
  return label;
}

// Icons are square and let taps through, so one laid over a button does not take the press from
// it.
engine::Image* Icon(GameObject* parent, const std::string& name, Vec2 at, float size,
                    const std::string& picture) {
  engine::Image* icon = Dress(Picture(parent, name, at, {size, size}), picture);
  icon->raycastTarget = false;
  return icon;
}

// The panel's picture of each quest: what the quest has the player do.
std::vector<engine::SpritePtr> QuestPictures() {
  // The order is the rule here, one entry for each quest: places 0, 1 and 5 share the rating
  // picture, 2 and 3 the outfit one, and 4 has the video.
  const char* byQuest[] = {"Quest_Rate",   "Quest_Rate",  "Quest_Outfit",
                           "Quest_Outfit", "Quest_Video", "Quest_Rate"};
  std::vector<engine::SpritePtr> pictures;
  // A picture that can't be loaded is still pushed, as null, so the later ones keep their places.
  for (const char* name : byQuest) pictures.push_back(InterfaceSprite(name));
  return pictures;
}

}  // namespace

void AddQuestPanel(GameObject* canvas, GameObject* menu, ScreenTexts* texts) {
  // ---- The panel --------------------------------------------------------------------------
  GameObject* panel = Picture(canvas, "QuestPanel", {}, kScreen, kDim)->gameObject();
  GameObject* card = Dress(Picture(panel, "Card", {0, 20}, {940, 1300}), "Panel")->gameObject();
  auto* view = panel->AddComponent<QuestInterface>();
  auto* control = panel->AddComponent<QuestControl>();
  control->view = view;
  control->questPictures = QuestPictures();
  // ClosingPanel leaves the panel inactive, so the rest of the card is built while hidden and
  // first shows when the menu button opens it.
  engine::Animator* animator = ClosingPanel(panel, engine::OpenCloseLook::FadeAndGrow());

  engine::Text* header =
      Text(card, "Header", {0, 585}, {760, 100}, LanguageManager::dailyTaskHeader, 48,
           Color::White(), engine::FontStyle::Bold);
  // The click handler keeps a Ref and tests it before use, so a click does nothing when the Ref is
  // empty.
  Ref<engine::Animator> animatorRef = animator;
  MakeButton(
      card, "ButtonClose", {390, 585}, {110, 110}, "X",
      [animatorRef] {
        if (animatorRef) MenuManager::PlayStopSingleAnimaton(animatorRef.get());
      },
      "QuestPanel.Close");
  view->questPicture = Picture(card, "Picture", {0, 330}, {260, 260});
  // The frame is a 260 square; a picture of another shape is fitted into it and not stretched.
  view->questPicture->preserveAspect = true;
  view->questPicture->raycastTarget = false;
  view->title = Text(card, "Title", {0, 140}, {820, 80}, "", 46, kInk, engine::FontStyle::Bold);
  view->description = Text(card, "Description", {0, 50}, {820, 100}, "", 36, kMuted);

  GameObject* bar =
      Picture(card, "Progress", {0, -70}, {700, 60}, {0.93f, 0.86f, 0.89f, 1})->gameObject();
  // Fill covers the bar exactly, 700 by 60. The Filled type allows it to be drawn in part, so
  // progress needs no change of size.
  view->progressBar = Picture(bar, "Fill", {}, {700, 60}, kTeal);
  view->progressBar->type = engine::ImageType::Filled;
  view->progressBar->raycastTarget = false;
  view->progress = Text(bar, "Text", {}, {700, 60}, "", 36, kInk, engine::FontStyle::Bold);
  view->progressHolder = bar;

  GameObject* reward = Rect(card, "Reward", {0, -160}, {300, 80});
  Icon(reward, "Coin", {-60, 0}, 70, "Icon_Coins");
  view->reward = Text(reward, "Amount", {40, 0}, {140, 80}, "", 44, kInk, engine::FontStyle::Bold);
  view->rewardHolder = reward;

  Ref<QuestControl> ref = control;
  view->goBtn = MakeButton(
      card, "ButtonGo", {0, -300}, {500, 140}, LanguageManager::play,
      [ref] {
        if (ref) ref->Go();
      },
      "QuestControl.Go");
  // Go, Claim and the check mark share the spot {0, -300}. All three are left active here, and the
  // view holds each of them so that they can be switched.
  view->claimBtn = MakeButton(
      card, "ButtonClaim", {0, -300}, {500, 140}, "",
      [ref] {
        if (ref) ref->Claim();
      },
      "QuestControl.Claim");
  // MakeButton has already picked a picture by shape (500 by 140 gives Button_Shape35); this
  // replaces it. The label was empty, so the coin and the plus stand in for the word.
  Dress(view->claimBtn->gameObject()->GetComponent<engine::Image>(), "Button_Next");
  Icon(view->claimBtn->gameObject(), "Coin", {-50, 0}, 80, "Icon_Coins");
  Text(view->claimBtn->gameObject(), "Plus", {50, 0}, {120, 100}, "+", 60, Color::White(),
       engine::FontStyle::Bold);
  GameObject* claimed = Icon(card, "Claimed", {0, -300}, 150, "Icon_Check")->gameObject();
  view->claimedMark = claimed;

  Text(card, "Reset", {0, -440}, {820, 60}, LanguageManager::dailyTaskReset, 34, kMuted);
  // The dashes are only a placeholder until the view's timer text is written.
  view->timer =
      Text(card, "Timer", {0, -500}, {820, 70}, "--:--:--", 48, kRose, engine::FontStyle::Bold);
  Text(card, "Tip", {0, -585}, {820, 60}, LanguageManager::dailyTaskTip, 28, kMuted);

  // The shop pays the claim and shows the claimed mark.
  if (ShopManager* shop = canvas->GetComponent<ShopManager>()) {
    // This is the same object as view->claimedMark, so the shop and the view switch one mark
    // between them.
    shop->claimedSprite = claimed;
    shop->questController = panel;
    // A coin burst that the shop already has is kept.
    if (shop->coinParticle.empty()) shop->coinParticle = CoinBurstPrefab();
  }

  // ---- The button on the menu, with the time check's indicators ---------------------------------
  Ref<GameObject> panelRef = panel;
  engine::Button* open = MakeButton(
      menu, "QuestButton", {0, -250}, {600, 120}, "",
      [panelRef] {
        if (panelRef)
          MenuManager::PlayOpenSingleAnimatonReal(panelRef->GetComponent<engine::Animator>());
      },
      "QuestPanel.Open");
  GameObject* button = open->gameObject();
  Icon(button, "Icon", {-230, 0}, 90, "Icon_Quest");
  Text(button, "Label", {40, 0}, {440, 110}, LanguageManager::dailyTaskHeader, 40, kInk,
       engine::FontStyle::Bold);
  // The badge and the check mark share the button's corner, and both start hidden until the time
  // check shows one.
  GameObject* complete = Icon(button, "Complete", {280, 45}, 70, "Badge")->gameObject();
  Text(complete, "Text", {}, {70, 70}, "!", 44, Color::White(), engine::FontStyle::Bold);
  GameObject* done = Icon(button, "Claimed", {280, 45}, 70, "Icon_Check")->gameObject();
  complete->SetActive(false);
  done->SetActive(false);
  if (CooldownChecker* checker = canvas->GetComponent<CooldownChecker>()) {
    checker->questCompleteIndicator = complete;
    checker->questClaimedIndicator = done;
  }

  // ---- Languages
  // ----------------------------------------------------------------------------------
  if (!texts) return;
  // Show gets the address of the LanguageManager string, not its present words, so the text can be
  // read again after a change of language.
  texts->Show(header, &LanguageManager::dailyTaskHeader);
  // Widgets that were not kept in a variable are found again by child name, so the names here must
  // match those given when they were built.
  texts->Show(button->Find("Label")->GetComponent<engine::Text>(),
              &LanguageManager::dailyTaskHeader);
  texts->Show(card->Find("Reset")->GetComponent<engine::Text>(), &LanguageManager::dailyTaskReset);
  texts->Show(card->Find("Tip")->GetComponent<engine::Text>(), &LanguageManager::dailyTaskTip);
  texts->Show(view->goBtn->gameObject()->Find("Text")->GetComponent<engine::Text>(),
              &LanguageManager::play);
  // The title and description have no LanguageManager string of their own here, so the quests'
  // words are handled by a callback.
  texts->Refresh([] { Quests::Translate(); });
}

}  // namespace velmora::screens
