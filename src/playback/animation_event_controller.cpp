/*
 * Turns calls made by name from animation clips into calls on the navigation, the story manager,
 * the actor manager, the text box and a few globals. ReceiveMessage looks the name up in a table
 * and runs the matching method; those that need a collaborator first fill the cached references
 * through FindCollaborators or textBox. A missing collaborator makes the event do nothing, and the
 * scene change and the end of the prologue also log a warning. CameraOutActor and PrologFinished
 * work on scene objects found by path.
 */
#include "src/playback/animation_event_controller.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "src/actors/actor_manager.h"
#include "src/audio/sound_manager.h"
#include "src/playback/scena_controler.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"
#include "src/state/global_variables.h"

namespace velmora {

namespace {

// The current runtime is asked for only when there is one; otherwise the lookup gives null, which
// the callers check.
engine::GameObject* FindPath(std::string_view path) {
  return engine::Runtime::HasCurrent() ? engine::Runtime::Current().Find(path, true) : nullptr;
}

}  // namespace

bool AnimationEventController::IsStoryFreeScreen(std::string_view screen) {
  static constexpr std::array<std::string_view, 5> kScreens = {
      "MainMenu", "EndMenu", "EditorCharacter", "BlogScene", "RatingScene"};
  for (std::string_view s : kScreens)
    if (s == screen) return true;
  return false;
}

void AnimationEventController::Start() { FindCollaborators(); }

// Fills only the references that are still empty, so events can call it each time: a lookup that
// succeeded is not repeated, and one that failed is tried again.
void AnimationEventController::FindCollaborators() {
  if (!_scenaControler) _scenaControler = ScenaControler::Find();
  // The navigation is fetched before this exit, since GoToNextScene also has to work on the
  // screens without a story.
  if (IsStoryFreeScreen(runtime().activeScreen())) return;
  engine::GameObject* aplikacija = FindPath("Aplikacija");
  if (aplikacija == nullptr) return;
  if (!_storyManager) _storyManager = aplikacija->GetComponent<StoryManager>();
  if (!_actorManager) _actorManager = aplikacija->GetComponent<ActorManager>();
}

TextBox* AnimationEventController::textBox() {
  FindCollaborators();
  // The story manager's own box comes first; the search through the scene below serves when there
  // is no manager yet or it holds no box.
  if (_storyManager && _storyManager->_textBox) return _storyManager->_textBox.get();
  if (IsStoryFreeScreen(runtime().activeScreen())) return nullptr;
  return runtime().FindObjectOfType<TextBox>(true);
}

// ---- Events ---------------------------------------------------------------------------------

void AnimationEventController::GoToNextScene() {
  FindCollaborators();
  ScenaControler* nav = _scenaControler.get();
  if (nav == nullptr) {
    engine::LogWarning(
        "AnimationEventController: no ScenaControler on \"Canvas\" to go to the next scene");
    return;
  }
  // isNextScene is read only now, so it has to be set before the clip reaches this event.
  nav->CompleteRequest(GlobalVariables::isNextScene);
}

void AnimationEventController::ActorFinishLeftToRigh() {
  const std::string& name = gameObject()->name();
  if (name != "Actor_Me" || name == "Choiceser") return;
  if (TextBox* box = textBox()) box->SetPosition(gameObject());
}

void AnimationEventController::ActorFinishRightToLeft() {
  const std::string& name = gameObject()->name();
  // The object's name decides here, not the clip: "Actor_Me" has its own arrival event above.
  if (name == "Choiceser" || name == "Actor_Me") return;
  if (TextBox* box = textBox()) box->AnimScaleFinish();
}

void AnimationEventController::AnswerShow(int i) {
  FindCollaborators();
  if (_storyManager) _storyManager->AnswerAnimation(i);
}

void AnimationEventController::AnswerShowQuest(int i) {
  FindCollaborators();
  if (_storyManager) _storyManager->AnswerAnimationQuest(i);
}

void AnimationEventController::SetActiveCurrentActor(int isShow) {
  FindCollaborators();
  // Only exactly 1 shows the actor; 0, 2 and -1 all hide it.
  if (_actorManager) _actorManager->ShowCurrentActor(isShow == 1);
}

void AnimationEventController::SoundOn(const std::string& clip) { SoundManager::SoundAction(clip); }

void AnimationEventController::ChoiceserFinish() {
  FindCollaborators();
  if (_actorManager) _actorManager->CheckFinishChoiceser();
}

void AnimationEventController::KissAnimationFinish() {
  if (TextBox* box = textBox()) box->Next();
}

// Stores the clip's number unchanged and needs no collaborator, so it takes effect on story-free
// screens too.
void AnimationEventController::ChoiserAnima(int flag) { GlobalVariables::isChoserAnima = flag; }

// Empty, but listed in kMethods, so a clip that sends this name still finds a handler.
void AnimationEventController::CameraOnActor() {}

void AnimationEventController::CameraOutActor() {
  // Every slot goes to y = 50 first and the framed one then returns to 0; in the other order the
  // loop would push it out again. If actorToShow names nothing under "Actors", all of them stay
  // out.
  if (engine::GameObject* actors = FindPath("Actors")) {
    for (int i = 0; i < actors->childCount(); ++i)
      actors->GetChild(i)->transform().localPosition = {0, 50, 0};
    if (engine::GameObject* framed = actors->Find(GlobalVariables::actorToShow, true))
      framed->transform().localPosition = {0, 0, 0};
  }
  engine::GameObject* actorText = FindPath("Canvas/Panel/Talk/Actor_Text");
  if (actorText == nullptr) return;
  if (TextBox* box = textBox()) box->SetPosition(actorText);
  // Alpha covers only the look; the other two let the group take input again.
  if (auto* group = actorText->GetComponent<engine::CanvasGroup>()) {
    group->alpha = 1;
    group->blocksRaycasts = true;
    group->interactable = true;
  }
}

void AnimationEventController::PrologFinished() {
  for (std::string_view path :
       {"Canvas/Panel/Talk/PrologHolder/BackgroundProlog", "Canvas/Panel/Talk/ChapterName"})
    if (engine::GameObject* o = FindPath(path)) o->SetActive(false);
  engine::GameObject* next = FindPath("Canvas/Panel/Talk/ButtonNext");
  // A missing object and an object without a Button both give null here and end in the same
  // warning.
  engine::Button* button = next ? next->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) {
    engine::LogWarning(
        "AnimationEventController: no button \"Canvas/Panel/Talk/ButtonNext\" to end the prologue");
    return;
  }
  // Running the button's own listeners moves the story on by the same path as a tap, after the
  // prologue objects have been hidden.
  button->onClick.Invoke();
}

