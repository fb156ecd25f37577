// The gameplay screen ("Gameplay"): the stage the scene builder fills, the
// dialogue box, the two choice panels, the props of the story's stage hooks
// and the navigation.
//
//   CanvasBack                      background holder (tag "Center")
//     Panel/Background/Image1       the staged background (replaced per scene)
//     BlackCoverLight               the dark room (hidden)
//   Actors                          stage slots of the characters
//   Actor Camera                    frames the speaker ("MoveCamera" + move)
//   MomentHolder                    moment layer (screens/moment_screen_parts.h)
//   Aplikacija                      story, actors, actions, builder, music
//   Canvas
//     Panel
//       Talk
//         ActorHolder               canvas actors of the scene
//         Actor_Text                name plate and bubbles
//         TextBox/Text              the dialogue box
//         <props>                   BasketballMoving/Ball, PaperFlaying, FoundPhoto,
//                                   FoundItem, FoundItem2, Unconscious, MomentShare,
//                                   Particle, MiniGame
//         BlackCoverChoiceser
//         Choiceser, ChoiceserQuest TextHolder/PositionTexBox and four answer buttons
//         PrologHolder              the chapter's title picture
//         ChapterName/Holder/Text   the chapter's title
//         ButtonEOL, ButtonNext
//       ButtonMainMenu, ButtonBlog, ButtonEditor
//       TransitionCover

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_manager.h"
#include "src/app/aplikacija.h"
#include "src/app/menu_manager.h"
#include "src/audio/background_music_switcher.h"
#include "src/playback/action_manager.h"
#include "src/playback/animation_event_controller.h"
#include "src/playback/camera_controller.h"
#include "src/playback/mini_game_in_scene.h"
#include "src/playback/moment_holder.h"
#include "src/playback/scena_controler.h"
#include "src/playback/scene_creator.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"
#include "src/screens/moment_screen_parts.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/screens/shell.h"
#include "src/screens/stage_prefabs.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using screens::kScreen;
using screens::Label;
using screens::MakeButton;
using screens::Picture;
using screens::Rect;
using screens::TriggerController;

// Timing of the stage's clips, in seconds.
constexpr float kTextBoxOpen = 0.2f;
constexpr float kTextBoxClose = 0.15f;
constexpr float kCameraMove = 0.4f;
constexpr float kCameraArrive = 0.3f;
constexpr float kChoiceOpen = 0.8f;
constexpr float kChoiceClose = 0.3f;
constexpr float kAnswerOpen = 0.25f;
constexpr float kPropSeconds = 3.0f;
// The zoom's target: the camera's height in stage units and its narrower view.
constexpr float kZoomHeight = 3.0f;
constexpr float kZoomFieldOfView = 40.0f;

// The camera's moves between speakers: it pans a canvas width away (the
// old speaker leaves the frame), the end of the pan stages the new speaker
// (CameraOutActor), and the camera arrives back from the other side.
engine::ControllerPtr CameraMoves() {
  auto c = std::make_shared<engine::AnimatorController>("ActorCamera");
  auto& layer = c->AddLayer("Base Layer");
  layer.AddState("Idle");
  const float width = kScreen.x / engine::Camera::kPixelsPerUnit;
  for (const char* move : {"Left", "Right", "RightOld"}) {
    const float away = std::string_view(move) == "Left" ? -width : width;
    const std::string trigger = std::string(ActorManager::kCameraTriggerPrefix) + move;
    const std::string state = std::string("Move") + move;
    const std::string arrive = std::string("Arrive") + move;
    c->AddTrigger(trigger);
    auto& pan = layer.AddState(state, kCameraMove);
    pan.AddEvent(kCameraMove, "CameraOutActor");
    pan.AddTrack(engine::TrackProperty::PositionX).KeyFromEntry(0).Key(kCameraMove, away);
    layer.AddState(arrive, kCameraArrive)
        .AddTrack(engine::TrackProperty::PositionX)
        .Key(0, -away)
        .Key(kCameraArrive, 0);
    auto& in = layer.AddTransition("", state).When(trigger);
    in.canTransitionToSelf = true;
    layer.AddTransition(state, arrive).ExitTime(1);
    layer.AddTransition(arrive, "Idle").ExitTime(1);
  }
  return c;
}

