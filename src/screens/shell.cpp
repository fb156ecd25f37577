/*
 * Builds what surrounds a screen's own content: the options, language chooser, name entry, shop
 * and pop-up panels, the connection banner and the main menu's header. The pieces meet on the
 * canvas, where they look up MenuManager, ScenaControler and EscapeButton while building, so those
 * components must be added first. Button handlers hold Ref handles or look objects up at the
 * press, and check them before use. AddMainMenuShell ties the main menu's panels together in a
 * fixed order, because later ones need objects made by earlier ones. Texts that follow the
 * language are kept in ScreenTexts or in a panel's own language component, each registered through
 * LanguageManager::AddMenu.
 */
#include "src/screens/shell.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/sprite.h"
#include "engine/platform/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/aplikacija.h"
#include "src/app/escape_button.h"
#include "src/app/menu.h"
#include "src/app/menu_manager.h"
#include "src/app/option_controller.h"
#include "src/app/pop_up_manager.h"
#include "src/app/start_name_after_language.h"
#include "src/localization/arabic_text_fixer.h"
#include "src/localization/language_controllers.h"
#include "src/localization/language_manager.h"
#include "src/localization/language_options.h"
#include "src/localization/text_shaper.h"
#include "src/playback/scena_controler.h"
#include "src/screens/screen_parts.h"
#include "src/shop/coin_award.h"
#include "src/shop/shop_manager.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"

namespace velmora::screens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// Plain colours for pictures. Where Dress finds shipped art the tint goes, so there kCard and
// kMark are only the fallback; kDim is used on panels that are not dressed, and its 0.55 alpha
// lets the screen below show through.
const Color kCard{0.99f, 0.97f, 0.93f, 1};
const Color kDim{0.08f, 0.06f, 0.1f, 0.55f};
const Color kMark{0.95f, 0.72f, 0.3f, 1};

// A button whose label object carries `labelName`, so a text controller
// finds it by that name.
engine::Button* LabelledButton(GameObject* parent, std::string name, Vec2 at, Vec2 size,
                               const std::string& labelName, std::string text,
                               std::function<void()> onClick, std::string listenerName,
                               int fontSize = 44) {
  // The empty label keeps MakeButton from adding its own "Text" child, so the label made below is
  // the only one and bears the caller's name.
  engine::Button* button = MakeButton(parent, std::move(name), at, size, "", std::move(onClick),
                                      std::move(listenerName));
  engine::Text* label =
      Label(button->gameObject(), labelName, {}, ButtonLabelSize(size), std::move(text), fontSize);
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->resizeTextForBestFit = true;
  // The smallest size never exceeds the size asked for: 44 may shrink to 24, while a font size of
  // 20 would stay at 20.
  label->resizeTextMinSize = std::min(fontSize, 24);
  return button;
}

// For buttons whose action needs the button's own object, which exists only after MakeButton has
// returned; AddLanguageButtons is such a case.
void Listen(engine::Button* button, std::function<void()> action, std::string name) {
  button->onClick.AddListener(std::move(action), engine::ListenerState::RuntimeOnly,
                              std::move(name));
}

// Looks the escape button up at each call, so handlers need no handle to it; with none found,
// nothing happens.
void SetEscape(const char* state) {
  if (EscapeButton* escape = FindEscapeButton()) escape->SetStateToEscape(state);
}

// Gives the panel its opening and closing clips, 0.25 and 0.2 seconds long. closeEndEvent stays
// empty for panels that need no message when closing ends; AddPopUp passes one.
engine::Animator* PanelAnimator(GameObject* panel, engine::OpenCloseLook look,
                                std::string closeEndEvent = {}) {
  engine::OpenCloseOptions options;
  options.openDuration = 0.25f;
  options.closeDuration = 0.2f;
  options.look = look;
  options.closeEndEvent = std::move(closeEndEvent);
  return AddPanelAnimator(panel, engine::MakeOpenCloseController(options));
}

