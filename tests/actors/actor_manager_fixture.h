/*
 * Builds a stage in code and gives tests helpers to drive it and read it back. SetUp fills the
 * story book, then Build creates the objects whose names and paths the tests look up. A test calls
 * Initialize once, then Say for each line, and checks pending triggers before running the runtime,
 * because running lets the camera animator use them up. Clip end events reach StageEvents, which
 * reads GlobalVariables::actorToShow to place the slots and moves the text on.
 */
#pragma once
// A small gameplay stage for the actor manager tests, built by hand: the
// canvas with the text holder "Actor_Text" (name plate "Name"), the text box
// and its buttons, canvas actors (narrator, clock narrator, puppy, phone),
// the background animator, stage slots with skinned characters, and an
// "Actor Camera" whose moves last half a second and end with the message
// CameraOutActor.
//
// StageEvents stands in for the animation event entry points: on
// CameraOutActor it frames the actor to show and parks the text box at the
// text holder; on ActorFinishRightToLeft it starts the text.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_manager.h"
#include "src/app/menu_manager.h"
#include "src/localization/language_manager.h"
#include "src/playback/text_box.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace actor_manager_test {

// One instance sits on the camera and one on each canvas actor, and each keeps its own counters. A
// test that reads the camera's instance therefore does not see messages sent to the narrator.
class StageEvents : public engine::Component {
 public:
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    if (method == "CameraOutActor") {
      ++cameraOut;
      engine::Runtime& rt = runtime();
      if (engine::GameObject* actors = rt.Find("Actors", true))
        for (int i = 0; i < actors->childCount(); ++i) {
          // With actorToShow "Theo", the Theo slot goes to y 0 while Me and Nadia go to y 50, out
          // of frame. The value "null" matches no slot, so all of them leave.
          engine::GameObject* slot = actors->GetChild(i);
          slot->transform().localPosition = slot->name() == velmora::GlobalVariables::actorToShow
                                                ? engine::Vec3{}
                                                : engine::Vec3{0, 50, 0};
        }
      if (auto* box = rt.FindObjectOfType<velmora::TextBox>(true))
        box->SetPosition(rt.Find("Canvas/Panel/Talk/Actor_Text", true));
      return true;
    }
    if (method == "ActorFinishRightToLeft") {
      ++actorFinished;
      // Calls the text box directly with the method that its own opening clip names as end event,
      // so an opened canvas actor starts the text in the same way.
      if (auto* box = runtime().FindObjectOfType<velmora::TextBox>(true)) box->AnimScaleFinish();
      return true;
    }
    // Other messages go to the base class, whose answer is passed on; the two handled above return
    // true even when no text box is found.
    return Component::ReceiveMessage(method, arg);
  }
  int cameraOut = 0;
  int actorFinished = 0;
};

inline constexpr float kMoveSeconds = 0.5f;
inline const std::vector<std::string> kMoves = {"Left", "Right", "RightOld"};

// For "Left" this makes the trigger MoveCameraLeft, the half-second state MoveLeft and its way
// back to Idle. The names are built from kMoves, which PendingMove also uses, so a new move needs
// to be added in that list alone.
inline engine::ControllerPtr CameraController() {
  auto c = std::make_shared<engine::AnimatorController>("Actor Camera");
  auto& layer = c->AddLayer("Base Layer");
  layer.AddState("Idle");
  for (const std::string& m : kMoves) {
    c->AddTrigger("MoveCamera" + m);
    // The event sits at the very end of the state, so a test can check at 0.4 seconds that nothing
    // is framed yet and at 0.6 that it is.
    layer.AddState("Move" + m, kMoveSeconds).AddEvent(kMoveSeconds, "CameraOutActor");
    layer.AddTransition("", "Move" + m).When("MoveCamera" + m);
    layer.AddTransition("Move" + m, "Idle").ExitTime(1);
  }
  return c;
}

// Triggers only: they stay set until the test reads and resets them.
inline engine::ControllerPtr BackgroundController() {
  auto c = std::make_shared<engine::AnimatorController>("Background");
  c->AddLayer("Base Layer").AddState("Center");
  for (const char* t : {"goCenter", "goLeftCenter", "goRightCenter"}) c->AddTrigger(t);
  return c;
}

