/*
 * Builds the chapter chooser of the main menu and the next-chapter part of the end-of-chapter
 * screen. Both are put together from the same two pieces, a large preview with its lock and timer
 * and a chapter card. Buttons reach the components through messages sent by name or through Refs
 * checked at the click, so parts can be wired before their targets are complete. FollowLanguage
 * runs once the objects exist, because it finds the labels again by their paths; the names given
 * while building and those paths have to agree.
 */
#include "src/screens/chapter_list.h"

#include <algorithm>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/media/material.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/cool_down_counter.h"
#include "src/chapters/cooldown_checker.h"
#include "src/chapters/cooldown_checker_preview.h"
#include "src/chapters/missing_chapter_checker.h"
#include "src/chapters/pop_up_control.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/chapters/scroll.h"
#include "src/chapters/scroll_manager.h"
#include "src/editor/item_template.h"
#include "src/localization/language_manager.h"
#include "src/screens/screen_parts.h"
#include "src/screens/shell.h"
#include "src/shop/shop_manager.h"

namespace velmora::screens {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// Repeats the object names that AddChapterList gives to the row. If one of them is renamed without
// this path, the lookup finds nothing and the row is passed over when the language changes.
constexpr std::string_view kRowPath = "Chapters/Holder_Chapters/ChapterScroll/Scroll";
// A card is 390 tall in a row of 420, which leaves 15 units above and below it.
constexpr Vec2 kCard{300, 390};
constexpr float kRowHeight = 420;
constexpr engine::Color kInk{0.27f, 0.16f, 0.22f, 1};
constexpr engine::Color kShade{0.1f, 0.05f, 0.08f, 0.55f};

// Makes a new material on each call, so a colour changed on one list's material does not show on
// another's.
engine::MaterialPtr Material(const char* name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(name);
  material->color = color;
  return material;
}

engine::Text* Centred(GameObject* parent, std::string name, Vec2 at, Vec2 size, std::string text,
                      int fontSize, engine::Color color = kInk) {
  engine::Text* label = Label(parent, std::move(name), at, size, std::move(text), fontSize);
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = color;
  return label;
}

// The button's action: a message by name to `target`'s components.
std::function<void()> Send(GameObject* target, std::string method) {
  // The method is looked up by its name at the click, so a misspelt name still compiles. Keep the
  // exact case: "playChapter" starts with a small letter, "PlayTrailer" with a capital. If the
  // target is gone, the click does nothing.
  Ref<GameObject> ref = target;
  return [ref, method] {
    if (ref) ref->SendMessage(method);
  };
}

// Adds the checker once per canvas, so a canvas that already has one does not get a second.
void AddTimeCheck(GameObject* canvas) {
  if (!canvas->GetComponent<CooldownChecker>()) canvas->AddComponent<CooldownChecker>();
}

// The preview's parts under `preview` (a rectangle of `size`), and the
// play button `play` it shows and hides.
ChapterPreview* BuildPreview(GameObject* preview, Vec2 pictureSize, float pictureY,
                             engine::Button* play) {
  auto* component = preview->AddComponent<ChapterPreview>();
  component->playButton = play;
  auto* image = Picture(preview, "ChapterImage", {0, pictureY}, pictureSize);
  image->preserveAspect = true;
  component->bigChapterImage = image;
  // The picture's lower band carries the number and the title.
  const float band = pictureY - pictureSize.y / 2;
  // band is the picture's lower edge. In the main menu it is 40 - 250 = -210, which puts the
  // number at -110 and the title at -165. On the end screen it is -187.5, with the number at
  // -112.5 and the title at -153.75.
  component->chapterNumber = Centred(preview, "ChapterNumber", {0, band + pictureSize.y * 0.2f},
                                     {pictureSize.x, 60}, "", 36, engine::Color::White());
  component->chapterName = Centred(preview, "ChapterName", {0, band + pictureSize.y * 0.09f},
                                   {pictureSize.x, 80}, "", 52, engine::Color::White());
  component->newChapterDate =
      Centred(preview, "NewChapterDate", {0, pictureY + 40}, {pictureSize.x, 120},
              LanguageManager::toBeContinue, 64, engine::Color::White())
          ->gameObject();

  // The lock: its icon, "Free in" and the timer (the label the end-of-chapter
  // card writes to is the lock's third child's first child).
  const Vec2 lockSize{std::min(560.0f, pictureSize.x - 40), 300};
  // The width gives way on a narrow picture: 800 and 600 both lead to 560, while 500 would lead to
  // 460. The labels inside keep their fixed 520.
  GameObject* locker =
      Picture(preview, "Locker", {0, pictureY + 40}, lockSize, kShade)->gameObject();
  Dress(Picture(locker, "Icon", {0, 80}, {110, 110}), "Icon_Lock")->preserveAspect = true;
  component->freeInText = Centred(locker, "FreeIn", {0, -10}, {520, 60}, LanguageManager::freeIn,
                                  40, engine::Color::White());
  // The icon and "FreeIn" are children 0 and 1, which makes this holder child 2. A new part of the
  // lock goes after it, or the timer's place among the children shifts.
  GameObject* holder = Rect(locker, "TimerHolder", {0, -85}, {520, 80});
  engine::Text* timer = Centred(holder, "Timer", {}, {520, 80}, "", 56, engine::Color::White());
  // The countdown component sits on the preview and not on the locker, so it is not switched off
  // along with the lock's picture; only its label is inside.
  auto* countdown = preview->AddComponent<CooldownCheckerPreview>();
  countdown->timer = timer;
  component->timer = countdown;
  component->locker = locker;
  return component;
}

}  // namespace

