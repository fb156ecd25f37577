// The blog played end to end through the headless runner on the shipped
// story: a post the story unlocks opens the blog once, with its pop-up and
// the title the player's answer chose, and the story goes on past the line
// that unlocked it; likes never fall when an earlier chapter is played again.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/state/global_variables.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

const std::string kPanel = "Canvas/Panel/";

std::string TextAt(Playthrough& play, const std::string& path) {
  engine::GameObject* o = play.rt().Find(path);
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "(no text at " + path + ")";
}

long Visits(Playthrough& play) {
  const auto& loads = play.screensLoaded();
  return std::count(loads.begin(), loads.end(), "BlogScene");
}

// The like count of every listed post, by post id.
std::map<std::string, int> Likes(Playthrough& play) {
  std::map<std::string, int> likes;
  engine::GameObject* list = play.rt().Find(kPanel + "BlogList/Content");
  for (int i = 0; list && i < list->childCount(); ++i) {
    engine::GameObject* entry = list->GetChild(i);
    if (entry->activeSelf())
      likes[entry->name()] = std::stoi(TextAt(play, entry->Path() + "/Likes/Count"));
  }
  return likes;
}

TEST(BlogPlaythrough, TheStorysNewPostOpensTheBlogOnceWithTheTitleTheAnswerChose) {
  Playthrough play({1});  // scene_2: "Honestly? Like I'm running away."
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.PlayUntilScreen("BlogScene"));
  ASSERT_TRUE(play.Do("wait 0.6"));
  EXPECT_TRUE(play.IsOpen(kPanel + "NewPostPopUp"));
  // The first visit writes the starter keys, but not over the story's choice.
  EXPECT_EQ(TextAt(play, kPanel + "NewPostPopUp/Card/Title"), "Am I running away?");
  EXPECT_EQ(play.rt().prefs().GetInt("Blog_2", -1), 3);
  EXPECT_EQ(TextAt(play, kPanel + "BlogList/Content/2/Title"), "Am I running away?");

  ASSERT_TRUE(play.Do("tap " + kPanel + "NewPostPopUp/Card/ButtonOpen"));
  ASSERT_TRUE(play.Do("wait 1"));
  EXPECT_TRUE(play.IsOpen(kPanel + "Preview"));
  EXPECT_EQ(TextAt(play, kPanel + "Preview/View/Content/Title"), "Am I running away?");
  EXPECT_EQ(velmora::GlobalVariables::newBlogId, 0);

  // Home, then Play: the story resumes at the unlocking line and goes on past it.
  ASSERT_TRUE(play.Do("tap " + kPanel + "ButtonMainMenu"));
  ASSERT_TRUE(play.PlayFromMainMenu());
  for (int i = 0; i < 400 && !e2e::ShownComplete(play.shownLines(), "Now. Important local news.");
       ++i)
    play.Step();
  EXPECT_TRUE(e2e::ShownComplete(play.shownLines(), "Thanks, Nadia."));
  EXPECT_TRUE(e2e::ShownComplete(play.shownLines(), "Now. Important local news."));
  EXPECT_EQ(Visits(play), 1) << "the replayed line does not open the blog again";
}

TEST(BlogPlaythrough, LikesNeverFallWhenAnEarlierChapterIsPlayedAgain) {
  Playthrough play;
  play.rt().prefs().SetString("Finished_1", "End");
  play.rt().prefs().SetInt("Blog_3", 1);  // chapter 1 unlocked its storm post
  ASSERT_TRUE(play.StartAt(1, 0, 0));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kPanel + "ButtonBlog"));
  ASSERT_TRUE(play.PlayUntilScreen("BlogScene"));
  ASSERT_TRUE(play.Do("wait 0.5"));
  const auto inChapterTwo = Likes(play);
  ASSERT_EQ(inChapterTwo.size(), 4u);
  EXPECT_GT(inChapterTwo.at("0"), 250) << "a new chapter raised the starter counts";

  // The player picks chapter 1 in the chapter list and opens the blog there.
  ASSERT_TRUE(play.Do("tap " + kPanel + "ButtonMainMenu"));
  ASSERT_TRUE(play.Do("wait 2"));
  velmora::GlobalVariables::SetChapterStory(0);
  ASSERT_TRUE(play.PlayFromMainMenu());
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kPanel + "ButtonBlog"));
  ASSERT_TRUE(play.PlayUntilScreen("BlogScene"));
  ASSERT_TRUE(play.Do("wait 0.5"));
  const auto replaying = Likes(play);
  ASSERT_EQ(replaying.size(), inChapterTwo.size());
  for (const auto& [post, likes] : inChapterTwo) EXPECT_GE(replaying.at(post), likes) << post;
}

}  // namespace
