// Walking a scene: items without lines, lines nobody plays, and the
// end-of-scene chain (next scene, end of chapter, end of story).

#include <ostream>
#include <string>

#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

const char* const kOneLine =
    R"(<storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">Only line.</line></storyItem>)";

class StoryManagerFlowTest : public StoryStageTest {
 protected:
  void BuildStageWithOpenCover() { BuildStage(); }
};

TEST_F(StoryManagerFlowTest, AnItemWithoutLinesIsPassedOver) {
  AddScene(0, "scene_1", R"(
    <storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">First.</line></storyItem>
    <storyItem type="StoryLine"></storyItem>
    <storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">Third.</line></storyItem>)");
  BuildStage();
  ASSERT_TRUE(RunUntil([&] { return Shown() == "First."; }));
  Advance();
  ASSERT_TRUE(RunUntil([&] { return Shown() == "Third." && NextButton()->activeSelf(); }));
  // Index 2 shows that the empty item at index 1 was counted but did not hold the story up; one
  // tap was enough.
  EXPECT_EQ(2, book().currentStoryItem);
}

TEST_F(StoryManagerFlowTest, ALineNobodyPlaysStillRunsItsActionsAndTheStoryGoesOn) {
  AddScene(0, "scene_1", R"(
    <storyItem type="StoryLine"><line actor="Ghost" emotion="Neutral" action="NextScene_2b">Boo.</line>
      <line actor="Nadia" emotion="Neutral">Still here.</line></storyItem>)");
  BuildStage();
  Frames(1);
  // "Ghost" has no entry in the fixture's cast, so the line is reported, yet its action must still
  // store "2b" for scene_1.
  EXPECT_TRUE(log.Contains("Ne postoji actor : -Ghost-"));
  EXPECT_EQ("2b", runtime.prefs().GetString("NextScene_scene_1"));
  Advance();
  ASSERT_TRUE(RunUntil([&] { return Shown() == "Still here."; }));
}

TEST_F(StoryManagerFlowTest, EndOfSceneClosesTheCastThenMovesToTheNextSceneAfterAFifthOfASecond) {
  AddScene(0, "scene_1", kOneLine);
  AddScene(0, "scene_2", kOneLine);
  BuildStageWithOpenCover();
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_TRUE(IsOpen("Canvas/Panel/Talk/Actor_Nadia"));
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonNext"));

  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/Actor_Nadia"));
  EXPECT_EQ("none", actors()->currentActor);
  // The move is due 0.2 seconds after the tap, so it has not happened at 0.15 and has at 0.25.
  Run(0.15);
  EXPECT_EQ(0, book().currentScene);
  EXPECT_TRUE(IsOpen("Canvas/Panel/TransitionCover"));
  Run(0.1);
  EXPECT_EQ(1, book().currentScene);
  EXPECT_EQ(0, book().currentStoryItem);
  // The value tells the two endings apart: 1 for another scene in the same chapter, 2 for the end
  // menu in the tests below.
  EXPECT_EQ(1, GlobalVariables::isNextScene);
  EXPECT_FALSE(IsOpen("Canvas/Panel/TransitionCover"));
  // The cover's closing ends with the navigation storing the scene to stage.
  Run(kOpenSeconds + 0.1);
  EXPECT_EQ("scene_2", runtime.prefs().GetString("SceneToLoad"));
  EXPECT_EQ("Gameplay", runtime->activeScreen());
}

