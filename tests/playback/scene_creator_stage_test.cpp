// The scene builder's steps and its build routine on a small stage: what
// survives from one scene to the next, what is replaced, and a build that
// cannot stage its scene.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "src/actors/actor_control.h"
#include "src/playback/moment_holder.h"
#include "src/playback/scene_creator.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;
using velmora::Prefabs;
using velmora::SceneContainer;
using velmora::SceneCreator;

// A prefab that is a plain object with a name.
void Plain(const std::string& name) {
  // The factory holds its own copy of the name because it runs later, when the caller's string may
  // be gone. The object it adds carries no "(Clone)" suffix; that appears only on staged copies
  // such as "Stage/Actors/Hero/Hero(Clone)".
  Prefabs::Register(name, [name](GameObject* parent) { return parent->AddChild(name); });
}

class SceneCreatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These states are static and outlive a test, so they are reset here, before the prefabs are
    // registered, and again in TearDown.
    velmora::GlobalVariables::ResetForTests();
    velmora::GeneralGlobalVariables::ResetForTests();
    Prefabs::ResetForTests();
    for (const char* n :
         {"BgA", "BgB", "PrologA", "CanvasA", "CanvasB", "MomentA", "MomentB", "Hero", "HeroCoat"})
      Plain(n);
    // A character whose control drops the copy suffix, as the cast's do.
    Prefabs::Register("Rigged", [](GameObject* parent) {
      GameObject* o = parent->AddChild("Rigged");
      o->AddComponent<velmora::ActorControl>();
      return o;
    });

    // The tests look objects up by path from "Stage", so the holder names below are part of each
    // expected path, for example "Stage/Back/Panel" under the background holder.
    GameObject* root = rt->CreateObject("Stage");
    creator = root->AddComponent<SceneCreator>();
    creator->actorHolder = root->AddChild("Actors");
    creator->momentHolder = root->AddChild("Moments");
    creator->canvasActorHolder = root->AddChild("CanvasActors");
    creator->prologHolder = root->AddChild("Prolog");
    creator->backgroundHolder = root->AddChild("Back");
    creator->momentHolderScript = root->AddComponent<velmora::MomentHolder>();
    GameObject* cover = root->AddChild("Cover");
    creator->transitionCover =
        cover->AddComponent<engine::Animator>(engine::MakeOpenCloseController({}));

    SceneContainer c;
    // A scene picks its pieces by index into these lists. With two backgrounds, 0 and 1 are valid,
    // and the out-of-range test uses 9.
    c.backgrounds.objects = {"BgA", "BgB"};
    c.prologs.objects = {"PrologA"};
    c.canvasActors.objects = {"CanvasA", "CanvasB"};
    c.moments.objects = {"MomentA", "MomentB"};
    c.audios.audio = {engine::AudioClip::Silent("Music")};
    auto hero = std::make_shared<velmora::ActorContainer>();
    hero->name = "Hero";
    // The list holds the outfits, and selectedClothes indexes it: 0 stages "Hero", 1 stages
    // "HeroCoat".
    hero->actor = {"Hero", "HeroCoat"};
    hero->position = {0, -5, 0};
    auto rigged = std::make_shared<velmora::ActorContainer>();
    rigged->name = "Rigged";
    rigged->actor = {"Rigged"};
    c.allActors.allActors = {hero, rigged};
    // The scenes are added once the cast is filled in. EditingOperations finds two actor entries
    // in a scene, Hero first, without having added one.
    c.AddScene("scene_1");
    c.AddScene("scene_2");
    // The container is copied here, so later edits must go through Scene(i), not through this
    // local.
    creator->allScenes = {c};
  }
  void TearDown() override {
    Prefabs::ResetForTests();
    velmora::GlobalVariables::ResetForTests();
  }

  // Stages `s` the way the build routine's step 5 does, then lets the frame end.
  void Stage(const SceneContainer::Scene& s) {
    // The Create steps take no argument and work from the creator's current scene, so it has to be
    // set before the first of them.
    creator->scene = s;
    creator->CreateCanvasActors();
    creator->CreateProlog();
    creator->CreateBackground();
    creator->CreateMoments();
    creator->CreateActors();
    rt.Frames(1);
  }
  // Returns a reference, so edits made by a test reach the container that CreateScene reads. The
  // reference dangles once allScenes is cleared.
  SceneContainer::Scene& Scene(int i) {
    return creator->allScenes[0].scenes[static_cast<size_t>(i)];
  }
  GameObject* Child(const engine::Ref<GameObject>& holder, int i) { return holder->GetChild(i); }

  // Declared before the runtime, so the capture is constructed first and destroyed last, and is
  // there for the runtime's whole life.
  engine::LogCapture log;
  testing_support::TestRuntime rt;
  SceneCreator* creator = nullptr;
};

