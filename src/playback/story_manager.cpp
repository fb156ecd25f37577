/*
 * Walks the reader through the story book, whose current chapter, scene, item, line and answer act
 * as a cursor. A line goes to the text box, then to the actors, then its actions run. A choice
 * halts the walk and opens an answer panel; the answer is recorded in the book, the panel closes
 * and StartStory resumes from the cursor. When the items run out the cast is closed and, after a
 * short delay, navigation leads to the next scene or the end menu. Stage effects are separate
 * hooks that find objects by path, and most of the methods can be called by name.
 */
#include "src/playback/story_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "src/actors/actor_manager.h"
#include "src/app/menu_manager.h"
#include "src/localization/story_text.h"
#include "src/playback/action_manager.h"
#include "src/playback/mini_game_in_scene.h"
#include "src/playback/moment_holder.h"
#include "src/playback/scena_controler.h"
#include "src/playback/scene_creator.h"
#include "src/playback/text_box.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// Compared with the whole text of a line, so it must match exactly. Show then hides the Next
// button.
constexpr std::string_view kTheEnd = "THE END !!!";
// The number of button places OpenChoicePanel fills or hides. A fifth answer would get no button.
constexpr int kAnswerButtons = 4;
constexpr engine::Vec2 kCoverOnStage{0, 0};
// The cover is moved between these two places instead of being switched on and off.
constexpr engine::Vec2 kCoverOffStage{0, 3000};

StoryBook* Book() { return GlobalVariables::storyBook.get(); }

// Gives the position of the button, which is also the answer's index in the book, or -1. The null
// test keeps a null press from matching an empty place in the list.
int IndexOf(const std::vector<engine::Ref<engine::GameObject>>& buttons,
            const engine::GameObject* button) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (button && buttons[i].get() == button) return static_cast<int>(i);
  return -1;
}

// Null when the button, its "Text" child or the text component is missing, so callers test the
// result.
engine::Text* ButtonText(engine::GameObject* button) {
  engine::GameObject* text = button ? button->Find("Text", true) : nullptr;
  return text ? text->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

StoryManager* StoryManager::Find() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  engine::GameObject* app = engine::Runtime::Current().Find("Aplikacija", true);
  return app ? app->GetComponent<StoryManager>() : nullptr;
}

// ---- Creation and start ----------------------------------------------------------------

void StoryManager::Awake() {
  engine::Runtime& rt = runtime();
  if (engine::GameObject* canvas = rt.Find("Canvas", true))
    _menuManager = canvas->GetComponent<MenuManager>();
  engine::GameObject* app = rt.Find("Aplikacija", true);
  // Without the application object the managers are looked for on this component's own object.
  if (!app) app = gameObject();
  _actorManager = app->GetComponent<ActorManager>();
  _actionManager = app->GetComponent<ActionManager>();
  if (!_actorManager) engine::LogWarning("StoryManager: no ActorManager on \"Aplikacija\"");
  if (!_actionManager) engine::LogWarning("StoryManager: no ActionManager on \"Aplikacija\"");

  if (engine::GameObject* talk = rt.Find("Canvas/Panel/Talk", true)) {
    _blackCoverChoiceser = talk->Find("BlackCoverChoiceser", true);
    actorText = talk->Find("Actor_Text", true);
  }
  // Panels that are already assigned are kept; the search only fills in missing ones.
  if (!choiceser) {
    if (engine::GameObject* talk = rt.Find("Canvas/Panel/Talk", true))
      choiceser = talk->FindDescendant("Choiceser", true);
  }
  if (!choiceserQuest) {
    if (engine::GameObject* talk = rt.Find("Canvas/Panel/Talk", true))
      choiceserQuest = talk->FindDescendant("ChoiceserQuest", true);
  }
  // A starting value for LateUpdate. OpenChoicePanel replaces it with the holder of the panel it
  // opens.
  if (choiceser) choiceserTextHolder = choiceser->Find("TextHolder/PositionTexBox", true);
}

