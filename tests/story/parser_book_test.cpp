/*
 * Checks how the story book XML becomes chapters, scenes and actors, and what remains when the
 * read fails. Most tests use the StoryTest fixture and go either through StoryFiles, which fills
 * the global book, or straight to Parser with inline XML and a local book. The chapter state comes
 * from the XML and can then be replaced by a saved status, looked up by the chapter number less
 * one. Authoring errors are judged by the entries kept, the single error logged and the absence of
 * the closing log line. Two tests run without the fixture and clean up shared state themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/read_problems.h"
#include "tests/story/story_fixture.h"

namespace velmora::testing {
namespace {

// Gathers one flag from every scene in order, so that a test compares the whole pattern at once
// and a failure prints all of it.
std::vector<bool> Flags(const StoryChapter& chapter, bool StoryScene::*flag) {
  std::vector<bool> flags;
  for (const StoryScene& s : chapter.listStoryScene) flags.push_back(s.*flag);
  return flags;
}

TEST_F(StoryTest, ReadsChaptersScenesAndMarks) {
  StoryFiles::ReadXMLBook();
  ASSERT_EQ(book().listChapter.size(), 4u);
  // Four chapters are listed but two are counted: the promotion and the closing chapter are no
  // story chapters.
  EXPECT_EQ(book().numberOfStoryChapter, 2);

  const StoryChapter& first = book().listChapter[0];
  EXPECT_EQ(first.name, "1");
  EXPECT_EQ(first.state, ChapterStatus::Unlock);
  EXPECT_EQ(first.dicNameLanguages.at("_fr"), "Sel");
  ASSERT_EQ(first.listStoryScene.size(), 5u);
  EXPECT_EQ(first.listStoryScene[2].nameScene, "scene_3a");
  EXPECT_EQ(first.listStoryScene[2].nameChapter, "1");
  // Last scene ends in "c": the three alternative endings are last.
  EXPECT_EQ(Flags(first, &StoryScene::isLast), (std::vector<bool>{false, false, true, true, true}));
  EXPECT_EQ(Flags(first, &StoryScene::isFirst),
            (std::vector<bool>{true, false, false, false, false}));

  const StoryChapter& second = book().listChapter[1];
  EXPECT_EQ(second.state, ChapterStatus::Lock);
  // The number of endings varies by chapter: here the last two scenes are marked, in the first
  // chapter the last three.
  EXPECT_EQ(Flags(second, &StoryScene::isLast), (std::vector<bool>{false, true, true}));

  const StoryChapter& promotion = book().listChapter[2];
  EXPECT_EQ(promotion.state, ChapterStatus::Promotion);
  EXPECT_TRUE(promotion.listStoryScene.empty());
  EXPECT_EQ(promotion.linkgp, "https://play.example/other");
  EXPECT_EQ(promotion.linkios, "https://apps.example/other");

  const StoryChapter& closing = book().listChapter[3];
  EXPECT_EQ(closing.state, ChapterStatus::End);
  ASSERT_EQ(closing.listStoryScene.size(), 1u);
  // The closing chapter has a single scene, yet it is marked neither first nor last, unlike scenes
  // of story chapters.
  EXPECT_FALSE(closing.listStoryScene[0].isLast);
  EXPECT_FALSE(closing.listStoryScene[0].isFirst);

  EXPECT_EQ(log.Count("+ Number of Story chapter + 2"), 1);
  EXPECT_EQ(log.Count("+ Finished ReadXMLBook + 4 : 2"), 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(StoryTest, ReadsTheCast) {
  StoryFiles::ReadXMLBook();
  const ActorData* me = book().GetActorData("Me");
  // Stops the test before the pointer is used; an actor that was not read would give null.
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->texture, "actor_me");
  EXPECT_TRUE(me->isAnima2D);
  EXPECT_FALSE(me->isTextOnMe);
  // The layer names of an emotion keep their order, so this compares a list and not a set.
  EXPECT_EQ(me->dicEmoParameter.at("Smile"),
            (std::vector<std::string>{"Face_Smile", "Mouth_Smile"}));
  EXPECT_EQ(me->dicNames.at("_usa"), "Me");
  const ActorData* theo = book().GetActorData("Theo");
  ASSERT_NE(theo, nullptr);
  EXPECT_FALSE(theo->isAnima2D);
  EXPECT_TRUE(theo->isTextOnMe);
  EXPECT_EQ(theo->dicNames.at("_fr"), "Théo");
  // An actor without emotions is valid and simply has an empty map.
  EXPECT_TRUE(theo->dicEmoParameter.empty());
}

// The key holds the chapter number less one, so "ChapterStatus_1" belongs to chapter "2". A stored
// 0 means unlocked.
TEST_F(StoryTest, SavedStatusReplacesTheFileStateExceptForPromotion) {
  runtime.prefs().SetInt("ChapterStatus_1", 0);   // chapter "2" unlocked earlier
  runtime.prefs().SetInt("ChapterStatus_2", 0);   // ignored for the promotion card
  runtime.prefs().SetInt("ChapterStatus_0", 42);  // damaged: the file's state stays
  StoryFiles::ReadXMLBook();
  EXPECT_EQ(book().listChapter[0].state, ChapterStatus::Unlock);
  EXPECT_EQ(book().listChapter[1].state, ChapterStatus::Unlock);
  EXPECT_EQ(book().listChapter[2].state, ChapterStatus::Promotion);
}

TEST_F(StoryTest, TheLowestChapterNumberReadsWithoutOverflow) {
  // Wrapping round, the number less one would ask for the status saved for
  // the largest chapter index.
  std::vector<int> asked;
  StoryBook target;
  Parser::ReadXMLBook(
      target,
      "<b><chapter name='-2147483648' state='Lock'><nameLanguages/>"
      "<scene name='scene_1'/></chapter><chapter name='5' state='Lock'><nameLanguages/>"
      "<scene name='scene_1'/></chapter></b>",
      "Velmora/XML/StoryBook", [&](int index) {
        // Records each index asked for. The answer is 0, unlocked, every time, so a chapter that
        // stays locked was never looked up.
        asked.push_back(index);
        return 0;
      });
  ASSERT_EQ(target.listChapter.size(), 2u);
  EXPECT_EQ(target.listChapter[0].state, ChapterStatus::Lock);
  EXPECT_EQ(target.listChapter[1].state, ChapterStatus::Unlock);
  // Only chapter 5 led to a lookup, with 5 - 1 = 4. For -2147483648 the subtraction has no int
  // result, so the reader leaves the lookup out and keeps the state from the XML.
  EXPECT_EQ(asked, (std::vector<int>{4}));
  EXPECT_TRUE(log.Contains("its saved status is not read"));
}

TEST(StoryReaders, ReadOnlyFromTheSourceTheyAreHanded) {
  // No runtime, no global book, no preferences: what the readers need is in the source.
  engine::LogCapture log;
  // The source holds a pointer to this object, so it has to outlive the reads below.
  const engine::Resources content(testing_support::FixturesRoot() / "story");
  // Index 1, the second chapter, has a saved 0 and is unlocked; -1 stands for no saved status.
  StorySource source{&content, "Velmora", "_fr", [](int index) { return index == 1 ? 0 : -1; }};
  StoryBook book;
  Parser::ReadXMLBook(book, source);
  ASSERT_EQ(book.listChapter.size(), 4u);
  EXPECT_EQ(book.listChapter[1].state, ChapterStatus::Unlock) << "the saved status";
  EXPECT_FALSE(GlobalVariables::storyBook);

  // A reference into the book, so the read fills the scene where it lies.
  StoryScene& scene = book.listChapter[0].listStoryScene[0];
  EXPECT_TRUE(Parser::ReadXMLScene(scene, source));
  EXPECT_FALSE(scene.listStoryItems.empty());
  EXPECT_EQ(log.ErrorCount(), 0);

  source.resources = nullptr;  // no content: nothing is read, and the player is told
  StoryBook nothing;
  Parser::ReadXMLBook(nothing, source);
  EXPECT_TRUE(nothing.listChapter.empty());
  EXPECT_EQ(Parser::bookProblem, "Velmora/XML/StoryBook: the file is missing");
  // No fixture tidies up after this test, so the recorded read problems are cleared here before
  // other tests run.
  ReadProblems::ResetForTests();
}

// One faulty document and what must be left of it. The kept counts cover entries completed before
// the fault; the entry that holds the fault is not among them.
struct BadBook {
  std::string name;
  std::string xml;
  std::size_t chaptersKept;
  std::size_t actorsKept;
  std::string error;  // a fragment of the expected error line
};

// Valid on its own. Placed before a fault it must be kept, placed after one it must not be read.
const std::string kGoodChapter =
    "<chapter name='1' state='Unlock'><nameLanguages/><scene name='scene_1'/></chapter>";
const std::string kGoodActor = "<actor name='A' texture='t' isAnima2D='0' isTextOnMe='0'/>";

// In "missing state" the first chapter is kept, the second fails, and the valid actor after it is
// never reached: 1 chapter, 0 actors. In "too few endings" the name scene_1c calls for three
// endings, but the chapter has one scene.
TEST_F(StoryTest, AuthoringErrorsEndTheReadAndKeepWhatCameBefore) {
  const std::vector<BadBook> cases = {
      {"not xml", "<storyBook><chapter", 0, 0, "malformed XML"},
      {"empty file", "", 0, 0, "malformed XML"},
      {"missing state",
       "<b>" + kGoodChapter + "<chapter name='2'><nameLanguages/></chapter>" + kGoodActor + "</b>",
       1, 0, "missing attribute \"state\""},
      {"missing nameLanguages", "<b>" + kGoodChapter + "<chapter name='2' state='Lock'/></b>", 1, 0,
       "missing element <nameLanguages>"},
      {"chapter name no integer",
       "<b><chapter name='two' state='Lock'><nameLanguages/></chapter></b>", 0, 0,
       "chapter name is no integer: \"two\""},
      {"scene without name",
       "<b><chapter name='1' state='Lock'><nameLanguages/><scene/></chapter></b>", 0, 0,
       "missing attribute \"name\""},
      {"too few endings",
       "<b><chapter name='1' state='Lock'><nameLanguages/><scene name='scene_1c'/></chapter></b>",
       0, 0, "needs at least 3 scenes"},
      {"no scene", "<b><chapter name='1' state='Lock'><nameLanguages/></chapter></b>", 0, 0,
       "needs at least 1 scenes"},
      {"repeated title language",
       "<b><chapter name='1' state='Lock'><nameLanguages><lang langauge='_usa'>a</lang><lang "
       "langauge='_usa'>b</lang>"
       "</nameLanguages><scene name='scene_1'/></chapter></b>",
       0, 0, "repeated language \"_usa\""},
      {"promotion without links",
       "<b>" + kGoodChapter + "<chapter name='2' state='Promotion'><nameLanguages/></chapter></b>",
       1, 0, "missing element <linkgp>"},
      {"flag no integer",
       "<b>" + kGoodChapter + kGoodActor +
           "<actor name='B' texture='t' isAnima2D='yes' isTextOnMe='0'/></b>",
       1, 1, "attribute \"isAnima2D\" is no integer: \"yes\""},
      {"repeated actor", "<b>" + kGoodChapter + kGoodActor + kGoodActor + "</b>", 1, 1,
       "repeated actor \"A\""},
      {"layer without name",
       "<b><actor name='A' texture='t' isAnima2D='1' isTextOnMe='1'><emotion name='Sad'><layer/>"
       "</emotion></actor></b>",
       0, 0, "missing attribute \"name\""},
  };
  for (const BadBook& c : cases) {
    // A capture for each case, so that exactly one error can be asked for without counting those
    // of earlier cases.
    engine::LogCapture caseLog;
    StoryBook target;
    Parser::ReadXMLBook(target, c.xml, "Velmora/XML/StoryBook");
    EXPECT_EQ(target.listChapter.size(), c.chaptersKept) << c.name;
    EXPECT_EQ(target.dicActorsData.size(), c.actorsKept) << c.name;
    EXPECT_EQ(caseLog.ErrorCount(), 1) << c.name;
    EXPECT_TRUE(caseLog.Contains("Velmora/XML/StoryBook")) << c.name;
    EXPECT_TRUE(caseLog.Contains(c.error))
        << c.name << "\n"
        << (caseLog.Lines().empty() ? "" : caseLog.Lines().back());
    // This line marks a completed read, so it must be missing after any of these faults.
    EXPECT_FALSE(caseLog.Contains("+ Finished ReadXMLBook + ")) << c.name;
  }
}

// In contrast to the faults above, a state that is no member does not end the read: the error is
// logged, the chapter is kept as locked and the closing line still appears.
TEST_F(StoryTest, UnknownChapterStateReadsAsLocked) {
  StoryBook target;
  Parser::ReadXMLBook(
      target,
      "<b><chapter name='1' state='Open'><nameLanguages/><scene name='scene_1'/></chapter></b>",
      "Velmora/XML/StoryBook");
  ASSERT_EQ(target.listChapter.size(), 1u);
  EXPECT_EQ(target.listChapter[0].state, ChapterStatus::Lock);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GetEnumType : _Open_"));
  EXPECT_TRUE(log.Contains("+ Finished ReadXMLBook + 1 : 0"));
}

TEST_F(StoryTest, MissingBookFileIsLogged) {
  // The project name is the first part of the path, so this one change makes the book impossible
  // to find.
  GlobalVariables::projectName = "Nowhere";
  StoryFiles::ReadXMLBook();
  EXPECT_TRUE(book().listChapter.empty());
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Error, "Parser: missing story book file Nowhere/XML/StoryBook"));
}

// Reads the real content instead of the fixtures. The counts are lower bounds, so the story can
// grow without a change here, but a single logged error fails the test.
TEST(ShippedContentTest, BookReadsWithoutErrors) {
  testing_support::TestRuntime shipped(testing_support::ShippedContentRoot());
  engine::LogCapture log;
  // Without the fixture, the globals are reset before the book is created and again at the end, so
  // that nothing passes from or to other tests.
  GlobalVariables::ResetForTests();
  GlobalVariables::storyBook = std::make_unique<StoryBook>();
  StoryFiles::ReadXMLBook();
  EXPECT_GE(GlobalVariables::storyBook->listChapter.size(), 1u);
  EXPECT_GE(GlobalVariables::storyBook->dicActorsData.size(), 1u);
  EXPECT_EQ(log.ErrorCount(), 0);
  GlobalVariables::ResetForTests();
}

}  // namespace
}  // namespace velmora::testing
