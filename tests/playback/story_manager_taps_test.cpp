// The player's taps on the text box: which button takes a tap at each
// moment of a line and of a transition, and a line's reveal that starts
// only once whatever stage events come after it.

#include <string>

#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

const char* const kTwoLines = R"(
  <storyItem type="StoryLine">
    <line actor="Nadia" emotion="Neutral">First line here.</line>
    <line actor="Theo" emotion="Neutral">Second line here.</line>
  </storyItem>)";

class PlayerTapsTest : public StoryStageTest {
 protected:
  // Which of the two buttons takes a tap now: "next", "skip" or "none".
  std::string Taking() {
    const bool next = story()->TakesPlayerTap(StoryManager::PlayerTap::Next);
    const bool skip = story()->TakesPlayerTap(StoryManager::PlayerTap::Skip);
    if (next && skip) return "both";
    return next ? "next" : (skip ? "skip" : "none");
  }
};

TEST_F(PlayerTapsTest, EachMomentOfALineTakesTheTapItShows) {
  AddScene(0, "scene_1", kTwoLines);
  AddScene(0, "scene_2", kTwoLines);
  BuildStage();
  Frames(1);
  EXPECT_EQ("none", Taking()) << "the speaker opens and the cover is still opening";
  ASSERT_TRUE(RunUntil([&] { return box()->isShowTextProgress; }));
  EXPECT_EQ("skip", Taking()) << "while the line reveals";
  EXPECT_TRUE(TakesTap("Canvas/Panel/Talk/ButtonEOL")) << "the skip button asks the same gate";
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonEOL"));
  EXPECT_EQ("next", Taking()) << "once the line is complete";
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonNext"));
  EXPECT_EQ("none", Taking()) << "the next speaker is coming on";
  EXPECT_FALSE(Press("Canvas/Panel/Talk/ButtonNext")) << "a second tap in the same frame";

  // The cover closing for a request and the chapter's title card.
  ASSERT_TRUE(RunUntilRevealed());
  ASSERT_TRUE(RunUntil([&] { return Taking() == "next"; }));
  MenuManager::PlayStopSingleAnimaton(Obj("Canvas/Panel/TransitionCover"));
  EXPECT_EQ("none", Taking()) << "the cover closes";
  MenuManager::PlayOpenSingleAnimaton(Obj("Canvas/Panel/TransitionCover"));
  ASSERT_TRUE(RunUntil([&] { return Taking() == "next"; })) << "the cover has opened again";
  engine::GameObject* card = Obj("Canvas/Panel/Talk")->AddChild("ChapterName");
  EXPECT_EQ("none", Taking()) << "the title card shows";
  card->SetActive(false);

  // From the scene's end to the next scene's first line.
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonNext"));
  EXPECT_EQ("none", Taking()) << "the scene has ended";
}

TEST_F(PlayerTapsTest, AStageEventAfterTheRevealStartedChangesNothing) {
  AddScene(0, "scene_1", kTwoLines);
  BuildStage();
  ASSERT_TRUE(RunUntil([&] { return box()->isShowTextProgress; }));
  Run(0.1);
  const std::string partway = Shown();
  box()->AnimScaleFinish();  // e.g. a camera move ending after the actor opened
  EXPECT_EQ(partway, Shown()) << "the reveal did not start again";
  EXPECT_TRUE(box()->isShowTextProgress);

  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonEOL"));
  box()->SetPosition(story()->actorText.get());  // re-parked while the stage is rebuilt
  Frames(2);
  EXPECT_EQ("First line here.", Shown()) << "a complete line is not revealed again";
  EXPECT_FALSE(SkipButton()->activeSelf());
}

}  // namespace
}  // namespace velmora::testing
