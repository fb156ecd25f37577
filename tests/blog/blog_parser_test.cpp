// The blog's posts as read from the post files, and the blog state file.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/blog/blog_test_support.h"

namespace blog_test {
namespace {

using velmora::BlogData;
using velmora::BlogParser;

// Keeps the order of `posts` and repeats an id that occurs twice, so comparing the result with a
// list checks order and duplicates as well as presence.
std::vector<int> Ids(const std::vector<BlogData>& posts) {
  std::vector<int> ids;
  for (const BlogData& p : posts) ids.push_back(p.Id());
  return ids;
}

// The pointer leads into `posts`, so that vector must outlive it and stay unchanged. An unknown id
// gives null, and of two posts with one id the first is taken.
const BlogData* Post(const std::vector<BlogData>& posts, int id) {
  for (const BlogData& p : posts)
    if (p.Id() == id) return &p;
  return nullptr;
}

// ---- Posts ------------------------------------------------------------------------------------

TEST_F(BlogTest, PostsAreReadUpToTheFurthestChapterReached) {
  struct Case {
    const char* name;
    // Without a value the key stays unset, which is a case of its own beside a stored 0.
    std::optional<int> currentChapter;
    std::optional<int> finished;  // "Finished_" + n
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"FreshPlayer", std::nullopt, std::nullopt, {0, 1, 2}},
      {"FirstChapter", 0, std::nullopt, {0, 1, 2}},
      {"SecondChapter", 1, std::nullopt, {0, 1, 2, 3, 4}},
      // Replaying chapter 1 after finishing it keeps chapter 2's posts.
      {"ReplayAfterFinishing", 0, 1, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store. Without this the second case's `currentChapter` or a stored title
    // would still be there for the next one.
    prefs().DeleteAll();
    if (c.currentChapter) prefs().SetInt("currentChapter", *c.currentChapter);
    if (c.finished) prefs().SetString("Finished_" + std::to_string(*c.finished), "End");
    EXPECT_EQ(Ids(BlogParser::ReadXMLBlog()), c.ids);
  }
}

// The stored value counts titles from 1 while `ind` counts from 0: 1 picks the title with ind 0, 3
// the one with ind 2, and 9 would need an ind of 8, which post 2 lacks, so its default is shown.
TEST_F(BlogTest, TheStoredValuePicksTheTitleAndAnyOtherValueTheDefault) {
  struct Case {
    int post;
    std::optional<int> stored;  // "Blog_" + post
    const char* title;
  };
  const Case cases[] = {
      {2, std::nullopt, "Second, the default"},
      {2, 1, "First"},  // the title whose ind + 1 is the value
      {2, 3, "Third"},
      {2, 9, "Second, the default"},  // no such title
      {0, 0, "Ana moves house"},      // post 0's generated key matches no title
      {1, 2, "Biscuit and the seagull"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "post " << c.post << " stored "
                                    << (c.stored ? std::to_string(*c.stored) : "nothing"));
    prefs().DeleteAll();
    if (c.stored) prefs().SetInt("Blog_" + std::to_string(c.post), *c.stored);
    const auto posts = BlogParser::ReadXMLBlog();
    const BlogData* post = Post(posts, c.post);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->title, c.title);
  }
}

// Post 1 has no "BlogDate_1" key and keeps the date of its file, while the key stored for post 2
// replaces that post's date. A comment without an author is kept with an empty commenter rather
// than dropped.
TEST_F(BlogTest, APostCarriesItsTextCommentsPictureAndDateWithTheNamesFilledIn) {
  prefs().SetString("BlogDate_2", "3.3.2020");
  const auto posts = BlogParser::ReadXMLBlog();
  const BlogData* post = Post(posts, 1);
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->content, "Exactly fifty characters long, with Ana's name....");
  EXPECT_EQ(post->imageLoc, "Velmora/BlogTextures/Blog_2");
  EXPECT_EQ(post->dateCreated, "1.1.2019");
  ASSERT_EQ(post->comments.size(), 2u);
  EXPECT_EQ(post->comments[0].commenter, "Nadia");
  EXPECT_EQ(post->comments[0].commentContent, "Hello Ana!");
  EXPECT_EQ(post->comments[1].commenter, "");
  EXPECT_EQ(Post(posts, 2)->dateCreated, "3.3.2020");
  // No state has been read here, so the count is still 0; `ReadState` is what brings the likes in.
  EXPECT_EQ(post->likeCount, 0);
}

