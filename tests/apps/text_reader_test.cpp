// Reading the shipped story as text: the whole of chapters 1 and 2 through
// the book's own movements, with answers steering the branches and the
// position saved at the end.

#include "apps/velmora/text_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::GeneralGlobalVariables;
using velmora::GlobalVariables;

// The story's state lives in static members, so it is reset both before and after each test;
// otherwise one test's reading position would leak into the next. The runtime member is built
// before the constructor's body runs, so its preferences and content are there when the shop and
// the book are set up.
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
  // Every call makes a new reader, so anything carried from one call to the next went through the
  // static story state or the preferences.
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
  engine::LogCapture log;
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
};

TEST_F(TextReaderTest, ReadsTheOpenChaptersAndStopsAtTheLockedOne) {
  // "2" picks the second answer of every choice and is an Enter elsewhere.
  const std::string out = Read(Repeat("2\n", 3000));
  // 3000 answers are meant to be more than the open chapters use up, so the reading ends at the
  // locked chapter and not at the end of the input.
  EXPECT_NE(out.find("=== Chapter 1: Salt and Paper ==="), std::string::npos);
  EXPECT_NE(out.find("=== Chapter 2: Paper Lanterns ==="), std::string::npos);
  EXPECT_NE(out.find("Chapter 3 is not open yet"), std::string::npos);
  EXPECT_EQ(out.find("****"), std::string::npos) << "the heroine's name is filled in";
  EXPECT_NE(out.find("Player: "), std::string::npos);
  EXPECT_NE(out.find("    2) Let me walk you back, at least."), std::string::npos);

  // The second answers lead to the "b" variants of the scenes, and the branch taken is stored
  // under the scene it leaves from.
  EXPECT_EQ(rt.prefs().GetString("NextScene_scene_3"), "4b");
  EXPECT_EQ(rt.prefs().GetString("NextScene_scene_10"), "11b");
  EXPECT_EQ(rt.prefs().GetString("Finished_1"), "End");
  // The stored chapter counts from 0: 2 stands for chapter 3, the locked one, at its first scene.
  EXPECT_EQ(rt.prefs().GetInt("currentChapter"), 2);
  EXPECT_EQ(rt.prefs().GetInt("currentScene"), 0);
}

TEST_F(TextReaderTest, StoppingSavesThePositionAndTheNextRunResumesThere) {
  // Four Enters advance the text and `q` stops the reader, which stores the position.
  Read("\n\n\n\nq\n");
  const int item = rt.prefs().GetInt("currentStoryItem");
  const int line = rt.prefs().GetInt("currentLine");
  // Either number may have moved, because the line can start again at 0 in a new item; the sum is
  // above 0 if one of them did.
  EXPECT_GT(item * 100 + line, 0) << "four lines were read before stopping on the fifth";
  // Builds the book again, as a new start of the program would, and it must take its position from
  // the preferences.
  GlobalVariables::SetStoryBook();
  EXPECT_EQ(GlobalVariables::storyBook->currentStoryItem, item);
  EXPECT_EQ(GlobalVariables::storyBook->currentLine, line);
  const std::string out = Read("q\n");
  EXPECT_NE(out.find("=== Chapter 1"), std::string::npos);
  EXPECT_EQ(rt.prefs().GetInt("currentStoryItem"), item) << "stopping at once keeps the place";
  EXPECT_EQ(rt.prefs().GetInt("currentLine"), line);
}

TEST_F(TextReaderTest, EndOfInputStopsCleanly) {
  // Input that ends without a `q` is handled as a stop, including the message about saving.
  const std::string out = Read("");
  EXPECT_NE(out.find("saved"), std::string::npos);
}

}  // namespace