TEST_F(SceneCreatorTest, RepeatedPiecesStayAndChangedOnesAreReplaced) {
  Scene(0).selectedCanvasActors = {0, 1};
  Scene(0).hasProlog = true;
  Stage(Scene(0));
  // The pointers are kept to compare identity after the next staging: an equal pointer means the
  // object stayed, where an equal name could also belong to a new copy.
  GameObject* background = rt->Find("Stage/Back/Panel");
  GameObject* canvasA = rt->Find("Stage/CanvasActors/CanvasA");
  // In an actor's path the first name is the slot, named after the actor, and the second is the
  // staged outfit. A change of clothes therefore replaces the child while the slot keeps its name.
  GameObject* rigged = rt->Find("Stage/Actors/Rigged/Rigged");
  GameObject* hero = rt->Find("Stage/Actors/Hero/Hero(Clone)");
  ASSERT_NE(background, nullptr);
  ASSERT_NE(canvasA, nullptr);
  ASSERT_NE(rt->Find("Stage/CanvasActors/CanvasB"), nullptr);
  ASSERT_NE(rt->Find("Stage/Prolog/BackgroundProlog"), nullptr);
  ASSERT_NE(rigged, nullptr) << "the character control drops the copy suffix";
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->transform().localPosition, (engine::Vec3{0, -5, 0}));

  // Same background and canvas actor A; B dropped; no prologue; the hero in
  // another outfit.
  Scene(1).selectedCanvasActors = {0};
  Scene(1).actors[0]->selectedClothes = 1;
  Stage(Scene(1));
  EXPECT_EQ(rt->Find("Stage/Back/Panel"), background);
  EXPECT_EQ(rt->Find("Stage/CanvasActors/CanvasA"), canvasA);
  EXPECT_EQ(rt->Find("Stage/CanvasActors/CanvasB"), nullptr);
  // Scene 1 never sets hasProlog, so staging it empties the holder that scene 0 had filled.
  EXPECT_EQ(creator->prologHolder->childCount(), 0);
  EXPECT_EQ(rt->Find("Stage/Actors/Rigged/Rigged"), rigged);
  EXPECT_EQ(rt->Find("Stage/Actors/Hero/Hero(Clone)"), nullptr);
  EXPECT_NE(rt->Find("Stage/Actors/Hero/HeroCoat(Clone)"), nullptr);

  // Another background index replaces the picture, drawn first.
  Scene(0).selectedBackground = 1;
  Stage(Scene(0));
  // The staged background is called "Panel" whichever prefab was chosen, so only the pointer shows
  // that the picture changed.
  EXPECT_NE(rt->Find("Stage/Back/Panel"), background);
  EXPECT_EQ(creator->backgroundHolder->GetChild(0)->name(), "Panel");
  EXPECT_EQ(creator->backgroundHolder->childCount(), 1);
  // A copy without a character control keeps its suffix: its slot is rebuilt every time.
  Stage(Scene(0));
  // Two slots, one per cast member: the rebuilt one takes the place of the old one and is not
  // added beside it.
  EXPECT_EQ(creator->actorHolder->childCount(), 2);
}

TEST_F(SceneCreatorTest, MomentsFillThePlayerAndAMomentlessSceneOnlyClearsTheVideo) {
  velmora::MomentHolder* player = creator->momentHolderScript.get();
  Scene(0).hasMoments = true;
  Scene(0).AddNewMoment();
  Scene(0).AddNewMoment();
  // The first moment keeps its defaults, and the second takes index 1 and the glitch flag. The
  // player's two lists run in parallel, so entry 1 becomes "MomentB(Clone)" with the dream flag
  // true.
  Scene(0).selectedMoments[1]->selectedMoment = 1;
  Scene(0).selectedMoments[1]->hasGlitch = true;
  Stage(Scene(0));
  ASSERT_EQ(player->moment.size(), 2u);
  EXPECT_EQ(player->moment[1]->name(), "MomentB(Clone)");
  EXPECT_EQ(player->momentIsDream, (std::vector<bool>{false, true}));
  EXPECT_TRUE(player->hasRenderTexture);

  // Set by hand, so that finding it false afterwards proves that the staging cleared it.
  player->hasVideo = true;
  Stage(Scene(1));
  // The size of the player's list does not tell whether the current scene has moments: it stays 2
  // although the holder is empty.
  EXPECT_EQ(player->moment.size(), 2u) << "the arrays stay";
  EXPECT_FALSE(player->hasVideo);
  EXPECT_EQ(creator->momentHolder->childCount(), 0);
}