// The language falls back folder by folder: the first chapter's folder has no Arabic posts and
// gives post 0 in English with an error in the log, yet post 3 from the next folder is still
// Arabic.
TEST_F(BlogTest, AFolderWithoutTheLanguageIsReadInEnglishAndABadIdIsLeftOut) {
  velmora::LanguageManager::chosenLanguage = "_ar";
  prefs().SetInt("currentChapter", 1);
  const auto posts = BlogParser::ReadXMLBlog();
  EXPECT_EQ(Ids(posts), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Post(posts, 0)->title, "Ana moves house");
  EXPECT_EQ(Post(posts, 3)->title, "ثلاثة");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "NO FILE: Velmora/XML/1/_ar/Blog_1"));

  // `currentChapter` is still 1, so both folders are read again, now in English, and the entry
  // with the unusable id costs none of the five good posts.
  velmora::LanguageManager::chosenLanguage = "_usa";
  EXPECT_EQ(Ids(BlogParser::ReadXMLBlog()), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(log.Contains("a post has the id \"x\"; it is left out"));
}

// A text of exactly 50 characters stays as it is; the 51st is what brings the cut and the three
// dots.
TEST(BlogExcerpt, TheFirstFiftyCharactersAndAnEllipsis) {
  const std::string fifty(50, 'a');
  EXPECT_EQ(velmora::Excerpt(fifty), fifty);
  EXPECT_EQ(velmora::Excerpt(fifty + "b"), fifty + "...");
  EXPECT_EQ(velmora::Excerpt("Short."), "Short.");
  // Characters, not bytes: fifty two-byte letters stay whole.
  std::string arabic;
  // 51 letters of two bytes make 102 bytes. The cut after 50 letters falls at byte 100, where a
  // cut after 50 bytes would leave 25 letters.
  for (int i = 0; i < 51; ++i) arabic += "\xD8\xA8";  // U+0628
  EXPECT_EQ(velmora::Excerpt(arabic), arabic.substr(0, 100) + "...");
}

// ---- The blog state file ---------------------------------------------------------------------

const std::vector<StateEntry> kDefaults = {
    {250, 200, 0, "22.4.2019"}, {177, 150, 0, "29.4.2019"}, {150, 122, 0, "4.5.2019"}};

// The keys of posts 0 and 1 are filled with 0 and 1 because they were missing. "Blog_2" already
// holds 4 and must keep it, or the title the story chose would be lost.
TEST_F(BlogTest, AFreshStateUnlocksTheFirstThreePostsWithoutOverwritingTheStorysTitle) {
  prefs().SetInt("Blog_2", 4);  // the story chose post 2's title before the first visit
  BlogParser::GenerateState();
  EXPECT_EQ(State(), kDefaults);
  EXPECT_EQ(prefs().GetInt("Blog_0", -1), 0);
  EXPECT_EQ(prefs().GetInt("Blog_1", -1), 1);
  EXPECT_EQ(prefs().GetInt("Blog_2", -1), 4);
}

// An entry is found by the post's `num`, counted from 0, and not by the post's place in the
// vector: the first post has num 3 and so takes the fourth entry, with 40 likes and 8 comments.
TEST_F(BlogTest, StateEntryKBelongsToPostK) {
  WriteState({{10, 5, 0, "a"}, {20, 6, 2, "b"}, {30, 7, 0, "c"}, {40, 8, 0, "d"}});
  std::vector<BlogData> posts(3);
  posts[0].num = "3";
  posts[1].num = "0";
  posts[2].num = "9";  // no entry: keeps what the reader gave it
  posts[2].dateCreated = "1.1.2019";
  BlogParser::ReadState(posts);
  EXPECT_EQ(posts[0].likeCount, 40);
  EXPECT_EQ(posts[0].commCount, 8);
  EXPECT_EQ(posts[0].dateCreated, "d");
  EXPECT_EQ(posts[1].likeCount, 10);
  EXPECT_EQ(posts[2].likeCount, 0);
  EXPECT_EQ(posts[2].dateCreated, "1.1.2019");
}