// A full-screen panel that dims what lies below, with a centred card.
GameObject* DimmedPanel(GameObject* canvas, std::string name, Vec2 cardSize, GameObject** card) {
  // The animator, canvas group and Menu sit on the dimming panel, not on the card, so both fade as
  // one. The card is handed back through `card`, which is written without a check and must not be
  // null.
  GameObject* panel = Picture(canvas, std::move(name), {}, kScreen, kDim)->gameObject();
  PanelAnimator(panel, engine::OpenCloseLook::Fade());
  panel->AddComponent<engine::CanvasGroup>();
  panel->AddComponent<Menu>();
  *card =
      Dress(Picture(panel, "Card", {0, 0}, cardSize, kCard), PanelPicture(cardSize))->gameObject();
  return panel;
}

// A shipped interface icon, or a plain placeholder of that name.
engine::SpritePtr IconSprite(const std::string& name) {
  if (engine::SpritePtr shipped = InterfaceSprite(name)) return shipped;
  return engine::Sprite::Placeholder(name);
}

// Accepts a null object and answers null for it, so a lookup can be passed straight in; callers
// still have to allow for a null animator.
engine::Animator* AnimatorOf(GameObject* object) {
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}

// The language buttons of `holder`: one per shipped table, named by its
// code, its first child the pick mark, then the language's own name.
void AddLanguageButtons(engine::Runtime& runtime, GameObject* holder,
                        AplicationOptionController* controller, Vec2 buttonSize) {
  const std::vector<std::string> codes = ShippedLanguages(runtime);
  Ref<AplicationOptionController> options = controller;
  // Centres the column on the holder, with 24 units between buttons. Buttons 96 high give a step
  // of 120, so three languages start at 120 and sit at 120, 0 and -120. With no languages the loop
  // does not run and top goes unused.
  const float step = buttonSize.y + 24;
  const float top = step * static_cast<float>(codes.size() - 1) / 2;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string& code = codes[i];
    // The empty label matters here: without a "Text" child from MakeButton, "Selected" becomes the
    // first child, the place the pick mark must have. The action is empty too and is added further
    // down.
    engine::Button* button =
        MakeButton(holder, code, {0, top - step * static_cast<float>(i)}, buttonSize, "", {}, {});
    GameObject* object = button->gameObject();
    // Hidden until its language is picked. On a button 600 wide the mark's centre lies at -300 +
    // 40 = -260, so it spans -278 to -242, inside the left edge.
    Picture(object, "Selected", {-buttonSize.x / 2 + 40, 0}, {36, 36}, kMark)
        ->gameObject()
        ->SetActive(false);
    engine::Text* name = Label(object, "Name", {}, buttonSize, NativeLanguageName(code), 44);
    name->alignment = engine::TextAnchor::MiddleCenter;
    name->font = "NotoSansArabic";
    // A language's own name in Arabic script is shaped once, whatever the language.
    if (LanguageManager::IsRightToLeft(code)) name->gameObject()->AddComponent<ArabicTextFixer>();
    // The handler gets a Ref to the button's object, as SetLanguage takes that object and not the
    // code. Both handles are tested at the press, and RealSetLanguage follows only once
    // SetLanguage has been told which button was chosen.
    Ref<GameObject> ref = object;
    Listen(
        button,
        [options, ref] {
          if (!options || !ref) return;
          options->SetLanguage(ref.get());
          options->RealSetLanguage();
        },
        "AplicationOptionController.SetLanguage");
  }
}

// ---- Options ------------------------------------------------------------------------------