void StoryManager::Start() {
  StoryBook* book = Book();
  StoryScene* scene = book ? book->GetCurrentScene() : nullptr;
  const std::string sceneName = scene ? scene->nameScene : std::string("null");
  // With a creator, Start returns without starting the story, so StartStory has to be called
  // separately once the stage is there. With no book or scene the creator is given the name
  // "null".
  if (SceneCreator* creator = SceneCreator::instance) {
    creator->CreateScene(sceneName);
    return;
  }
  // Without a scene builder there is no stage to wait for.
  engine::LogWarning(
      "StoryManager: no SceneCreator on this screen; the story starts on the stage as it is");
  StartStory();
}

// ---- Playing the story --------------------------------------------------------------------

void StoryManager::StartStory() {
  // Must be cleared before anything else: it lets Next work again, and EndOfScene below would
  // return at its own guard if the flag were still set.
  sceneEnding_ = false;
  StoryBook* book = Book();
  if (!book) {
    engine::LogError("StoryManager: no story book to start");
    return;
  }
  if (const StoryScene* scene = book->GetCurrentScene(); scene && scene->listStoryItems.empty()) {
    engine::LogWarning("StoryManager: scene " + scene->nameScene +
                       " has no story items; the story goes on after it");
    EndOfScene();
    return;
  }
  Show(book->GetCurrentLine());
}

// StartStory fetches the book again after the reset, so no pointer from before it is used.
void StoryManager::ResetStory() {
  GlobalVariables::ResetStory();
  StartStory();
}

void StoryManager::Next() {
  if (sceneEnding_) return;
  StoryBook* book = Book();
  if (!book) {
    engine::LogError("StoryManager: no story book to go on with");
    return;
  }
  // The index may run past the item's last line. Show then receives null and moves to the next
  // item, where the count starts at 0 again.
  book->currentLine += 1;
  Show(book->GetCurrentLine());
}

// ---- The player's taps ------------------------------------------------------------------

bool StoryManager::InTransition() const {
  // True while the scene is ending, while the cover is not open, or while the chapter title is
  // showing. A missing navigation or title card does not count as a transition.
  if (sceneEnding_) return true;
  if (const ScenaControler* navigation = ScenaControler::Find();
      navigation && !navigation->IsCoverOpen())
    return true;
  const engine::GameObject* titleCard = runtime().Find("Canvas/Panel/Talk/ChapterName");
  return titleCard && titleCard->activeInHierarchy();
}

bool StoryManager::TakesPlayerTap(PlayerTap tap) const {
  // OpenChoicePanel clears the box's line, so both kinds of tap are refused while an answer is
  // awaited.
  const TextBox* box = _textBox.get();
  if (!box || !box->_line || InTransition()) return false;
  // The two kinds of tap exclude each other: skipping needs a reveal that is still running, moving
  // on needs one that has ended and a speaker in place. Without an actor manager the speaker
  // counts as in place.
  if (tap == PlayerTap::Skip) return box->reveal() == TextBox::Reveal::Running;
  return box->reveal() == TextBox::Reveal::Ended &&
         (!_actorManager || _actorManager->IsSpeakerInPlace());
}

void StoryManager::Show(const Line* line) {
  StoryBook* book = Book();
  // Items without a line are passed over until one has a line, a choice
  // waits for its answer, or the scene runs out.
  while (!line) {
    if (!book) {
      engine::LogError("StoryManager: no story book to show a line of");
      return;
    }
    const StoryItemType type = book->GetCurrentType();
    // The cursor is not moved for a choice, because the panel reads its question and answers from
    // this same item.
    if (type == StoryItemType::Choices) {
      ShowChoiceser();
      return;
    }
    if (type == StoryItemType::ChoicesQuest) {
      ShowChoiceserQuests();
      return;
    }
    book->currentStoryItem += 1;
    book->currentLine = 0;
    book->currentAnswerIndex = -1;
    if (!book->GetCurrentStoryItem()) {
      EndOfScene();
      return;
    }
    line = book->GetCurrentLine();
  }

  const Line shown = *line;  // the actions below may change the book
  // The actions come last because one of them may open a choice panel, which replaces the text in
  // the box; showing the line afterwards would overwrite the question.
  if (_textBox)
    _textBox->ShowLine(shown);
  else
    engine::LogError("StoryManager: no text box to show the line in");
  if (_actorManager) _actorManager->SetActor(shown);
  RunActions(shown.actions);
  if (shown.textLine == kTheEnd) SetTextBoxNextButton(false);
}