// Each emotion yields three triggers and two layers: Smile gives Smile, Trigger_Face_Smile and
// Trigger_Mouth_Smile, plus the layers Face_Smile and Mouth_Smile. The layer names have to match
// the entries that Cast writes into dicEmoParameter. Tests read the weight of the Talk layer to
// see whether the mouth moves.
inline engine::ControllerPtr CharacterController() {
  auto c = std::make_shared<engine::AnimatorController>("Character");
  c->AddBool("IsOpen");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Idle");
  for (const char* emotion : {"Neutral", "Smile"}) {
    c->AddTrigger(emotion);
    for (const std::string part : {"Face_", "Mouth_"}) {
      c->AddTrigger("Trigger_" + part + emotion);
      c->AddLayer(part + emotion, 0).AddState("Idle");
    }
  }
  c->AddLayer("Talk", 0).AddState("Idle");
  return c;
}

// Knows just Neutral and Smile, so a line with another emotion, such as Cry, exercises the report
// for an emotion the actor lacks.
inline velmora::ActorData Cast(const std::string& key, int anima2D, int textOnMe) {
  velmora::ActorData d(key, "actor_" + key, anima2D, textOnMe);
  d.dicEmoParameter["Neutral"] = {"Face_Neutral", "Mouth_Neutral"};
  d.dicEmoParameter["Smile"] = {"Face_Smile", "Mouth_Smile"};
  return d;
}

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    velmora::GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    velmora::GlobalVariables::strMyName = "Mira";
    velmora::GlobalVariables::strDogName = "Biscuit";
    auto book = std::make_unique<velmora::StoryBook>();
    // The two numbers are the skinned flag and the text-on-me flag passed to ActorData. Ghost is
    // in the cast on purpose without an object in Build, so its key stays unmapped and its lines
    // take the error path.
    for (auto [key, anima, onMe] :
         std::vector<std::tuple<std::string, int, int>>{{"Me", 1, 1},
                                                        {"Theo", 1, 1},
                                                        {"Nadia", 1, 1},
                                                        {"Narator", 0, 0},
                                                        {"Narator_Clock", 0, 0},
                                                        {"Text", 0, 0},
                                                        {"Puppy", 0, 1},
                                                        {"Phone", 0, 0},
                                                        {"Ghost", 1, 1}})
      book->dicActorsData[key] = Cast(key, anima, onMe);
    // There is no "_usa" entry, which lets a test see the plate fall back to the key "Theo".
    book->dicActorsData["Theo"].dicNames = {
        {"_eng", "Theo Marlow"}, {"_fr", "Théo"}, {"_ar", "ثيو"}};
    book->dicActorsData["Puppy"].dicNames = {{"_eng", "++++"}};
    // The move leaves book empty, so every change to the cast has to come before this line.
    velmora::GlobalVariables::storyBook = std::move(book);
    Build();
  }
  void TearDown() override {
    velmora::GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
  }

  // The activation batch lives until this method returns and so spans the whole stage, from the
  // canvas to the manager.
  void Build() {
    engine::ActivationBatch batch(rt.rt());
    engine::GameObject* canvas = rt->CreateObject("Canvas");
    canvas->AddComponent<velmora::MenuManager>();
    talk = canvas->AddChild("Panel")->AddChild("Talk");
    actorText = talk->AddChild("Actor_Text");
    // Tests read this group's alpha: 1 while the holder carries the text, as for Theo or the
    // narrator, and 0 for the puppy.
    actorText->AddComponent<engine::CanvasGroup>();
    plate = actorText->AddChild("Name");
    plate->AddComponent<engine::Text>();
    actorText->AddChild("HolderTexBox")->AddChild("PositionTexBox");
    engine::OpenCloseOptions actorOpen;
    // All four canvas actors share these options, so the end of each one's opening sends this
    // message, which StageEvents turns into the start of the text.
    actorOpen.openEndEvent = "ActorFinishRightToLeft";
    narrator = CanvasActor("Actor_Narator", actorOpen);
    engine::GameObject* clockNarrator = CanvasActor("Actor_Narator_Clock", actorOpen);
    clock = clockNarrator->AddChild("HolderTexBox")
                ->AddChild("Image")
                ->AddChild("Shadow")
                ->AddChild("Clock");
    // Made without an end event, so the clock's own animation cannot start the text a second time.
    clock->AddComponent<engine::Animator>(engine::MakeOpenCloseController());
    clock->AddChild("mala");
    clock->AddChild("velika");
    puppy = CanvasActor("Actor_Puppy", actorOpen);
    puppy->AddChild("emotion")->AddComponent<engine::Image>();
    phone = CanvasActor("Actor_Phone", actorOpen);
    phone->AddChild("Phone")->AddComponent<engine::Animator>(engine::MakeOpenCloseController());

    engine::GameObject* boxObject = talk->AddChild("TextBox");
    engine::OpenCloseOptions boxOpen;
    boxOpen.openEndEvent = "AnimScaleFinish";
    boxObject->AddComponent<engine::Animator>(engine::MakeOpenCloseController(boxOpen));
    boxObject->AddChild("Text")->AddComponent<engine::Text>();
    talk->AddChild("ButtonNext")->AddComponent<engine::Button>();
    talk->AddChild("ButtonEOL")->AddComponent<engine::Button>();
    box = boxObject->AddComponent<velmora::TextBox>();
    talk->AddChild("BlackCoverChoiceser");

    engine::GameObject* back = rt->CreateObject("CanvasBack");
    background = back->AddChild("Panel")
                     ->AddChild("Background")
                     ->AddComponent<engine::Animator>(BackgroundController());

    engine::GameObject* actors = rt->CreateObject("Actors");
    // Each key names two nested objects. The outer one is the slot that the camera event moves;
    // the inner one carries the animator and ActorControl and is what GetActor returns.
    for (const char* key : {"Me", "Theo", "Nadia"}) {
      engine::GameObject* character = actors->AddChild(key)->AddChild(key);
      character->AddComponent<engine::Animator>(CharacterController());
      characters[key] = character->AddComponent<velmora::ActorControl>();
    }

    engine::GameObject* camera = rt->CreateObject("Actor Camera");
    cameraAnim = camera->AddComponent<engine::Animator>(CameraController());
    events = camera->AddComponent<StageEvents>();
    for (engine::GameObject* o : {narrator, clockNarrator, puppy, phone})
      o->AddComponent<StageEvents>();

    manager = rt->CreateObject("Aplikacija")->AddComponent<velmora::ActorManager>();
  }

  engine::GameObject* CanvasActor(const std::string& name, const engine::OpenCloseOptions& open) {
    engine::GameObject* o = talk->AddChild(name);
    o->AddComponent<engine::Animator>(engine::MakeOpenCloseController(open));
    return o;
  }

  // The scene build's hand-over, then time for the text box to open.
  void Initialize() {
    manager->InitializeActorManager();
    rt.Run(0.5);
  }

  // What the story manager does with a line.
  void Say(const std::string& actor, const std::string& text = "Hello there.",
           velmora::ActorEmotion emotion = velmora::ActorEmotion::Smile) {
    velmora::Line line;
    line.actor = actor;
    line.textLine = text;
    line.emotion = emotion;
    // The box must hold the new line before SetActor runs, because a speaker who is already on
    // stage starts the text at once inside that call.
    box->ShowLine(line);
    manager->SetActor(line);
  }

  // The camera move whose trigger is waiting, or "" for none.
  std::string PendingMove() const {
    // Only looks and resets nothing, so call it right after Say, before time runs and the animator
    // takes the trigger.
    for (const std::string& m : kMoves)
      if (cameraAnim->IsTriggerSet("MoveCamera" + m)) return m;
    return "";
  }
  // Joins all set triggers and resets them, so the next call reports new ones only. If two were
  // set at once the result would be "goCentergoLeftCenter", which matches no expected single name.
  std::string PendingBackground() {
    std::string fired;
    for (const char* t : {"goCenter", "goLeftCenter", "goRightCenter"})
      if (background->IsTriggerSet(t)) {
        fired += t;
        background->ResetTrigger(t);
      }
    return fired;
  }
  bool Open(engine::GameObject* o) const {
    return o->GetComponent<engine::Animator>()->GetBool("IsOpen");
  }
  std::string BoxText() const { return box->GetText() ? box->GetText()->text : "?"; }
  std::string PlateText() const { return plate->GetComponent<engine::Text>()->text; }

  // Declared first and so destroyed last. The raw pointers below refer to objects created in this
  // runtime and must not be used beyond it.
  testing_support::TestRuntime rt;
  engine::LogCapture log;
  engine::GameObject* talk = nullptr;
  engine::GameObject* actorText = nullptr;
  engine::GameObject* plate = nullptr;
  engine::GameObject* narrator = nullptr;
  engine::GameObject* clock = nullptr;
  engine::GameObject* puppy = nullptr;
  engine::GameObject* phone = nullptr;
  engine::Animator* background = nullptr;
  engine::Animator* cameraAnim = nullptr;
  StageEvents* events = nullptr;
  velmora::TextBox* box = nullptr;
  velmora::ActorManager* manager = nullptr;
  std::map<std::string, velmora::ActorControl*> characters;
};

}  // namespace actor_manager_test