// ---- A card --------------------------------------------------------------------------------

GameObject* BuildChapterCard(GameObject* parent, const std::string& name, Vec2 size) {
  // Places and font sizes are fractions of the card's size, so the same code serves the 300 x 390
  // cards of the row and the 240 x 312 card of the end screen. The numbers in the comments below
  // are child positions: add new parts after the last one.
  const float w = size.x, h = size.y;
  GameObject* card = Rect(parent, name, {}, size);
  // Added without a listener; the builder leaves the card's action open.
  card->AddComponent<engine::Button>();
  // 0: the cover (its own frame is part of the art).
  Picture(card, "Chapter_Img", {}, size)->preserveAspect = true;
  // 1: the titles, on the cream strip between the painting and the heart.
  GameObject* titles = Rect(card, "Chapter", {0, -h * 0.345f}, {w, h * 0.07f});
  // The font size is cut to a whole number: 390 * 0.06 = 23.4 becomes 23, and 312 * 0.06 = 18.72
  // becomes 18.
  Centred(titles, "Text", {}, {w * 0.9f, h * 0.07f}, "", static_cast<int>(h * 0.06f));
  // Lies exactly over "Text", so it starts hidden; with both active the two titles would be drawn
  // on top of each other.
  Centred(titles, "TextLock", {}, {w * 0.9f, h * 0.07f}, "", static_cast<int>(h * 0.06f))
      ->gameObject()
      ->SetActive(false);
  // The offset counts from the titles' strip, so the button's centre is at -0.345h - 0.1h =
  // -0.445h on the card. Its lower edge at -0.495h stays just inside the card.
  engine::Button* video = MakeButton(titles, "ButtonWatchVideo", {0, -h * 0.1f},
                                     {w * 0.8f, h * 0.1f}, LanguageManager::watchVideo, {}, {});
  // The caption is the button's child "Text". Its size is fixed at 24 and does not scale with the
  // card as the other texts do.
  if (auto* text = video->gameObject()->Find("Text"))
    text->GetComponent<engine::Text>()->fontSize = 24;
  video->gameObject()->SetActive(false);
  // 2: the short timer of a FreeToUnlock chapter.
  GameObject* slider =
      Picture(card, "Slider", {0, -h * 0.2f}, {w * 0.86f, h * 0.07f}, kShade)->gameObject();
  slider->AddComponent<engine::Slider>();
  Centred(slider, "TextTime", {}, {w * 0.86f, h * 0.07f}, "", static_cast<int>(h * 0.06f),
          engine::Color::White());
  slider->SetActive(false);
  // 3: the countdown; named after the card's position, then its chapter.
  auto* band = Picture(card, "Countdown", {0, h * 0.12f}, {w * 0.86f, h * 0.18f}, kShade);
  // The band lies across the painting. Out of raycasts, it lets a tap on it through to the card's
  // own button.
  band->raycastTarget = false;
  GameObject* countdown = band->gameObject();
  // This band is left active, while the slider above and the trailer below start hidden.
  auto* counter = countdown->AddComponent<CoolDownCounter>();
  counter->counter = Centred(countdown, "Text", {}, {w * 0.86f, h * 0.18f}, "",
                             static_cast<int>(h * 0.1f), engine::Color::White());
  // 4: the trailer of the End card on the end-of-chapter screen.
  GameObject* trailer = Rect(card, "WatchTrailer", {0, -h * 0.05f}, {w * 0.8f, h * 0.12f});
  GameObject* textHolder = Rect(trailer, "TextHolder", {}, {w * 0.8f, h * 0.12f});
  Centred(textHolder, "Text", {}, {w * 0.8f, h * 0.12f}, LanguageManager::trailer,
          static_cast<int>(h * 0.07f));
  trailer->SetActive(false);
  return card;
}

