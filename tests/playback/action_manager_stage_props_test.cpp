// The small components story actions and animations call back into: the
// mini-game, the animation events, the camera zoom, the glitch and the
// tilt parallax.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/media/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/playback/animation_event_controller.h"
#include "src/playback/camera_controller.h"
#include "src/playback/motion_background.h"
#include "src/playback/temporary_glitch.h"
#include "tests/playback/action_manager_fixture.h"

namespace velmora::testing {
namespace {

// A controller with a single trigger of the same name. That is enough for a test to ask
// IsTriggerSet without any real animation.
std::shared_ptr<engine::AnimatorController> Triggers(const char* name) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddTrigger(name);
  return c;
}

// ---- Mini-game -----------------------------------------------------------------------------

class MiniGameTest : public ActionStageTest {
 public:
  MiniGameTest() {
    // The base constructor has already loaded the stage, so Talk exists here.
    engine::GameObject* talk = Obj("Canvas/Panel/Talk");
    game = talk->AddChild("MiniGame");
    game->SetActive(false);
    game->AddComponent<engine::Animator>(Triggers("isStoped"));
    for (const char* animal : {"Boar", "Bear"})
      game->AddChild(animal)->AddComponent<engine::Animator>(Triggers("isKilled"));
    engine::GameObject* fire = game->AddChild("Particle System");
    // The second list entry creates a nested object with the same name as its parent. The
    // mini-game therefore has an outer and an inner particle system, which the tests read as
    // particle1 and particle2.
    for (engine::GameObject* o : {fire, fire->AddChild("Particle System")}) {
      auto* p = o->AddComponent<engine::ParticleSystem>();
      p->playOnAwake = false;
      p->loop = false;
      // With looping off, emission lasts 1 second after the shot, while a particle lives 0.5
      // seconds longer. The gap lets a test tell the end of emission from the end of the last
      // particle.
      p->duration = 1.0;
      p->startLifetime = 0.5;
    }
    // Added last, when the animator, both animals and both particle systems are in place.
    game->AddComponent<MiniGameInScene>();
  }
  MiniGameInScene* mini() { return game->GetComponent<MiniGameInScene>(); }
  engine::GameObject* game = nullptr;
};

TEST_F(MiniGameTest, ShowsTheAnimalOfTheActionAndHidesTheOther) {
  Do("MiniGame_Bear");
  EXPECT_TRUE(game->activeSelf());
  EXPECT_TRUE(game->Find("Bear", true)->activeSelf());
  EXPECT_FALSE(game->Find("Boar", true)->activeSelf());
  // The component must hold the very object that is shown, so addresses are compared and not
  // names.
  EXPECT_EQ(mini()->animal.get(), game->Find("Bear", true));
}

TEST_F(MiniGameTest, FinishesOnItsOwnOnceTheFireStopsEmittingAndTheStoryMovesOnOneLine) {
  Do("MiniGame_Boar");
  runtime.Frames(3);
  EXPECT_EQ(Clicks("ButtonNext"), 0) << "nothing happens before the tap";

  // Opened after the mini-game was started, so the sound found below was asked for by Fire.
  engine::LogCapture log;
  mini()->Fire();
  EXPECT_TRUE(game->Find("Boar", true)->GetComponent<engine::Animator>()->IsTriggerSet("isKilled"));
  EXPECT_TRUE(game->GetComponent<engine::Animator>()->IsTriggerSet("isStoped"));
  EXPECT_TRUE(mini()->particle1->isEmitting());
  EXPECT_TRUE(mini()->particle2->isEmitting());
  EXPECT_TRUE(log.Contains("SoundAction_FireArrow")) << "the arrow sound is asked for";

  // Brackets the 1 second of emission: at 0.9 seconds nothing has finished, at 1.1 the game is
  // hidden and the story has moved on. Particles emitted late could live until 1.5 seconds, so the
  // game does not wait for them.
  runtime.Run(0.9);
  EXPECT_EQ(Clicks("ButtonNext"), 0);
  EXPECT_TRUE(game->activeSelf());
  runtime.Run(0.2);
  EXPECT_EQ(Clicks("ButtonNext"), 1);
  EXPECT_FALSE(game->activeSelf());
  EXPECT_FALSE(mini()->isFireStarted);
  // Runs on well past the finish, to catch a component that would press the next button again on
  // later frames.
  runtime.Run(1);
  EXPECT_EQ(Clicks("ButtonNext"), 1) << "exactly one line";
}

TEST_F(MiniGameTest, ABearIsShotWithAFireBall) {
  Do("MiniGame_Bear");
  engine::LogCapture log;
  mini()->Fire();
  EXPECT_TRUE(log.Contains("SoundAction_FireBall"));
}

// ---- Animation events ------------------------------------------------------------------------

class AnimationEventTest : public ActionStageTest {
 public:
  // Reuses a controller that is already there, so a test may call this repeatedly for one object
  // without stacking components that would each answer a message.
  AnimationEventController* On(engine::GameObject* o) {
    auto* c = o->GetComponent<AnimationEventController>();
    return c ? c : o->AddComponent<AnimationEventController>();
  }
};

TEST_F(AnimationEventTest, PrologFinishedHidesThePrologAndContinuesTheStory) {
  // Both objects start hidden. The action shows them first, since otherwise the two visibility
  // checks below would hold even if PrologFinished did nothing.
  Do("ShowChapterName");
  On(Obj("Canvas/Panel/Talk/PrologHolder"))->PrologFinished();
  EXPECT_FALSE(Active("Canvas/Panel/Talk/PrologHolder/BackgroundProlog"));
  EXPECT_FALSE(Active("Canvas/Panel/Talk/ChapterName"));
  EXPECT_EQ(Clicks("ButtonNext"), 1);
}

TEST_F(AnimationEventTest, CameraOutActorFramesTheActorToShow) {
  engine::GameObject* actors = Obj("Actors");
  actors->AddChild("Theo");
  engine::GameObject* text = Obj("Canvas/Panel/Talk")->AddChild("Actor_Text");
  auto* group = text->AddComponent<engine::CanvasGroup>();
  // Starts from the opposite of what is expected, so the checks on alpha and interactable pass
  // only if the event changed them.
  group->alpha = 0;
  group->interactable = false;
  // This name selects the actor to frame and the text to reveal: Theo goes to the origin, while
  // Me, the other child of Actors, is moved to a height of 50.
  GlobalVariables::actorToShow = "Theo";
  On(Obj("Canvas"))->CameraOutActor();
  EXPECT_EQ(Obj("Actors/Theo")->transform().localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(Obj("Actors/Me")->transform().localPosition, (engine::Vec3{0, 50, 0}));
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(AnimationEventTest, EventsByMethodName) {
  engine::GameObject* panel = Obj("Canvas/Panel");
  On(panel);
  // Methods are reached by their name as a string, as animation events do it, so the compiler does
  // not notice when one is renamed. The payload arrives as the method's argument: 1 is stored as
  // 1, 0 as 0.
  panel->SendMessage("ChoiserAnima", 1);
  EXPECT_EQ(GlobalVariables::isChoserAnima, 1);
  panel->SendMessage("ChoiserAnima", 0);
  EXPECT_EQ(GlobalVariables::isChoserAnima, 0);
  panel->SendMessage("SoundOn", std::string("Bell"));
  EXPECT_TRUE(
      runtime->Find("SoundManager/Bell", true)->GetComponent<engine::AudioSource>()->isPlaying());
  // Only the return value is checked here: true means that a component on the object took the
  // message.
  EXPECT_TRUE(panel->SendMessage("CameraOnActor"));
}

TEST(AnimationEventNavigation, TheClosedCoverOpensTheScreenOfTheTargetCode) {
  struct Case {
    int code;
    std::string screen;
  };
  // Codes 2 to 5 have a screen of their own. Both 0 and the unassigned 42 end on MainMenu, so an
  // unexpected code still leads to a screen that exists.
  const std::vector<Case> cases = {{2, "EndMenu"},     {3, "EditorCharacter"}, {4, "BlogScene"},
                                   {5, "RatingScene"}, {0, "MainMenu"},        {42, "MainMenu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each case gets new static state and a new runtime, because the case before it has left the
    // Gameplay screen and set isNextScene.
    GlobalVariables::ResetForTests();
    GlobalVariables::isFirstSceneLoaded = true;
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
    StoryChapter chapter;
    chapter.state = ChapterStatus::Unlock;
    GlobalVariables::storyBook->listChapter.push_back(std::move(chapter));
    testing_support::TestRuntime rt;
    int index = 0;
    // The six screens get the numbers 0 to 5 and Gameplay gets 6. EndMenu, for instance, is number
    // 2 and also target code 2, but code 0 must open MainMenu although number 0 is Loading.
    for (const char* s :
         {"Loading", "MainMenu", "EndMenu", "EditorCharacter", "BlogScene", "RatingScene"})
      rt->RegisterScreen(s, index++, [](engine::Runtime& r) { r.CreateObject("Marker"); });
    rt->RegisterScreen("Gameplay", index, [](engine::Runtime& r) {
      engine::GameObject* canvas = r.CreateObject("Canvas");
      canvas->AddComponent<MenuManager>();
      canvas->AddComponent<ScenaControler>();
      canvas->AddChild("Panel")
          ->AddChild("TransitionCover")
          ->AddComponent<AnimationEventController>();
    });
    rt->LoadScreenNow("Gameplay");
    rt.Frames(1);
    GlobalVariables::isNextScene = c.code;
    rt->Find("Canvas/Panel/TransitionCover")->SendMessage("GoToNextScene");
    // Gives the requested screen one frame to become active before it is checked.
    rt.Frames(1);
    EXPECT_EQ(rt->activeScreen(), c.screen);
  }
  // No fixture destructor runs for a plain TEST, so the last case's values are reset by hand.
  GlobalVariables::ResetForTests();
}

TEST(AnimationEventNavigation, OnScreensWithoutAStoryTheStoryIsNotTouched) {
  GlobalVariables::ResetForTests();
  GlobalVariables::isFirstSceneLoaded = true;
  testing_support::TestRuntime rt;
  rt->RegisterScreen("BlogScene", 6, [](engine::Runtime& r) {
    engine::GameObject* app = r.CreateObject("Aplikacija");
    app->AddComponent<StoryManager>();
    r.CreateObject("Actor_Theo")->AddComponent<AnimationEventController>();
  });
  rt->LoadScreenNow("BlogScene");
  rt.Frames(1);
  auto* events = rt->Find("Actor_Theo")->GetComponent<AnimationEventController>();
  // Aplikacija does carry a StoryManager on this screen, yet the controller must not pick it up.
  EXPECT_FALSE(events->_storyManager);
  // These calls carry no expectation of their own; the check is that they return without a story
  // to work on.
  events->ActorFinishRightToLeft();
  events->AnswerShow(0);
  events->KissAnimationFinish();
  GlobalVariables::ResetForTests();
}

// ---- Camera zoom, glitch and parallax --------------------------------------------------------

TEST(CameraZoom, ZoomsInTowardsThePositionAndFieldOfViewThenBackOut) {
  testing_support::TestRuntime rt;
  engine::GameObject* o = rt->CreateObject("Zoom Camera");
  auto* cam = o->AddComponent<engine::Camera>();
  // Set before the first frame, because the controller records this position and the camera's
  // field of view as its way back. The test sets no field of view, so the 60 expected below is the
  // camera's default.
  o->transform().localPosition = {0, 0, -10};
  auto* zoom = o->AddComponent<CameraController>();
  zoom->zoomInPos = {0, 3, -6};
  zoom->zoomInFoV = 40;
  zoom->zoomSpeed = 3;
  rt.Frames(1);
  EXPECT_EQ(zoom->zoomOutPos, (engine::Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(zoom->zoomOutFoV, 60);

  zoom->Zoom(true);
  // The direction flags switch as soon as Zoom is called, while zoom stays true only as long as
  // the move is running.
  EXPECT_TRUE(zoom->zoom && zoom->zoomedIn && !zoom->zoomedOut);
  rt.Frames(1);
  EXPECT_GT(o->transform().localPosition.y, 0);
  // A single frame changes the field of view by exactly one step, here downwards from 60 towards
  // 40.
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60 - CameraController::kFoVStep);
  rt.Run(10);
  EXPECT_FALSE(zoom->zoom) << "the move ends once the height is reached";
  EXPECT_EQ(o->transform().localPosition, zoom->zoomInPos);
  // The position has to arrive exactly, but fixed steps need not land on 40, so one step of
  // difference is allowed.
  EXPECT_NEAR(cam->fieldOfView, 40, CameraController::kFoVStep);

  zoom->Zoom(false);
  rt.Run(10);
  EXPECT_FALSE(zoom->zoom);
  EXPECT_EQ(o->transform().localPosition, zoom->zoomOutPos);
  EXPECT_NEAR(cam->fieldOfView, 60, CameraController::kFoVStep);
}

TEST(Glitch, TheBackgroundShowsTheGlitchMaterialForHalfASecond) {
  testing_support::TestRuntime rt;
  engine::GameObject* o = rt->CreateObject("Background");
  auto* image = o->AddComponent<engine::Image>();
  auto* glitch = o->AddComponent<TemporaryGlitch>();
  // The controller needs both the image and the material, so they are assigned before the first
  // frame.
  glitch->background = image;
  glitch->glitchMaterial = std::make_shared<engine::Material>("Glitch");
  rt.Frames(1);
  ASSERT_EQ(TemporaryGlitch::instance.get(), glitch);
  TemporaryGlitch::instance->StartGlitching();
  EXPECT_EQ(image->materialName(), "Glitch");
  // Samples on both sides of the half second: at 0.45 the glitch still shows, at 0.55 it is gone.
  // The image had no material before, so going back means a null one.
  rt.Run(0.45);
  EXPECT_EQ(image->materialName(), "Glitch");
  rt.Run(0.1);
  EXPECT_EQ(image->material, nullptr);
  engine::GameObject::Destroy(o);
  // The destroyed object is given one frame to go away; after that the static instance must be
  // empty instead of pointing at it.
  rt.Frames(1);
  EXPECT_FALSE(TemporaryGlitch::instance);
}

TEST(Parallax, TiltMovesTheBackgroundTheOtherWayWithinItsRange) {
  struct Case {
    engine::Vec3 tilt;
    int frames;
    engine::Vec2 expected;
  };
  // The start is {10, 20}. A tilt of 0.5 moves x by 0.5 in each frame, so 4 frames give 10 - 2 =
  // 8. The limits are positions and not distances from the start: in the last row x rises by 15 to
  // 25, while y falls by 45 to -25.
  const std::vector<Case> cases = {
      {{0.04f, -0.049f, -1}, 60, {10, 20}},  // lying still: readings below 0.05 count as none
      {{0.5f, 0, -1}, 4, {8, 20}},           // tilted right: the picture moves left
      {{0, -2, -1}, 60, {10, 25}},           // held to the range
      {{-3, 3, -1}, 60, {25, -25}},
  };
  for (const Case& c : cases) {
    // A new runtime for each case puts the picture back at its start; otherwise the shift of one
    // row would carry over into the next.
    testing_support::TestRuntime rt;
    engine::GameObject* o = rt->CreateObject("Background");
    o->transform().localPosition = {10, 20, 0};
    o->AddComponent<MotionBackground>();
    rt->accelerometer().SetAcceleration(c.tilt);
    rt.Frames(c.frames);
    EXPECT_EQ((engine::Vec2{o->transform().localPosition.x, o->transform().localPosition.y}),
              c.expected)
        << c.tilt.x << "," << c.tilt.y;
  }
}

}  // namespace
}  // namespace velmora::testing