// Since an entry's position is its post's number, post 5 needs six entries. The default file has
// three, so entries 3 and 4 are added as fillers before entry 5, all with zero counts and the same
// date.
TEST_F(BlogTest, ANewPostGetsItsOwnEntryAndTheFileIsPaddedUpToIt) {
  BlogParser::GenerateState();
  BlogData post;
  post.num = "5";
  BlogParser::AddNewState(post);  // posts 3 and 4 are not unlocked yet
  std::vector<StateEntry> expected = kDefaults;
  for (int i = 0; i < 3; ++i) expected.push_back({0, 0, 0, "6/3/2024 12:00:00 AM"});
  EXPECT_EQ(State(), expected);

  post.num = "1";  // already has its entry: its counts stay
  BlogParser::AddNewState(post);
  EXPECT_EQ(State(), expected);
}

// With 5 passed in, entry 0 draws (5 - 0 + 2) x 100 + 200 = 900 at least and entry 3 draws 600 at
// least. Entry 4 would draw 549 at most, far below its stored 5000, so it keeps both its numbers.
TEST_F(BlogTest, CountsRiseOncePerChapterReachedAndNeverFall) {
  WriteState({{0, 0, 0, ""}, {0, 0, 0, ""}, {0, 0, 0, ""}, {0, 0, 0, ""}, {5000, 4900, 0, ""}});
  prefs().SetInt("currentChapter", 2);
  prefs().SetInt("LastBlogEntry", 1);
  BlogParser::ChangeLikes(5);
  const auto raised = State();
  // (5 - k + 2) x 100 plus 200 to 249; comments 60 % to 99 % of that draw.
  EXPECT_GE(raised[0].likes, 900);
  EXPECT_LE(raised[0].likes, 949);
  EXPECT_GE(raised[0].comments, raised[0].likes * 60 / 100);
  EXPECT_LE(raised[0].comments, raised[0].likes);
  EXPECT_GE(raised[3].likes, 600);
  EXPECT_LE(raised[3].likes, 649);
  EXPECT_EQ(raised[4].likes, 5000);
  EXPECT_EQ(raised[4].comments, 4900);

  prefs().SetInt("LastBlogEntry", 2);  // the blog was visited in this chapter already
  BlogParser::ChangeLikes(5);
  EXPECT_EQ(State(), raised);

  // A replay of chapter 1 after finishing chapter 2 reads as chapter 2: nothing falls.
  prefs().SetInt("currentChapter", 0);
  prefs().SetString("Finished_2", "End");
  prefs().SetInt("LastBlogEntry", 0);
  // Passing 3 makes the new draws smaller: entry 0 gets 749 at most where it already holds 900 or
  // more. A raise that simply stored its draw would fail here.
  BlogParser::ChangeLikes(3);
  const auto replayed = State();
  for (std::size_t k = 0; k < raised.size(); ++k) {
    EXPECT_GE(replayed[k].likes, raised[k].likes) << k;
    EXPECT_GE(replayed[k].comments, raised[k].comments) << k;
  }
}

// Three kinds of damage take the same path: XML that breaks off, a wrong root element, and a count
// that is no number. The old file is kept under a new name, and the defaults are both used for the
// posts and written back.
TEST_F(BlogTest, ADamagedStateIsSetAsideAndTheDefaultUsed) {
  for (const char* bad :
       {"<Blogs><blog><likes>12", "<Other/>", "<Blogs><blog><likes>many</likes></blog></Blogs>"}) {
    SCOPED_TRACE(bad);
    // Removes the copy of the round before, so that the file found below was set aside in this
    // round.
    std::filesystem::remove(StateFile().string() + ".damaged");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // `ReadState` opens the file.
    std::ofstream(StateFile()) << bad;
    std::vector<BlogData> posts(1);
    posts[0].num = "0";
    BlogParser::ReadState(posts);
    EXPECT_EQ(posts[0].likeCount, 250);
    EXPECT_EQ(State(), kDefaults);
    EXPECT_TRUE(std::filesystem::exists(StateFile().string() + ".damaged"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "is damaged"));
    // The same error is expected in each round; clearing the log keeps an earlier one from
    // satisfying the next check.
    log.Clear();
  }
}

}  // namespace
}  // namespace blog_test