// ---- The main menu ---------------------------------------------------------------------------

engine::Button* AddChapterList(GameObject* canvas, GameObject* menu) {
  // Returns the play button. The menu object should be called "MainMenu", since FollowLanguage
  // looks for its labels under that name.
  AddTimeCheck(canvas);
  canvas->AddComponent<MissingChapterChecker>();

  // The preview and its buttons.
  GameObject* previewObject = Rect(menu, "Preview", {0, 330}, {1080, 760});
  // The button comes before the preview component because BuildPreview takes it as an argument.
  // Sending to previewObject already works, as the component is looked for at the click and not
  // now.
  engine::Button* play =
      MakeButton(menu, "PlayBtn", {0, -30}, {600, 160}, LanguageManager::play,
                 Send(previewObject, "playChapter"), "ChapterPreview.playChapter");
  ChapterPreview* preview = BuildPreview(previewObject, {800, 500}, 40, play);
  // Three strings holding the word "null", not null pointers: code that reads them has to compare
  // text.
  preview->trailerList = {"null", "null", "null"};
  preview->trailerButton =
      MakeButton(menu, "ButtonTrailer", {0, -190}, {400, 140}, LanguageManager::trailer,
                 Send(previewObject, "PlayTrailer"), "ChapterPreview.PlayTrailer");
  preview->trailerButton->gameObject()->SetActive(false);
  preview->chooseChapter = Centred(previewObject, "ChooseChapter", {0, 340}, {1000, 70},
                                   LanguageManager::chooseChapter, 40);

  // The row.
  GameObject* chapters = Rect(canvas, "Chapters", {0, -560}, {kScreen.x, kRowHeight + 40});
  GameObject* holder = Rect(chapters, "Holder_Chapters", {}, {kScreen.x, kRowHeight + 40});
  GameObject* viewObject = Rect(holder, "ChapterScroll", {0, -20}, {kScreen.x, kRowHeight});
  auto* view = viewObject->AddComponent<engine::ScrollRect>();
  view->vertical = false;
  GameObject* content = Rect(viewObject, "Scroll", {}, {kScreen.x, kRowHeight});
  // With the pivot in the top-left corner, a growing row extends to the right and its first card
  // stays where it is.
  content->transform().pivot = {0, 1};
  view->content = content;
  // Three cards would need 40 + 3 * 300 + 2 * 30 + 40 = 1040 units.
  auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 30;
  layout->padding.left = 40;
  layout->padding.right = 40;
  GameObject* templ = BuildChapterCard(content, "ButtonEmpty", kCard);
  // The row's origin is at its top, so half the row height down, at -210, is its middle.
  templ->transform().SetAnchoredPosition({0, -kRowHeight / 2});
  // Further cards can be built anew through this function instead of being copied from the hidden
  // one. Keep its name and size the same as those of the template above. A card made this way is
  // neither hidden nor moved.
  templ->AddComponent<ItemTemplate>()->build = [](GameObject* parent) {
    return BuildChapterCard(parent, "ButtonEmpty", kCard);
  };
  templ->SetActive(false);
  auto* scroll = content->AddComponent<Scroll>();
  scroll->buttonEmpty = templ;
  scroll->scrollView = view;
  scroll->lockedMaterial = Material("ChapterLocked", {0.55f, 0.53f, 0.6f, 1});
  scroll->unlockedMaterial = Material("ChapterUnlocked", engine::Color::White());
  // The manager works on the same Scroll component, so that has to be added first.
  content->AddComponent<ScrollManager>()->scroll = scroll;
  preview->contentText = Centred(chapters, "ContentText", {0, kRowHeight / 2 + 10}, {1000, 60},
                                 LanguageManager::contentText, 34);
  preview->contentText->gameObject()->SetActive(false);

  // The fast pass.
  GameObject* fastPass = Picture(canvas, "FastPass", {}, kScreen, {0, 0, 0, 0.55f})->gameObject();
  auto* control = fastPass->AddComponent<PopUpControl>();
  control->chapterPreview = preview;
  GameObject* card = Dress(Picture(fastPass, "Card", {}, {900, 700}), "Panel_PopUp")->gameObject();
  control->descText = Centred(card, "Text", {0, 150}, {780, 220}, LanguageManager::fastPass, 44);
  GameObject* purchase = Rect(card, "Purchase", {0, -40}, {300, 110});
  Dress(Picture(purchase, "Coin", {-60, 0}, {90, 90}), "Icon_Coins")->preserveAspect = true;
  // This price and the one on the coin button are both taken from control->chapterCost, so they
  // show the same amount. They are written once, while building.
  Centred(purchase, "Price", {50, 0}, {140, 110}, std::to_string(control->chapterCost), 56);
  engine::Button* buy = MakeButton(card, "ButtonBuy", {0, -220}, {400, 140}, LanguageManager::buy,
                                   Send(fastPass, "UnlockChapter"), "PopUpControl.UnlockChapter");
  control->buyButton = buy;
  // The caption is fetched from the button's child "Text", which MakeButton has to have created.
  control->buyText = buy->gameObject()->Find("Text")->GetComponent<engine::Text>();
  MakeButton(card, "ButtonClose", {360, 270}, {160, 110}, "X", Send(fastPass, "ClosePopUp"),
             "PopUpControl.ClosePopUp");
  // Hidden last, when its parts and their fields are in place; the coin button brings it up.
  fastPass->SetActive(false);

  // The coin button of a waiting chapter opens the fast pass.
  Ref<ChapterPreview> previewRef = preview;
  Ref<GameObject> canvasRef = canvas;
  Ref<GameObject> fastPassRef = fastPass;
  engine::Button* coins = MakeButton(
      menu, "ButtonCoins", {0, -30}, {400, 140}, "",
      [previewRef, canvasRef, fastPassRef] {
        if (!previewRef) return;
        // The shop is looked up at the click, so it may be added to the canvas after this function
        // has run.
        ShopManager* shop = canvasRef ? canvasRef->GetComponent<ShopManager>() : nullptr;
        // Fills an empty holder and leaves one that is already set, so a shop with its own pop-up
        // keeps it.
        if (shop && !shop->PopUpHolder) shop->PopUpHolder = fastPassRef;
        if (shop)
          shop->OpenPopUpForChapter(previewRef->chapterToUnlock.get());
        else if (fastPassRef)  // a screen without a shop: the pop-up itself
          fastPassRef->SendMessage("OpenForChapter", previewRef->chapterToUnlock.get());
      },
      "ShopManager.OpenPopUpForChapter");
  Dress(Picture(coins->gameObject(), "Coin", {-110, 0}, {80, 80}), "Icon_Coins")->preserveAspect =
      true;
  Centred(coins->gameObject(), "Price", {40, 0}, {200, 140}, std::to_string(control->chapterCost),
          48);
  // The coin button is centred on the same spot as the play button, so it starts hidden. The
  // preview holds both and can swap them.
  coins->gameObject()->SetActive(false);
  preview->coinsButton = coins;
  return play;
}