GameObject* AddOptions(engine::Runtime& runtime, GameObject* canvas) {
  // Builds the options panel with its switches, language list, name row and help pages.
  // MenuManager and ScenaControler are held as handles, so without them their part of a press is
  // skipped; EscapeButton is needed while building, or the two exit buttons are not handed to it.
  GameObject* card = nullptr;
  GameObject* panel = DimmedPanel(canvas, "Options", {940, 1500}, &card);
  auto* options = panel->AddComponent<AplicationOptionController>();
  panel->AddComponent<Language_Options>();
  LanguageManager::AddMenu(panel);
  Ref<MenuManager> menus = canvas->GetComponent<MenuManager>();
  // DimmedPanel has already added the animator, so it can be fetched here.
  Ref<engine::Animator> animator = AnimatorOf(panel);
  Ref<AplicationOptionController> controller = options;

  CardTitle(card, "settings", LanguageManager::settings, 60);
  // Sits in the card's top right corner: at 110 wide it reaches 455 across and 735 up, inside the
  // half sizes 470 and 750.
  engine::Button* exit = LabelledButton(
      card, "ButtonExit", {400, 680}, {110, 110}, "Text", "X",
      [menus, animator] {
        // Closing goes through MenuManager so that the closing clip plays. The escape state is set
        // even when either handle is gone.
        if (menus && animator) menus->PlayStopAnimation(animator.get());
        SetEscape("exit");
      },
      "Options.Close");

  // The switches: an icon that shows the switch, and its "ON"/"OFF" text.
  engine::Button* sound = LabelledButton(
      card, "ButtonSound", {-220, 470}, {420, 130}, "sound", LanguageManager::soundOn,
      [controller] {
        if (controller) controller->SetSound();
      },
      "AplicationOptionController.SetSound", 34);
  // Moves the label right to make room for the icon, which spans -200 to -120 in a button whose
  // left edge is at -210. Find relies on the label name given above, so the two strings must
  // change together.
  sound->gameObject()->Find("sound")->transform().SetAnchoredPosition({45, 0});
  // soundButton holds the icon picture, not the button itself; vibrateButton below is filled the
  // same way. The four sprites that follow are the faces for on and off.
  options->soundButton = Picture(sound->gameObject(), "Icon", {-160, 0}, {80, 80});
  engine::Button* vibrate = LabelledButton(
      card, "ButtonVibration", {220, 470}, {420, 130}, "vibration", LanguageManager::vibrateOn,
      [controller] {
        if (controller) controller->SetVibrate();
      },
      "AplicationOptionController.SetVibrate", 34);
  vibrate->gameObject()->Find("vibration")->transform().SetAnchoredPosition({45, 0});
  options->vibrateButton = Picture(vibrate->gameObject(), "Icon", {-160, 0}, {80, 80});
  options->sprtSoundOn = IconSprite("Icon_Sound");
  options->sprtSoundOff = IconSprite("Icon_SoundOff");
  options->sprtVibrateOn = IconSprite("Icon_Vibration");
  options->sprtVibrateOff = IconSprite("Icon_VibrationOff");

  Label(card, "languages", {0, 330}, {800, 80}, LanguageManager::languages, 44)->alignment =
      engine::TextAnchor::MiddleCenter;
  GameObject* holder = Rect(card, "LanguageHolder", {0, 120}, {700, 340});
  // The buttons are made for this panel's controller, and the same holder is then stored in it, so
  // the controller can reach the whole list.
  AddLanguageButtons(runtime, holder, options, {600, 96});
  options->btnLanguageHolder = holder;

  // The player's name, and the way to change it.
  engine::Text* name = Label(card, "MyName", {0, -120}, {800, 80}, GlobalVariables::strMyName, 44);
  name->alignment = engine::TextAnchor::MiddleCenter;
  Ref<ScenaControler> navigation = canvas->GetComponent<ScenaControler>();
  // Opens the name entry through the navigation while the options stay as they are; the escape
  // state moves to "name".
  LabelledButton(
      card, "ButtonSetName", {0, -230}, {600, 110}, "setName", LanguageManager::setName,
      [navigation] {
        if (navigation) navigation->ShowInsertName();
        SetEscape("name");
      },
      "ScenaControler.ShowInsertName");
  LabelledButton(
      card, "ButtonRate", {0, -360}, {600, 110}, "rate", LanguageManager::rate,
      [] {
        // The application object is fetched at the press and may be null, in which case the press
        // does nothing. The report and help buttons do the same.
        if (Aplikacija* app = Aplikacija::instance()) app->Rate();
      },
      "Aplikacija.Rate");
  LabelledButton(
      card, "ButtonReport", {0, -490}, {600, 110}, "report", LanguageManager::reportProblem,
      [] {
        if (Aplikacija* app = Aplikacija::instance()) app->ReportProblem();
      },
      "Aplikacija.ReportProblem");

  // The help pages, opened from the options.
  GameObject* faq = Dress(Picture(panel, "FAQ", {}, {940, 1500}, kCard), "Panel")->gameObject();
  faq->SetActive(false);
  // The position in this list is the number sent to VisitFAQ, 0 for "changeLanguage" up to 5 for
  // "newChapter", so reordering the names changes what each button opens.
  const char* faqLabels[] = {"changeLanguage", "autoUpdate", "clearCache",
                             "manualUpdate",   "updateFix",  "newChapter"};
  // Six rows from 500 down to 500 - 5 * 180 = -400; at 140 high they leave gaps of 40. The
  // captions are empty here, and the label names are what a text controller has to find them by.
  for (int i = 0; i < 6; ++i)
    LabelledButton(
        faq, "ButtonFAQ" + std::to_string(i), {0, 500 - 180.0f * i}, {860, 140}, faqLabels[i], "",
        [i] {
          if (Aplikacija* app = Aplikacija::instance()) app->VisitFAQ(i);
        },
        "Aplikacija.VisitFAQ", 34);
  Ref<GameObject> faqRef = faq;
  engine::Button* faqExit = LabelledButton(
      faq, "ButtonExit", {400, 680}, {110, 110}, "Text", "X",
      [faqRef] {
        if (faqRef) faqRef->SetActive(false);
        // Goes back to "options", not "exit", because the options panel is still open beneath the
        // help page.
        SetEscape("options");
      },
      "FAQ.Close");
  // Language_Options sits on the panel, which stays active while the help page is switched on and
  // off, so its FAQOpened can be called on every opening.
  Ref<Language_Options> texts = panel->GetComponent<Language_Options>();
  LabelledButton(
      card, "ButtonFAQ", {0, -620}, {600, 110}, "Text", "?",
      [faqRef, texts] {
        if (faqRef) faqRef->SetActive(true);
        if (texts) texts->FAQOpened();
        SetEscape("FAQ");
      },
      "Language_Options.FAQOpened");

  // Hands over both exits so the escape button can reach them. This works only if AddEscapeButton
  // ran on this canvas before.
  if (EscapeButton* escape = canvas->GetComponent<EscapeButton>()) {
    escape->btnOptionsExit = exit;
    escape->btnFAQExit = faqExit;
  }
  // Hidden until first opened: its start then applies the language of that moment.
  panel->SetActive(false);
  return panel;
}

