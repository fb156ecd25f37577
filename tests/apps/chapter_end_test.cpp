// The ends of scenes and chapters on the shipped story, played through the
// headless runner: the player who taps Home while the next scene is on its
// way gets home with a position that resumes at the next scene, and the last
// written chapter, once finished, is not offered again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "src/story/story_enums.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

const std::string kNext = "Canvas/Panel/Talk/ButtonNext";

// Home tapped this many frames after scene_1's last Next: in the 0.2 s
// before the story asks for the next scene, while the cover closes for it,
// and while the next scene is being staged.
class HomeDuringTheSceneChange : public ::testing::TestWithParam<int> {};

TEST_P(HomeDuringTheSceneChange, TakesThePlayerHomeToResumeAtTheNextScene) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 0, 18));  // scene_1's last line
  ASSERT_TRUE(play.FramesUntilShown("Deal."));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  for (int i = 0; i < GetParam(); ++i) play.Frame();
  ASSERT_TRUE(play.Do("tap Canvas/Panel/ButtonMainMenu"));
  ASSERT_TRUE(play.Do("wait 2"));
  EXPECT_EQ(play.rt().activeScreen(), "MainMenu");
  engine::Preferences& prefs = play.rt().prefs();
  EXPECT_EQ(prefs.GetInt("currentChapter", -1), 0);
  EXPECT_EQ(prefs.GetInt("currentScene", -1), 1) << "scene_2";
  EXPECT_EQ(prefs.GetInt("currentStoryItem", -1), 0);
  EXPECT_EQ(prefs.GetInt("currentLine", -1), 0);

  // Play resumes with scene_2's first line.
  ASSERT_TRUE(play.Do("tap Canvas/MainMenu/PlayBtn"));
  EXPECT_TRUE(play.FramesUntilShown("The next morning, sunlight spilled")) << play.DialogueText();
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheLastNext, HomeDuringTheSceneChange,
                         ::testing::Values(3, 20, 45));

TEST(ChapterEnd, TheLastWrittenChapterFinishedTheMenuShowsTheStorysEnd) {
  Playthrough play;
  engine::Preferences& prefs = play.rt().prefs();
  prefs.SetInt("ChapterStatus_2", static_cast<int>(velmora::ChapterStatus::Unlock));
  prefs.SetString("Finished_1", "End");
  prefs.SetString("Finished_2", "End");
  ASSERT_TRUE(play.StartAt(2, 0, 15));  // chapter 3's last line; chapter 4 is "End"
  ASSERT_TRUE(play.FramesUntilShown("Watch out, Felix Aubry."));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  ASSERT_TRUE(play.Do("wait 2"));
  ASSERT_EQ(play.rt().activeScreen(), "MainMenu");
  EXPECT_EQ(prefs.GetInt("currentChapter", -1), 3) << "the saved position moved on";

  // The "coming soon" chapter has no card; the preview offers the last one written.
  ASSERT_TRUE(play.Do("wait 0.5"));
  const std::string row = "Canvas/Chapters/Holder_Chapters/ChapterScroll/Scroll/";
  EXPECT_NE(play.rt().Find(row + "ChapterCard3"), nullptr);
  EXPECT_EQ(play.rt().Find(row + "ChapterCard4", true), nullptr);
  engine::GameObject* number = play.rt().Find("Canvas/MainMenu/Preview/ChapterNumber");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->GetComponent<engine::Text>()->text, "Chapter 3");
}

}  // namespace
