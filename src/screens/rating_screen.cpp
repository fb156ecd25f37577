// The rating game's screen ("RatingScene"): a stage with a girl behind a
// curtain, the like and dislike buttons, the heat meter, the coins, and the
// daily quest's progress bar while the quest is to rate outfits.
//
//   RatingBack/Background           the stage
//   RatingStage/Slot/Me             the girl (RatingManager::actorMe)
//   Rating Camera
//   Canvas
//     Panel                         RatingManager
//       Curtain/Left, Curtain/Right the curtain ("ShouldOpen", "ShouldClose")
//       Valance
//       Header                      ButtonMainMenu, Coins (ShopManager)
//       Progress                    Bar/Fill, Bar/Text, ButtonClaim, Claimed
//       Meter/Level                 the heat meter ("Hot", "Cold")
//       ButtonDislike, ButtonLike
//       TransitionCover

#include <optional>
#include <string>
#include <tuple>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_control.h"
#include "src/blog/rating_manager.h"
#include "src/localization/story_text.h"
#include "src/playback/scene_container.h"
#include "src/screens/actor_prefabs.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/screens/shell.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TrackProperty;
using engine::Vec2;
using screens::Dress;
using screens::kScreen;
using screens::Label;
using screens::MakeButton;
using screens::Picture;
using screens::Rect;

// Each half is 560 wide, so with its centre at 270 its inner edge lies 10 units past the middle.
// The halves overlap by 20 and leave no gap.
constexpr float kCurtainShut = 270;  // a half's centre when the two meet
constexpr float kCurtainOpen = 830;  // mostly off the screen, a fold still showing
// These names are used three times: as the prefab's key, as the burst object's name and as what
// the rating manager is given to ask for.
constexpr const char* kLit = "LitParticles";
constexpr const char* kFrost = "FrostParticles";
const Color kInk{0.23f, 0.14f, 0.21f, 1};
const Color kTeal{0.25f, 0.6f, 0.58f, 1};

// The curtain: shut, it opens on "ShouldOpen"; on "ShouldClose" it stays
// open a moment (the girl's answer shows) and then shuts.
engine::ControllerPtr CurtainController() {
  auto c = std::make_shared<engine::AnimatorController>("Curtain");
  c->AddTrigger("ShouldOpen");
  c->AddTrigger("ShouldClose");
  auto& layer = c->AddLayer("Base Layer");
  // Writes one list of keys to both halves, mirrored: an x of 830 becomes -830 for "Left" and 830
  // for "Right". The paths are the names of the curtain's children, so renaming those breaks the
  // animation.
  auto halves = [](engine::AnimatorState& state, std::vector<std::pair<float, float>> keys) {
    for (const auto& [path, sign] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
      engine::AnimationTrack& track = state.AddTrack(TrackProperty::PositionX, path);
      for (const auto& [t, x] : keys) track.Key(t, sign * x);
    }
  };
  halves(layer.AddState("Closed"), {{0, kCurtainShut}});
  halves(layer.AddState("Opening", 1.0f), {{0, kCurtainShut}, {1.0f, kCurtainOpen}});
  halves(layer.AddState("Open"), {{0, kCurtainOpen}});
  // The repeated open key holds the halves still for the first 1.5 seconds; the slide itself takes
  // the last second.
  halves(layer.AddState("Closing", 2.5f),
         {{0, kCurtainOpen}, {1.5f, kCurtainOpen}, {2.5f, kCurtainShut}});
  // An empty source name means any state, so either trigger works whatever the curtain is doing.
  layer.AddTransition("", "Opening").When("ShouldOpen");
  layer.AddTransition("", "Closing").When("ShouldClose");
  // Exit time counts in clip lengths, not seconds: 1 means after the full 1 second of Opening, and
  // below after the full 2.5 seconds of Closing.
  layer.AddTransition("Opening", "Open").ExitTime(1);
  layer.AddTransition("Closing", "Closed").ExitTime(1);
  return c;
}