// ---- The first run's chooser and the name entry --------------------------------------------

GameObject* AddStartLanguage(engine::Runtime& runtime, GameObject* canvas) {
  // Fills the whole screen and has no card, so it is put together here without DimmedPanel. Unlike
  // the options and the shop, it is not set inactive at the end.
  GameObject* panel =
      Dress(Picture(canvas, "StartLanguage", {}, kScreen, kCard), "Loading")->gameObject();
  PanelAnimator(panel, engine::OpenCloseLook::Fade());
  panel->AddComponent<engine::CanvasGroup>();
  panel->AddComponent<Menu>();
  // A second controller, separate from the one in the options. Only its language holder is filled
  // in here; the switch icons and sprites are not, so its language code must not depend on them.
  auto* options = panel->AddComponent<AplicationOptionController>();
  panel->AddComponent<Language_StartLanguage>();
  LanguageManager::AddMenu(panel);
  Label(panel, "chooseLanguage", {0, 420}, {1000, 120}, LanguageManager::chooseLanguage, 56)
      ->alignment = engine::TextAnchor::MiddleCenter;
  GameObject* holder = Rect(panel, "LanguageHolder", {0, 60}, {800, 500});
  AddLanguageButtons(runtime, holder, options, {640, 120});
  options->btnLanguageHolder = holder;
  // This component carries the first run from language to name. Its menu manager and first panel
  // are set here; the insertName and nameInput fields are filled by AddInsertName, which must be
  // given this same component.
  auto* order = panel->AddComponent<StartNameAfterLanguage>();
  order->menuManager = canvas->GetComponent<MenuManager>();
  order->startLanguage = AnimatorOf(panel);
  Ref<StartNameAfterLanguage> orderRef = order;
  LabelledButton(
      panel, "ButtonOK", {0, -560}, {420, 150}, "Text", "OK",
      [orderRef] {
        if (orderRef) orderRef->LanguageChosen();
      },
      "StartNameAfterLanguage.LanguageChosen", 56);
  return panel;
}

