// The blog screen on the shipped posts: which entries it lists, the new
// post's pop-up, the full view with its comments, and what leaving stores.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/blog/blog_manager.h"
#include "src/blog/blog_preview.h"
#include "src/state/global_variables.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;

// Ends in a slash, so paths below the panel are made by appending to it.
const std::string kPanel = "Canvas/Panel/";

class BlogScreenTest : public screens_test::ScreenTest {
 protected:
  // The base comes first because it prepares the runtime used here. The manager is reset both
  // before and after a test, since its state would otherwise carry over to the next one.
  void SetUp() override {
    ScreenTest::SetUp();
    velmora::BlogManager::ResetForTests();
    GlobalVariables::isFirstSceneLoaded = true;
    rt->prefs().SetInt("currentChapter", 0);
  }
  void TearDown() override {
    velmora::BlogManager::ResetForTests();
    ScreenTest::TearDown();
  }
  void Open() {
    rt->LoadScreenNow("BlogScene");
    rt.Frames(2);
  }
  // Gives "" for a missing object, for one without a Text and for an empty text alike, so an empty
  // result does not prove that the object exists.
  std::string TextAt(const std::string& path) {
    engine::GameObject* o = At(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
  // The `true` also finds inactive objects. A post therefore counts as not listed both when it has
  // no entry and when its entry is switched off.
  bool Listed(int id) {
    engine::GameObject* o = rt->Find(kPanel + "BlogList/Content/" + std::to_string(id), true);
    return o && o->activeSelf();
  }
  // Views already marked for destruction may still be children of the list for a while, so they
  // are skipped; the tag leaves out children that are not comments. Without the list the count is
  // 0.
  int CommentViews() {
    engine::GameObject* list = At(kPanel + "Preview/View/Content/Comments");
    int n = 0;
    for (int i = 0; list && i < list->childCount(); ++i)
      if (!list->GetChild(i)->IsDestroyRequested() &&
          list->GetChild(i)->tag() == velmora::BlogPreview::kCommentTag)
        ++n;
    return n;
  }
};

// Post 3 belongs to the second chapter, yet its "Blog_3" key gets it listed while the player is in
// the first. Post 4 has no entry at all, not even a hidden one.
TEST_F(BlogScreenTest, ListsTheUnlockedPostsAndPresentsTheNewOne) {
  rt->prefs().SetInt("Blog_3", 1);
  GlobalVariables::newBlogId = 3;
  Open();
  for (int id : {0, 1, 2, 3}) EXPECT_TRUE(Listed(id)) << id;
  EXPECT_EQ(rt->Find(kPanel + "BlogList/Content/4", true), nullptr) << "chapter 2 is not reached";
  EXPECT_TRUE(IsOpen(kPanel + "NewPostPopUp"));
  EXPECT_EQ(TextAt(kPanel + "NewPostPopUp/Card/Title"), "Candles, thunder and hot chocolate");

  // Opening it gives the post its state entry: nobody has liked it yet, so no comments.
  ASSERT_TRUE(Tap(kPanel + "NewPostPopUp/Card/ButtonOpen"));
  // Opening takes some time to play out: the pop-up has to be gone and the preview open before the
  // checks below hold.
  rt.Run(0.7);
  EXPECT_EQ(GlobalVariables::newBlogId, 0);
  EXPECT_FALSE(IsOpen(kPanel + "NewPostPopUp"));
  ASSERT_TRUE(IsOpen(kPanel + "Preview"));
  EXPECT_EQ(TextAt(kPanel + "Preview/View/Content/LikesRow/Likes/Count"), "0");
  EXPECT_EQ(CommentViews(), 0);
  EXPECT_FALSE(At(kPanel + "Preview/View/Content/TopComments")->activeSelf());

  // A post with likes shows its comments, each by its author.
  ASSERT_TRUE(Tap(kPanel + "Preview/TopBar/ButtonClose"));
  rt.Run(0.5);
  EXPECT_FALSE(At(kPanel + "Preview")->activeSelf());
  ASSERT_TRUE(Tap(kPanel + "BlogList/Content/0"));
  rt.Run(0.5);
  EXPECT_EQ(TextAt(kPanel + "Preview/View/Content/Title"), "Packing up nine years");
  EXPECT_EQ(CommentViews(), 3);
  EXPECT_EQ(TextAt(kPanel + "Preview/View/Content/Comments/Comment/Author"), "Jonas");
}

// Unlocking is per post and not up to a number: post 5 is listed because its key is stored, while
// 3 and 4 before it stay hidden. No new post was announced, so no pop-up opens.
TEST_F(BlogScreenTest, APostTheStoryHasNotUnlockedStaysHidden) {
  rt->prefs().SetInt("currentChapter", 1);
  rt->prefs().SetInt("Blog_5", 2);
  Open();
  for (int id : {0, 1, 2, 5}) EXPECT_TRUE(Listed(id)) << id;
  for (int id : {3, 4, 6}) EXPECT_FALSE(Listed(id)) << id;
  EXPECT_FALSE(At(kPanel + "NewPostPopUp")->activeSelf());
}

// The announced id is cleared even though nothing could be shown, so the next visit does not try
// post 40 again.
TEST_F(BlogScreenTest, ANewPostNoFileHoldsOpensNoPopUp) {
  rt->prefs().SetInt("Blog_40", 1);
  GlobalVariables::newBlogId = 40;
  Open();
  EXPECT_FALSE(At(kPanel + "NewPostPopUp")->activeSelf());
  EXPECT_EQ(GlobalVariables::newBlogId, 0);
  EXPECT_TRUE(log.Contains("the story unlocked post 40, which no post file holds"));
}

// The first visit finds no "LastBlogEntry" and raises the likes of post 0 above the default 250.
// Loading the scene again leaves the blog, which stores chapter 1, and the second visit in the
// same chapter must show the same number.
TEST_F(BlogScreenTest, LeavingStoresTheChapterSoCountsRiseOnlyInALaterOne) {
  rt->prefs().SetInt("currentChapter", 1);
  Open();
  const std::string likes = TextAt(kPanel + "BlogList/Content/0/Likes/Count");
  EXPECT_NE(likes, "250") << "the first visit in chapter 2 raises the counts";
  rt->LoadScreenNow("BlogScene");
  rt.Frames(2);
  EXPECT_EQ(rt->prefs().GetInt("LastBlogEntry", -1), 1);
  EXPECT_EQ(TextAt(kPanel + "BlogList/Content/0/Likes/Count"), likes);
}

}  // namespace