void StoryManager::RunActions(const std::vector<ActionStory>& actions) {
  // Tested before the manager, so a line without actions logs no error when the manager is
  // missing.
  if (actions.empty()) return;
  if (!_actionManager) {
    engine::LogError("StoryManager: no ActionManager; " + std::to_string(actions.size()) +
                     " action(s) skipped");
    return;
  }
  const std::vector<ActionStory> copy = actions;  // an action may rebuild the list it came from
  for (const ActionStory& action : copy) _actionManager->DoAction(action);
}

// ---- Choices ----------------------------------------------------------------------------------

void StoryManager::ShowChoiceser() { OpenChoicePanel(/*quest=*/false); }

void StoryManager::ShowChoiceserQuests() { OpenChoicePanel(/*quest=*/true); }

// Shared by both panels. The quest panel differs in its button list, keeps the actor text visible,
// sends no "Normal" trigger and prepares its answers without the dog and baby option.
void StoryManager::OpenChoicePanel(bool quest) {
  StoryBook* book = Book();
  engine::GameObject* panel = quest ? choiceserQuest.get() : choiceser.get();
  const char* name = quest ? "ShowChoiceserQuests" : "ShowChoiceser";
  // This check and the one on the item's kind come before any change, so a refused call leaves the
  // screen and the text box as they were.
  if (!book || !panel) {
    engine::LogError(std::string("StoryManager: no ") + (book ? "choice panel" : "story book") +
                     " for " + name);
    return;
  }
  // The story action "ShowChoiceser" may come on a line that is no choice:
  // an empty panel without Next would leave the player stuck.
  const StoryItemType kind = book->GetCurrentType();
  // Either kind of choice passes for either panel: the `quest` flag picks the panel and its
  // buttons, not the item.
  if (kind != StoryItemType::Choices && kind != StoryItemType::ChoicesQuest) {
    engine::LogError(
        std::string("StoryManager: the current item is no choice waiting for its answer; ") + name +
        " opens nothing");
    return;
  }
  // The question rides into the panel that opens, whichever of the two it is.
  choiceserTextHolder = panel->Find("TextHolder/PositionTexBox", true);
  engine::OpenPanel(panel);

  SetTextBoxNextButton(false);
  // With no line in the box, TakesPlayerTap returns false until a new line is shown.
  if (_textBox) _textBox->_line.reset();
  // Only the question's text and actor are used; its actions are not run here. Without a question
  // the box keeps its present text.
  if (const Line* question = book->GetCurrentQuestion()) {
    const Line copy = *question;
    if (_textBox) _textBox->SetText(copy.textLine);
    if (_actorManager) {
      // The actor is set first and then told to stop talking, since the second call acts on
      // whoever is current.
      _actorManager->SetActor(copy);
      _actorManager->CurrentActorStopTalk();
    }
  }
  if (_blackCoverChoiceser) _blackCoverChoiceser->transform().SetAnchoredPosition(kCoverOnStage);
  if (!quest) SetActorTextAlpha(0);

  // A lasting empty list, so that the reference below can bind to it without copying. A null list
  // from the book thus hides all the buttons.
  static const std::vector<Answer> kNoAnswers;
  const std::vector<Answer>* listed = book->GetListAnswer();
  const std::vector<Answer>& answers = listed ? *listed : kNoAnswers;
  const auto& buttons = quest ? listBtnAnswersQuest : listBtnAnswers;
  // With two answers, buttons 0 and 1 are switched on with their texts, while 2 and 3 are switched
  // off and labelled "Answer2" and "Answer3".
  for (int i = 0; i < kAnswerButtons; ++i) {
    engine::GameObject* button =
        i < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(i)].get() : nullptr;
    if (!button) {
      // A missing button matters only when there is an answer for it; otherwise it is passed over
      // silently.
      if (i < static_cast<int>(answers.size()))
        engine::LogError("StoryManager: no answer button " + std::to_string(i) + " for " + name);
      continue;
    }
    engine::Text* label = ButtonText(button);
    if (i < static_cast<int>(answers.size())) {
      button->SetActive(true);
      if (!quest) {
        if (auto* animator = button->GetComponent<engine::Animator>())
          animator->SetTrigger("Normal");
      }
      // Names go in before the shaping, so a name in Arabic script is shaped with the answer.
      const std::string& answer = answers[static_cast<std::size_t>(i)].textAnswer;
      if (label) label->text = StoryText::Prepare(answer, /*dogAndBaby=*/!quest);
    } else {
      button->SetActive(false);
      if (label) label->text = "Answer" + std::to_string(i);
    }
  }
}

