// The shipped story played end to end through the headless runner: chapter
// 1 from its first line to the end-of-chapter screen with answers steering
// the branch, the letter-by-letter reveal, one screen load for the whole
// chapter, the saved position, and a deterministic playthrough.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "engine/platform/preferences.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

bool Contains(const std::vector<std::string>& lines, const std::string& needle) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return e2e::Unwrapped(l).find(needle) != std::string::npos;
  });
}

TEST(ChapterPlaythrough, ChapterOneToTheEndMenuFollowingTheChosenBranch) {
  Playthrough play({0, 1, 0});  // the walk to the clinic at scene_3
  ASSERT_TRUE(play.StartChapter());
  if (!play.PlayUntilScreen("EndMenu")) {
    play.Do("dump Canvas");
    FAIL() << "stuck on " << play.rt().activeScreen() << " at \"" << play.DialogueText() << "\"\n"
           << play.Output();
  }
  engine::Preferences& prefs = play.rt().prefs();
  EXPECT_EQ(prefs.GetString("NextScene_scene_3"), "4b");
  EXPECT_EQ(prefs.GetString("Finished_1"), "End");
  EXPECT_GE(play.choicesMade(), 3) << "every choice of chapter 1 was answered";

  // The first line, the branch taken and the chapter's last scene were shown;
  // the other branch never played.
  EXPECT_TRUE(Contains(play.shownLines(), "Port Avelin. The last week of September."));
  EXPECT_TRUE(Contains(play.shownLines(), "Biscuit")) << "the dog's chosen name is filled in";
  EXPECT_FALSE(Contains(play.shownLines(), "****"));

  // Scene to scene is restaged on the same screen: Gameplay loads once, and
  // once more after each visit to the character editor or the blog that the
  // story asks for.
  const auto& loads = play.screensLoaded();
  const auto editorVisits = std::count(loads.begin(), loads.end(), "EditorCharacter");
  const auto blogVisits = std::count(loads.begin(), loads.end(), "BlogScene");
  EXPECT_EQ(editorVisits, 1) << "scene_2 sends the heroine to dress for opening day";
  EXPECT_EQ(blogVisits, 2) << "scene_2 and scene_6 unlock a blog post each";
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "Gameplay"), 1 + editorVisits + blogVisits);
  EXPECT_EQ(loads.back(), "EndMenu");

  // The reader now stands at the start of chapter 2; going home saves it.
  ASSERT_NE(velmora::GlobalVariables::storyBook, nullptr);
  EXPECT_EQ(velmora::GlobalVariables::storyBook->currentChapter, 1);
  ASSERT_TRUE(play.Do("tap Canvas/Panel/ButtonMainMenu"));
  ASSERT_TRUE(play.Do("wait 2"));
  EXPECT_EQ(play.rt().activeScreen(), "MainMenu");
  EXPECT_EQ(prefs.GetInt("currentChapter", -1), 1);
  EXPECT_EQ(prefs.GetInt("currentScene", -1), 0);
}

TEST(ChapterPlaythrough, TheOtherAnswerTakesTheOtherBranch) {
  Playthrough play({0, 0, 0});
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.PlayUntilScreen("EndMenu"));
  EXPECT_EQ(play.rt().prefs().GetString("NextScene_scene_3"), "4a");
}

TEST(ChapterPlaythrough, ChapterTwoFollowsFromTheEndMenuAndEndsOnTheChosenWish) {
  Playthrough play(
      {0, 0, 0, 0, 0, 0, 1});  // chapter 2's fourth choice, the lantern wish: about Theo
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.PlayUntilScreen("EndMenu"));
  ASSERT_TRUE(play.Do("wait 1"));
  ASSERT_TRUE(play.Do("tap Canvas/MainMenu/ButtonEmptyEnd"));
  ASSERT_TRUE(play.PlayUntilScreen("Gameplay", 100));
  ASSERT_TRUE(play.PlayUntilScreen("EndMenu"));
  engine::Preferences& prefs = play.rt().prefs();
  EXPECT_EQ(prefs.GetString("NextScene_scene_10"), "11b");
  EXPECT_EQ(prefs.GetString("Finished_2"), "End");
  EXPECT_EQ(velmora::GlobalVariables::storyBook->currentChapter, 2);
}

TEST(ChapterPlaythrough, ChapterOneInArabicPlaysToTheEndMenu) {
  Playthrough play({0, 0, 0});
  play.rt().prefs().SetString("choosenLanguage", "_ar");
  play.rt().prefs().Save();
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.PlayUntilScreen("EndMenu"));
  EXPECT_EQ(velmora::GeneralGlobalVariables::strMyLanguage, "_ar");
  EXPECT_FALSE(play.shownLines().empty());
  for (const std::string& line : play.shownLines())
    EXPECT_EQ(line.find("Port Avelin"), std::string::npos)
        << "an English line in the Arabic story: " << line;
}

TEST(ChapterPlaythrough, LinesRevealLetterByLetterAndSkipCompletesThem) {
  Playthrough play;
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.Do("until Nine 6"));  // the title card moves on to the second line
  const std::string early = play.DialogueText();
  const std::string full =
      "Nine years had passed since Player last drove down the hill to the harbour.";
  EXPECT_LT(e2e::Unwrapped(early).size(), full.size()) << "partly shown when it first appears";
  ASSERT_TRUE(play.Do("wait 0.2"));
  const std::string later = play.DialogueText();
  EXPECT_GT(later.size(), early.size()) << "the reveal goes on over time";
  EXPECT_LT(e2e::Unwrapped(later).size(), full.size());
  ASSERT_TRUE(play.Do("tap Canvas/Panel/Talk/ButtonEOL"));
  EXPECT_EQ(e2e::Unwrapped(play.DialogueText()), full) << "skip shows the whole line at once";
}

// The playthrough is deterministic, and pinned: the lines and screens it
// shows are the committed transcript, so a change in the flow shows as a
// readable diff. After a deliberate change, rewrite the fixture with
// VELMORA_UPDATE_GOLDEN=1 and review the diff.
TEST(ChapterPlaythrough, TheSamePlaythroughGivesTheSameStoryEveryRun) {
  auto run = [] {
    Playthrough play({1, 1, 1}, 7);
    EXPECT_TRUE(play.StartChapter());
    EXPECT_TRUE(play.PlayUntilScreen("EndMenu"));
    std::string all;
    for (const auto& entry : play.transcript()) all += entry + "\n";
    return std::make_pair(all, play.rt().frameCount());
  };
  const auto first = run();
  const auto second = run();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second) << "the same number of frames";

  const auto golden =
      testing_support::FixturesRoot() / "transcripts" / "chapter1_answers_1_1_1.txt";
  if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << first.first;
    GTEST_SKIP() << "rewrote " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << "no transcript at " << golden << " (run with VELMORA_UPDATE_GOLDEN=1)";
  const std::string expected((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (expected == first.first) return;
  std::istringstream want(expected), got(first.first);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreWant = static_cast<bool>(std::getline(want, a));
    const bool moreGot = static_cast<bool>(std::getline(got, b));
    if (!moreWant && !moreGot) break;
    if (!moreWant || !moreGot || a != b) {
      ADD_FAILURE() << golden.filename() << " differs at line " << line
                    << "\n  expected: " << (moreWant ? a : "(end)")
                    << "\n  shown:    " << (moreGot ? b : "(end)")
                    << "\nrun with VELMORA_UPDATE_GOLDEN=1 and review the diff if it is meant";
      break;
    }
  }
}

}  // namespace