// `order` is written to without a check and must not be null, so the language chooser has to be
// built first.
GameObject* AddInsertName(GameObject* canvas, StartNameAfterLanguage* order) {
  GameObject* card = nullptr;
  GameObject* panel = DimmedPanel(canvas, "InsertName", {900, 700}, &card);
  panel->AddComponent<Language_InsertName>();
  LanguageManager::AddMenu(panel);
  CardTitle(card, "insertName", LanguageManager::insertName, 52);
  GameObject* field =
      Picture(card, "NameInput", {0, 50}, {760, 130}, engine::Color::White())->gameObject();
  // The field keeps the letters as typed while its label shows them shaped, so read the name from
  // the field and not from the label.
  auto* input = ShapeWhatIsTyped(field->AddComponent<engine::InputField>());
  // Follows the shared limit for names, so a change to that constant reaches the field as well.
  input->characterLimit = static_cast<int>(GlobalVariables::kMaxNameCharacters);
  // 720 wide in a field of 760, which leaves 20 units free on each side.
  engine::Text* shown = Label(field, "Text", {}, {720, 130}, "", 48);
  shown->alignment = engine::TextAnchor::MiddleCenter;
  input->textComponent = shown;
  order->insertName = AnimatorOf(panel);
  order->nameInput = input;
  Ref<StartNameAfterLanguage> orderRef = order;
  LabelledButton(
      card, "ButtonOK", {0, -190}, {380, 140}, "Text", "OK",
      [orderRef] {
        // Only a confirmed name is copied to the options; when ConfirmName answers false the label
        // there keeps the old one. The lookups pass true because the options panel is inactive
        // until first opened and would otherwise be missed.
        if (orderRef && orderRef->ConfirmName())
          if (engine::GameObject* name = engine::Runtime::Current().Find("Canvas/Options", true))
            if (auto* options = name->GetComponent<AplicationOptionController>())
              options->ShowName(name->FindDescendant("MyName", true));
      },
      "StartNameAfterLanguage.ConfirmName", 52);
  Ref<MenuManager> menus = canvas->GetComponent<MenuManager>();
  Ref<engine::Animator> animator = AnimatorOf(panel);
  // Closes the panel without calling ConfirmName, so this button does not confirm what was typed.
  engine::Button* exit = LabelledButton(
      card, "ButtonExit", {380, 280}, {100, 100}, "Text", "X",
      [menus, animator] {
        if (menus && animator) menus->PlayStopAnimation(animator.get());
        SetEscape("exit");
      },
      "InsertName.Close");
  if (EscapeButton* escape = canvas->GetComponent<EscapeButton>()) escape->btnSetNameExit = exit;
  return panel;
}

// ---- The shop ------------------------------------------------------------------------------

GameObject* AddShop(GameObject* canvas, ShopManager* shop) {
  // The shop has no animator: it starts hidden, and ActivateShop is called both by the header
  // button that opens it and by the close button here. `shop` must not be null, as its fields are
  // filled below.
  GameObject* panel = Picture(canvas, "Shop", {}, kScreen, kDim)->gameObject();
  GameObject* card = Dress(Picture(panel, "Card", {}, {900, 1100}, kCard), "Panel")->gameObject();
  engine::Text* title = CardTitle(card, "Title", LanguageManager::shop, 64);
  title->gameObject()->AddComponent<ShopLangManager>();
  GameObject* page = Rect(card, "CoinPage", {0, 100}, {800, 500});
  Dress(Picture(page, "Coin", {-120, 0}, {120, 120}, kMark), "Icon_Coins");
  engine::Text* balance = Label(page, "Coins", {80, 0}, {300, 140}, "0", 72);
  balance->alignment = engine::TextAnchor::MiddleLeft;
  // The balance is shown in two places, here and in the header (coinsText). Both labels start at
  // "0" and are handed to the same ShopManager.
  shop->coinsShopText = balance;
  shop->coinPage = page;
  Ref<ShopManager> shopRef = shop;
  Ref<GameObject> panelRef = panel;
  LabelledButton(
      card, "ButtonClose", {380, 480}, {100, 100}, "Text", "X",
      [shopRef, panelRef] {
        if (shopRef && panelRef) shopRef->ActivateShop(panelRef.get());
      },
      "ShopManager.ActivateShop");
  panel->SetActive(false);
  return panel;
}

}  // namespace