void StoryManager::ChoseAnswer(engine::GameObject* goBtn) {
  StoryBook* book = Book();
  std::vector<ActionStory> actions;
  // A press that matches no button, or comes without a book, records nothing. It still goes on to
  // AfterAnswer with an empty action list.
  const int i = IndexOf(listBtnAnswers, goBtn);
  if (i >= 0 && book)
    actions = book->SetAnswer(i);
  else
    engine::LogWarning(
        "StoryManager.ChoseAnswer: the pressed object is no answer button; no answer recorded");

  // The panel to close is decided by the name of the button's parent, so this handler also works
  // for a button placed in the quest panel.
  const bool fromQuest = goBtn && goBtn->parent() && goBtn->parent()->name() == "ChoiceserQuest";
  AfterAnswer(fromQuest ? choiceserQuest.get() : choiceser.get(), actions);
}

void StoryManager::ChoseAnswerQuest(engine::GameObject* goBtn) {
  StoryBook* book = Book();
  std::vector<ActionStory> actions;
  // Looks in the quest list only, and the panel closed afterwards is then always the quest one.
  const int i = IndexOf(listBtnAnswersQuest, goBtn);
  if (i >= 0 && book)
    actions = book->SetAnswer(i);
  else
    engine::LogWarning(
        "StoryManager.ChoseAnswerQuest: the pressed object is no answer button; no answer "
        "recorded");

  AfterAnswer(choiceserQuest.get(), actions);
}

// Puts the text box back, closes the panel, plays the response and only
// then runs the answer's actions.
void StoryManager::AfterAnswer(engine::GameObject* panel, const std::vector<ActionStory>& actions) {
  if (_textBox) {
    // The parent is known only once LateUpdate has remembered it; until then the box stays where
    // it hangs. The position is set after the move because it is relative to the parent.
    if (oldChoiceserParent) _textBox->gameObject()->SetParent(oldChoiceserParent.get());
    _textBox->transform().SetAnchoredPosition({0, 0});
    _textBox->SetText("");
  }
  // The cover, the actor text and Next are restored before StartStory, because that call may open
  // another choice or show the closing line. Either would hide Next again, and restoring
  // afterwards would undo it.
  if (_blackCoverChoiceser) _blackCoverChoiceser->transform().SetAnchoredPosition(kCoverOffStage);
  SetActorTextAlpha(1);
  CloseChoicePanel(panel);
  SetTextBoxNextButton(true);
  StartStory();
  RunActions(actions);
}

