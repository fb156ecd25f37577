/*
 * Supplies the parts that screens are put together from: rects, pictures, labels, buttons, panel
 * animators, particle bursts and the long-lived service objects. The widgets build on each other:
 * Rect makes a child, Picture and Label add a component to it, MakeButton combines them, and Dress
 * swaps a plain colour for art where there is some. Panels finish closing through messages: the
 * closing clip's end event reaches a component on the same object, which then acts on it.
 * EnsureServices and CoinBurstPrefab first check what exists, so several screens can call them.
 */
#include "src/screens/screen_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/platform/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/aplikacija.h"
#include "src/app/internet_manager.h"
#include "src/app/menu_manager.h"
#include "src/audio/sound_manager.h"
#include "src/audio/sound_manager_prefab.h"
#include "src/chapters/notification_logic.h"
#include "src/localization/interface_words.h"
#include "src/localization/language_manager.h"
#include "src/localization/text_shaper.h"
#include "src/playback/animation_event_controller.h"
#include "src/playback/scena_controler.h"
#include "src/playback/scene_container.h"
#include "src/screens/shell.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"

namespace velmora::screens {

using engine::GameObject;
using engine::Vec2;

// ---- Interface elements ---------------------------------------------------------------------

GameObject* Rect(GameObject* parent, std::string name, Vec2 at, Vec2 size) {
  GameObject* o = parent->AddChild(std::move(name));
  o->transform().SetAnchoredPosition(at);
  o->transform().size = size;
  return o;
}

// The image's raycastTarget is left as the engine sets it; callers turn it off for mere
// decoration, so that it does not catch taps.
engine::Image* Picture(GameObject* parent, std::string name, Vec2 at, Vec2 size,
                       engine::Color color) {
  GameObject* o = Rect(parent, std::move(name), at, size);
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

namespace {

// The panel pictures' height and the title band they draw at their top
// (scripts/art/ui.py: panel()), in the pictures' own units.
constexpr float kTallPanelHeight = 1300;
// The band runs from 6 to 130 units below the picture's top edge, so it is 124 high before
// scaling.
constexpr float kPopUpPanelHeight = 700;
constexpr float kBandTop = 6;
constexpr float kBandBottom = 130;

}  // namespace

// A card counts as tall when its height is more than 1.2 times its width: 940 by 1300 gets "Panel"
// (the limit is 1128), while 900 by 1000 gets "Panel_PopUp".
std::string PanelPicture(Vec2 size) { return size.y > size.x * 1.2f ? "Panel" : "Panel_PopUp"; }

// Lays the title over the band drawn in the card's picture. Dress the card first: the sprite's
// name decides which picture height is used, and a card without an image or without "PopUp" in the
// name is measured as a tall one.
engine::Text* CardTitle(GameObject* card, std::string name, std::string text, int fontSize) {
  const Vec2 size = card->transform().size;
  const auto* image = card->GetComponent<engine::Image>();
  const bool popUp = image && image->spriteName().find("PopUp") != std::string::npos;
  const float units = size.y / (popUp ? kPopUpPanelHeight : kTallPanelHeight);
  const float band = (kBandBottom - kBandTop) * units;
  // On a tall card 650 high the scale is 0.5, so the band is 62 high and its centre lies at 325 -
  // 3 - 31 = 291. The title is 240 narrower than the card, which leaves 120 free on each side.
  engine::Text* title = Label(card, std::move(name), {0, size.y / 2 - kBandTop * units - band / 2},
                              {size.x - 240, band}, std::move(text), fontSize);
  title->alignment = engine::TextAnchor::MiddleCenter;
  title->resizeTextForBestFit = true;
  title->resizeTextMinSize = fontSize / 2;
  return title;
}

engine::InputField* ShapeWhatIsTyped(engine::InputField* field) {
  // Vowel marks stay: they are what the player typed. A text without
  // right-to-left letters comes back as it was.
  field->shape = [](std::string_view typed) {
    // Digits also stay as typed and are not turned into Indic ones.
    return TextShaper::Fix(std::string(typed), /*keepVowelMarks=*/true, /*useIndicDigits=*/false);
  };
  return field;
}

// Gives null when no runtime is current or the picture can't be loaded, so callers must be ready
// for that.
engine::SpritePtr InterfaceSprite(std::string_view name) {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  const engine::Resources& resources = engine::Runtime::Current().resources();
  const std::string base = GlobalVariables::projectName + "/UI/" + std::string(name);
  // Right-to-left languages try a mirrored picture first, such as "Icon_Home_RTL" for "Icon_Home",
  // and fall back to the plain one. The choice is made at the time of the call.
  if (LanguageManager::IsRightToLeft(LanguageManager::chosenLanguage))
    if (auto mirrored = engine::LoadSprite(resources, base + "_RTL")) return mirrored;
  return engine::LoadSprite(resources, base);
}

// Without a sprite the image keeps its plain colour, so a screen still works when art is missing.
// With one, the tint becomes white so that the art shows in its own colours. The same image comes
// back, so calls can be chained.
engine::Image* Dress(engine::Image* image, std::string_view name) {
  if (auto sprite = InterfaceSprite(name)) {
    image->sprite = std::move(sprite);
    image->color = engine::Color::White();
  }
  return image;
}

engine::Image* Backdrop(GameObject* parent) {
  engine::Image* backdrop =
      Dress(Picture(parent, "Backdrop", {}, kScreen, {0.99f, 0.97f, 0.93f, 1}), "Menu_Background");
  backdrop->raycastTarget = false;
  return backdrop;
}

// Picks the drawn shape closest to the button's proportions, so the art is stretched as little as
// possible. A 600 by 120 button has a ratio of 50 tenths and gets "Button_Shape48".
std::string ButtonShape(Vec2 size) {
  // Width over height in tenths, as the art draws its buttons.
  static constexpr int kShapes[] = {10, 12, 14, 16, 19, 22, 26, 30, 35, 41, 48, 56, 65, 76, 88};
  // A button with no height is treated as square, which avoids dividing by zero.
  const float ratio = size.y > 0 ? size.x / size.y * 10 : 10;
  int best = kShapes[0];
  // Logarithms compare proportions, so twice too wide counts the same as twice too narrow. On a
  // tie the narrower shape, found first, stays.
  for (int shape : kShapes)
    if (std::abs(std::log(ratio / shape)) < std::abs(std::log(ratio / best))) best = shape;
  return "Button_Shape" + std::to_string(best);
}

engine::Text* Label(GameObject* parent, std::string name, Vec2 at, Vec2 size, std::string text,
                    int fontSize) {
  GameObject* o = Rect(parent, std::move(name), at, size);
  // Shows the language's word for the given English one; an empty text skips the lookup.
  auto* label = o->AddComponent<engine::Text>(text.empty() ? text : InterfaceWords::Of(text));
  // Keeps the English word and the word shown beside the label, so it can be translated again
  // later. The text is moved away here, so the lookup above has to come first. Labels made empty
  // get no such record.
  if (!text.empty()) {
    auto* word = o->AddComponent<InterfaceWord>();
    word->english = std::move(text);
    word->shown = label->text;
  }
  label->fontSize = fontSize;
  label->color = engine::Color::Black();
  label->raycastTarget = false;
  return label;
}

// Keeps the word off the button's rounded ends by taking half the height from the width, but at
// most 30 percent of the width. A 500 by 140 button leaves 430 for the word; a 110 square one
// leaves 77.
Vec2 ButtonLabelSize(Vec2 size) {
  return {size.x - std::min(size.y * 0.5f, size.x * 0.3f), size.y};
}

engine::Button* MakeButton(GameObject* parent, std::string name, Vec2 at, Vec2 size,
                           std::string label, std::function<void()> onClick,
                           std::string listenerName) {
  engine::Image* background =
      Picture(parent, std::move(name), at, size, engine::Color{0.95f, 0.92f, 0.85f, 1});
  Dress(background, ButtonShape(size));
  GameObject* o = background->gameObject();
  auto* button = o->AddComponent<engine::Button>();
  // An empty callback adds no listener. The listener's name can be read back later, as
  // AddClickSounds does.
  if (onClick)
    button->onClick.AddListener(std::move(onClick), engine::ListenerState::RuntimeOnly,
                                std::move(listenerName));
  // The "Text" child exists only when there is a label, so code that looks for it by name needs a
  // button made with one.
  if (!label.empty()) {
    // A long word shrinks to fit.
    engine::Text* text = Label(o, "Text", {}, ButtonLabelSize(size), std::move(label), 44);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 24;
  }
  return button;
}

// Gives a click sound to the buttons that exist now, including those on inactive objects. Buttons
// built later stay silent until it runs again.
void AddClickSounds(engine::Runtime& runtime) {
  constexpr std::string_view kLabel = "SoundManager.Click";
  for (GameObject* root : runtime.Roots()) {
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      // The listener's label marks a button that already has its sound, so running this twice does
      // not play the click twice.
      const int n = button->onClick.listenerCount();
      bool clicks = false;
      for (int i = 0; i < n && !clicks; ++i) clicks = button->onClick.GetListenerLabel(i) == kLabel;
      if (clicks) continue;
      const std::string& name = button->gameObject()->name();
      // The sound is chosen by the button's name, so renaming a button can change what it plays.
      // Names beginning with "Answer" get the choice sound.
      void (*click)() = &SoundManager::PlayClickInterface;
      if (name == "ButtonNext" || name == "ButtonEOL")
        click = &SoundManager::PlayClickNext;
      else if (name.starts_with("Answer"))
        click = &SoundManager::PlayClickChoiceser;
      button->onClick.AddListener(click, engine::ListenerState::RuntimeOnly, std::string(kLabel));
    }
  }
}

// ---- Animators --------------------------------------------------------------------------------

engine::ControllerPtr PanelController(float openSeconds, float closeSeconds,
                                      std::vector<TimedEvent> openEvents,
                                      std::vector<TimedEvent> closeEvents,
                                      engine::OpenCloseLook look) {
  // Event times are seconds within their own clip. An event set to the clip's full length, like
  // the cover's at 0.35, fires as the clip ends.
  engine::OpenCloseOptions options;
  options.openDuration = openSeconds;
  options.closeDuration = closeSeconds;
  for (auto& e : openEvents) options.openEvents.push_back({e.time, e.method, e.arg});
  for (auto& e : closeEvents) options.closeEvents.push_back({e.time, e.method, e.arg});
  options.look = look;
  return engine::MakeOpenCloseController(options);
}

engine::Animator* AddPanelAnimator(GameObject* object, engine::ControllerPtr controller) {
  return object->AddComponent<engine::Animator>(std::move(controller));
}

engine::ControllerPtr TriggerController(std::string name, std::string trigger, std::string idle,
                                        std::string triggered, float seconds) {
  auto c = std::make_shared<engine::AnimatorController>(std::move(name));
  c->AddTrigger(trigger);
  auto& layer = c->AddLayer("Base Layer");
  layer.AddState(idle);
  layer.AddState(triggered, seconds);
  // The trigger works from any state. There is no way back to idle, so the triggered state stays
  // once it has played.
  layer.AddTransition("", triggered).When(trigger);
  return c;
}

engine::ControllerPtr OneShotController(float seconds, std::string endEvent) {
  auto c = std::make_shared<engine::AnimatorController>("OneShot");
  auto& layer = c->AddLayer("Base Layer");
  // The only state plays straight away and sends its event at the very end of the clip.
  layer.AddState("Play", seconds).AddEvent(seconds, std::move(endEvent));
  return c;
}

namespace {

// Hides its panel when the panel's closing clip ends.
class HideWhenClosed : public engine::Component {
 public:
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    // Messages other than the closing clip's end event go on to the base class.
    if (method != "PanelClosed") return Component::ReceiveMessage(method, arg);
    gameObject()->SetActive(false);
    return true;
  }
};

// A burst of particles: plays once and goes when its last particle is gone.
class BurstOnce : public engine::Component {
 protected:
  void Update() override {
    auto* particles = gameObject()->GetComponent<engine::ParticleSystem>();
    // Checked each frame. An object without a particle system is removed too, since it would have
    // nothing to wait for.
    if (!particles || particles->isStopped()) GameObject::Destroy(gameObject());
  }
};

constexpr const char* kCoinBurst = "CoinBurst";

}  // namespace

