// Reading the shipped story as text: the whole of chapters 1 and 2 through
// the book's own movements, with answers steering the branches and the
// position saved at the end; a story language without the scenes; and
// content that cannot be read, said to the player with the place kept.

#include "apps/velmora/text_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/read_problems.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::GeneralGlobalVariables;
using velmora::GlobalVariables;

// The story state is kept in globals that outlive a test, so they are reset both before and after.
// `rt` is a member and exists before the constructor's body loads the shop and the book from the
// shipped content.
struct TextReaderTest : ::testing::Test {
  TextReaderTest() {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    GeneralGlobalVariables::SetStoryShop();
    GlobalVariables::SetStoryBook();
  }
  ~TextReaderTest() override {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
  }
  // Makes a new reader for each call. The place in the story therefore passes from one call to the
  // next through the globals and the preferences, not through the reader.
  std::string Read(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    velmora::app::TextReader(in, out).Run();
    return out.str();
  }
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }
  // Declared before `rt`, so it is already capturing while the runtime is built.
  engine::LogCapture log;
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
};

TEST_F(TextReaderTest, ReadsTheOpenChaptersAndStopsAtTheLockedOne) {
  // "2" picks the second answer of every choice and is an Enter elsewhere.
  const std::string out = Read(Repeat("2\n", 3000));
  EXPECT_NE(out.find("=== Chapter 1: Salt and Paper ==="), std::string::npos);
  EXPECT_NE(out.find("=== Chapter 2: Paper Lanterns ==="), std::string::npos);
  EXPECT_NE(out.find("Chapter 3 is not open yet"), std::string::npos);
  EXPECT_EQ(out.find("****"), std::string::npos) << "the heroine's name is filled in";
  EXPECT_NE(out.find("Player: "), std::string::npos);
  EXPECT_NE(out.find("    2) Let me walk you back, at least."), std::string::npos);

  // The second answers lead into the "b" branches, so these two keys prove that the choices were
  // really taken.
  EXPECT_EQ(rt.prefs().GetString("NextScene_scene_3"), "4b");
  EXPECT_EQ(rt.prefs().GetString("NextScene_scene_10"), "11b");
  EXPECT_EQ(rt.prefs().GetString("Finished_1"), "End");
  // Chapters count from 0 here: 2 is chapter 3, the locked one, where the next run will look
  // first.
  EXPECT_EQ(rt.prefs().GetInt("currentChapter"), 2);
  EXPECT_EQ(rt.prefs().GetInt("currentScene"), 0);
}

TEST_F(TextReaderTest, AnAnswerMustBeAWholeNumber) {
  // "2x" is an Enter on a line, and no answer at a choice: the question is asked again.
  const std::string out = Read(Repeat("2x\n", 400) + "q\n");
  const auto prompt = out.find("Your answer");
  ASSERT_NE(prompt, std::string::npos);
  // A second prompt shows that the answer was refused. The list of answers is printed ahead of the
  // prompt, so a "1) " after the first prompt would mean that the story had reached another
  // choice.
  EXPECT_NE(out.find("Your answer", prompt + 1), std::string::npos);
  EXPECT_EQ(out.find("1) ", prompt), std::string::npos) << "the story stayed at its first choice";
}

TEST_F(TextReaderTest, StoppingSavesThePositionAndTheNextRunResumesThere) {
  Read("\n\n\n\nq\n");
  const int item = rt.prefs().GetInt("currentStoryItem");
  const int line = rt.prefs().GetInt("currentLine");
  // The sum is above zero when either number is, because the fourth line may be the first line of
  // a new item.
  EXPECT_GT(item * 100 + line, 0) << "four lines were read before stopping on the fifth";
  // Building the book again takes the place from the preferences, as a new start of the program
  // would.
  GlobalVariables::SetStoryBook();
  EXPECT_EQ(GlobalVariables::storyBook->currentStoryItem, item);
  EXPECT_EQ(GlobalVariables::storyBook->currentLine, line);
  const std::string out = Read("q\n");
  EXPECT_NE(out.find("=== Chapter 1"), std::string::npos);
  EXPECT_EQ(rt.prefs().GetInt("currentStoryItem"), item) << "stopping at once keeps the place";
  EXPECT_EQ(rt.prefs().GetInt("currentLine"), line);
}

TEST_F(TextReaderTest, EndOfInputStopsCleanly) {
  const std::string out = Read("");
  EXPECT_NE(out.find("saved"), std::string::npos);
}

TEST_F(TextReaderTest, AStoryLanguageWithoutTheScenesIsReadInEnglishAndNothingIsSkipped) {
  GeneralGlobalVariables::strMyLanguage = "_fr";  // interface texts only, no scene files
  const std::string out = Read(Repeat("2\n", 3000));
  EXPECT_NE(out.find("Port Avelin. The last week of September."), std::string::npos) << out;
  EXPECT_NE(out.find("=== Chapter 2: Lanternes de papier ==="), std::string::npos);
  // Exactly one report although every scene falls back in the same way: the first scene is named
  // and the rest are read without another line.
  EXPECT_EQ(log.CountContaining("scene_1 of chapter 1 cannot be read in \"_fr\""), 1)
      << "one line names the language and the scene";
  EXPECT_TRUE(log.Contains("it is read in \"_usa\""));
  EXPECT_EQ(rt.prefs().GetString("NextScene_scene_3"), "4b") << "the branches were played";
  EXPECT_EQ(rt.prefs().GetInt("currentChapter"), 2);
}