// Goes on without recording an answer or closing a panel. Unlike AfterAnswer, it leaves the actor
// text at alpha 0.
void StoryManager::ConfirmChoseAnswer() {
  if (_blackCoverChoiceser) _blackCoverChoiceser->transform().SetAnchoredPosition(kCoverOffStage);
  SetActorTextAlpha(0);
  SetTextBoxNextButton(true);
  StartStory();
  // Comes after StartStory, which may itself set an actor for the line it shows.
  if (_actorManager) _actorManager->ResetLocalPosition("Me");
}

void StoryManager::CloseChoicePanel(engine::GameObject* panel) {
  if (panel) engine::ClosePanel(panel);
}

void StoryManager::AnswerAnimation(int i) { OpenAnswerButton(listBtnAnswers, i); }

void StoryManager::AnswerAnimationQuest(int i) { OpenAnswerButton(listBtnAnswersQuest, i); }

void StoryManager::OpenAnswerButton(const std::vector<engine::Ref<engine::GameObject>>& buttons,
                                    int i) {
  // An index outside the list is ignored, including the -1 that ReceiveMessage passes as its
  // default. Buttons that are switched off, such as those without an answer, are not opened
  // either.
  if (i < 0 || i >= static_cast<int>(buttons.size())) return;
  engine::GameObject* button = buttons[static_cast<std::size_t>(i)].get();
  if (button && button->activeSelf()) engine::OpenPanel(button);
}

// Opens the active buttons one after another. With three answers they open after about 0.5, 1 and
// 1.5 seconds, since an inactive button adds no wait.
engine::Routine StoryManager::AnswerAnimation() {
  co_await engine::NextFrame{};
  for (std::size_t i = 0; i < listBtnAnswers.size(); ++i) {
    engine::GameObject* button = listBtnAnswers[i].get();
    if (!button || !button->activeSelf()) continue;
    co_await engine::WaitForSeconds{0.5};
    // The reference is read again because the button may have been destroyed during the half
    // second.
    if (engine::GameObject* still = listBtnAnswers[i].get()) engine::OpenPanel(still);
  }
}

// ---- The text box follows the choice panel ---------------------------------------------------

void StoryManager::LateUpdate() {
  // A value of 1 means the box is on its way into the panel, and a higher one that it is on its
  // way back. At zero or below nothing is followed.
  if (GlobalVariables::isChoserAnima <= 0 || !_textBox) return;
  engine::GameObject* box = _textBox->gameObject();
  // Taken once per round, before the box changes parent. Despite its name, oldChoiceserTextHolder
  // holds the position of the text box; AfterAnswer uses the remembered parent.
  if (!isSetOldValue) {
    oldChoiceserTextHolder = box->transform().position();
    oldChoiceserParent = box->parent();
    isSetOldValue = true;
  }
  const float y = box->transform().position().y;
  if (GlobalVariables::isChoserAnima == 1) {
    engine::GameObject* holder = choiceserTextHolder.get();
    // The box joins the holder once it is level with it or lower. The parent test makes this
    // happen once; without it the local height would be set to 10 again every frame.
    if (holder && box->parent() != holder && y <= holder->transform().position().y) {
      box->SetParent(holder);
      engine::Vec3 local = box->transform().localPosition;
      box->transform().localPosition = {local.x, 10, local.z};
    }
  } else if (y <= oldChoiceserTextHolder.y) {
    // The box is back at its remembered height or below it, so the next round takes a fresh
    // position and parent.
    isSetOldValue = false;
  }
}

// ---- End of scene, chapter and story
// -------------------------------------------------------------

void StoryManager::EndOfScene() {
  // Once a scene has ended, further taps on Next (while the cast leaves and
  // the cover closes) must not move the reader on again: that would skip a
  // whole scene or chapter. The next StartStory opens the way again.
  if (sceneEnding_) return;
  sceneEnding_ = true;
  if (_actorManager) _actorManager->CloseAll();
  // The method is given as text, so a new name for it has to be changed here too.
  Invoke("WaitBeforeNextScene", 0.2);
}