// The heat meter: its level rises on "Hot" (sparks at the top), falls on
// "Cold" (frost), and settles back.
engine::ControllerPtr MeterController() {
  auto c = std::make_shared<engine::AnimatorController>("Meter");
  c->AddTrigger("Hot");
  c->AddTrigger("Cold");
  auto& layer = c->AddLayer("Base Layer");
  // Half height is the resting level. Both reactions start and end at the same 0.5, so entering
  // and leaving them makes no jump.
  layer.AddState("Idle").AddTrack(TrackProperty::ScaleY, "Level").Key(0, 0.5f);
  // Each row holds a name, the level's peak and the effect's message. The name serves as both
  // trigger and state, and the message must match RatingMeter's spelling letter for letter.
  for (const auto& [name, top, effect] : {std::tuple{"Hot", 1.0f, "IntantiateLitOnRect"},
                                          std::tuple{"Cold", 0.08f, "InstantiateFrostOnRect"}}) {
    engine::AnimatorState& state = layer.AddState(name, 2.5f);
    // For "Hot" the level climbs from 0.5 to 1 in half a second, holds until 1.8 and is back at
    // 0.5 by 2.5. "Cold" has the same timing but drops to 0.08.
    state.AddTrack(TrackProperty::ScaleY, "Level")
        .Key(0, 0.5f)
        .Key(0.5f, top)
        .Key(1.8f, top)
        .Key(2.5f, 0.5f);
    // The effect fires at 0.5 seconds, just as the level reaches its peak.
    state.AddEvent(0.5f, effect);
    layer.AddTransition("", name).When(name);
    layer.AddTransition(name, "Idle").ExitTime(1);
  }
  return c;
}

// The meter's animation events reach the rating manager with the meter as the effect's place.
class RatingMeter : public engine::Component {
 public:
  Ref<RatingManager> manager;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    if (method != "IntantiateLitOnRect" && method != "InstantiateFrostOnRect")
      return Component::ReceiveMessage(method, arg);
    // Without a manager the message still counts as handled; there is just no effect.
    if (!manager) return true;
    if (method == "IntantiateLitOnRect")
      manager->IntantiateLitOnRect(gameObject());
    else
      manager->InstantiateFrostOnRect(gameObject());
    return true;
  }
};

void RegisterEffects() {
  // The check keeps a second visit to the screen from registering the prefab again.
  if (!Prefabs::Has(kLit))
    Prefabs::Register(kLit, [](GameObject* parent) {
      // Emitting 30 a second for 0.6 seconds gives about 18 particles; the frost below, at 20 a
      // second, gives about 12.
      return screens::ParticleBurst(parent, kLit, {200, 200}, 0.6, 30, "Icon_Like", 56);
    });
  if (!Prefabs::Has(kFrost))
    Prefabs::Register(kFrost, [](GameObject* parent) {
      return screens::ParticleBurst(parent, kFrost, {200, 200}, 0.6, 20, "Icon_Dislike", 56);
    });
}

// Returns the label it was given, so a Label call can be wrapped and assigned in one expression.
engine::Text* Centred(engine::Text* label, Color color, engine::FontStyle style) {
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = color;
  label->fontStyle = style;
  return label;
}

}  // namespace