GameObject* ParticleBurst(GameObject* parent, std::string name, Vec2 size, double seconds,
                          float rate, std::string_view picture, float particleSize) {
  // The batch covers the whole build, so the burst becomes active with its particle settings
  // already in place.
  engine::ActivationBatch batch(parent->runtime());
  GameObject* burst = Rect(parent, std::move(name), {}, size);
  auto* particles = burst->AddComponent<engine::ParticleSystem>();
  particles->loop = false;
  particles->duration = seconds;
  // Particles outlive the emission: with 0.4 seconds of emission each lasts 0.6, so the burst is
  // over after about 1 second.
  particles->startLifetime = seconds * 1.5;
  particles->emission.rateOverTime = rate;
  particles->startSize = particleSize;
  // With no picture named, the particle system keeps its own sprite and colour.
  if (!picture.empty()) {
    particles->sprite = InterfaceSprite(picture);
    particles->startColor = engine::Color::White();
  }
  burst->AddComponent<BurstOnce>();
  return burst;
}

// Makes a panel that starts hidden and hides itself again after closing. The returned animator is
// what MenuManager's open and close calls take.
engine::Animator* ClosingPanel(GameObject* panel, engine::OpenCloseLook look) {
  engine::OpenCloseOptions options;
  options.openDuration = 0.25f;
  options.closeDuration = 0.2f;
  options.look = look;
  // Must be the same word that HideWhenClosed listens for; otherwise the panel would stay active
  // after its closing clip.
  options.closeEndEvent = "PanelClosed";
  auto* animator = AddPanelAnimator(panel, engine::MakeOpenCloseController(options));
  panel->AddComponent<HideWhenClosed>();
  MenuManager::TakeInputOnlyWhenOpen(panel);
  // Done last, once the animator and the hiding component are attached.
  panel->SetActive(false);
  return animator;
}