// ---- The end-of-chapter menu -----------------------------------------------------------------

void AddEndMenuChapter(GameObject* canvas, GameObject* parent) {
  // Name the parent "MainMenu" here as well: FollowLanguage finds the play button, the preview and
  // the card through that name.
  AddTimeCheck(canvas);
  GameObject* previewObject = Rect(parent, "Preview", {-140, 200}, {620, 700});
  engine::Button* play =
      MakeButton(parent, "PlayBtn", {0, -230}, {600, 160}, LanguageManager::play,
                 Send(previewObject, "playChapter"), "ChapterPreview.playChapter");
  ChapterPreview* preview = BuildPreview(previewObject, {600, 375}, 0, play);
  preview->trailerList = {"null", "null", "null"};
  // The card of the next chapter: it drives the preview and its countdown.
  GameObject* card = BuildChapterCard(parent, "ButtonEmptyEnd", {240, 312});
  // The preview covers x from -450 to 170 and the card from 220 to 460, which leaves a gap of 50.
  card->transform().SetAnchoredPosition({340, 200});
  // This single card gets its chapter component and materials directly, as there is no Scroll here
  // to look after it.
  auto* item = card->AddComponent<ScrolItemChapter>();
  item->isEndChapter = true;
  item->lockedMaterial = Material("ChapterLocked", {0.55f, 0.53f, 0.6f, 1});
  item->unlockedMaterial = Material("ChapterUnlocked", engine::Color::White());
}