engine::ControllerPtr AnswerController() {
  auto c = std::make_shared<engine::AnimatorController>("Answer");
  c->AddBool(std::string(engine::kIsOpen));
  c->AddTrigger("Normal");
  auto& layer = c->AddLayer("Base Layer");
  // Closed: hidden; Open: grows in and stays; Normal: shown as it is.
  layer.AddState("Closed").AddScale({{0, 0}});
  layer.AddState("Open", kAnswerOpen).AddScale({{0, 0}, {kAnswerOpen, 1}});
  layer.AddState("Normal").AddScale({{0, 1}});
  layer.AddTransition("", "Normal").When("Normal");
  layer.AddTransition("Normal", "Open").When(std::string(engine::kIsOpen));
  layer.AddTransition("Normal", "Closed").WhenNot(std::string(engine::kIsOpen));
  layer.AddTransition("Closed", "Open").When(std::string(engine::kIsOpen));
  layer.AddTransition("Open", "Closed").WhenNot(std::string(engine::kIsOpen));
  return c;
}

// The choice panel's clips: the question rides into the panel while it
// opens (ChoiserAnima 1) and the panel's own answers appear one after
// another; closing lets the text box go back (ChoiserAnima 2) and ends with
// ChoiceserFinish.
engine::ControllerPtr ChoiceController(bool quest) {
  std::vector<screens::TimedEvent> open = {{0, "ChoiserAnima", 1}};
  for (int i = 0; i < 4; ++i)
    open.push_back({0.3f + 0.1f * i, quest ? "AnswerShowQuest" : "AnswerShow", i});
  open.push_back({kChoiceOpen, "ChoiserAnima", 0});
  return screens::PanelController(kChoiceOpen, kChoiceClose, std::move(open),
                                  {{0, "ChoiserAnima", 2},
                                   {kChoiceClose, "ChoiserAnima", 0},
                                   {kChoiceClose, "ChoiceserFinish", {}}},
                                  engine::OpenCloseLook::FadeAndGrow());
}

// A choice panel with its question anchor and four answer buttons. The
// panel and each button take taps only while they are open.
GameObject* ChoicePanel(GameObject* talk, const std::string& name, bool quest,
                        StoryManager* story) {
  GameObject* panel = Rect(talk, name, {0, -260}, {1080, 1100});
  screens::AddPanelAnimator(panel, ChoiceController(quest));
  MenuManager::TakeInputOnlyWhenOpen(panel);
  panel->AddComponent<AnimationEventController>();
  GameObject* holder = Rect(panel, "TextHolder", {0, 320}, {1000, 380});
  // The question keeps its bubble while it rides in the panel, readable over the dimmed stage.
  screens::Dress(Picture(holder, "Image", {}, {1000, 380}, Color::White()), "Bubble_Speech")
      ->raycastTarget = false;
  Rect(holder, "PositionTexBox", {}, {940, 330});
  Ref<StoryManager> ref = story;
  for (int i = 0; i < 4; ++i) {
    engine::Button* button =
        MakeButton(panel, "ButtonAnswer" + std::to_string(i), {0, 60.0f - 150.0f * i}, {940, 130},
                   "Answer" + std::to_string(i), nullptr, {});
    screens::Dress(button->gameObject()->GetComponent<engine::Image>(),
                   quest ? "Button_AnswerQuest" : "Button_Answer");
    Ref<GameObject> self = button->gameObject();
    button->onClick.AddListener(
        [ref, self, quest] {
          if (!ref || !self) return;
          if (quest)
            ref->ChoseAnswerQuest(self.get());
          else
            ref->ChoseAnswer(self.get());
        },
        engine::ListenerState::RuntimeOnly,
        quest ? "StoryManager.ChoseAnswerQuest" : "StoryManager.ChoseAnswer");
    button->gameObject()->AddComponent<engine::Animator>(AnswerController());
    MenuManager::TakeInputOnlyWhenOpen(button->gameObject());
    (quest ? story->listBtnAnswersQuest : story->listBtnAnswers).push_back(button->gameObject());
  }
  return panel;
}