// Without a book, or when the book has no next scene, the chapter ends. When there is a next scene
// but no navigation, it stops here and the chapter is not ended.
void StoryManager::WaitBeforeNextScene() {
  StoryBook* book = Book();
  if (book && book->GetNextScene()) {
    if (ScenaControler* navigation = ScenaControler::FindOrGoHome("StoryManager"))
      navigation->GoToNextScene();
    return;
  }
  EndOfChapter();
}

void StoryManager::EndOfChapter() {
  StoryBook* book = Book();
  if (!book) {
    EndOfStory();
    return;
  }
  book->currentScene = 0;
  book->currentStoryItem = 0;
  book->currentLine = 0;
  book->currentAnswerIndex = -1;
  book->currentChapter += 1;
  if (book->GetCurrentChapter()) {
    if (ScenaControler* navigation = ScenaControler::FindOrGoHome("StoryManager"))
      navigation->GoToEndMenu();
    return;
  }
  EndOfStory();
}

void StoryManager::EndOfStory() {
  ScenaControler* navigation = ScenaControler::FindOrGoHome("StoryManager");
  if (!navigation) return;
  // Progress is reset only when the main menu is already the active screen. Elsewhere the reader
  // goes to the end menu and the cursor stays as it is.
  if (runtime().activeScreen() != "MainMenu") {
    navigation->GoToEndMenu();
    return;
  }
  GlobalVariables::ResetStory();
  navigation->GoToNextScene();
}

// ---- Stage hooks
// ---------------------------------------------------------------------------------

engine::GameObject* StoryManager::FindStageObject(std::string_view path, const char* hook) const {
  // Inactive objects are included because most hooks exist to switch on something that is off. A
  // missing object gives a warning and null, and the hook then does nothing more.
  engine::GameObject* object = runtime().Find(path, /*includeInactive=*/true);
  if (!object)
    engine::LogWarning("StoryManager: no object \"" + std::string(path) + "\" for " + hook);
  return object;
}

void StoryManager::SetStageObjectActive(std::string_view path, bool active,
                                        const char* hook) const {
  if (engine::GameObject* object = FindStageObject(path, hook)) object->SetActive(active);
}

void StoryManager::ShowChapterName() {
  SetStageObjectActive("Canvas/Panel/Talk/PrologHolder/BackgroundProlog", true, "ShowChapterName");
  engine::GameObject* title = FindStageObject("Canvas/Panel/Talk/ChapterName", "ShowChapterName");
  if (!title) return;
  // The card is switched on before its text is found, so it appears with the text it already has
  // when the chapter or its title in the current language is missing.
  title->SetActive(true);
  engine::GameObject* textObject = title->Find("Holder/Text", true);
  engine::Text* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
  StoryBook* book = Book();
  StoryChapter* chapter = book ? book->GetCurrentChapter() : nullptr;
  if (!text || !chapter) {
    engine::LogWarning(std::string("StoryManager: no ") +
                       (text ? "current chapter" : "title text \"Holder/Text\"") +
                       " for the chapter title");
    return;
  }
  const auto found = chapter->dicNameLanguages.find(GeneralGlobalVariables::strMyLanguage);
  if (found == chapter->dicNameLanguages.end()) {
    engine::LogWarning("StoryManager: chapter " + chapter->name + " has no title in " +
                       GeneralGlobalVariables::strMyLanguage);
    return;
  }
  text->text = StoryText::ShapeForLanguage(found->second);  // shaped as the story's lines are
}

void StoryManager::BallAnimation(const std::string& trigger) {
  engine::GameObject* ball =
      FindStageObject("Canvas/Panel/Talk/BasketballMoving/Ball", "BallAnimation");
  auto* animator = ball ? ball->GetComponent<engine::Animator>() : nullptr;
  // Any word other than "Fly", even an empty one, triggers "Catch".
  if (animator)
    animator->SetTrigger(trigger == "Fly" ? "Fly" : "Catch");
  else if (ball)
    engine::LogWarning("StoryManager: the ball has no animator");
}

