/*
 * Builds the object trees that the stage is dressed with (backgrounds, chapter title cards, flat
 * actors and the speech bubbles) and puts each one in Prefabs under a name. RegisterAll stores one
 * lambda per name; nothing is built until that lambda is called with a parent, and only then are
 * the project name and the pictures looked up. A prefab's name also picks its picture file and,
 * for canvas actors, which extra parts it gets. Objects, triggers and clip events are tied
 * together by plain strings, so a spelling changed in one place breaks the link without a compile
 * error.
 */
#include "src/screens/stage_prefabs.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/sprite.h"
#include "engine/platform/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_gate.h"
#include "engine/ui/text.h"
#include "src/app/menu_manager.h"
#include "src/app/set_dog_name.h"
#include "src/playback/animation_event_controller.h"
#include "src/playback/motion_background.h"
#include "src/playback/scene_container.h"
#include "src/playback/story_manager.h"
#include "src/screens/actor_prefabs.h"
#include "src/screens/moment_prefabs.h"
#include "src/screens/phone_prefabs.h"
#include "src/screens/screen_parts.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using screens::kScreen;
using screens::Label;
using screens::Picture;
using screens::Rect;

// The path is project name, folder, then prefab name, so "Backgrounds" and "Background_Pier" give
// projectName + "/Backgrounds/Background_Pier". With no running runtime, or when the load gives
// nothing, the caller gets a placeholder made from the name instead.
engine::SpritePtr PictureNamed(const std::string& folder, const std::string& name) {
  // Runtime::Current() is only reached behind this test, so a tree can also be built before a
  // runtime exists.
  if (engine::Runtime::HasCurrent())
    if (auto s = engine::LoadSprite(engine::Runtime::Current().resources(),
                                    GlobalVariables::projectName + "/" + folder + "/" + name))
      return s;
  return engine::Sprite::Placeholder(name);
}

// The picture is wider than the canvas; the pans show its left or right
// part (towards the speaker) and its centre again, from wherever it stands.
engine::ControllerPtr BackgroundController() {
  // Half of what the picture has over the canvas width. It is the furthest the picture can shift
  // before its edge would come inside the screen, so the 1620 here must stay equal to the picture
  // width set in BuildBackground.
  constexpr float kPan = (1620 - kScreen.x) / 2;
  constexpr float kPanSeconds = 0.5f;
  auto c = std::make_shared<engine::AnimatorController>("Background");
  c->AddTrigger("goCenter");
  c->AddTrigger("goLeftCenter");
  c->AddTrigger("goRightCenter");
  auto& layer = c->AddLayer("Base Layer");
  // A positive x moves the picture right and so shows its left part, which is why CenterToLeft
  // ends at +kPan. The first key is taken from the position on entry, so a pan that interrupts
  // another does not jump. Each pan lasts the same 0.5 seconds: going from full left to full right
  // covers 2 * kPan in that time, twice the speed of a pan from the centre.
  for (auto [state, x] : {std::pair{"Center", 0.0f}, std::pair{"CenterToLeft", kPan},
                          std::pair{"CenterToRight", -kPan}})
    layer.AddState(state, kPanSeconds)
        .AddTrack(engine::TrackProperty::PositionX)
        .KeyFromEntry(0)
        .Key(kPanSeconds, x);
  // The names in When must match the triggers added above, and the state names must match those in
  // the loop.
  layer.AddTransition("", "Center").When("goCenter");
  layer.AddTransition("", "CenterToLeft").When("goLeftCenter");
  layer.AddTransition("", "CenterToRight").When("goRightCenter");
  return c;
}

}  // namespace

// The bubble holder of a flat actor: where the text box parks and the
// arrow inviting the next tap.
GameObject* StagePrefabs::TextHolder(GameObject* actor, Vec2 at) {
  // AddClock looks this holder up by name, so for the clock actors TextHolder has to run first.
  GameObject* holder = Rect(actor, "HolderTexBox", at, {900, 360});
  Rect(holder, "PositionTexBox", {}, {860, 320});
  // The arrow lies in the holder's lower right corner: its right edge is at 400 + 25 = 425 of 450
  // and its lower edge at -175 of -180. It starts inactive, as there is no line to move on from
  // yet.
  screens::Dress(Picture(holder, "Arrow", {400, -150}, {50, 50}, Color::Black()), "Arrow_Next")
      ->gameObject()
      ->SetActive(false);
  return holder;
}

