// The stage hooks story actions reach: each switches its object on the
// stage on or off; a missing object is logged and the line goes on.

#include <string>
#include <vector>

#include "engine/media/particle_system.h"
#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

// Calls the StoryManager hooks on a built stage and reads back the objects they should switch.
// SetUp stages one short scene, then hangs inactive objects at the paths the hooks use, so an
// object found active was switched on by a hook. Most tests call a hook directly through story();
// the last one sends the same work through the actions of a shown Line, from text to hook.
// BallAnimation, ParticleOn and ShowChapterName are followed further, into an animator, a particle
// system and a title text.
class StoryManagerHooksTest : public StoryStageTest {
 protected:
  void SetUp() override {
    // The scene is only there so that a stage can be built; no test here depends on its line.
    AddScene(
        0, "scene_1",
        R"(<storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">x</line></storyItem>)");
    BuildStage();
    // The objects are added after BuildStage, so the hooks cannot have picked them up while the
    // stage was being built.
    engine::GameObject* talk = Obj("Canvas/Panel/Talk");
    for (const char* name : {"PaperFlaying", "FoundPhoto", "FoundItem", "FoundItem2", "Unconscious",
                             "MomentShare", "MiniGame", "BasketballMoving"})
      Hidden(talk, name);
    // The ball and its parent BasketballMoving are both inactive, and the animator can still be
    // reached through Obj.
    Hidden(Obj("Canvas/Panel/Talk/BasketballMoving"), "Ball")
        ->AddComponent<engine::Animator>(BallController());
    Hidden(talk->AddChild("ActorHolder"), "ShowItem_Lantern");
    Hidden(talk->AddChild("PrologHolder"), "BackgroundProlog");
    engine::GameObject* title = Hidden(talk, "ChapterName");
    title->AddChild("Holder")->AddChild("Text")->AddComponent<engine::Text>();
    engine::GameObject* particle = Hidden(talk, "Particle");
    // With playOnAwake off, activating the Particle object does not start the system by itself, so
    // a playing system is the work of ParticleOn.
    particle->AddChild("Sparks")->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    engine::GameObject* image = runtime->CreateObject("CanvasBack")
                                    ->AddChild("Panel")
                                    ->AddChild("Background")
                                    ->AddChild("Image1");
    Hidden(image, "Sentinel1");
    Hidden(image, "Sentinel2");
    // This Holder is a root object, apart from the Holder inside ChapterName, and MomentAnimation
    // looks here and not under the Talk panel.
    Hidden(runtime->CreateObject("Holder"), "Moment");
  }
  static engine::GameObject* Hidden(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = parent->AddChild(name);
    o->SetActive(false);
    return o;
  }
  // Both triggers have to be declared here, because the test reads them back by name; one idle
  // state is enough, as no transition is checked.
  static engine::ControllerPtr BallController() {
    auto c = std::make_shared<engine::AnimatorController>("Ball");
    c->AddTrigger("Fly");
    c->AddTrigger("Catch");
    c->AddLayer("Base Layer").AddState("Idle");
    return c;
  }
  // Reads the object's own switch and not that of its parents, so a hook is judged only on the
  // object it is meant to turn on.
  bool Active(const std::string& path) { return Obj(path)->activeSelf(); }
};

TEST_F(StoryManagerHooksTest, HooksSwitchTheirObjects) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing and get
    // the manager as an argument.
    void (*call)(StoryManager&);
    // A list, since one hook may switch several objects: Sentinel turns on both Sentinel1 and
    // Sentinel2.
    std::vector<std::string> on;
  };
  const Case cases[] = {
      {"PaperAnimation",
       [](StoryManager& s) { s.PaperAnimation(); },
       {"Canvas/Panel/Talk/PaperFlaying"}},
      {"PhotoAnimation",
       [](StoryManager& s) { s.PhotoAnimation(); },
       {"Canvas/Panel/Talk/FoundPhoto"}},
      {"FoundItem", [](StoryManager& s) { s.FoundItem(); }, {"Canvas/Panel/Talk/FoundItem"}},
      {"FoundItem2", [](StoryManager& s) { s.FoundItem2(); }, {"Canvas/Panel/Talk/FoundItem2"}},
      {"UnconsciousAnimation",
       [](StoryManager& s) { s.UnconsciousAnimation(); },
       {"Canvas/Panel/Talk/Unconscious"}},
      {"MomentAnimation", [](StoryManager& s) { s.MomentAnimation(); }, {"Holder/Moment"}},
      {"MomentAnimationShare",
       [](StoryManager& s) { s.MomentAnimationShare(); },
       {"Canvas/Panel/Talk/MomentShare"}},
      {"BallSetActive",
       [](StoryManager& s) { s.BallSetActive("On"); },
       {"Canvas/Panel/Talk/BasketballMoving"}},
      {"Sentinel",
       [](StoryManager& s) { s.Sentinel("On"); },
       {"CanvasBack/Panel/Background/Image1/Sentinel1",
        "CanvasBack/Panel/Background/Image1/Sentinel2"}},
      {"ShowItem",
       [](StoryManager& s) { s.ShowItem("Lantern", "On"); },
       {"Canvas/Panel/Talk/ActorHolder/ShowItem_Lantern"}},
  };
  // The cases share one stage and nothing is switched off between them. This works because no path
  // appears twice in the table, so an earlier case cannot satisfy a later one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call(*story());
    for (const std::string& path : c.on) EXPECT_TRUE(Active(path)) << path;
  }
  // Any text but "On" switches them off again.
  story()->BallSetActive("Off");
  // The lower-case spelling checks that the comparison with "On" is case-sensitive.
  story()->Sentinel("on");
  story()->ShowItem("Lantern", "");
  EXPECT_FALSE(Active("Canvas/Panel/Talk/BasketballMoving"));
  EXPECT_FALSE(Active("CanvasBack/Panel/Background/Image1/Sentinel1"));
  EXPECT_FALSE(Active("CanvasBack/Panel/Background/Image1/Sentinel2"));
  EXPECT_FALSE(Active("Canvas/Panel/Talk/ActorHolder/ShowItem_Lantern"));
  // Covers the switching on and off together: each hook found its object.
  EXPECT_EQ(0, log.ErrorCount());
}