void StoryManager::BallSetActive(const std::string& active) {
  // Only the exact word "On" switches the object on; any other text switches it off. ParticleOn,
  // Sentinel and ShowItem read their argument the same way.
  SetStageObjectActive("Canvas/Panel/Talk/BasketballMoving", active == "On", "BallSetActive");
}

void StoryManager::PaperAnimation() {
  SetStageObjectActive("Canvas/Panel/Talk/PaperFlaying", true, "PaperAnimation");
}

void StoryManager::PhotoAnimation() {
  SetStageObjectActive("Canvas/Panel/Talk/FoundPhoto", true, "PhotoAnimation");
}

void StoryManager::FoundItem() {
  SetStageObjectActive("Canvas/Panel/Talk/FoundItem", true, "FoundItem");
}

void StoryManager::FoundItem2() {
  SetStageObjectActive("Canvas/Panel/Talk/FoundItem2", true, "FoundItem2");
}

void StoryManager::UnconsciousAnimation() {
  SetStageObjectActive("Canvas/Panel/Talk/Unconscious", true, "UnconsciousAnimation");
}

void StoryManager::MomentAnimation() { SetStageObjectActive("Moment", true, "MomentAnimation"); }

void StoryManager::MomentAnimationStay(const std::string& active) {
  // The argument is passed on unread, so its meaning is up to the moment player.
  if (MomentHolder* moments = MomentHolder::instance)
    moments->Toggle(active);
  else
    engine::LogWarning("StoryManager: no moment player on this screen");
}

void StoryManager::MomentAnimationShare() {
  SetStageObjectActive("Canvas/Panel/Talk/MomentShare", true, "MomentAnimationShare");
}

void StoryManager::ParticleOn(const std::string& onOff) {
  engine::GameObject* holder = FindStageObject("Canvas/Panel/Talk/Particle", "ParticleOn");
  if (!holder) return;
  const bool on = onOff == "On";
  // The holder is made active before its particles play. Switching off stops emission and playback
  // but leaves the holder active.
  if (on) holder->SetActive(true);
  auto* particles =
      holder->GetComponentInChildren<engine::ParticleSystem>(/*includeInactive=*/true);
  if (!particles) {
    engine::LogWarning(
        "StoryManager.ParticleOn: no particle system in \"Canvas/Panel/Talk/Particle\"");
    return;
  }
  particles->emission.enabled = on;
  if (on)
    particles->Play();
  else
    particles->Stop();
}

void StoryManager::MiniGame(const std::string& animalName) {
  // Set before the object is switched on, so that code run by the activation already finds the new
  // name.
  MiniGameInScene::animalName = animalName;
  SetStageObjectActive("Canvas/Panel/Talk/MiniGame", true, "MiniGame");
}

void StoryManager::Sentinel(const std::string& active) {
  // The two objects are switched separately, so a missing one gives its own warning and does not
  // hold back the other.
  SetStageObjectActive("CanvasBack/Panel/Background/Image1/Sentinel1", active == "On", "Sentinel");
  SetStageObjectActive("CanvasBack/Panel/Background/Image1/Sentinel2", active == "On", "Sentinel");
}

void StoryManager::ShowItem(const std::string& itemToShow, const std::string& active) {
  // The item's name completes the path: "Key" would look for "ShowItem_Key" under ActorHolder.
  SetStageObjectActive("Canvas/Panel/Talk/ActorHolder/ShowItem_" + itemToShow, active == "On",
                       "ShowItem");
}

// ---- Messages by method name
// -------------------------------------------------------------------------

