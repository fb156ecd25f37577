#pragma once
// A small gameplay stage for the story manager and text box tests: the
// objects the two components look up, at the paths the screen uses, with
// opening animations of a few tenths of a second, and a story book built
// from scene XML written in the test.
//
//   Aplikacija          StoryManager, ActorManager, ActionManager
//   Canvas              MenuManager, ScenaControler
//     Panel/TransitionCover   the cover (closing ends with GoToNextScene)
//     Panel/Talk
//       Actor_Text      the text holder: HolderTexBox/{Image,Cloud,ImageNarator,
//                       PositionTexBox,Arrow}, Name
//       Actor_<key>     a canvas actor per cast member (opening ends with
//                       ActorFinishRightToLeft)
//       TextBox         TextBox and its child Text; opening ends with AnimScaleFinish
//       ButtonNext, ButtonEOL
//       BlackCoverChoiceser
//       Choiceser       TextHolder/PositionTexBox, Answer0..3
//       ChoiceserQuest  AnswerQuest0..3
//
// There is no scene builder: the story manager starts the story when the
// screen starts, after the fixture has initialised the actor manager and
// opened the transition cover (as the builder does).

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_manager.h"
#include "src/app/menu_manager.h"
#include "src/localization/language_manager.h"
#include "src/playback/action_manager.h"
#include "src/playback/animation_event_controller.h"
#include "src/playback/mini_game_in_scene.h"
#include "src/playback/scena_controler.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace velmora::testing {

inline constexpr float kOpenSeconds = 0.25f;

class StoryStageTest : public ::testing::Test {
 protected:
  StoryStageTest() {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    LanguageManager::ResetForTests();
    MiniGameInScene::ResetForTests();
    GlobalVariables::isFirstSceneLoaded = true;
    GlobalVariables::strMyName = "Ava";
    GlobalVariables::strDogName = "Biscuit";
    GlobalVariables::strBabyName = "Lily";
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
    for (const char* key : {"Text", "Narator", "Nadia", "Theo", "Puppy", "DogName"})
      book().dicActorsData.emplace(key, ActorData(key, "actor_0", 0, 0));
  }
  ~StoryStageTest() override {
    if (::testing::Test::HasFailure())
      for (const std::string& line : log.Lines()) std::fprintf(stderr, "  log: %s\n", line.c_str());
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    LanguageManager::ResetForTests();
  }

  StoryBook& book() { return *GlobalVariables::storyBook; }

  // Appends a scene read from `xml` (the <scene> document) to chapter
  // `chapter`, creating chapters up to it.
  void AddScene(int chapter, const std::string& name, const std::string& xml) {
    while (static_cast<int>(book().listChapter.size()) <= chapter) {
      StoryChapter c;
      c.name = std::to_string(book().listChapter.size() + 1);
      c.state = ChapterStatus::Unlock;
      c.dicNameLanguages["_usa"] = "Chapter " + c.name;
      book().listChapter.push_back(std::move(c));
    }
    StoryChapter& c = book().listChapter[static_cast<std::size_t>(chapter)];
    StoryScene scene;
    scene.nameChapter = c.name;
    scene.nameScene = name;
    scene.isFirst = c.listStoryScene.empty();
    Parser::ReadXMLScene(scene, "<scene>" + xml + "</scene>", name + ".xml");
    c.listStoryScene.push_back(std::move(scene));
    book().numberOfStoryChapter = static_cast<int>(book().listChapter.size());
  }

  // Builds the stage as the screen "Gameplay" and initialises the cast.
  void BuildStage() {
    runtime->RegisterScreen("Gameplay", 2, [this](engine::Runtime& rt) { BuildTree(rt); });
    runtime->LoadScreenNow("Gameplay");
    actors()->InitializeActorManager();
    Obj("Canvas/Panel/TransitionCover")->GetComponent<engine::Animator>()->SetBool("IsOpen", true);
  }

  // ---- Lookups -----------------------------------------------------------------------
  engine::GameObject* Obj(const std::string& path) { return runtime->Find(path, true); }
  StoryManager* story() { return Obj("Aplikacija")->GetComponent<StoryManager>(); }
  ActorManager* actors() { return Obj("Aplikacija")->GetComponent<ActorManager>(); }
  TextBox* box() { return story()->_textBox.get(); }
  const std::string& Shown() { return box()->GetText()->text; }
  engine::GameObject* NextButton() { return Obj("Canvas/Panel/Talk/ButtonNext"); }
  engine::GameObject* SkipButton() { return Obj("Canvas/Panel/Talk/ButtonEOL"); }
  bool IsOpen(const std::string& path) {
    return Obj(path)->GetComponent<engine::Animator>()->GetBool("IsOpen");
  }
  engine::GameObject* Bubble(const std::string& name) {
    return story()->actorText->Find("HolderTexBox/" + name, true);
  }