TEST_F(SceneCreatorTest, EditingOperations) {
  SceneContainer& c = creator->allScenes[0];
  SceneContainer::Scene& s = Scene(0);
  ASSERT_EQ(s.actors.size(), 2u);
  EXPECT_EQ(s.actors[0]->name, "Hero");
  // The new entry goes to the end, index 2, with no container yet, which is why RemoveActor(2)
  // brings the list back to two.
  s.AddNewActor();
  EXPECT_EQ(s.actors.back()->actorContainer, nullptr);
  s.RemoveActor(2);
  s.RemoveActor(7);  // logged, nothing removed
  EXPECT_EQ(s.actors.size(), 2u);
  s.AddNewCanvasActor();
  s.AddNewMoment();
  EXPECT_EQ(s.selectedCanvasActors, (std::vector<int>{0}));

  SceneContainer::Scene copy;
  copy.name = "copy";
  // The copy keeps its own name. Its lists are separate but their actor entries are the same
  // objects, so changing an entry through one scene shows in the other, while adding or removing
  // does not.
  copy.CopyData(s);
  EXPECT_EQ(copy.name, "copy");
  EXPECT_EQ(copy.actors[0], s.actors[0]) << "entries are shared";
  copy.RemoveCanvasActor(0);
  EXPECT_EQ(s.selectedCanvasActors.size(), 1u) << "the list is new";
  // An empty string means that no problem was found; otherwise the text names the piece. Index 5
  // fails because the container has two canvas actors.
  EXPECT_TRUE(c.Problem(s).empty());
  s.selectedCanvasActors = {5};
  EXPECT_NE(c.Problem(s).find("canvas actor 5"), std::string::npos);
}

class SceneCreatorRoutineTest : public SceneCreatorTest {
 protected:
  void SetUp() override {
    // The base set-up resets the global variables, so the book has to be put in after it.
    SceneCreatorTest::SetUp();
    // An empty book: the reader stays in the first chapter (index 0).
    velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  }
};

TEST_F(SceneCreatorRoutineTest, TheCoverOpensOnlyAfterTheWholeBuild) {
  rt->prefs().SetString("SceneToLoad", "scene_2");
  // The text "null" makes the routine take the scene name from the "SceneToLoad" preference, here
  // "scene_2".
  creator->CreateScene("null");
  // The two samples, at 1.0 and 1.5 seconds, bracket the moment when the cover opens.
  rt.Run(1.0);
  EXPECT_FALSE(creator->transitionCover->GetBool("IsOpen"));
  rt.Run(0.5);
  EXPECT_TRUE(creator->transitionCover->GetBool("IsOpen"));
  EXPECT_EQ(creator->scene.name, "scene_2");
  ASSERT_TRUE(creator->sceneIndexes.has_value());
  // The map leads from a scene's name to its position in the container; "scene_1" was added first,
  // so it is 0.
  EXPECT_EQ(creator->sceneIndexes->at("scene_1"), 0);
}

TEST_F(SceneCreatorRoutineTest, AnUnknownSceneOrChapterBuildsNothingAndLeavesTheCoverClosed) {
  creator->CreateScene("scene_99");
  // Two seconds is longer than the 1.5 by which a good build has opened the cover, so a closed
  // cover here does not just mean too early.
  rt.Run(2);
  EXPECT_FALSE(creator->transitionCover->GetBool("IsOpen"));
  EXPECT_EQ(creator->backgroundHolder->childCount(), 0);
  EXPECT_TRUE(log.Contains("holds no scene \"scene_99\""));

  creator->allScenes.clear();
  creator->CreateScene("scene_1");
  rt.Run(2);
  EXPECT_TRUE(log.Contains("no scene container for chapter index 0"));
  EXPECT_FALSE(creator->transitionCover->GetBool("IsOpen"));
}

TEST_F(SceneCreatorRoutineTest, AnIndexOutsideItsContainerIsNotStaged) {
  Scene(1).selectedBackground = 9;
  creator->CreateScene("scene_2");
  rt.Run(2);
  EXPECT_TRUE(log.Contains("background 9 is outside its list of 2"));
  // The holder is still empty, so the bad index was caught before a background was staged.
  EXPECT_EQ(creator->backgroundHolder->childCount(), 0);
}

}  // namespace
