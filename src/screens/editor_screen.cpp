// The character editor's screen ("EditorCharacter"): the heroine on a
// stage of her own, the category tabs on the right, the lists along the
// bottom, the unlock panel and the pay dialog.
//
//   EditorStage/Slot/Me             the heroine (the editor's actorMe)
//   Editor Camera                   shows the stage
//   Canvas
//     Panel
//       Header                      AvatarName, InputName, Coins (the shop)
//       DesniHolder                 TabBasic, TabMakeup, TabClothes, TabAccessories
//       HolderZaIzmene              ScrollEyes (eye options), HolderZaBojeOdece (clothes colours)
//       DonjiHolder                 opens taller ("open2") for the hair panel
//         SubCategories/Basic       ButtonFrizura, ButtonSkin
//         SubCategories/Makeup      ButtonBojaOciju, ButtonEyebrows, ButtonShade, ButtonLips
//         SubCategories/Clothes     ButtonOutfits, ButtonDresses, ButtonJackets, ButtonTops,
//                                   ButtonBottoms, ButtonScarfs, ButtonBack
//         SubCategories/Accessories ButtonEarrings, ButtonGlasses, ButtonNecklaces
//         ScrollHair/Content ...    one list panel per category (EditorScroll)
//         ScrollClothes/ScrollDresses/Content ...   the five clothing-piece lists
//         HairStyle                 Classic, Ombre, ScrollHairColor, ScrollHairColor2
//       ButtonReset, ButtonOK, ButtonBuy, PseudoOk (hidden: leaves the editor)
//       UnlockPanel                 Price/Coin, Price/CostText, UnlockText, ButtonCoins,
//                                   ButtonVideo, ButtonShopNow, ButtonClose
//       PurchaseDialog              Text, Price, ButtonConfirm, ButtonCancel
//       Shop                        Title, Balance, ButtonClose
//       TransitionCover
//
// Every list item is named by its id; an item of a list built from the
// catalog or the heroine's clothes is cloned from the list's hidden template.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/particle_system.h"
#include "engine/media/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/app/escape_button.h"
#include "src/app/menu_manager.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_controls.h"
#include "src/editor/editor_scroll_item.h"
#include "src/editor/item_template.h"
#include "src/editor/purchase_dialog.h"
#include "src/editor/unlock_panel.h"
#include "src/localization/interface_words.h"
#include "src/localization/language_controllers.h"
#include "src/localization/language_manager.h"
#include "src/playback/scena_controler.h"
#include "src/playback/scene_container.h"
#include "src/screens/actor_prefabs.h"
#include "src/screens/actor_rig.h"
#include "src/screens/moment_screen_parts.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/screens/shell.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "src/story/text_values.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using screens::Label;
using screens::MakeButton;
using screens::Picture;
using screens::Rect;
using TYPE = EditorScrollItem::TYPE;
using screens::kScreen;

constexpr float kListHeight = 230;
constexpr float kItemSize = 190;
constexpr float kSwatchSize = 130;
constexpr float kFadeSpeed = 5;  // alpha per second: a list fades in within 0.2 s

const Color kPanelColor{0.97f, 0.94f, 0.95f, 0.92f};
const Color kTabColor{0.93f, 0.82f, 0.86f, 1};
const Color kSelectedColor{0.85f, 0.35f, 0.5f, 1};
const Color kUnselectedColor{0.55f, 0.5f, 0.55f, 1};
const Color kMarkColor{0.85f, 0.3f, 0.5f, 0.45f};
const Color kItemColor{1, 1, 1, 0.95f};
const Color kPartColor{0.9f, 0.84f, 0.86f, 1};

// The picture a piece of the heroine's rig is drawn with (null when it has none).
engine::SpritePtr PieceSprite(const GameObject* piece) {
  auto* mesh = piece ? piece->GetComponent<engine::SkinnedSpriteMesh>() : nullptr;
  return mesh ? mesh->sprite : nullptr;
}