  // ---- Playing -------------------------------------------------------------------------
  void Frames(int n) { runtime.Frames(n); }
  void Run(double seconds) { runtime.Run(seconds); }
  // Runs frames until `done` holds; fails after `seconds`.
  template <class F>
  bool RunUntil(F done, double seconds = 5) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      runtime.Frames(1);
    }
    return done();
  }
  // Waits until a line has been revealed to its end (the next button is
  // offered again). Runs at least one frame: before the first one the
  // screen's buttons still show as built.
  bool RunUntilRevealed() {
    runtime.Frames(1);
    return RunUntil([&] {
      return NextButton()->activeSelf() && !box()->isShowTextProgress && !Shown().empty();
    });
  }
  bool Press(const std::string& path) { return Obj(path)->GetComponent<engine::Button>()->Press(); }
  bool TakesTap(const std::string& path) {
    return Obj(path)->GetComponent<engine::Button>()->CanBeOperated();
  }
  // Reveals the current line completely and taps next as soon as it takes a tap.
  void Advance() {
    ASSERT_TRUE(RunUntilRevealed()) << "line never finished: " << Shown();
    ASSERT_TRUE(RunUntil([&] { return TakesTap("Canvas/Panel/Talk/ButtonNext"); }))
        << "next never took a tap after: " << Shown();
    ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonNext"));
  }

  testing_support::TestRuntime runtime;
  engine::LogCapture log;
  // Run at the end of the stage's build with "Canvas/Panel/Talk": a test's own actors.
  std::function<void(engine::GameObject* talk)> addToStage;

 private:
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return parent->AddChild(name);
  }
  static engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::Text>();
  }
  static void AddOpenClose(engine::GameObject* o, std::string openEnd = {},
                           std::string closeEnd = {}) {
    engine::OpenCloseOptions options;
    options.openDuration = kOpenSeconds;
    options.closeDuration = kOpenSeconds;
    options.openEndEvent = std::move(openEnd);
    options.closeEndEvent = std::move(closeEnd);
    o->AddComponent<engine::Animator>(engine::MakeOpenCloseController(options));
  }
  static engine::ControllerPtr AnswerController() {
    auto c = std::make_shared<engine::AnimatorController>("Answer");
    c->AddBool("IsOpen");
    c->AddTrigger("Normal");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Normal");
    return c;
  }

  void BuildTree(engine::Runtime& rt) {
    engine::GameObject* app = rt.CreateObject("Aplikacija");
    auto* storyManager = app->AddComponent<StoryManager>();
    app->AddComponent<ActorManager>();
    app->AddComponent<ActionManager>();

    engine::GameObject* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<MenuManager>();
    canvas->AddComponent<ScenaControler>();
    engine::GameObject* panel = Child(canvas, "Panel");
    engine::GameObject* cover = Child(panel, "TransitionCover");
    AddOpenClose(cover, {}, "GoToNextScene");
    cover->AddComponent<AnimationEventController>();
    engine::GameObject* talk = Child(panel, "Talk");

    engine::GameObject* actorText = Child(talk, "Actor_Text");
    actorText->AddComponent<engine::CanvasGroup>();
    engine::GameObject* holder = Child(actorText, "HolderTexBox");
    for (const char* bubble : {"Image", "Cloud", "ImageNarator"})
      Child(holder, bubble)->SetActive(false);
    Child(holder, "PositionTexBox");
    Child(holder, "Arrow");
    AddText(actorText, "Name");

    for (const char* key : {"Narator", "Nadia", "Theo", "Puppy", "DogName"}) {
      engine::GameObject* actor = Child(talk, std::string("Actor_") + key);
      AddOpenClose(actor, "ActorFinishRightToLeft");
      actor->AddComponent<AnimationEventController>();
      Child(actor, "emotion")->AddComponent<engine::Image>();
    }

    engine::GameObject* boxObject = Child(talk, "TextBox");
    AddOpenClose(boxObject, "AnimScaleFinish");
    AddText(boxObject, "Text");
    auto* textBox = boxObject->AddComponent<TextBox>();
    textBox->colTextStart = engine::Color{0.1f, 0.2f, 0.3f, 1};
    engine::Ref<TextBox> boxRef(textBox);
    Child(talk, "ButtonNext")->AddComponent<engine::Button>()->onClick.AddListener([boxRef] {
      if (boxRef) boxRef->Next();
    });
    Child(talk, "ButtonEOL")->AddComponent<engine::Button>()->onClick.AddListener([boxRef] {
      if (boxRef) boxRef->EndOfLine();
    });
    Child(talk, "BlackCoverChoiceser")->transform().SetAnchoredPosition({0, 3000});

    engine::Ref<StoryManager> storyRef(storyManager);
    const auto addPanel = [&](const std::string& name, const std::string& buttonPrefix,
                              bool quest) {
      engine::GameObject* p = Child(talk, name);
      AddOpenClose(p);
      Child(Child(p, "TextHolder"), "PositionTexBox");
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* b = Child(p, buttonPrefix + std::to_string(i));
        b->AddComponent<engine::Animator>(AnswerController());
        AddText(b, "Text");
        engine::Ref<engine::GameObject> self(b);
        b->AddComponent<engine::Button>()->onClick.AddListener([storyRef, self, quest] {
          if (!storyRef) return;
          if (quest)
            storyRef->ChoseAnswerQuest(self.get());
          else
            storyRef->ChoseAnswer(self.get());
        });
        (quest ? storyManager->listBtnAnswersQuest : storyManager->listBtnAnswers).push_back(b);
      }
      return p;
    };
    storyManager->choiceser = addPanel("Choiceser", "Answer", false);
    storyManager->choiceserQuest = addPanel("ChoiceserQuest", "AnswerQuest", true);
    if (addToStage) addToStage(talk);
  }
};

}  // namespace velmora::testing