// Services, effects and the story book are put in place before any widget is built. The rating
// manager is added early, and its fields are filled one by one as the widgets they point to are
// made.
void BuildRatingScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);
  RegisterEffects();
  // A book that is already loaded is left alone and its files are not read again.
  if (!GlobalVariables::storyBook) {
    // Opened on its own (a test, a tool): the book the main menu would have built.
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
    StoryFiles::ReadXMLBook();
    StoryFiles::ReadEditorCharacter();
  }

  // ---- The stage and the girl ------------------------------------------------------------
  GameObject* back = runtime.CreateObject("RatingBack");
  back->transform().size = kScreen;
  // The negative order puts the stage picture behind canvases of a higher order.
  back->AddComponent<engine::Canvas>()->sortingOrder = -1;
  // The plum colour shows only when the picture is missing, because Dress turns the tint white
  // once it has a sprite.
  Dress(Picture(back, "Background", {}, kScreen, {0.35f, 0.16f, 0.3f, 1}), "Rating_Stage")
      ->raycastTarget = false;
  GameObject* stage = runtime.CreateObject("RatingStage");
  GameObject* slot = stage->AddChild("Slot");
  // Dividing by kPixelsPerUnit turns pixels into world units, so the girl is drawn at 0.62 of her
  // built size when seen from the camera's one-to-one distance.
  constexpr float kGirlScale = 0.62f / engine::Camera::kPixelsPerUnit;
  slot->transform().localPosition = {0, -5.0f, 0};
  slot->transform().localScale = {kGirlScale, kGirlScale, 1};
  GameObject* me = ActorPrefabs::BuildMe(slot);
  GameObject* cameraObject = runtime.CreateObject("Rating Camera");
  auto* lens = cameraObject->AddComponent<engine::Camera>();
  lens->backgroundColor = Color{0.35f, 0.16f, 0.3f, 1};
  // The distance is worked out from the lens's own field of view, so changing that angle moves the
  // camera and keeps the girl's size.
  cameraObject->transform().localPosition = {0, 0,
                                             -engine::Camera::OneToOneDistance(lens->fieldOfView)};

  // ---- The interface -------------------------------------------------------------------------
  GameObject* canvas = screens::NavigationCanvas(runtime);
  // NavigationCanvas has just made this "Panel"; the home button and the transition cover look it
  // up by the same name.
  GameObject* panel = canvas->Find("Panel", true);
  auto* manager = panel->AddComponent<RatingManager>();
  manager->actorMe = me->GetComponent<ActorControl>();
  manager->poseNames = {"Pose1", "Pose2", "Pose3", "Pose4"};
  manager->litParticles = kLit;
  manager->frostParticles = kFrost;

  GameObject* curtain = Rect(panel, "Curtain", {0, 40}, kScreen);
  // The halves start where the controller's "Closed" state holds them, so the curtain does not
  // jump when its animator starts.
  Dress(Picture(curtain, "Left", {-kCurtainShut, 0}, {560, 1700}, {0.6f, 0.1f, 0.2f, 1}),
        "Rating_Curtain")
      ->raycastTarget = false;
  Dress(Picture(curtain, "Right", {kCurtainShut, 0}, {560, 1700}, {0.6f, 0.1f, 0.2f, 1}),
        "Rating_CurtainRight")
      ->raycastTarget = false;
  manager->zavesaAnim = curtain->AddComponent<engine::Animator>(CurtainController());
  // Added after the curtain, so it is drawn over the top of the moving halves.
  Dress(Picture(panel, "Valance", {0, 780}, {1080, 240}, {0.5f, 0.08f, 0.16f, 1}), "Rating_Valance")
      ->raycastTarget = false;

  // Header: home and the coins.
  GameObject* header = Rect(panel, "Header", {0, 870}, {1080, 160});
  engine::Button* home = screens::AddHomeButton(canvas);
  home->transform().SetAnchoredPosition({-440, 870});
  // AddHomeButton gives the button a word; here the word is hidden and an icon takes its place.
  home->gameObject()->Find("Text")->SetActive(false);
  Dress(Picture(home->gameObject(), "Icon", {}, {80, 80}), "Icon_Home")->raycastTarget = false;
  GameObject* coins =
      Dress(Picture(header, "Coins", {380, 0}, {260, 100}), "Button_Shape26")->gameObject();
  Dress(Picture(coins, "Icon", {-75, 0}, {70, 70}), "Icon_Coins")->raycastTarget = false;
  manager->coins =
      Centred(Label(coins, "Text", {35, 0}, {150, 90}, "0", 44), kInk, engine::FontStyle::Bold);
  // The shop and the rating manager share one coin text, so either can update the amount on show.
  auto* shop = canvas->AddComponent<ShopManager>();
  shop->coinsText = manager->coins;
  shop->coinParticle = screens::CoinBurstPrefab();

  // The quest's progress bar.
  GameObject* progress = Rect(panel, "Progress", {0, 625}, {1000, 120});
  manager->progressHolder = progress;
  GameObject* bar =
      Picture(progress, "Bar", {-80, 0}, {640, 64}, {0.93f, 0.86f, 0.89f, 1})->gameObject();
  manager->progressForeground = Picture(bar, "Fill", {}, {640, 64}, kTeal);
  manager->progressForeground->type = engine::ImageType::Filled;
  manager->progressForeground->raycastTarget = false;
  manager->progressText =
      Centred(Label(bar, "Text", {}, {640, 64}, "", 38), kInk, engine::FontStyle::Bold);
  Ref<RatingManager> ref = manager;
  // The claim button and the check mark share one place beside the bar, and both start hidden.
  manager->claimBtn = MakeButton(
      progress, "ButtonClaim", {360, 0}, {220, 110}, "",
      [ref] {
        if (ref) ref->ClaimButton();
      },
      "RatingManager.ClaimButton");
  Dress(manager->claimBtn->gameObject()->GetComponent<engine::Image>(), "Button_Next");
  Dress(Picture(manager->claimBtn->gameObject(), "Icon", {-40, 0}, {70, 70}), "Icon_Coins")
      ->raycastTarget = false;
  Centred(Label(manager->claimBtn->gameObject(), "Plus", {45, 0}, {80, 90}, "+", 56),
          Color::White(), engine::FontStyle::Bold);
  manager->claimBtn->gameObject()->SetActive(false);
  manager->claimedSprite =
      Dress(Picture(progress, "Claimed", {360, 0}, {110, 110}), "Icon_Check")->gameObject();
  manager->claimedSprite->SetActive(false);
  // One mark serves both the rating manager and the shop.
  shop->claimedSprite = manager->claimedSprite;
  // What the bar counts: the quest's own words, under it.
  if (const std::optional<Quest>& quest = GlobalVariables::currentQuest)
    Centred(
        Label(progress, "Task", {-80, -58}, {900, 44}, StoryText::Prepare(quest->description), 30),
        Color{1, 0.93f, 0.96f, 1}, engine::FontStyle::Normal);

  // The meter and the two buttons.
  GameObject* meter =
      Dress(Picture(panel, "Meter", {440, -80}, {120, 620}), "Rating_Meter")->gameObject();
  GameObject* level =
      Picture(meter, "Level", {0, -250}, {56, 480}, {0.93f, 0.35f, 0.3f, 1})->gameObject();
  // With the pivot at its foot the level grows upwards only. It stands at -250 in a meter that
  // reaches from -310 to 310, and at full scale its 480 units end at 230.
  level->transform().pivot = {0.5f, 0};
  // The same half height as the controller's "Idle" state.
  level->transform().localScale = {1, 0.5f, 1};
  manager->meterAnim = meter->AddComponent<engine::Animator>(MeterController());
  // Sits on the same object as the Animator, where the clips' events arrive.
  meter->AddComponent<RatingMeter>()->manager = manager;

  manager->dislikeBtn = MakeButton(
      panel, "ButtonDislike", {-250, -760}, {240, 240}, "",
      [ref] {
        if (ref) ref->DislikeButton();
      },
      "RatingManager.DislikeButton");
  // The icon replaces the plain button shape that MakeButton chose, so the picture itself is the
  // button.
  Dress(manager->dislikeBtn->gameObject()->GetComponent<engine::Image>(), "Icon_Dislike");
  manager->likeBtn = MakeButton(
      panel, "ButtonLike", {250, -760}, {240, 240}, "",
      [ref] {
        if (ref) ref->LikeButton();
      },
      "RatingManager.LikeButton");
  Dress(manager->likeBtn->gameObject()->GetComponent<engine::Image>(), "Icon_Like");

  // The cover comes after the panel's other children so that it is drawn over them.
  screens::AddTransitionCover(canvas);
  screens::AddEscapeButton(canvas);
  screens::AddScreenFonts(canvas);
}

}  // namespace velmora