// ---- Languages --------------------------------------------------------------------------------

void FollowLanguage(ScreenTexts* texts, GameObject* canvas) {
  // One table serves both screens: a path the canvas does not have is skipped, such as the row and
  // the fast pass on the end screen. The entries point at the language fields and do not hold
  // their texts, so Show is told which field a label belongs to.
  if (!texts || !canvas) return;
  // clang-format off
  const std::pair<const char*, const std::string*> labels[] = {
      {"MainMenu/PlayBtn/Text",                 &LanguageManager::play},
      {"MainMenu/ButtonTrailer/Text",           &LanguageManager::trailer},
      {"MainMenu/Preview/ChooseChapter",        &LanguageManager::chooseChapter},
      {"MainMenu/Preview/NewChapterDate",       &LanguageManager::toBeContinue},
      {"MainMenu/Preview/Locker/FreeIn",        &LanguageManager::freeIn},
      {"Chapters/ContentText",                  &LanguageManager::contentText},
      {"FastPass/Card/Text",                    &LanguageManager::fastPass},
      {"FastPass/Card/ButtonBuy/Text",          &LanguageManager::buy},
  };
  // clang-format on
  for (const auto& [path, field] : labels)
    if (GameObject* o = canvas->Find(path, true))
      if (auto* label = o->GetComponent<engine::Text>()) texts->Show(label, field);
  // Titles and captions made of the chapter's own texts.
  Ref<GameObject> canvasRef = canvas;
  // The callback finds its objects anew on each run and keeps just a Ref to the canvas, so it
  // copes with a canvas that is gone and with cards that have been replaced.
  texts->Refresh([canvasRef] {
    if (!canvasRef) return;
    // The row is merely flagged and left to Scroll to bring up to date, while the end card below
    // is told directly.
    if (GameObject* row = canvasRef->Find(kRowPath, true))
      if (auto* scroll = row->GetComponent<Scroll>()) scroll->refreshLaguage = true;
    if (GameObject* card = canvasRef->Find("MainMenu/ButtonEmptyEnd", true))
      if (auto* item = card->GetComponent<ScrolItemChapter>()) item->OnLanguageChange();
    // Setting the same chapter again rebuilds the texts made from its data. Before a chapter has
    // been chosen there is no data, and the step is skipped.
    if (ChapterPreview* preview = ChapterPreview::instance(); preview && preview->data)
      preview->SetStoryChapter(preview->data, preview->scriptReference.get());
  });
}

}  // namespace velmora::screens