// The common base of the canvas actors. BuildCanvasActor adds the parts that belong to a single
// name on top of it.
GameObject* StagePrefabs::CanvasActorRoot(GameObject* parent, const std::string& name) {
  GameObject* actor = Rect(parent, name, {}, kScreen);
  // The finish event is keyed at the opening time itself, so it falls on the last moment of the
  // fade-in. Both use kActorOpenSeconds, which keeps them together when the length is changed.
  screens::AddPanelAnimator(
      actor,
      screens::PanelController(StagePrefabs::kActorOpenSeconds, StagePrefabs::kActorCloseSeconds,
                               {{StagePrefabs::kActorOpenSeconds, "ActorFinishRightToLeft", {}}},
                               {}, engine::OpenCloseLook::Fade()));
  actor->AddComponent<AnimationEventController>();
  actor->AddComponent<engine::CanvasGroup>();
  engine::Image* emotion = Picture(actor, "emotion", {0, -200}, {700, 900});
  // Only the image component is switched off, not its object, so BuildCanvasActor can still find
  // "emotion" and give it a sprite while nothing is drawn.
  emotion->SetEnabled(false);
  return actor;
}

namespace {

// Expects the "HolderTexBox" made by TextHolder; the result of Find is used without a test. The
// clock hangs below the shadow, and both have an animator with the same grow look, so the clock's
// size on screen follows its own animation and its parent's together.
void AddClock(GameObject* actor) {
  GameObject* shadow =
      Rect(actor->Find("HolderTexBox", true), "Image", {}, {900, 360})->AddChild("Shadow");
  engine::OpenCloseOptions grow;
  grow.look = engine::OpenCloseLook::Grow();
  screens::AddPanelAnimator(shadow, engine::MakeOpenCloseController(grow));
  GameObject* clock =
      screens::Dress(Picture(shadow, "Clock", {0, 300}, {240, 240}, Color{0.95f, 0.95f, 0.9f, 1}),
                     "Clock")
          ->gameObject();
  screens::AddPanelAnimator(clock, engine::MakeOpenCloseController(grow));
  // The two hands are separate children of the clock, both centred on it, so each can be turned
  // without the other or the dial.
  screens::Dress(Picture(clock, "mala", {}, {16, 70}, Color::Black()), "Clock_Hour");
  screens::Dress(Picture(clock, "velika", {}, {10, 100}, Color::Black()), "Clock_Minute");
}

// The name answers the prompt's line: the entry takes it only when Next
// would take a tap (the line read, its speaker in place, no transition).
void AddNameEntry(GameObject* actor) {
  // Above the dog, so the field never covers its face.
  GameObject* entry = Rect(actor, "NameEntry", {0, 200}, {900, 300});
  // The condition is worked out again on each call, not stored, since the story moves on while the
  // entry exists. With no StoryManager at all the entry is open, so it can be used outside a
  // running story.
  entry->AddComponent<engine::InputGate>()->allows = [] {
    StoryManager* story = StoryManager::Find();
    return !story || story->TakesPlayerTap(StoryManager::PlayerTap::Next);
  };
  auto* namer = entry->AddComponent<SetDogName>();
  // Both callbacks below hold this Ref and test it before the call, so they do nothing once the
  // component is gone.
  engine::Ref<SetDogName> ref = namer;
  GameObject* fieldObject =
      screens::Dress(Picture(entry, "InputField", {0, 60}, {800, 110}, Color::White()),
                     "InputField")
          ->gameObject();
  auto* field = screens::ShapeWhatIsTyped(fieldObject->AddComponent<engine::InputField>());
  field->characterLimit = 16;
  field->textComponent = Label(fieldObject, "Text", {}, {780, 100}, "", 44);
  field->placeholder = Label(fieldObject, "Placeholder", {}, {780, 100}, "Name", 44);
  // Ending the edit and pressing OK lead to the same SetNameOfDog. The text passed in is ignored
  // here, which lets both routes use a call without arguments.
  field->onEndEdit.AddListener(
      [ref](const std::string&) {
        if (ref) ref->SetNameOfDog();
      },
      engine::ListenerState::RuntimeOnly, "SetDogName.SetNameOfDog");
  screens::MakeButton(
      entry, "ButtonOK", {0, -80}, {300, 110}, "OK",
      [ref] {
        if (ref) ref->SetNameOfDog();
      },
      "SetDogName.SetNameOfDog");
}

}  // namespace