// ---- Languages ------------------------------------------------------------------------------

std::vector<std::string> ShippedLanguages(engine::Runtime& runtime) {
  // The code is what is left of a path after the prefix, so one ending in "/Language/Language_fr"
  // gives "_fr". Files in the folder with another beginning are passed over.
  const std::string folder = GlobalVariables::projectName + "/XML/Language";
  const std::string prefix = folder + "/Language";
  std::vector<std::string> codes;
  for (const std::string& path : runtime.resources().List(folder)) {
    // rfind with position 0 can match only at the very start, so this tests for the prefix without
    // searching the whole path.
    if (path.rfind(prefix, 0) != 0) continue;
    std::string code = path.substr(prefix.size());
    // The size test comes before code[0], so an empty remainder, from a path equal to the prefix,
    // is dropped before its first character is read.
    if (GeneralGlobalVariables::IsKnownLanguage(code) && code.size() > 1 && code[0] == '_')
      codes.push_back(std::move(code));
  }
  // English first, as the default the chooser starts on.
  std::stable_partition(codes.begin(), codes.end(),
                        [](const std::string& c) { return c == "_usa"; });
  // The partition is stable, so "_ar", "_fr", "_usa" becomes "_usa", "_ar", "_fr". Without "_usa"
  // the order is unchanged, and "_eng" is not moved forward. The list may be empty.
  return codes;
}

// Compares whole codes, underscore included. "_usa" and "_eng" both give "English", so with both
// tables present two buttons would read the same.
std::string NativeLanguageName(std::string_view code) {
  // clang-format off
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"_usa", "English"}, {"_eng", "English"}, {"_fr", "Français"}, {"_ar", "العربية"},
      {"_de", "Deutsch"}, {"_es", "Español"}, {"_ru", "Русский"}, {"_srb", "Srpski"},
      {"_pt", "Português"}, {"_br", "Português (Brasil)"}, {"_ita", "Italiano"},
      {"_tr", "Türkçe"}, {"_pl", "Polski"}, {"_ir", "فارسی"}, {"_ja", "日本語"},
      {"_id", "Bahasa Indonesia"}, {"_ko", "한국어"}, {"_ch", "中文"},
  };
  // clang-format on
  for (const auto& [c, name] : kNames)
    if (c == code) return std::string(name);
  // An unlisted code is shown as it is, so a new language still gets a button with a caption
  // before its name is added above.
  return std::string(code);
}

// ---- Shell pieces ---------------------------------------------------------------------------

void AddEscapeButton(GameObject* canvas, std::string state) {
  // Call this after the home button is made, since it is looked up once, here, and btnHome is not
  // set if it is missing. Call it before AddPopUp and AddMainMenuShell, which store their close
  // buttons in this component.
  auto* escape = canvas->AddComponent<EscapeButton>();
  escape->stateToEscape = std::move(state);
  if (GameObject* home = canvas->Find("Panel/ButtonMainMenu", true))
    escape->btnHome = home->GetComponent<engine::Button>();
}

// Stores the field's address, not its words, so each refresh reads the current translation; the
// string must outlive this component. Nothing is shown yet, so the caller gives the label its
// first text.
void ScreenTexts::Show(engine::Text* label, const std::string* field) {
  texts_.emplace_back(label, field);
}

// Only stored here; it first runs at the next language change. It must not be empty, as
// OnLanguageChange calls it without a test.
void ScreenTexts::Refresh(std::function<void()> refresh) {
  refreshes_.push_back(std::move(refresh));
}

// The font comes first, then the plain labels, then the callbacks in the order they were added, so
// a callback sees labels already in the new language and may overwrite them. A callback must not
// call Refresh, because the list would grow while it is being walked.
void ScreenTexts::OnLanguageChange() {
  SetFont();
  for (auto& [label, field] : texts_)
    if (label && field) label->text = *field;
  for (auto& refresh : refreshes_) refresh();
}