// A prop the story switches on: it plays its clip and hides itself.
GameObject* Prop(GameObject* talk, const std::string& name, Vec2 at, Vec2 size) {
  engine::Image* picture = Picture(talk, name, at, size);
  picture->sprite = engine::Sprite::Placeholder(name);
  screens::Dress(picture, "Prop_" + name);
  GameObject* prop = picture->gameObject();
  prop->AddComponent<engine::Animator>(screens::OneShotController(kPropSeconds, "Hide"));
  prop->AddComponent<screens::StageProp>();
  prop->SetActive(false);
  return prop;
}

void BuildStageProps(GameObject* talk) {
  GameObject* basketball = Rect(talk, "BasketballMoving", {0, 200}, {1080, 1000});
  auto ball = std::make_shared<engine::AnimatorController>("Ball");
  ball->AddTrigger("Fly");
  ball->AddTrigger("Catch");
  auto& layer = ball->AddLayer("Base Layer");
  layer.AddState("Idle");
  layer.AddState("Fly", 0.6f);
  layer.AddState("Catch", 0.4f);
  layer.AddTransition("", "Fly").When("Fly");
  layer.AddTransition("", "Catch").When("Catch");
  GameObject* ballObject =
      screens::Dress(Picture(basketball, "Ball", {}, {160, 160}, Color{0.9f, 0.5f, 0.1f, 1}),
                     "Prop_Ball")
          ->gameObject();
  ballObject->AddComponent<engine::Animator>(ball);
  basketball->SetActive(false);

  Prop(talk, "PaperFlaying", {0, 200}, {600, 800});
  Prop(talk, "FoundPhoto", {0, 250}, {700, 560});
  Prop(talk, "FoundItem", {0, 250}, {500, 500});
  Prop(talk, "FoundItem2", {0, 250}, {500, 500});
  Prop(talk, "Unconscious", {}, kScreen);
  screens::BuildMomentShare(talk);

  GameObject* particle = Rect(talk, "Particle", {0, 400}, {1080, 900});
  auto* lights = particle->AddComponent<engine::ParticleSystem>();
  lights->playOnAwake = false;
  lights->sprite = screens::InterfaceSprite("Particle_Glow");
  lights->startColor = Color::White();
  lights->startSize = 48;
  particle->SetActive(false);

  // The mini-game: a tap fires at the animal in play.
  GameObject* game = Rect(talk, "MiniGame", {}, kScreen);
  for (const char* animal : {"Boar", "Bear"}) {
    GameObject* a =
        screens::Dress(Picture(game, animal, {0, 100}, {600, 450}), std::string("Prop_") + animal)
            ->gameObject();
    a->AddComponent<engine::Animator>(
        TriggerController(animal, "isKilled", "Idle", "Killed", 0.5f));
  }
  GameObject* fire = Rect(game, "Particle System", {}, {400, 400});
  auto* outer = fire->AddComponent<engine::ParticleSystem>();
  outer->playOnAwake = false;
  outer->sprite = screens::InterfaceSprite("Particle_Glow");
  outer->startColor = Color{1, 0.6f, 0.3f, 1};
  outer->startSize = 40;
  outer->loop = false;
  outer->duration = 1.0f;
  auto* inner =
      Rect(fire, "Particle System", {}, {200, 200})->AddComponent<engine::ParticleSystem>();
  inner->playOnAwake = false;
  inner->sprite = outer->sprite;
  inner->startSize = 28;
  inner->loop = false;
  inner->duration = 1.0f;
  game->AddComponent<engine::Animator>(
      TriggerController("MiniGame", "isStoped", "Play", "Stoped", 0.5f));
  auto* miniGame = game->AddComponent<MiniGameInScene>();
  Ref<MiniGameInScene> miniRef = miniGame;
  MakeButton(
      game, "TapArea", {0, -500}, {600, 160}, "Fire",
      [miniRef] {
        if (miniRef) miniRef->Fire();
      },
      "MiniGameInScene.Fire");
  game->SetActive(false);
}

}  // namespace

void BuildGameplayScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);

  // ---- Behind the interface: background, cast, camera, moments ----------------------------
  GameObject* canvasBack = runtime.CreateObject("CanvasBack");
  canvasBack->transform().size = kScreen;
  // Drawn behind the cast on the stage.
  canvasBack->AddComponent<engine::Canvas>()->sortingOrder = -1;
  canvasBack->SetTag("Center");
  {
    GameObject* panel = Rect(canvasBack, "Panel", {}, kScreen);
    auto* background = Picture(panel, "Background", {}, {1620, 1920}, Color{0.2f, 0.2f, 0.25f, 1});
    auto c = std::make_shared<engine::AnimatorController>("Background");
    for (const char* t : {"goCenter", "goLeftCenter", "goRightCenter"}) c->AddTrigger(t);
    c->AddLayer("Base Layer").AddState("Center");
    background->gameObject()->AddComponent<engine::Animator>(c);
    Rect(background->gameObject(), "Image1", {}, {1620, 1920});
  }
  Picture(canvasBack, "BlackCoverLight", {}, kScreen, Color{0, 0, 0, 0.65f})
      ->gameObject()
      ->SetActive(false);

  GameObject* actors = runtime.CreateObject("Actors");
  // The camera maps the stage plane one to one onto the canvas; its zoom
  // rises towards the speaker's face and narrows the view.
  GameObject* camera = runtime.CreateObject("Actor Camera");
  auto* lens = camera->AddComponent<engine::Camera>();
  camera->transform().localPosition = {0, 0, -engine::Camera::OneToOneDistance(lens->fieldOfView)};
  camera->AddComponent<engine::Animator>(CameraMoves());
  camera->AddComponent<AnimationEventController>();
  auto* zoom = camera->AddComponent<velmora::CameraController>();
  zoom->zoomInPos = {0, kZoomHeight, camera->transform().localPosition.z};
  zoom->zoomInFoV = kZoomFieldOfView;

  const screens::MomentLayer moments = screens::BuildMomentLayer(runtime, lens);

  // ---- The story's components ---------------------------------------------------------------
  GameObject* app = screens::ApplicationObject(runtime);
  auto* story = app->AddComponent<StoryManager>();
  auto* actorManager = app->AddComponent<ActorManager>();
  app->AddComponent<ActionManager>();
  auto* music = app->AddComponent<BackgroundMusicSwitcher>();
  auto* creator = app->AddComponent<SceneCreator>();

  // ---- The interface ----------------------------------------------------------------------------
  GameObject* canvas = screens::NavigationCanvas(runtime);
  GameObject* panel = canvas->Find("Panel", true);
  GameObject* talk = Rect(panel, "Talk", {}, kScreen);
  GameObject* canvasActorHolder = Rect(talk, "ActorHolder", {}, kScreen);
  StagePrefabs::BuildActorText(talk);

  GameObject* textBoxObject = Rect(talk, "TextBox", {}, {940, 330});
  screens::AddPanelAnimator(
      textBoxObject,
      screens::PanelController(kTextBoxOpen, kTextBoxClose, {{kTextBoxOpen, "AnimScaleFinish", {}}},
                               {}, engine::OpenCloseLook::Pop()));
  engine::Text* line = Label(textBoxObject, "Text", {}, {900, 300}, "", 42);
  line->fontStyle = engine::FontStyle::Bold;
  auto* textBox = textBoxObject->AddComponent<TextBox>();
  textBox->colTextStart = Color{0.1f, 0.08f, 0.12f, 1};
  screens::WireMomentTapArea(moments, textBox);

  BuildStageProps(talk);

  Picture(talk, "BlackCoverChoiceser", {0, 3000}, kScreen, Color{0, 0, 0, 0.55f});
  story->choiceser = ChoicePanel(talk, "Choiceser", false, story);
  story->choiceserQuest = ChoicePanel(talk, "ChoiceserQuest", true, story);

  Rect(talk, "PrologHolder", {}, kScreen);
  GameObject* chapterName = Rect(talk, "ChapterName", {0, 300}, {1000, 300});
  Label(Rect(chapterName, "Holder", {}, {1000, 300}), "Text", {}, {960, 260}, "", 72)->alignment =
      engine::TextAnchor::MiddleCenter;
  chapterName->SetActive(false);

  Ref<TextBox> box = textBox;
  engine::Button* skip = MakeButton(
      talk, "ButtonEOL", {380, -880}, {260, 110}, "Skip",
      [box] {
        if (box) box->EndOfLine();
      },
      "TextBox.EndOfLine");
  screens::Dress(skip->gameObject()->GetComponent<engine::Image>(), "Button_Skip");
  engine::Button* next = MakeButton(
      talk, "ButtonNext", {380, -880}, {260, 110}, "Next",
      [box] {
        if (box) box->Next();
      },
      "TextBox.Next");
  screens::Dress(next->gameObject()->GetComponent<engine::Image>(), "Button_Next");
  next->gameObject()->Find("Text", true)->GetComponent<engine::Text>()->color = Color::White();

  // ---- Navigation
  // ----------------------------------------------------------------------------------
  auto* navigation = canvas->GetComponent<ScenaControler>();
  screens::AddHomeButton(canvas);
  screens::AddEscapeButton(canvas);
  screens::AddScreenFonts(canvas);
  Ref<ScenaControler> nav = navigation;
  engine::Button* editor = MakeButton(
      panel, "ButtonEditor", {440, 880}, {160, 110}, "Dress",
      [nav] {
        if (nav) nav->GoToEditorCharacter();
      },
      "ScenaControler.GoToEditorCharacter");
  editor->gameObject()->SetActive(false);
  navigation->editorButton = editor->gameObject();
  // The blog: the story presses it when it unlocks a post.
  engine::Button* blog = MakeButton(
      panel, "ButtonBlog", {-270, 880}, {160, 110}, "",
      [nav] {
        if (nav) nav->GoToBlog();
      },
      "ScenaControler.GoToBlog");
  screens::Dress(Picture(blog->gameObject(), "Icon", {}, {80, 80}), "Icon_Blog")->raycastTarget =
      false;
  GameObject* cover = screens::AddTransitionCover(canvas);

  // ---- The builder's editor fields
  // -------------------------------------------------------------------
  creator->allScenes = SceneContainer::LoadAll(runtime.resources());
  if (creator->allScenes.empty()) engine::LogError("Gameplay: no scene containers are shipped");
  creator->momentHolderScript = moments.player;
  creator->musicSwitcher = music;
  creator->actorManager = actorManager;
  creator->storyManager = story;
  creator->transitionCover = cover->GetComponent<engine::Animator>();
  creator->actorHolder = actors;
  creator->momentHolder = moments.holder;
  creator->canvasActorHolder = canvasActorHolder;
  creator->prologHolder = talk->Find("PrologHolder", true);
  creator->backgroundHolder = canvasBack;
  creator->emptyObject = "EmptyObject";
  creator->momentFrame = moments.frame;
}

}  // namespace velmora