// Registers the prefab on the first call and afterwards only returns its name. The coin sound
// belongs to the prefab, so it plays each time a burst is made.
const char* CoinBurstPrefab() {
  if (!Prefabs::Has(kCoinBurst))
    Prefabs::Register(kCoinBurst, [](GameObject* parent) {
      SoundManager::PlayCoin();
      return ParticleBurst(parent, kCoinBurst, {160, 160}, 0.4, 40, "Icon_Coins", 44);
    });
  return kCoinBurst;
}

// ---- Navigation
// -----------------------------------------------------------------------------------

GameObject* NavigationCanvas(engine::Runtime& runtime) {
  GameObject* canvas = runtime.CreateObject("Canvas");
  canvas->transform().size = kScreen;
  canvas->AddComponent<MenuManager>();
  canvas->AddComponent<ScenaControler>();
  // AddTransitionCover and AddHomeButton find this child by name, so the canvas must come from
  // here or have its own "Panel".
  Rect(canvas, "Panel", {}, kScreen);
  return canvas;
}

// Call this after the screen's other widgets are on the panel, since later children are drawn on
// top.
GameObject* AddTransitionCover(GameObject* canvas) {
  GameObject* panel = canvas->Find("Panel", true);
  engine::Image* cover = Dress(
      Picture(panel, "TransitionCover", {}, kScreen, engine::Color::Black()), "TransitionCover");
  GameObject* o = cover->gameObject();
  // Open: the stage shows. Closed (the default): the screen is covered; the
  // end of the closing clip completes the navigation's request.
  AddPanelAnimator(o, PanelController(0.35f, 0.35f, {}, {{0.35f, "GoToNextScene", {}}},
                                      engine::OpenCloseLook::Cover()));
  // Placed on the cover itself, because the closing clip's event arrives at the animator's own
  // object.
  o->AddComponent<AnimationEventController>();
  // Taps pass through, so the cover does not block the buttons beneath it while it is open.
  cover->raycastTarget = false;
  return o;
}