// The text component is added before the object is registered, the same order the panels in this
// file keep.
ScreenTexts* AddScreenFonts(GameObject* object) {
  auto* texts = object->AddComponent<ScreenTexts>();
  LanguageManager::AddMenu(object);
  return texts;
}

// One pop-up serves several messages: its texts start empty and its buttons are stored in
// PopUpManager's fields. The closing clip ends with "PopUpClosed", raised on the object that also
// carries the manager.
GameObject* AddPopUp(GameObject* canvas) {
  GameObject* popUp = Picture(canvas, "PopUp", {}, kScreen, kDim)->gameObject();
  PanelAnimator(popUp, engine::OpenCloseLook::FadeAndGrow(), "PopUpClosed");
  auto* manager = popUp->AddComponent<PopUpManager>();
  manager->animator = AnimatorOf(popUp);
  popUp->AddComponent<Language_PopUpAlert>();
  LanguageManager::AddMenu(popUp);

  GameObject* card =
      Dress(Picture(popUp, "Card", {0, 0}, {900, 760}, kCard), "Panel_PopUp")->gameObject();
  engine::Text* title = CardTitle(card, "LoyaltyTitle", "", 56);
  manager->loyaltyTitle = title->gameObject();
  engine::Text* message = Label(card, "Message", {0, 80}, {800, 260}, "", 46);
  message->alignment = engine::TextAnchor::MiddleCenter;
  manager->textMessage = message;

  Ref<PopUpManager> ref = manager;
  // Shared by all seven buttons. Each gets its own copy, and the handle inside turns the press
  // into nothing once the manager is gone.
  auto close = [ref] {
    if (ref) ref->ClosePopUp();
  };
  // Four buttons share the spot at (0, -230) and three close buttons the one at (390, 330), so two
  // of a group shown at once would lie right over each other. None is hidden here. Where a button
  // has its own action, that runs before the pop-up is told to close.
  manager->btnUpdate = LabelledButton(
      card, "BtnUpdate", {0, -230}, {420, 130}, "Text", "OK",
      [close] {
        if (Aplikacija* app = Aplikacija::instance()) app->Rate();
        close();
      },
      "PopUpManager.Update");
  manager->btnUpdateClose = LabelledButton(card, "BtnUpdateClose", {390, 330}, {100, 100}, "Text",
                                           "X", close, "PopUpManager.ClosePopUp");
  manager->btnPrevious = LabelledButton(
      card, "BtnPrevious", {0, -230}, {420, 130}, "Text", "OK",
      [ref, close] {
        if (ref) ref->ConfirmFinishPrevios();
        close();
      },
      "PopUpManager.ConfirmFinishPrevios");
  manager->btnClosePrevious = LabelledButton(card, "BtnClosePrevious", {390, 330}, {100, 100},
                                             "Text", "X", close, "PopUpManager.ClosePopUp");
  manager->btnConfirm = LabelledButton(card, "BtnConfirm", {0, -230}, {420, 130}, "Text", "OK",
                                       close, "PopUpManager.ClosePopUp");
  manager->btnClose = LabelledButton(card, "BtnClose", {390, 330}, {100, 100}, "Text", "X", close,
                                     "PopUpManager.ClosePopUp");
  Ref<GameObject> canvasRef = canvas;
  // The caption is built from the same constant as the award, so an amount of 50 would read "+50".
  // The press goes to the canvas as a message, as CoinAwardChecker is put there by
  // AddMainMenuShell and not by this function.
  manager->btnCoinsClaim = LabelledButton(
      card, "BtnCoinsClaim", {0, -230}, {420, 130}, "Text", "+" + std::to_string(CoinAward::kCoins),
      [canvasRef, close] {
        if (canvasRef) canvasRef->SendMessage("AwardCoins");
        close();
      },
      "CoinAwardChecker.AwardCoins");

  // Needs the EscapeButton already on the canvas; otherwise the pop-up and its two close buttons
  // are not handed over.
  if (EscapeButton* escape = canvas->GetComponent<EscapeButton>()) {
    escape->popUpMenu = popUp;
    escape->btnPopUpExitUpdate = manager->btnUpdateClose;
    escape->btnPopUpExitPrevious = manager->btnClosePrevious;
  }
  return popUp;
}