TEST_F(StoryManagerHooksTest, ChapterNameShowsTheTitleInTheStoryLanguage) {
  GeneralGlobalVariables::strMyLanguage = "_usa";
  story()->ShowChapterName();
  EXPECT_TRUE(Active("Canvas/Panel/Talk/PrologHolder/BackgroundProlog"));
  EXPECT_TRUE(Active("Canvas/Panel/Talk/ChapterName"));
  EXPECT_EQ("Chapter 1",
            Obj("Canvas/Panel/Talk/ChapterName/Holder/Text")->GetComponent<engine::Text>()->text);
}

TEST_F(StoryManagerHooksTest, AnArabicChapterTitleIsShapedAsTheLinesAre) {
  const std::string title = "\u0627\u0644\u0641\u0635\u0644 \u0627\u0644\u0623\u0648\u0644";
  // The title is added to the loaded book before the hook runs, as ShowChapterName looks it up
  // when called.
  book().listChapter[0].dicNameLanguages["_ar"] = title;
  GeneralGlobalVariables::strMyLanguage = "_ar";
  // Two settings are needed: strMyLanguage picks which title is read, while chosenLanguage decides
  // how FormatLine wraps and shapes text.
  LanguageManager::chosenLanguage = "_ar";
  story()->ShowChapterName();
  const std::string shown =
      Obj("Canvas/Panel/Talk/ChapterName/Holder/Text")->GetComponent<engine::Text>()->text;
  EXPECT_NE(title, shown) << "unshaped";
  // Comparing with FormatLine ties the title card to the form the text box uses, without spelling
  // out the presentation letters here.
  EXPECT_EQ(box()->FormatLine(title), shown);
}

// No frame runs between a call and its check, so the animator has no chance to use up the trigger
// before it is read.
TEST_F(StoryManagerHooksTest, BallTriggerIsFlyOnlyForFly) {
  story()->BallAnimation("Fly");
  auto* ball = Obj("Canvas/Panel/Talk/BasketballMoving/Ball")->GetComponent<engine::Animator>();
  EXPECT_TRUE(ball->IsTriggerSet("Fly"));
  story()->BallAnimation("fly");
  EXPECT_TRUE(ball->IsTriggerSet("Catch"));
}

TEST_F(StoryManagerHooksTest, ParticlesStartWithEmissionAndStopWithoutHidingTheObject) {
  story()->ParticleOn("On");
  auto* particles =
      Obj("Canvas/Panel/Talk/Particle/Sparks")->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(Active("Canvas/Panel/Talk/Particle"));
  EXPECT_TRUE(particles->emission.enabled);
  EXPECT_TRUE(particles->isPlaying());
  story()->ParticleOn("Off");
  // "Off" acts on the emission and leaves the object active, unlike the hooks that hide what they
  // switch.
  EXPECT_TRUE(Active("Canvas/Panel/Talk/Particle"));
  EXPECT_FALSE(particles->emission.enabled);
  EXPECT_FALSE(particles->isEmitting());
}

TEST_F(StoryManagerHooksTest, MiniGameSetsTheAnimalBeforeItShows) {
  story()->MiniGame("Bear");
  // The animal is passed through a static member and not through the MiniGame object, so it can be
  // read without finding that object.
  EXPECT_EQ("Bear", MiniGameInScene::animalName);
  EXPECT_TRUE(Active("Canvas/Panel/Talk/MiniGame"));
}

TEST_F(StoryManagerHooksTest, ActionsOfALineReachTheHooksAndAMissingObjectIsOnlyLogged) {
  // The object still exists, but the hook searches by full path and so no longer finds it.
  Obj("Canvas/Panel/Talk/FoundPhoto")->SetParent(Obj("Holder"));  // no longer at its path
  Line line;
  line.actor = "Nadia";
  line.textLine = "Look!";
  // The action that fails comes first, so the other two show that the line carries on after it.
  // "ShowItem_Lantern_On" is split into the hook, the item and the switch, and has the effect of
  // ShowItem("Lantern", "On").
  for (const char* text : {"PhotoAnim", "ShowItem_Lantern_On", "Sentinel_On"}) {
    ActionStory action;
    action.SetAction(text);
    line.actions.push_back(action);
  }
  story()->Show(&line);
  EXPECT_TRUE(log.Contains("no object \"Canvas/Panel/Talk/FoundPhoto\""));
  EXPECT_TRUE(Active("Canvas/Panel/Talk/ActorHolder/ShowItem_Lantern"));
  EXPECT_TRUE(Active("CanvasBack/Panel/Background/Image1/Sentinel1"));
}

}  // namespace
}  // namespace velmora::testing