bool StoryManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = StoryManager;
  using Arg = engine::MessageArg;
  // The names are the strings that callers send, so renaming a method must leave its entry's text
  // alone. The lambdas capture nothing, which lets the table be built once as a constant.
  static constexpr engine::Method<Self> kMethods[] = {
      {"StartStory", [](Self& s, const Arg&) { s.StartStory(); }},
      {"ResetStory", [](Self& s, const Arg&) { s.ResetStory(); }},
      {"Next", [](Self& s, const Arg&) { s.Next(); }},
      {"ShowChoiceser", [](Self& s, const Arg&) { s.ShowChoiceser(); }},
      {"ShowChoiceserQuests", [](Self& s, const Arg&) { s.ShowChoiceserQuests(); }},
      {"ChoseAnswer", [](Self& s, const Arg& a) { s.ChoseAnswer(engine::ArgObject(a)); }},
      {"ChoseAnswerQuest", [](Self& s, const Arg& a) { s.ChoseAnswerQuest(engine::ArgObject(a)); }},
      {"ConfirmChoseAnswer", [](Self& s, const Arg&) { s.ConfirmChoseAnswer(); }},
      {"AnswerAnimation",
       [](Self& s, const Arg& a) {
         // The name stands for two overloads: with an argument one button opens at once, without
         // one the routine opens them all in turn.
         if (engine::HasArg(a))
           s.AnswerAnimation(engine::ArgInt(a, -1));
         else
           s.StartRoutine("AnswerAnimation", s.AnswerAnimation());
       }},
      {"AnswerAnimationQuest",
       [](Self& s, const Arg& a) { s.AnswerAnimationQuest(engine::ArgInt(a, -1)); }},
      {"EndOfScene", [](Self& s, const Arg&) { s.EndOfScene(); }},
      {"WaitBeforeNextScene", [](Self& s, const Arg&) { s.WaitBeforeNextScene(); }},
      {"EndOfChapter", [](Self& s, const Arg&) { s.EndOfChapter(); }},
      {"EndOfStory", [](Self& s, const Arg&) { s.EndOfStory(); }},
      {"ShowChapterName", [](Self& s, const Arg&) { s.ShowChapterName(); }},
      {"BallAnimation", [](Self& s, const Arg& a) { s.BallAnimation(engine::ArgString(a)); }},
      {"BallSetActive", [](Self& s, const Arg& a) { s.BallSetActive(engine::ArgString(a)); }},
      {"PaperAnimation", [](Self& s, const Arg&) { s.PaperAnimation(); }},
      {"PhotoAnimation", [](Self& s, const Arg&) { s.PhotoAnimation(); }},
      {"FoundItem", [](Self& s, const Arg&) { s.FoundItem(); }},
      {"FoundItem2", [](Self& s, const Arg&) { s.FoundItem2(); }},
      {"UnconsciousAnimation", [](Self& s, const Arg&) { s.UnconsciousAnimation(); }},
      {"MomentAnimation", [](Self& s, const Arg&) { s.MomentAnimation(); }},
      {"MomentAnimationStay",
       [](Self& s, const Arg& a) { s.MomentAnimationStay(engine::ArgString(a)); }},
      {"MomentAnimationShare", [](Self& s, const Arg&) { s.MomentAnimationShare(); }},
      {"ParticleOn", [](Self& s, const Arg& a) { s.ParticleOn(engine::ArgString(a)); }},
      {"MiniGame", [](Self& s, const Arg& a) { s.MiniGame(engine::ArgString(a)); }},
      {"Sentinel", [](Self& s, const Arg& a) { s.Sentinel(engine::ArgString(a)); }},
  };
  // The base class is asked only when the table has not handled the message.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

// ---- Helpers
// ---------------------------------------------------------------------------------------

void StoryManager::SetActorTextAlpha(float alpha) {
  if (!actorText) return;
  auto* group = actorText->GetComponent<engine::CanvasGroup>();
  // The group is added on first use, so the object need not come with one; later calls find it
  // again.
  if (!group) group = actorText->AddComponent<engine::CanvasGroup>();
  group->alpha = alpha;
}

void StoryManager::SetTextBoxNextButton(bool shown) {
  // Switches the whole button object, not just its response to taps. Without a box or a button it
  // does nothing.
  if (_textBox && _textBox->btnNext) _textBox->btnNext->gameObject()->SetActive(shown);
}

}  // namespace velmora