engine::Button* AddHomeButton(GameObject* canvas) {
  // The canvas needs its ScenaControler by now, as NavigationCanvas provides; without one the Ref
  // is empty and the button does nothing.
  engine::Ref<ScenaControler> navigation = canvas->GetComponent<ScenaControler>();
  return MakeButton(
      canvas->Find("Panel", true), "ButtonMainMenu", {-440, 880}, {160, 110}, "Home",
      [navigation] {
        if (navigation) navigation->GoToHome();
      },
      "ScenaControler.GoToHome");
}

GameObject* ApplicationObject(engine::Runtime& runtime) {
  GameObject* app = runtime.CreateObject("Aplikacija");
  app->AddComponent<Aplikacija>();
  return app;
}

// ---- Persistent services
// -------------------------------------------------------------------------

void EnsureServices(engine::Runtime& runtime) {
  // Each service is made only if its instance is missing, so every screen can call this whether it
  // is opened first or later.
  if (!SoundManager::instance) CreateSoundManagerObject(runtime);
  if (!CorvennaCMS::Instance()) {
    GameObject* cms = runtime.CreateObject("CorvennaCMS");
    cms->AddComponent<CorvennaCMS>();
    cms->AddComponent<NotificationLogic>();  // the reminders share the gateway's object
  }
  if (!LanguageManager::Instance()) {
    GameObject* languages = runtime.CreateObject("LanguageManager");
    languages->AddComponent<LanguageManager>();
    // Keeps the object alive when the next screen is loaded.
    languages->DontDestroyOnLoad();
  }
  if (!InternetManager::instance()) {
    GameObject* probe = runtime.CreateObject("InternetManager");
    // The function itself is handed over, not its result, so no panel is built at this point.
    probe->AddComponent<InternetManager>()->noInternetPanel = BuildNoInternetPanel;
    probe->DontDestroyOnLoad();
  }
}

// ---- Small screen behaviours
// -----------------------------------------------------------------------

bool StageProp::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  // Lets a "Hide" message switch the prop off; it is made inactive, not destroyed, so it can be
  // shown again.
  if (method == "Hide") {
    gameObject()->SetActive(false);
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

}  // namespace velmora::screens
