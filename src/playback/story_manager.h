#pragma once
// StoryManager: walks the current scene's story items one line at a time on
// the gameplay screen. Each line goes to the actor manager (whose stage
// animations start the text box's reveal) and its actions to the action
// dispatcher; a choice opens one of the two choice panels, the chosen
// answer is recorded in the story book and its response played; when the
// items run out the end-of-scene chain hands over to the navigation on
// "Canvas". It also holds the small stage hooks that story actions reach.
//
// It sits on "Aplikacija" beside ActorManager and ActionManager. The
// reading position is the one StoryBook of GlobalVariables; this component
// only moves it.
//
// The player's taps (TakesPlayerTap). A tap never acts on something the
// player has not seen, so the story never loses a line:
//  - Next takes a tap only while a line's reveal has ended and its speaker
//    stands in place (no camera move, no opening of the speaker still under
//    way); the skip button takes one only while a line's reveal runs.
//  - Neither takes a tap for the span of a transition: from an answer until
//    its reply's reveal starts (the reply's speaker comes on stage), from
//    the end of a scene until the next scene's first line (the cast leaving,
//    the cover closing, the stage being rebuilt), while the transition
//    cover is not fully open (closing for any request, opening on a new
//    stage), and while the chapter's title card shows.
//  - A line's reveal starts exactly once (TextBox::AnimScaleFinish), so a
//    late stage event can neither restart a line nor bring back a line that
//    is over.
//  - Whether the buttons are shown stays as the text box shows them: Next is
//    never offered after "DogName", "BabyName" or "THE END !!!".
//  - The story's own presses are no taps and pass: the title card's end
//    (PrologFinished), KissAnimationFinish, MiniGameFinished, the second run
//    of ShowEditAvatar and the naming prompt's confirmation (SetDogName) invoke
//    the click themselves. A moment's own tap area (the moment player's
//    enableNextLine) is a player's tap on Next and goes through this gate;
//    while the moment player holds taps back, TextBox::Next decides.
//  - Choice panels, answer buttons and naming prompts take input only while
//    their state machine is open (MenuManager::TakeInputOnlyWhenOpen); a
//    naming prompt's entry stands for Next and takes a name only when Next
//    would take a tap (the gameplay screen's prompt).
//
// Messages by method name (animation events, delayed calls, buttons):
// "StartStory", "ResetStory", "Next", "ShowChoiceser", "ShowChoiceserQuests",
// "ChoseAnswer" (object), "ChoseAnswerQuest" (object), "ConfirmChoseAnswer",
// "AnswerAnimation" (int: one button; none: the routine),
// "AnswerAnimationQuest" (int), "EndOfScene",
// "WaitBeforeNextScene", "EndOfChapter", "EndOfStory", and every stage hook
// by its own name with its story parameter as a string.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace velmora {

struct Line;
class ActionStory;
class MenuManager;
class ActorManager;
class ActionManager;
class TextBox;

class StoryManager : public engine::Component {
 public:
  // ---- Playing the story ---------------------------------------------------------
  // Shows the book's current line.
  void StartStory();
  // GlobalVariables::ResetStory(), then StartStory().
  void ResetStory();
  // Shows `line` (copied: the book may change under the line's actions), or,
  // for null, opens the choice panel of an unanswered choice or moves to
  // the next item (the end of the scene when there is none).
  void Show(const Line* line);
  // The next line of the current item (the text box's next button).
  void Next();

  // ---- The player's taps (the rule above) -------------------------------------------
  enum class PlayerTap { Next, Skip };
  // Whether a player's tap on the text box's next or skip button acts now.
  bool TakesPlayerTap(PlayerTap tap) const;
  // A transition is under way: no player tap reaches the text box.
  bool InTransition() const;

  // ---- Choices ---------------------------------------------------------------------
  void ShowChoiceser();
  void ShowChoiceserQuests();
  // Bound to the answer buttons; `goBtn` is the pressed button's object.
  void ChoseAnswer(engine::GameObject* goBtn);
  void ChoseAnswerQuest(engine::GameObject* goBtn);
  // Closes the choice cover and goes on without recording an answer.
  void ConfirmChoseAnswer();
  // Opens answer button `i` of the ordinary panel when it is active.
  void AnswerAnimation(int i);
  // The same on the quest panel (its own clip's event AnswerShowQuest).
  void AnswerAnimationQuest(int i);
  // Opens the active answer buttons one after another, 0.5 s apart.
  engine::Routine AnswerAnimation();

  // ---- End of scene, chapter and story -----------------------------------------------
  // Every actor leaves, then WaitBeforeNextScene after 0.2 s.
  void EndOfScene();
  void WaitBeforeNextScene();
  void EndOfChapter();
  void EndOfStory();

  // ---- Stage hooks (story actions) ------------------------------------------------------
  // "On" means on; any other text off.
  void ShowChapterName();
  void BallAnimation(const std::string& trigger);
  void BallSetActive(const std::string& active);
  void PaperAnimation();
  void PhotoAnimation();
  void FoundItem();
  void FoundItem2();
  void UnconsciousAnimation();
  void MomentAnimation();
  void MomentAnimationStay(const std::string& active);
  void MomentAnimationShare();
  void ParticleOn(const std::string& onOff);
  void MiniGame(const std::string& animalName);
  void Sentinel(const std::string& active);
  void ShowItem(const std::string& itemToShow, const std::string& active);

  // The story manager on the active screen's "Aplikacija"; null when none.
  static StoryManager* Find();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields (looked up when created; the panels and buttons set by the screen) ------
  engine::Ref<MenuManager> _menuManager;
  engine::Ref<ActorManager> _actorManager;
  engine::Ref<ActionManager> _actionManager;
  // Written by the text box when it is created.
  engine::Ref<TextBox> _textBox;
  engine::Ref<engine::GameObject> actorText;             // "Talk/Actor_Text"
  engine::Ref<engine::GameObject> _blackCoverChoiceser;  // "Talk/BlackCoverChoiceser"
  engine::Ref<engine::GameObject> choiceser;
  engine::Ref<engine::GameObject> choiceserTextHolder;  // choiceser's "TextHolder/PositionTexBox"
  engine::Ref<engine::GameObject> choiceserQuest;       // named "ChoiceserQuest"
  std::vector<engine::Ref<engine::GameObject>> listBtnAnswers;
  std::vector<engine::Ref<engine::GameObject>> listBtnAnswersQuest;
  engine::Vec3 oldChoiceserTextHolder;
  engine::Ref<engine::GameObject> oldChoiceserParent;
  bool isSetOldValue = false;

 protected:
  void Awake() override;
  void Start() override;
  // The text box follows the choice panel while it animates.
  void LateUpdate() override;

 private:
  void OpenChoicePanel(bool quest);
  void CloseChoicePanel(engine::GameObject* panel);
  static void OpenAnswerButton(const std::vector<engine::Ref<engine::GameObject>>& buttons, int i);
  void AfterAnswer(engine::GameObject* panel, const std::vector<ActionStory>& actions);
  void RunActions(const std::vector<ActionStory>& actions);
  void SetActorTextAlpha(float alpha);
  void SetTextBoxNextButton(bool shown);
  engine::GameObject* FindStageObject(std::string_view path, const char* hook) const;
  void SetStageObjectActive(std::string_view path, bool active, const char* hook) const;

  // Set when the scene's items have run out, until the next scene starts.
  bool sceneEnding_ = false;
};

}  // namespace velmora