GameObject* BuildNoInternetPanel(GameObject* canvas) {
  // A banner over the top of the screen: it tells, and never stops a tap.
  engine::Image* banner = Picture(canvas, "NoInternetPanel(Clone)", {0, 760}, {1040, 170},
                                  {0.55f, 0.12f, 0.16f, 0.92f});
  // Lets taps pass through the picture to whatever lies beneath it.
  banner->raycastTarget = false;
  engine::Text* text =
      Label(banner->gameObject(), "noInternet", {}, {1000, 160}, LanguageManager::noInternet, 36);
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = engine::Color::White();
  // The connection texts come unshaped from the table (they are shown as
  // they are written); Arabic script still needs its letters joined once.
  if (LanguageManager::IsRightToLeft(GeneralGlobalVariables::strMyLanguage)) {
    // The shaped text replaces the label's own, so this must run once per text from the table.
    // Words and font are settled for the language in use when the banner is built.
    text->text = TextShaper::Fix(text->text, false, false);
    text->font = "NotoSansArabic";
  }
  // Starts hidden; the caller gets the object and shows it when needed.
  banner->gameObject()->SetActive(false);
  return banner->gameObject();
}

ScreenTexts* AddMainMenuShell(engine::Runtime& runtime, GameObject* canvas, GameObject* menu) {
  // The header goes under `menu`, while the shop, options, chooser and name entry go under the
  // canvas itself. ShopManager is added first because AddShop and the header both fill its fields.
  ScreenTexts* texts = AddScreenFonts(menu);
  auto* shop = canvas->AddComponent<ShopManager>();
  canvas->AddComponent<CoinAwardChecker>();

  // The header: options, the balance, the shop.
  GameObject* header = Rect(menu, "Header", {0, 870}, {1080, 160});
  Ref<MenuManager> menus = canvas->GetComponent<MenuManager>();
  engine::Button* optionsButton = LabelledButton(
      header, "ButtonOptions", {-420, 0}, {200, 120}, "settings", LanguageManager::settings,
      [menus] {
        // Looked up at the press because the options panel does not exist yet when this handler is
        // made. The name is refreshed before the panel opens, so it never opens with an old one.
        engine::GameObject* options = engine::Runtime::Current().Find("Canvas/Options", true);
        if (!menus || !options) return;
        if (auto* controller = options->GetComponent<AplicationOptionController>())
          controller->ShowName(options->FindDescendant("MyName", true));
        menus->PlayOpenAnimation(AnimatorOf(options));
        SetEscape("options");
      },
      "MenuManager.OpenOptions", 34);
  // Registers the caption to follow the language. The label is found by the name given above and
  // used without a check, so the two strings must match.
  texts->Show(optionsButton->gameObject()->Find("settings")->GetComponent<engine::Text>(),
              &LanguageManager::settings);
  GameObject* coins = Picture(header, "CoinsHolder", {300, 0}, {300, 110}, kCard)->gameObject();
  Dress(Picture(coins, "Coin", {-100, 0}, {80, 80}, kMark), "Icon_Coins");
  engine::Text* balance = Label(coins, "Coins", {40, 0}, {180, 110}, "0", 52);
  balance->alignment = engine::TextAnchor::MiddleCenter;
  shop->coinsText = balance;

  // Built before the shop button, whose handler needs a handle to the panel.
  GameObject* shopPanel = AddShop(canvas, shop);
  Ref<ShopManager> shopRef = shop;
  Ref<GameObject> shopPanelRef = shopPanel;
  shop->shopBtn = LabelledButton(
      header, "ButtonShop", {490, 0}, {90, 90}, "Text", "+",
      [shopRef, shopPanelRef] {
        if (shopRef && shopPanelRef) shopRef->ActivateShop(shopPanelRef.get());
      },
      "ShopManager.ActivateShop", 56);

  // The order matters twice: AddInsertName needs the component made by AddStartLanguage, and later
  // siblings are drawn on top, so the name entry lies above the options it can be opened from.
  AddOptions(runtime, canvas);
  GameObject* chooser = AddStartLanguage(runtime, canvas);
  AddInsertName(canvas, chooser->GetComponent<StartNameAfterLanguage>());
  return texts;
}

}  // namespace velmora::screens
