#pragma once
// AnimationEventController: the entry points of the gameplay screen's
// animation events. It sits on the actor objects, the text box, the choice
// panels, the transition cover and the prologue; each clip calls one of the
// methods below by name at its end (see ReceiveMessage).
//
// On the screens without a story ("MainMenu", "EndMenu", "EditorCharacter",
// "BlogScene", "RatingScene") only the navigation is looked up, and events
// that need the story manager or the actor manager do nothing there.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace velmora {

class ActorManager;
class ScenaControler;
class StoryManager;
class TextBox;

class AnimationEventController : public engine::Component {
 public:
  // ---- Events ----------------------------------------------------------------------
  // The transition cover has closed: the screen GlobalVariables::isNextScene
  // names is opened by the navigation (1 next scene, 2 end menu, 3 editor,
  // 4 blog, 5 rating, anything else home).
  void GoToNextScene();
  // On "Actor_Me" (not "Choiceser"): the text box is parked on this actor.
  void ActorFinishLeftToRigh();
  // On any object but "Choiceser" and "Actor_Me": the text starts.
  void ActorFinishRightToLeft();
  // Answer button i of the ordinary panel opens.
  void AnswerShow(int i);
  // Answer button i of the quest panel opens (the quest panel's own clip).
  void AnswerShowQuest(int i);
  // 1 brings the current actor back, anything else hides it.
  void SetActiveCurrentActor(int isShow);
  void SoundOn(const std::string& clip);
  void ChoiceserFinish();
  void KissAnimationFinish();
  void ChoiserAnima(int flag);
  void CameraOnActor();
  // The camera move has ended: every stage slot out of frame, the framed
  // actor (GlobalVariables::actorToShow) in, the text box at "Actor_Text".
  void CameraOutActor();
  void PrologFinished();

  // ---- Messages by method name --------------------------------------------------------
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // Screens on which no story manager or actor manager is looked up.
  static bool IsStoryFreeScreen(std::string_view screen);

  // ---- Collaborators ----------------------------------------------------------------
  engine::Ref<ScenaControler> _scenaControler;  // on "Canvas"
  engine::Ref<StoryManager> _storyManager;      // on "Aplikacija", story screens only
  engine::Ref<ActorManager> _actorManager;      // on "Aplikacija", story screens only

 protected:
  void Start() override;

 private:
  // Looked up again when an event comes before Start or after a restage.
  void FindCollaborators();
  TextBox* textBox();
};

}  // namespace velmora