TEST_F(TextReaderTest, AFailedSaveIsReportedNotCalledSaved) {
  // Makes the store refuse to save, so Run has to give false and say why.
  rt.prefs().failSaves = true;
  std::istringstream in("\n\nq\n");
  std::ostringstream out;
  EXPECT_FALSE(velmora::app::TextReader(in, out).Run());
  EXPECT_NE(out.str().find("(Your place in the story could not be saved: the store is read-only"),
            std::string::npos)
      << out.str();
  // Looks for "is saved" because the failure message itself contains the word "saved".
  EXPECT_EQ(out.str().find("is saved"), std::string::npos);
}

// A small story whose content is broken in the ways a player can meet.
struct BrokenStoryTest : ::testing::Test {
  // One open chapter with three scenes. Each test chooses which of the scene files exist.
  static constexpr const char* kBook = R"(<storyBook>
  <chapter name="1" state="Unlock">
    <nameLanguages><lang langauge="_usa">One</lang></nameLanguages>
    <scene name="scene_1"/><scene name="scene_2"/><scene name="scene_3"/>
  </chapter>
</storyBook>)";
  static constexpr const char* kScene = R"(<scene><storyItem type="Narator">
    <line actor="Narator" emotion="Neutral">A line of the first scene.</line>
  </storyItem></scene>)";

  // The book is not loaded here, unlike in TextReaderTest: the content folder is still empty, and
  // each test writes its files first.
  BrokenStoryTest() {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    GeneralGlobalVariables::SetStoryShop();
  }
  ~BrokenStoryTest() override {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
  }
  // Reads with Enter on every line; answers whether the reader was content.
  bool Read(std::string& out) {
    // Loaded on every call, so a book that was changed or removed between two reads is noticed.
    GlobalVariables::SetStoryBook();
    // Far more Enters than the three scenes need, so a stop comes from the content and not from
    // the end of the input.
    std::istringstream in(std::string(200, '\n'));
    std::ostringstream page;
    const bool ok = velmora::app::TextReader(in, page).Run();
    out = page.str();
    return ok;
  }
  // `rt` is built from this folder's path, so the folder must stay declared before it.
  testing_support::TempFolder content;
  engine::LogCapture log;
  testing_support::TestRuntime rt{content.path()};
};

TEST_F(BrokenStoryTest, ASceneThatCannotBeReadStopsTheStoryAndKeepsThePlace) {
  content.Write("Velmora/XML/StoryBook.xml", kBook);
  content.Write("Velmora/XML/1/_usa/scene_1.xml", kScene);
  content.Write("Velmora/XML/1/_usa/scene_3.xml", kScene);  // scene_2 is missing
  std::string out;
  EXPECT_FALSE(Read(out));
  EXPECT_NE(out.find("A line of the first scene."), std::string::npos);
  EXPECT_NE(out.find("The story cannot go on: scene_2 of chapter 1 cannot be read "
                     "(Velmora/XML/1/_usa/scene_2: the file is missing)"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("End of chapter"), std::string::npos) << "nothing is skipped";
  EXPECT_EQ(rt.prefs().GetInt("currentChapter"), 0);
  // Scenes count from 0 too, so 1 is scene_2. Once the file is there, reading can go on from this
  // place.
  EXPECT_EQ(rt.prefs().GetInt("currentScene"), 1) << "the place stays on the unreadable scene";
}

TEST_F(BrokenStoryTest, ABrokenBookIsSaidToThePlayerAndTheSavedPlaceSurvivesIt) {
  // The first 90 characters end inside the chapter's name, with the chapter and the book left
  // unclosed.
  content.Write("Velmora/XML/StoryBook.xml", std::string(kBook).substr(0, 90));  // truncated
  // Both values differ from 0, so a reset to the beginning would show in the checks below.
  rt.prefs().SetInt("currentChapter", 3);
  rt.prefs().SetInt("currentScene", 2);
  std::string out;
  EXPECT_FALSE(Read(out));
  EXPECT_NE(out.find("The story cannot be read: Velmora/XML/StoryBook: malformed XML"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("The story ends here for now."), std::string::npos);
  EXPECT_EQ(rt.prefs().GetInt("currentChapter"), 3) << "a broken book does not reset the place";
  EXPECT_EQ(rt.prefs().GetInt("currentScene"), 2);

  // The same saved place, now with no book at all: the message must give this other reason.
  std::filesystem::remove(content.path() / "Velmora/XML/StoryBook.xml");
  EXPECT_FALSE(Read(out));
  EXPECT_NE(out.find("The story cannot be read: Velmora/XML/StoryBook: the file is missing"),
            std::string::npos)
      << out;
}

}  // namespace