// Regression: a tap on Next after the last line (while the cast leaves or
// the cover closes) moved the reader on again and skipped a whole chapter.
TEST_F(StoryManagerFlowTest, TappingNextAgainWhileTheSceneEndsMovesOnOnlyOnce) {
  AddScene(0, "scene_1", kOneLine);
  AddScene(1, "scene_2", kOneLine);
  AddScene(2, "scene_3", kOneLine);
  // Three chapters of one scene each make a double move visible: one step ends at chapter index 1,
  // a second would reach 2.
  BuildStageWithOpenCover();
  ASSERT_TRUE(RunUntilRevealed());
  Advance();
  // Two frames are well under the 0.2 second wait, so this tap lands while the cast is leaving.
  // After 0.3 seconds more the move has been made and the cover, which takes 0.25 seconds, is
  // still closing.
  Frames(2);
  story()->Next();
  Run(0.3);
  story()->Next();  // while the cover closes
  Run(0.5);
  EXPECT_EQ(1, book().currentChapter);
}

TEST_F(StoryManagerFlowTest, EndOfTheChapterMovesToTheNextChapterAndTheEndMenu) {
  AddScene(0, "scene_1", kOneLine);
  AddScene(1, "scene_2", kOneLine);
  BuildStageWithOpenCover();
  Advance();
  Run(0.3);
  // The chapter has a single scene, so its end is also the chapter's end. The reader's place
  // starts again at 0 in the new chapter, and -1 means no answer has been picked.
  EXPECT_EQ(1, book().currentChapter);
  EXPECT_EQ(0, book().currentScene);
  EXPECT_EQ(0, book().currentStoryItem);
  EXPECT_EQ(0, book().currentLine);
  EXPECT_EQ(-1, book().currentAnswerIndex);
  EXPECT_EQ(2, GlobalVariables::isNextScene);
  EXPECT_FALSE(IsOpen("Canvas/Panel/TransitionCover"));
}

TEST_F(StoryManagerFlowTest, EndOfTheLastChapterEndsTheStoryWithTheEndMenu) {
  AddScene(0, "scene_1", kOneLine);
  BuildStageWithOpenCover();
  Advance();
  Run(0.3);
  // With no chapter left to enter, the end is logged and the screen still closes its cover with
  // the end menu value, 2.
  EXPECT_TRUE(log.Contains("currentChapter < listChapter.Count"));
  EXPECT_EQ(2, GlobalVariables::isNextScene);
  EXPECT_FALSE(IsOpen("Canvas/Panel/TransitionCover"));
}

// Without a navigation on "Canvas" every end of the chain (next scene,
// next chapter, end of the story) sends the player to the main menu with
// the same one log line.
struct ChainEnd {
  const char* what;
  int scenesInFirstChapter;
  int chapters;  // the later ones with one scene each
};

void PrintTo(const ChainEnd& c, std::ostream* os) { *os << c.what; }

class StoryManagerWithoutNavigationTest : public StoryManagerFlowTest,
                                          public ::testing::WithParamInterface<ChainEnd> {};

TEST_P(StoryManagerWithoutNavigationTest, TheEndOfTheChainGoesHome) {
  const ChainEnd& c = GetParam();
  for (int s = 0; s < c.scenesInFirstChapter; ++s)
    AddScene(0, "scene_a" + std::to_string(s), kOneLine);
  for (int ch = 1; ch < c.chapters; ++ch) AddScene(ch, "scene_b" + std::to_string(ch), kOneLine);
  runtime->RegisterScreen("MainMenu", 1, [](engine::Runtime& rt) { rt.CreateObject("Menu"); });
  BuildStageWithOpenCover();
  engine::GameObject::Destroy(Obj("Canvas")->GetComponent<ScenaControler>());
  Frames(1);
  log.Clear();
  Advance();
  Run(0.4);
  EXPECT_EQ("MainMenu", runtime->activeScreen());
  EXPECT_EQ(1, log.Count("StoryManager: no ScenaControler on \"Canvas\"; back to the main menu"));
}

INSTANTIATE_TEST_SUITE_P(Chain, StoryManagerWithoutNavigationTest,
                         ::testing::Values(ChainEnd{"NextScene", 2, 1},
                                           ChainEnd{"NextChapter", 1, 2},
                                           ChainEnd{"EndOfStory", 1, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace velmora::testing