// RegisterAll loops over this list, and each entry is also the picture's file name in
// "Backgrounds". A new background needs its name here and a picture called the same.
std::vector<std::string> StagePrefabs::BackgroundNames() {
  return {"Background_HarbourRoad",  "Background_Bookshop", "Background_Apartment",
          "Background_TownSquare",   "Background_Clinic",   "Background_BookshopNight",
          "Background_Pier",         "Background_Bakery",   "Background_Festival",
          "Background_HarbourNight", "Background_Kitchen"};
}

std::vector<std::string> StagePrefabs::PrologNames() {
  return {"Prolog_Chapter1", "Prolog_Chapter2", "Prolog_Chapter3"};
}

// BuildCanvasActor compares these names letter by letter. A name that matches none of its cases,
// such as "Actor_Puppy", still builds, but gets only the common root and its emotion picture.
std::vector<std::string> StagePrefabs::CanvasActorNames() {
  return {"Actor_Narator", "Actor_Narator_Clock", "Actor_Narator_SchoolBell",
          "Actor_News",    "Actor_DogName",       "Actor_Puppy"};
}

GameObject* StagePrefabs::BuildBackground(GameObject* parent, const std::string& name) {
  // Declared ahead of the first object and kept until the return, so the whole tree is put
  // together within its scope. The other builders here do the same.
  engine::ActivationBatch batch;
  GameObject* panel = Rect(parent, name, {}, kScreen);
  engine::Image* picture = Picture(panel, "Background", {}, {1620, 1920});
  picture->sprite = PictureNamed("Backgrounds", name);
  // The picture fills the screen, so as a raycast target it could take taps meant for other
  // things.
  picture->raycastTarget = false;
  picture->gameObject()->AddComponent<engine::Animator>(BackgroundController());
  // A child of the picture, not of the panel, and of the same size, so props placed in it pan
  // along with the picture.
  Rect(picture->gameObject(), "Image1", {}, {1620, 1920});
  // The device's tilt moves the whole background; the pans move the picture in it.
  panel->AddComponent<MotionBackground>();
  return panel;
}

GameObject* StagePrefabs::BuildProlog(GameObject* parent, const std::string& name) {
  engine::ActivationBatch batch;
  engine::Image* picture = Picture(parent, name, {}, kScreen);
  picture->sprite = PictureNamed("Prologs", name);
  GameObject* prolog = picture->gameObject();
  // The clip runs for kPrologSeconds and then raises PrologFinished; changing that constant
  // changes how long the card stays.
  prolog->AddComponent<engine::Animator>(
      screens::OneShotController(kPrologSeconds, "PrologFinished"));
  prolog->AddComponent<AnimationEventController>();
  prolog->SetActive(false);  // the chapter title card shows it
  return prolog;
}

GameObject* StagePrefabs::BuildCanvasActor(GameObject* parent, const std::string& name) {
  engine::ActivationBatch batch;
  GameObject* actor = CanvasActorRoot(parent, name);
  if (name == "Actor_Narator_Clock" || name == "Actor_Narator_SchoolBell") {
    TextHolder(actor, {0, 500});
    AddClock(actor);
    // The school bell variant keeps the same holder and shadow as the clock variant, and only the
    // clock itself is hidden. The path must follow the nesting made in AddClock.
    if (name == "Actor_Narator_SchoolBell")
      actor->Find("HolderTexBox/Image/Shadow/Clock", true)->SetActive(false);
  } else if (name == "Actor_DogName") {
    AddNameEntry(actor);
    MenuManager::TakeInputOnlyWhenOpen(actor);  // the prompt takes a name only while it shows
  } else if (name == "Actor_News") {
    screens::Dress(Picture(actor, "Paper", {0, 200}, {900, 700}, Color{0.93f, 0.9f, 0.82f, 1}),
                   "Newspaper");
  }
  // The actor's own picture until a line shows an emotion's; the narrators
  // and prompts have none.
  if (auto* emotion = actor->Find("emotion", true)->GetComponent<engine::Image>())
    if (engine::Runtime::HasCurrent())
      emotion->sprite = engine::LoadSprite(engine::Runtime::Current().resources(),
                                           GlobalVariables::projectName + "/Texture/" + name);
  return actor;
}