// A thumbnail of the editor's own sheet ("Editor_Hair3", "Editor_Casual"):
// null when the sheet has none of that name.
engine::SpritePtr EditorThumbnail(engine::Runtime& runtime, const std::string& name) {
  const std::vector<engine::SpritePtr> sheet =
      engine::LoadAllSprites(runtime.resources(), GlobalVariables::projectName + "/Texture/editor");
  for (const engine::SpritePtr& sprite : sheet)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

// Opens its panel's animator each time the panel is shown.
class OpenWhenShown : public engine::Component {
 protected:
  void OnEnable() override { engine::OpenPanel(gameObject()); }
};

// A pop-up panel on the pop-up picture (white without it). It is shown and
// hidden as a whole; shown, it pops open, and its buttons take taps only
// while it is open.
GameObject* PopUp(GameObject* parent, std::string name, Vec2 at, Vec2 size) {
  engine::Image* panel = Picture(parent, std::move(name), at, size);
  panel->sprite = screens::InterfaceSprite("Panel_PopUp");
  GameObject* o = panel->gameObject();
  screens::AddPanelAnimator(
      o, screens::PanelController(0.2f, 0.15f, {}, {}, engine::OpenCloseLook::Pop()));
  o->AddComponent<OpenWhenShown>();
  MenuManager::TakeInputOnlyWhenOpen(o);
  return o;
}

// ---- Small screen behaviours ----------------------------------------------------------

// A clothing piece's item shows the piece it puts on (the editor names
// the item by the piece's number once it is cloned).
class PieceIcon : public engine::Component {
 public:
  Ref<ActorClothesControl> clothes;
  int slot = 0;  // 0 dress .. 4 scarf

 protected:
  void Start() override {
    if (!clothes || gameObject()->childCount() == 0) return;
    const auto index = ParseInteger(gameObject()->name());
    const auto& table = clothes->SlotTable(slot);
    if (!index || *index < 0 || *index >= static_cast<int>(table.size())) return;
    const PieceList& piece = table[static_cast<std::size_t>(*index)];
    auto* picture = gameObject()->GetChild(0)->GetComponent<engine::Image>();
    if (!picture || !piece || piece->outfit.empty()) return;
    picture->sprite = PieceSprite(piece->outfit.front().get());
    picture->preserveAspect = true;
  }
};

// Keeps a list row as wide as its items, so its scroll view can scroll it.
class RowFitter : public engine::Component {
 public:
  Ref<engine::ScrollRect> scroll;

 protected:
  void LateUpdate() override {
    auto* row = gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    if (!row) return;
    const float width = row->preferredWidth();
    if (transform().size.x == width) return;
    transform().size.x = width;
    row->SetLayoutHorizontal();
    if (scroll) scroll->UpdateContentPosition();
  }
};

// Shows the pay button while a locked item is on trial and the look is not yet stored.
class PayOffer : public engine::Component {
 public:
  Ref<EditorChapterManager> editor;
  Ref<GameObject> button;

 protected:
  void LateUpdate() override {
    if (!editor || !button) return;
    const EditorScrollItem* trial = editor->lastSelected.get();
    const bool offered = trial && trial->IsLocked() && !editor->confirmed();
    if (button->activeSelf() != offered) button->SetActive(offered);
  }
};

// ---- The editor, looked up when a button is used ----------------------------------------
// Buttons are built before the editor component (it must wake up after the
// whole screen exists), so their actions find it by its object.
class EditorLink {
 public:
  explicit EditorLink(GameObject* holder) : holder_(holder) {}
  EditorChapterManager* get() const {
    return holder_ ? holder_->GetComponent<EditorChapterManager>() : nullptr;
  }
  // A click action that calls `f` on the editor.
  std::function<void()> Call(std::function<void(EditorChapterManager&)> f) const {
    EditorLink self = *this;
    return [self, f] {
      if (EditorChapterManager* e = self.get()) f(*e);
    };
  }

 private:
  Ref<GameObject> holder_;
};

// ---- List panels and items ---------------------------------------------------------------

struct ListPanel {
  GameObject* panel = nullptr;
  GameObject* content = nullptr;
  EditorScroll* scroll = nullptr;
};

// A horizontal list: a faded-out panel (EditorScroll) with a scroll view
// whose content row ("Content") holds the items.
ListPanel MakeListPanel(GameObject* parent, const std::string& name, Vec2 at,
                        float height = kListHeight) {
  ListPanel p;
  constexpr float kWidth = 1060;
  // The viewport's pivot is its top left corner, where its content row starts.
  p.panel =
      Picture(parent, name, {at.x - kWidth / 2, at.y + height / 2}, {kWidth, height}, kPanelColor)
          ->gameObject();
  p.panel->transform().pivot = {0, 1};
  auto* group = p.panel->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  p.scroll = p.panel->AddComponent<EditorScroll>();
  p.scroll->animationSpeed = kFadeSpeed;
  auto* view = p.panel->AddComponent<engine::ScrollRect>();
  view->vertical = false;
  p.content = Rect(p.panel, "Content", {}, {0, height});
  p.content->transform().pivot = {0, 1};
  auto* row = p.content->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 16;
  row->padding.left = 16;
  view->content = p.content;
  p.content->AddComponent<RowFitter>()->scroll = view;
  return p;
}

struct ItemLook {
  TYPE type;
  // The children before the selection mark; the swatch or picture is one of them.
  std::vector<std::string> parts;
  Vec2 size{kItemSize, kItemSize};
  bool lockable = true;
  std::string label;                            // a caption under the item ("" for none)
  std::function<void(GameObject* item)> extra;  // more components the screen adds
};

// The lock mark's clips: a shake when its item is tried on, a settle when
// another locked item takes its place.
engine::ControllerPtr LockerController() {
  auto c = std::make_shared<engine::AnimatorController>("Locker");
  c->AddTrigger("Clicked");
  c->AddTrigger("Declicked");
  auto& layer = c->AddLayer("Base Layer");
  layer.AddState("Idle");
  layer.AddState("Clicked", 0.3f).AddScale({{0, 1}, {0.15f, 1.25f}, {0.3f, 1.1f}});
  layer.AddState("Declicked", 0.2f).AddScale({{0, 1.1f}, {0.2f, 1}});
  layer.AddTransition("", "Clicked").When("Clicked");
  layer.AddTransition("", "Declicked").When("Declicked");
  return c;
}

// One list item: a button whose tap is EditorScrollItem::SelectItem.
GameObject* BuildItem(GameObject* parent, const std::string& name, const ItemLook& look,
                      EditorChapterManager* editor) {
  engine::ActivationBatch batch(parent->runtime());
  GameObject* o = Picture(parent, name, {0, -parent->transform().size.y / 2}, look.size, kItemColor)
                      ->gameObject();
  // Nested squares: the last part (the swatch or the picture) innermost.
  float inner = look.size.x - 24;
  for (std::size_t i = 0; i < look.parts.size(); ++i) {
    const bool last = i + 1 == look.parts.size();
    engine::Image* part = Picture(o, look.parts[i], {0, look.label.empty() ? 0.0f : 14.0f},
                                  {inner, inner}, last ? Color::White() : kPartColor);
    part->raycastTarget = false;
    inner -= 22;
  }
  // The selection mark: a frame round the item, so the swatch stays as it is.
  GameObject* mark = Rect(o, "Selected", {}, look.size);
  constexpr float kEdge = 10;
  const Vec2 half = look.size * 0.5f;
  const std::pair<Vec2, Vec2> kEdges[] = {
      {{0, half.y - kEdge / 2}, {look.size.x, kEdge}},
      {{0, -half.y + kEdge / 2}, {look.size.x, kEdge}},
      {{-half.x + kEdge / 2, 0}, {kEdge, look.size.y}},
      {{half.x - kEdge / 2, 0}, {kEdge, look.size.y}},
  };
  for (const auto& [at, size] : kEdges)
    Picture(mark, "Edge", at, size, kSelectedColor)->raycastTarget = false;
  mark->SetActive(false);
  auto* item = o->AddComponent<EditorScrollItem>();
  item->editor = editor;
  item->scrollItemType = look.type;
  item->selected = mark;
  if (look.lockable) {
    engine::Image* lock = Picture(o, "Locker", {look.size.x / 2 - 30, look.size.y / 2 - 30},
                                  {54, 54}, Color{0.2f, 0.2f, 0.25f, 1});
    lock->sprite = screens::InterfaceSprite("Icon_Lock");
    lock->raycastTarget = false;
    lock->gameObject()->AddComponent<engine::Animator>(LockerController());
    lock->gameObject()->AddComponent<LockerDisabler>()->parentScript = item;
    item->locker = lock->gameObject();
  }
  if (!look.label.empty()) {
    engine::Text* caption =
        Label(o, "Label", {0, -look.size.y / 2 + 22}, {look.size.x - 8, 40}, look.label, 21);
    caption->alignment = engine::TextAnchor::MiddleCenter;
    caption->resizeTextForBestFit = true;  // one line under the picture
    caption->resizeTextMinSize = 14;
  }
  if (look.extra) look.extra(o);
  auto* button = o->AddComponent<engine::Button>();
  Ref<EditorScrollItem> ref = item;
  button->onClick.AddListener(
      [ref] {
        if (ref) ref->SelectItem();
      },
      engine::ListenerState::RuntimeOnly, "EditorScrollItem.SelectItem");
  return o;
}

// A hidden template in `content`, cloned by the editor once per entry.
void AddTemplate(GameObject* content, const std::string& templateName, ItemLook look,
                 const EditorLink& link) {
  GameObject* templ = BuildItem(content, templateName, look, nullptr);
  templ->AddComponent<ItemTemplate>()->build = [templateName, look, link](GameObject* parent) {
    return BuildItem(parent, templateName, look, link.get());
  };
  templ->SetActive(false);
}

// ---- Category buttons ---------------------------------------------------------------------

engine::Button* CategoryButton(GameObject* menu, const std::string& name, const std::string& text,
                               EditorScroll* list, std::function<void()> onClick,
                               const std::string& listenerName) {
  engine::Button* button =
      MakeButton(menu, name, {}, {150, 84}, "", std::move(onClick), listenerName);
  GameObject* o = button->gameObject();
  auto* background = o->GetComponent<engine::Image>();
  background->color = kTabColor;
  engine::Image* detail = Picture(o, "Detail", {0, -36}, {120, 8}, kUnselectedColor);
  detail->raycastTarget = false;
  engine::Text* caption = Label(o, "Text", {}, {150, 84}, text, 22);
  caption->alignment = engine::TextAnchor::MiddleCenter;
  auto* category = o->AddComponent<EditorButton>();
  category->buttonBackground = background;
  category->buttonDetail = detail;
  // Selected: the button picture; unselected: plain.
  category->selectedBackgroundSprite = screens::InterfaceSprite(screens::ButtonShape({150, 84}));
  background->sprite = nullptr;
  category->unselectedDetailSprite = kUnselectedColor;
  category->selectedDetailSprite = kSelectedColor;
  category->myScroll = list;
  return button;
}

// A row of category buttons (a sub-category menu).
GameObject* SubCategoryRow(GameObject* parent, const std::string& name, bool shown) {
  GameObject* menu = Rect(parent, name, {0, 0}, {1060, 90});
  auto* row = menu->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->padding.left = 8;
  menu->SetActive(shown);
  return menu;
}

// ---- Parts of the screen --------------------------------------------------------------------

struct Lists {
  GameObject *hairTypes, *hairColors, *hairColors2, *eyes, *eyebrows, *shades, *skin, *lips,
      *outfits, *clothesColors, *dresses, *jackets, *tops, *bottoms, *scarfs, *earrings, *glasses,
      *necklaces;
};

engine::ControllerPtr BottomHolderController(float baseY, float tallY) {
  auto c = std::make_shared<engine::AnimatorController>("DonjiHolder");
  c->AddTrigger("open2");
  c->AddTrigger("close2");
  auto& layer = c->AddLayer("Base Layer");
  layer.AddState("Normal", 0.2f)
      .AddTrack(engine::TrackProperty::PositionY)
      .KeyFromEntry(0)
      .Key(0.2f, baseY);
  layer.AddState("Tall", 0.2f)
      .AddTrack(engine::TrackProperty::PositionY)
      .KeyFromEntry(0)
      .Key(0.2f, tallY);
  layer.AddTransition("", "Tall").When("open2");
  layer.AddTransition("", "Normal").When("close2");
  return c;
}

// A fixed list set up in the screen (ready-made outfits, jewellery): one
// item per id.
// `show` gives item i its caption and dresses its picture.
void FixedList(GameObject* content, int count, TYPE type,
               const std::function<std::string(int, engine::Image& picture)>& show) {
  for (int i = 0; i < count; ++i) {
    ItemLook look{type, {"Picture"}};
    look.label = " ";  // room for the caption
    GameObject* item = BuildItem(content, std::to_string(i), look, nullptr);
    auto* picture = item->GetChild(0)->GetComponent<engine::Image>();
    picture->preserveAspect = true;
    item->Find("Label", true)->GetComponent<engine::Text>()->text =
        InterfaceWords::Of(show(i, *picture));
  }
}

}  // namespace

void BuildEditorCharacterScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);
  if (!GlobalVariables::storyBook) {
    // Opened on its own (a test, a tool): the book the main menu would have built.
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
    StoryFiles::ReadXMLBook();
    StoryFiles::ReadEditorCharacter();
  }

  // ---- The heroine on her stage (awake before the editor) --------------------------------
  GameObject* back = runtime.CreateObject("EditorBack");
  back->transform().size = kScreen;
  back->AddComponent<engine::Canvas>()->sortingOrder = -1;
  engine::Image* room = Picture(back, "Background", {}, {1620, 1920});
  room->sprite = engine::LoadSprite(
      runtime.resources(), GlobalVariables::projectName + "/Backgrounds/Background_Apartment");
  if (!room->sprite) room->color = Color{0.98f, 0.9f, 0.92f, 1};
  room->raycastTarget = false;

  GameObject* stage = runtime.CreateObject("EditorStage");
  GameObject* slot = stage->AddChild("Slot");
  constexpr float kActorScale = 0.72f / engine::Camera::kPixelsPerUnit;
  slot->transform().localPosition = {-0.9f, -5.1f, 0};
  slot->transform().localScale = {kActorScale, kActorScale, 1};
  GameObject* me = ActorPrefabs::BuildMe(slot);
  GameObject* cameraObject = runtime.CreateObject("Editor Camera");
  auto* lens = cameraObject->AddComponent<engine::Camera>();
  lens->backgroundColor = Color{0.98f, 0.9f, 0.92f, 1};
  cameraObject->transform().localPosition = {0, 0,
                                             -engine::Camera::OneToOneDistance(lens->fieldOfView)};

  // ---- The interface ---------------------------------------------------------------------------
  GameObject* canvas = screens::NavigationCanvas(runtime);
  GameObject* panel = canvas->Find("Panel", true);
  GameObject* editorObject = Rect(canvas, "EditorChapterManager", {}, {});
  const EditorLink link(editorObject);

  // Header: the heroine's name and the coins.
  GameObject* header = Rect(panel, "Header", {0, 860}, {1080, 200});
  engine::Text* avatarName = Label(header, "AvatarName", {-250, 40}, {520, 70}, "", 48);
  avatarName->fontStyle = engine::FontStyle::Bold;
  engine::Image* inputBack =
      Picture(header, "InputName", {-250, -40}, {520, 70}, Color{1, 1, 1, 0.9f});
  auto* input =
      screens::ShapeWhatIsTyped(inputBack->gameObject()->AddComponent<engine::InputField>());
  input->characterLimit = 16;
  input->textComponent = Label(inputBack->gameObject(), "Text", {}, {500, 60}, "", 36);
  input->onEndEdit.AddListener(
      [link](std::string name) {
        if (EditorChapterManager* e = link.get()) e->SetMyAvatarName(name);
      },
      engine::ListenerState::RuntimeOnly, "EditorChapterManager.SetMyAvatarName");

  GameObject* shopPanel = PopUp(panel, "Shop", {0, 200}, {800, 600});
  engine::Button* coins = MakeButton(header, "Coins", {400, 20}, {220, 90}, "", nullptr, {});
  engine::Image* coinIcon = Picture(coins->gameObject(), "Icon", {-65, 0}, {64, 64});
  coinIcon->sprite = screens::InterfaceSprite("Icon_Coins");
  coinIcon->raycastTarget = false;
  engine::Text* coinsLabel = Label(coins->gameObject(), "Text", {30, 0}, {140, 80}, "0", 40);
  coinsLabel->alignment = engine::TextAnchor::MiddleCenter;
  auto* shop = canvas->AddComponent<ShopManager>();
  shop->coinsText = coinsLabel;
  shop->shopBtn = coins;
  shop->coinParticle = screens::CoinBurstPrefab();
  Ref<ShopManager> shopRef = shop;
  Ref<GameObject> shopPanelRef = shopPanel;
  coins->onClick.AddListener(
      [shopRef, shopPanelRef] {
        if (shopRef) shopRef->ActivateShop(shopPanelRef.get());
      },
      engine::ListenerState::RuntimeOnly, "ShopManager.ActivateShop");

  // ---- The bottom holder: sub-category menus and lists ----------------------------------------
  // Normal: the sub-categories and one list at the bottom. Tall (the hair
  // panel): the hair colours below them as well.
  constexpr float kBaseY = -910;
  constexpr float kTallY = -590;
  GameObject* bottom = Rect(panel, "DonjiHolder", {0, kBaseY}, {1080, 640});
  bottom->AddComponent<engine::Animator>(BottomHolderController(kBaseY, kTallY));
  GameObject* subCategories = Rect(bottom, "SubCategories", {0, 260}, {1060, 90});
  GameObject* basic = SubCategoryRow(subCategories, "Basic", true);
  GameObject* makeup = SubCategoryRow(subCategories, "Makeup", false);
  GameObject* clothesMenu = SubCategoryRow(subCategories, "Clothes", false);
  GameObject* accessories = SubCategoryRow(subCategories, "Accessories", false);

  constexpr Vec2 kListAt{0, 80};
  ListPanel hair = MakeListPanel(bottom, "ScrollHair", kListAt);
  ListPanel skin = MakeListPanel(bottom, "ScrollSkin", kListAt);
  ListPanel eyes = MakeListPanel(bottom, "ScrollEyeColor", kListAt);
  ListPanel eyebrows = MakeListPanel(bottom, "ScrollEyebrows", kListAt);
  ListPanel shades = MakeListPanel(bottom, "ScrollShades", kListAt);
  ListPanel lips = MakeListPanel(bottom, "ScrollLips", kListAt);
  ListPanel outfits = MakeListPanel(bottom, "ScrollOutfits", kListAt);
  GameObject* scrollClothes = Rect(bottom, "ScrollClothes", kListAt, {1060, kListHeight});
  ListPanel dresses = MakeListPanel(scrollClothes, "ScrollDresses", {});
  ListPanel jackets = MakeListPanel(scrollClothes, "ScrollJackets", {});
  ListPanel tops = MakeListPanel(scrollClothes, "ScrollTops", {});
  ListPanel bottoms = MakeListPanel(scrollClothes, "ScrollBottoms", {});
  ListPanel scarfs = MakeListPanel(scrollClothes, "ScrollScarfs", {});
  ListPanel earrings = MakeListPanel(bottom, "ScrollEarrings", kListAt);
  ListPanel glasses = MakeListPanel(bottom, "ScrollGlasses", kListAt);
  ListPanel necklaces = MakeListPanel(bottom, "ScrollNecklaces", kListAt);

  // The hair panel under the hair styles: plain or two-tone colours.
  GameObject* hairStyle = Rect(bottom, "HairStyle", {0, -200}, {1060, 300});
  ListPanel hairColors = MakeListPanel(hairStyle, "ScrollHairColor", {0, 20}, 130);
  ListPanel hairColors2 = MakeListPanel(hairStyle, "ScrollHairColor2", {0, -110}, 130);
  hairColors.panel->GetComponent<engine::CanvasGroup>()->alpha = 1;
  hairColors.panel->GetComponent<engine::CanvasGroup>()->interactable = true;
  hairColors.panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
  hairColors2.panel->GetComponent<engine::CanvasGroup>()->alpha = 1;
  hairColors2.panel->GetComponent<engine::CanvasGroup>()->interactable = true;
  hairColors2.panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
  Ref<GameObject> secondRow = hairColors2.panel;
  engine::Button* classic =
      MakeButton(hairStyle, "Classic", {-150, 125}, {260, 50}, "", nullptr, {});
  engine::Button* ombre = MakeButton(hairStyle, "Ombre", {150, 125}, {260, 50}, "", nullptr, {});
  for (engine::Button* tab : {classic, ombre}) {
    Picture(tab->gameObject(), "Selected", {0, -22}, {240, 6}, kSelectedColor)
        ->gameObject()
        ->SetActive(false);
    Label(tab->gameObject(), "Text", {}, {260, 50},
          tab == classic ? LanguageManager::classic : LanguageManager::ombre, 28)
        ->alignment = engine::TextAnchor::MiddleCenter;
  }
  Ref<GameObject> classicMark = classic->gameObject()->GetChild(0);
  Ref<GameObject> ombreMark = ombre->gameObject()->GetChild(0);
  // Classic: one colour for all the hair; ombre: a second colour for the tips.
  for (const bool two : {false, true})
    (two ? ombre : classic)
        ->onClick.AddListener(
            [link, classicMark, ombreMark, secondRow, two] {
              if (EditorChapterManager* e = link.get()) e->ChangeOmbreStatus(two);
              if (classicMark) classicMark->SetActive(!two);
              if (ombreMark) ombreMark->SetActive(two);
              if (secondRow) secondRow->SetActive(two);
            },
            engine::ListenerState::RuntimeOnly, "EditorChapterManager.ChangeOmbreStatus");
  secondRow->SetActive(false);
  auto* hairTabs = hairStyle->AddComponent<HairStyleControl>();
  hairTabs->ombre = ombre;
  hairTabs->classic = classic;
  hairStyle->SetActive(false);

  // ---- The strip above the lists: eye options and clothes colours -----------------------------
  GameObject* changes = Rect(panel, "HolderZaIzmene", {0, -540}, {1080, 130});
  GameObject* eyeOptions = Rect(changes, "ScrollEyes", {}, {1060, 110});
  std::vector<EyeColorOption*> options;
  const std::pair<const char*, int> kEyeOptions[] = {
      {"OptionLeft", 0}, {"OptionBoth", 1}, {"OptionRight", 2}};
  for (const auto& [name, value] : kEyeOptions) {
    engine::Button* b =
        MakeButton(eyeOptions, name, {-300.0f + 300.0f * value, 0}, {260, 90}, "", nullptr, {});
    // The marks tint the button's own picture, so they keep its shape.
    engine::Image* markImage = Picture(b->gameObject(), "Selected", {}, {260, 90}, kMarkColor);
    engine::Image* grayImage =
        Picture(b->gameObject(), "Grayscale", {}, {260, 90}, Color{0.5f, 0.5f, 0.5f, 0.35f});
    markImage->sprite = grayImage->sprite = b->gameObject()->GetComponent<engine::Image>()->sprite;
    GameObject* mark = markImage->gameObject();
    GameObject* gray = grayImage->gameObject();
    mark->GetComponent<engine::Image>()->raycastTarget = false;
    gray->GetComponent<engine::Image>()->raycastTarget = false;
    mark->SetActive(false);
    const char* caption = value == 0 ? "Left eye" : (value == 1 ? "Both eyes" : "Right eye");
    Label(b->gameObject(), "Text", {}, {260, 90}, caption, 30)->alignment =
        engine::TextAnchor::MiddleCenter;
    auto* option = b->gameObject()->AddComponent<EyeColorOption>();
    option->selected = mark;
    option->grayscale = gray;
    option->opt = value;
    option->invokeClick = value == 1;  // the eye panel opens on "both eyes"
    Ref<EyeColorOption> ref = option;
    b->onClick.AddListener(
        [ref] {
          if (ref) ref->Select();
        },
        engine::ListenerState::RuntimeOnly, "EyeColorOption.Select");
    options.push_back(option);
  }
  for (EyeColorOption* option : options)
    for (EyeColorOption* other : options)
      if (other != option) option->otherOptions.emplace_back(other);
  eyeOptions->SetActive(false);

  ListPanel clothesColors = MakeListPanel(changes, "HolderZaBojeOdece", {}, 130);
  clothesColors.panel->GetComponent<engine::CanvasGroup>()->alpha = 1;
  clothesColors.panel->GetComponent<engine::CanvasGroup>()->interactable = true;
  clothesColors.panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
  GameObject* clothesColorHolder = clothesColors.panel;
  clothesColorHolder->SetActive(false);
  Ref<GameObject> clothesColorRef = clothesColorHolder;

  // ---- Category buttons
  // ----------------------------------------------------------------------------
  auto selectSelf = [link](engine::Button* b) {
    Ref<GameObject> self = b->gameObject();
    b->onClick.AddListener(
        [link, self] {
          if (EditorChapterManager* e = link.get()) e->SelectedCategory(self.get());
        },
        engine::ListenerState::RuntimeOnly, "EditorChapterManager.SelectedCategory");
  };
  auto hideClothesColors = [clothesColorRef] {
    if (clothesColorRef) clothesColorRef->SetActive(false);
  };
  auto plainCategory = [&](GameObject* menu, const std::string& name, const std::string& text,
                           EditorScroll* list) {
    engine::Button* b = CategoryButton(menu, name, text, list, nullptr, {});
    selectSelf(b);
    return b;
  };
  engine::Button* frizura =
      plainCategory(basic, "ButtonFrizura", LanguageManager::hairStyles, hair.scroll);
  frizura->gameObject()->GetComponent<EditorButton>()->invokeClick = true;
  plainCategory(basic, "ButtonSkin", "Skin", skin.scroll);
  engine::Button* eyeButton =
      plainCategory(makeup, "ButtonBojaOciju", LanguageManager::eyeColours, eyes.scroll);
  plainCategory(makeup, "ButtonEyebrows", "Brows", eyebrows.scroll);
  plainCategory(makeup, "ButtonShade", "Shadow", shades.scroll);
  plainCategory(makeup, "ButtonLips", "Lips", lips.scroll);
  engine::Button* outfitButton =
      CategoryButton(clothesMenu, "ButtonOutfits", LanguageManager::outfits, outfits.scroll,
                     hideClothesColors, "HolderZaBojeOdece.Hide");
  selectSelf(outfitButton);
  const std::tuple<const char*, const char*, EditorScroll*> kPieces[] = {
      {"ButtonDresses", "Dress", dresses.scroll}, {"ButtonJackets", "Jacket", jackets.scroll},
      {"ButtonTops", "Top", tops.scroll},         {"ButtonBottoms", "Bottom", bottoms.scroll},
      {"ButtonScarfs", "Scarf", scarfs.scroll},
  };
  int pieceSlot = 1;
  for (const auto& [name, text, list] : kPieces) {
    const int slotNumber = pieceSlot++;
    engine::Button* b = CategoryButton(
        clothesMenu, name, text, list,
        [link, clothesColorRef, slotNumber] {
          if (EditorChapterManager* e = link.get()) e->ChangeClothesColoringOption(slotNumber);
          if (clothesColorRef) clothesColorRef->SetActive(true);
        },
        "EditorChapterManager.ChangeClothesColoringOption");
    selectSelf(b);
    b->onClick.AddListener(
        link.Call([slotNumber](EditorChapterManager& e) { e.SelectSelectedColor(slotNumber - 1); }),
        engine::ListenerState::RuntimeOnly, "EditorChapterManager.SelectSelectedColor");
  }
  Ref<GameObject> clothesMenuRef = clothesMenu;
  MakeButton(clothesMenu, "ButtonBack", {}, {90, 84}, "<",
             link.Call([clothesMenuRef](EditorChapterManager& e) {
               e.CloseClothesSubMenu(clothesMenuRef.get());
             }),
             "EditorChapterManager.CloseClothesSubMenu");
  plainCategory(accessories, "ButtonEarrings", "Earrings", earrings.scroll);
  plainCategory(accessories, "ButtonGlasses", "Glasses", glasses.scroll);
  plainCategory(accessories, "ButtonNecklaces", "Necklace", necklaces.scroll);

  // The tabs on the right open the sub-category menus.
  GameObject* right = Rect(panel, "DesniHolder", {440, 420}, {200, 560});
  auto* tabs = right->AddComponent<SelectedCategoryController>();
  const std::tuple<const char*, const char*, GameObject*> kTabs[] = {
      {"TabBasic", "Hair", basic},
      {"TabMakeup", "Make-up", makeup},
      {"TabClothes", "Clothes", clothesMenu},
      {"TabAccessories", "Jewels", accessories},
  };
  float tabY = 210;
  for (const auto& [name, text, menu] : kTabs) {
    Ref<GameObject> menuRef = menu;
    const bool isClothes = menu == clothesMenu;
    engine::Button* tab = MakeButton(
        right, name, {0, tabY}, {180, 120}, text,
        [link, menuRef, isClothes, clothesColorRef] {
          EditorChapterManager* e = link.get();
          if (!e) return;
          if (clothesColorRef) clothesColorRef->SetActive(false);
          if (isClothes)
            e->OpenClothesSubMenu(menuRef.get());
          else
            e->OpenSubCategoryMenu(menuRef.get());
        },
        isClothes ? "EditorChapterManager.OpenClothesSubMenu"
                  : "EditorChapterManager.OpenSubCategoryMenu");
    tab->gameObject()->GetComponent<engine::Image>()->color = kTabColor;
    auto* tabText = tab->gameObject()->Find("Text", true)->GetComponent<engine::Text>();
    tabText->fontSize = 34;
    tabText->resizeTextMinSize = 16;  // a long word ("Maquillage") shrinks onto the narrow tab
    tabY -= 140;
  }
  tabs->basic = right->GetChild(0)->GetComponent<engine::Image>();
  tabs->sminka = right->GetChild(1)->GetComponent<engine::Image>();
  tabs->odeca = right->GetChild(2)->GetComponent<engine::Image>();
  tabs->aksesoari = right->GetChild(3)->GetComponent<engine::Image>();
  // Selected tabs take the button picture; the others are plain.
  tabs->selected1 = tabs->selected2 = tabs->selected3 =
      screens::InterfaceSprite(screens::ButtonShape({180, 120}));
  tabs->basicSubcat = basic;
  tabs->sminkaSubcat = makeup;
  tabs->odecaSubcat = clothesMenu;
  tabs->aksesoariSubcat = accessories;

  // ---- The list templates and the lists set up in the screen
  // ----------------------------------------
  AddTemplate(hair.content, "HairItem", {TYPE::HairType, {"Picture"}}, link);
  const Vec2 swatch{kSwatchSize, kSwatchSize};
  AddTemplate(hairColors.content, "ColorItem", {TYPE::HairColor, {"Swatch"}, swatch, false}, link);
  AddTemplate(hairColors2.content, "ColorItem2", {TYPE::HairColor2, {"Swatch"}, swatch, false},
              link);
  AddTemplate(eyes.content, "EyeItem", {TYPE::EyesColor, {"Swatch"}, swatch, false}, link);
  AddTemplate(eyebrows.content, "EyebrowItem", {TYPE::EyebrowColor, {"Face", "Brow", "Swatch"}},
              link);
  AddTemplate(shades.content, "ShadesItem", {TYPE::ShadeColor, {"Eye", "Swatch"}}, link);
  AddTemplate(skin.content, "SkinItem", {TYPE::SkinColor, {"Swatch"}}, link);
  AddTemplate(lips.content, "LipsItem", {TYPE::LipsColor, {"Mouth", "Swatch"}}, link);
  AddTemplate(clothesColors.content, "ColorClothes",
              {TYPE::ColorClothes, {"Swatch"}, {110, 110}, false}, link);
  const std::pair<GameObject*, const char*> kPieceTemplates[] = {
      {dresses.content, "HaljinaItem"}, {jackets.content, "JaknaItem"}, {tops.content, "TopItem"},
      {bottoms.content, "BottomItem"},  {scarfs.content, "SalItem"},
  };
  Ref<ActorClothesControl> wardrobeRef = me->GetComponent<ActorClothesControl>();
  for (int slotIndex = 0; slotIndex < 5; ++slotIndex) {
    const auto& [content, templateName] = kPieceTemplates[slotIndex];
    ItemLook look{TYPE::CustomClothes, {"Picture"}};
    look.extra = [wardrobeRef, slotIndex](GameObject* item) {
      auto* icon = item->AddComponent<PieceIcon>();
      icon->clothes = wardrobeRef;
      icon->slot = slotIndex;
    };
    AddTemplate(content, templateName, look, link);
  }

  // The lists set up in the screen show the heroine's own pieces.
  StoryBook* book = GlobalVariables::storyBook.get();
  ActorClothesControl* wardrobe = me->GetComponent<ActorClothesControl>();
  auto at = [](const std::vector<Ref<GameObject>>& items, int i) -> GameObject* {
    return i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)].get() : nullptr;
  };
  FixedList(outfits.content, ActorPrefabs::kOutfits, TYPE::Clothes,
            [&runtime, book, wardrobe](int i, engine::Image& picture) {
              const ClothesType* c = book ? book->GetClothesType(std::to_string(i)) : nullptr;
              // The outfit's drawing; without one, a swatch of its top's colour.
              picture.sprite = c ? EditorThumbnail(runtime, "Editor_" + c->name) : nullptr;
              if (!picture.sprite && i < static_cast<int>(wardrobe->predefinedColors.size()))
                picture.color = wardrobe->predefinedColors[static_cast<std::size_t>(i)].topColor;
              return c ? c->name : "Outfit " + std::to_string(i);
            });
  FixedList(earrings.content, ActorPrefabs::kEarrings, TYPE::Earrings,
            [book, wardrobe, at](int i, engine::Image& picture) {
              GameObject* pair = at(wardrobe->earrings, i);
              picture.sprite =
                  pair && pair->childCount() > 0 ? PieceSprite(pair->GetChild(0)) : nullptr;
              if (!picture.sprite) picture.color = Color::Clear();
              const EarringType* e = book ? book->GetAvatarEarringType(std::to_string(i)) : nullptr;
              return e ? e->name : "Earrings " + std::to_string(i);
            });
  FixedList(glasses.content, ActorPrefabs::kGlasses, TYPE::Glasses,
            [wardrobe, at](int i, engine::Image& picture) {
              if (i > 0) picture.sprite = PieceSprite(at(wardrobe->glasses, i));
              if (!picture.sprite) picture.color = Color::Clear();
              return i == 0 ? std::string("None") : "Glasses " + std::to_string(i);
            });
  FixedList(necklaces.content, ActorPrefabs::kNecklaces, TYPE::Necklaces,
            [wardrobe, at](int i, engine::Image& picture) {
              if (i > 0) picture.sprite = PieceSprite(at(wardrobe->necklaces, i));
              if (!picture.sprite) picture.color = Color::Clear();
              return i == 0 ? std::string("None") : "Necklace " + std::to_string(i);
            });

  // ---- Revert, OK and the ways out
  // ---------------------------------------------------------------------
  engine::Button* reset = MakeButton(panel, "ButtonReset", {440, 20}, {180, 100}, "Revert",
                                     link.Call([](EditorChapterManager& e) { e.Revert(); }),
                                     "EditorChapterManager.Revert");
  engine::Button* ok = MakeButton(panel, "ButtonOK", {440, -110}, {180, 110}, "OK",
                                  link.Call([](EditorChapterManager& e) { e.OkButton(); }),
                                  "EditorChapterManager.OkButton");
  // pseudoOk leaves the editor: back into the story when the story opened
  // it (the current scene is staged again at the saved line), else home.
  engine::Button* pseudoOk = MakeButton(
      panel, "PseudoOk", {}, {10, 10}, "",
      [] {
        ScenaControler* navigation = ScenaControler::Find();
        if (!navigation) return;
        StoryBook* current = GlobalVariables::storyBook.get();
        if (current && current->GetCurrentScene())
          navigation->GoToNextScene();
        else
          navigation->GoToHome();
      },
      "ScenaControler.LeaveEditor");
  pseudoOk->gameObject()->SetActive(false);

  // The pay dialog keeps the look with the locked item on trial.
  GameObject* dialog = PopUp(panel, "PurchaseDialog", {0, 200}, {800, 520});
  Label(dialog, "Text", {0, 150}, {740, 140}, "Keep this look?", 44)->alignment =
      engine::TextAnchor::MiddleCenter;
  engine::Text* dialogPrice = Label(dialog, "Price", {0, 30}, {740, 80}, "", 40);
  dialogPrice->alignment = engine::TextAnchor::MiddleCenter;
  auto* purchase = dialog->AddComponent<PurchaseDialog>();
  Ref<PurchaseDialog> purchaseRef = purchase;
  dialogPrice->text = std::to_string(purchase->sum) + " coins";
  MakeButton(
      dialog, "ButtonConfirm", {-170, -150}, {300, 120}, LanguageManager::buy,
      [purchaseRef] {
        if (purchaseRef) purchaseRef->Confirm();
      },
      "PurchaseDialog.Confirm");
  MakeButton(
      dialog, "ButtonCancel", {170, -150}, {300, 120}, "Cancel",
      [purchaseRef] {
        if (purchaseRef) purchaseRef->Cancel();
      },
      "PurchaseDialog.Cancel");
  dialog->SetActive(false);
  Ref<GameObject> dialogRef = dialog;
  engine::Button* buy = MakeButton(
      panel, "ButtonBuy", {440, -240}, {180, 100}, LanguageManager::buy,
      [dialogRef] {
        if (dialogRef) dialogRef->SetActive(true);
      },
      "PurchaseDialog.Open");
  buy->gameObject()->SetActive(false);

  // ---- The unlock panel
  // -------------------------------------------------------------------------------
  GameObject* unlock = PopUp(panel, "UnlockPanel", {0, 150}, {820, 620});
  GameObject* price = Rect(unlock, "Price", {0, 110}, {400, 100});
  Picture(price, "Coin", {-90, 0}, {80, 80}, Color{0.95f, 0.75f, 0.2f, 1})->sprite =
      screens::InterfaceSprite("Icon_Coins");
  engine::Text* cost = Label(price, "CostText", {50, 0}, {180, 90}, "", 52);
  cost->alignment = engine::TextAnchor::MiddleLeft;
  engine::Text* unlockText = Label(unlock, "UnlockText", {0, 230}, {760, 90}, "", 46);
  unlockText->alignment = engine::TextAnchor::MiddleCenter;
  engine::Button* payCoins =
      MakeButton(unlock, "ButtonCoins", {-190, -60}, {330, 130}, "Coins",
                 link.Call([](EditorChapterManager& e) { e.UnlockPanelCoins(); }),
                 "EditorChapterManager.UnlockPanelCoins");
  engine::Button* video =
      MakeButton(unlock, "ButtonVideo", {190, -60}, {330, 130}, LanguageManager::watchVideo,
                 link.Call([](EditorChapterManager& e) { e.UnlockPanelAd(); }),
                 "EditorChapterManager.UnlockPanelAd");
  engine::Button* shopNow = MakeButton(
      unlock, "ButtonShopNow", {0, -60}, {400, 130}, LanguageManager::shopnow,
      [shopRef] {
        if (shopRef) shopRef->DisplayShop();
      },
      "ShopManager.DisplayShop");
  shopNow->gameObject()->SetActive(false);
  Ref<GameObject> unlockRef = unlock;
  MakeButton(
      unlock, "ButtonClose", {0, -230}, {300, 100}, "Close",
      [unlockRef] {
        if (unlockRef) unlockRef->SetActive(false);
      },
      "UnlockPanel.Close");
  auto* unlockPanel = unlock->AddComponent<UnlockPanel>();
  unlockPanel->costText = cost;
  unlockPanel->videoBtn = video->gameObject();
  unlockPanel->okBtn = payCoins;
  unlockPanel->shopNow = shopNow;
  unlockPanel->unlockText = unlockText;
  // The outfit capture under the tabs (hidden while the unlock panel shows).
  unlockPanel->screenshotBtn = screens::AddOutfitCapture(panel, lens, 440, 60);

  // The shop, opened by the coins or when coins are short.
  screens::CardTitle(shopPanel, "Title", LanguageManager::shop, 56);
  shopPanel->GetChild(0)->AddComponent<ShopLangManager>();
  engine::Text* balance = Label(shopPanel, "Balance", {0, 40}, {700, 100}, "0", 52);
  balance->alignment = engine::TextAnchor::MiddleCenter;
  shop->coinsShopText = balance;
  MakeButton(
      shopPanel, "ButtonClose", {0, -200}, {300, 100}, "Close",
      [shopPanelRef] {
        if (shopPanelRef) shopPanelRef->SetActive(false);
      },
      "Shop.Close");
  shopPanel->SetActive(false);

  // Tab texts in the chosen language.
  auto* texts = panel->AddComponent<Language_EditorCharacter>();
  texts->hairStyle = frizura->gameObject()->Find("Text", true)->GetComponent<engine::Text>();
  texts->eyeColor = eyeButton->gameObject()->Find("Text", true)->GetComponent<engine::Text>();
  texts->outfits = outfitButton->gameObject()->Find("Text", true)->GetComponent<engine::Text>();
  LanguageManager::AddMenu(panel);

  screens::AddTransitionCover(canvas);
  // The back key: Revert, then OK.
  screens::AddEscapeButton(canvas, "editor");
  if (auto* escape = canvas->GetComponent<EscapeButton>()) {
    escape->btnResetEdit = reset;
    escape->btnOKEdit = ok;
  }
  screens::AddScreenFonts(canvas);

  // ---- The editor, last: it wakes up with every list and the heroine in place
  // ----------------------
  auto* editor = editorObject->AddComponent<EditorChapterManager>();
  editor->hairTypeContent = hair.content;
  editor->hairColorContent = hairColors.content;
  editor->hairColorContent2 = hairColors2.content;
  editor->eyesContent = eyes.content;
  editor->eyebrowColorContent = eyebrows.content;
  editor->shadeColorContent = shades.content;
  editor->skinContent = skin.content;
  editor->lipsContent = lips.content;
  editor->clothesContent = outfits.content;
  editor->clothesColorContent = clothesColors.content;
  editor->dressesContent = dresses.content;
  editor->jacketsContent = jackets.content;
  editor->topsContent = tops.content;
  editor->bottomsContent = bottoms.content;
  editor->scarfContent = scarfs.content;
  editor->earringContent = earrings.content;
  editor->glassesContent = glasses.content;
  editor->necklaceContent = necklaces.content;
  // Each hair style is pictured by its thumbnail on a face (else by its back piece).
  if (book)
    for (std::size_t i = 0; i < book->dicHairType.size(); ++i) {
      const HairType* style = book->GetHairType(std::to_string(i));
      engine::SpritePtr thumbnail = EditorThumbnail(runtime, "Editor_Hair" + std::to_string(i));
      if (!thumbnail && style) thumbnail = PieceSprite(me->FindDescendant(style->back, true));
      editor->hairTypes.push_back(std::move(thumbnail));
    }
  auto* actor = me->GetComponent<ActorControl>();
  editor->actorMe = actor;
  editor->hairVivid = actor->hairVivid;
  editor->hairHard = actor->hairHard;
  editor->unlockPanel = unlock;
  editor->coinParticle = screens::CoinBurstPrefab();
  editor->okButton = ok;
  editor->pseudoOk = pseudoOk;
  editor->btnReset = reset;
  editor->HolderZaBojeOdece = clothesColorHolder;
  editor->desniHolder = right;
  editor->textMyAvatarName = avatarName;
  editor->textMyAvatarNameInput = input;
  editor->openSubCategoryMenu = basic;

  for (GameObject* content :
       {outfits.content, earrings.content, glasses.content, necklaces.content})
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* item = content->GetChild(i)->GetComponent<EditorScrollItem>())
        item->editor = editor;
  for (EyeColorOption* option : options) option->editor = editor;
  hairTabs->editor = editor;
  unlockPanel->editor = editor;
  purchase->editor = editor;

  // The pay button is offered while a locked item is on trial.
  auto* offer = panel->AddComponent<PayOffer>();
  offer->editor = editor;
  offer->button = buy->gameObject();
}

}  // namespace velmora