// ---- Messages by method name ------------------------------------------------------------------

bool AnimationEventController::ReceiveMessage(std::string_view method,
                                              const engine::MessageArg& arg) {
  using Self = AnimationEventController;
  using Arg = engine::MessageArg;
  // The strings are what clips send, so renaming a C++ method must leave its string alone. Each
  // lambda unpacks the argument into the int or string its method takes, or ignores it.
  static constexpr engine::Method<Self> kMethods[] = {
      {"GoToNextScene", [](Self& s, const Arg&) { s.GoToNextScene(); }},
      {"ActorFinishLeftToRigh", [](Self& s, const Arg&) { s.ActorFinishLeftToRigh(); }},
      {"ActorFinishRightToLeft", [](Self& s, const Arg&) { s.ActorFinishRightToLeft(); }},
      {"AnswerShow", [](Self& s, const Arg& a) { s.AnswerShow(engine::ArgInt(a)); }},
      {"AnswerShowQuest", [](Self& s, const Arg& a) { s.AnswerShowQuest(engine::ArgInt(a)); }},
      {"SetActiveCurrentActor",
       [](Self& s, const Arg& a) { s.SetActiveCurrentActor(engine::ArgInt(a)); }},
      {"SoundOn", [](Self& s, const Arg& a) { s.SoundOn(engine::ArgString(a)); }},
      {"ChoiceserFinish", [](Self& s, const Arg&) { s.ChoiceserFinish(); }},
      {"KissAnimationFinish", [](Self& s, const Arg&) { s.KissAnimationFinish(); }},
      {"ChoiserAnima", [](Self& s, const Arg& a) { s.ChoiserAnima(engine::ArgInt(a)); }},
      {"CameraOnActor", [](Self& s, const Arg&) { s.CameraOnActor(); }},
      {"CameraOutActor", [](Self& s, const Arg&) { s.CameraOutActor(); }},
      {"PrologFinished", [](Self& s, const Arg&) { s.PrologFinished(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