GameObject* StagePrefabs::BuildActorText(GameObject* parent) {
  engine::ActivationBatch batch;
  GameObject* actor = Rect(parent, "Actor_Text", {}, kScreen);
  // Opening and closing change nothing on screen: the bubbles are switched
  // by the text box, the opacity by the actor manager.
  screens::AddPanelAnimator(actor, engine::MakeOpenCloseController({0.1f, 0.1f}));
  actor->AddComponent<engine::CanvasGroup>();
  GameObject* plate =
      screens::Dress(Picture(actor, "Name", {-300, -430}, {420, 90}, Color{0.35f, 0.2f, 0.3f, 1}),
                     "NamePlate")
          ->gameObject();
  engine::Text* plateName = Label(plate, "Text", {}, {400, 80}, "", 40);
  plateName->color = Color::White();
  plateName->alignment = engine::TextAnchor::MiddleCenter;
  // The holder reaches from -830 to -450 and the name plate from -475 to -385, so the plate
  // overlaps the bubble's upper edge by 25.
  GameObject* holder = Rect(actor, "HolderTexBox", {0, -640}, {1000, 380});
  // The three bubbles share one place and size, so switching between them never moves the text.
  // All start inactive.
  screens::Dress(Picture(holder, "Image", {}, {1000, 380}, Color::White()), "Bubble_Speech")
      ->gameObject()
      ->SetActive(false);
  screens::Dress(Picture(holder, "Cloud", {}, {1000, 380}, Color{0.92f, 0.94f, 1, 1}),
                 "Bubble_Thought")
      ->gameObject()
      ->SetActive(false);
  screens::Dress(Picture(holder, "ImageNarator", {}, {1000, 380}, Color{0.98f, 0.95f, 0.85f, 1}),
                 "Bubble_Narrator")
      ->gameObject()
      ->SetActive(false);
  // Leaves a margin inside the bubble of (1000 - 940) / 2 = 30 at the sides and (380 - 330) / 2 =
  // 25 above and below.
  Rect(holder, "PositionTexBox", {}, {940, 330});
  screens::Dress(Picture(holder, "Arrow", {440, -150}, {50, 50}, Color::Black()), "Arrow_Next")
      ->gameObject()
      ->SetActive(false);
  return actor;
}

void StagePrefabs::RegisterAll() {
  // The lambdas capture the name by value because the list is a temporary that ends with the loop,
  // long before a builder is called.
  for (const std::string& name : BackgroundNames())
    Prefabs::Register(name, [name](GameObject* parent) { return BuildBackground(parent, name); });
  for (const std::string& name : PrologNames())
    Prefabs::Register(name, [name](GameObject* parent) { return BuildProlog(parent, name); });
  for (const std::string& name : CanvasActorNames())
    Prefabs::Register(name, [name](GameObject* parent) { return BuildCanvasActor(parent, name); });
  Prefabs::Register("Actor_Text", [](GameObject* parent) { return BuildActorText(parent); });
  // A stage slot: characters are authored in reference pixels, the stage in
  // camera units.
  Prefabs::Register("EmptyObject", [](GameObject* parent) {
    GameObject* slot = parent->AddChild("EmptyObject");
    // Scaled by this, something kPixelsPerUnit pixels wide comes out one camera unit wide.
    const float s = 1 / engine::Camera::kPixelsPerUnit;
    slot->transform().localScale = {s, s, s};
    return slot;
  });
  for (const std::string& name : ActorPrefabs::Names())
    Prefabs::Register(name,
                      [name](GameObject* parent) { return ActorPrefabs::Build(parent, name); });
  PhonePrefabs::RegisterAll();
  MomentPrefabs::RegisterAll();
}

}  // namespace velmora
