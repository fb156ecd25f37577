// Content that cannot be read, as the player meets it on the screens: the
// story is not played past it, the player is sent home, and the main menu
// says what could not be read.

#include <gtest/gtest.h>

#include "src/screens/screens.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;

// Does not derive from ScreenTest, whose constructor builds the runtime before a derived member
// such as the temporary folder would exist.
struct ReadProblemScreens : ::testing::Test {
  ReadProblemScreens() {
    // The scene is removed from a private copy, so the shipped content stays whole for other
    // tests. Members are built before this body runs: `rt` already holds the folder's path when
    // the files arrive.
    std::filesystem::copy(testing_support::ShippedContentRoot(), content.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(content.path() / "Velmora/XML/1/_usa/scene_1.xml");
    screens_test::ResetGameState();
  }
  // This body runs before the members are destroyed, so the static state is let go while the
  // runtime still lives.
  ~ReadProblemScreens() override { screens_test::ResetGameState(); }

  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      rt.Frames(1);
    }
    return done();
  }
  engine::Text* Notice() {
    engine::GameObject* o = rt->Find("Canvas/MainMenu/ReadProblem/Text", true);
    return o ? o->GetComponent<engine::Text>() : nullptr;
  }

  // Has to stay declared before `rt`, which is built from its path and, destroyed first, never
  // outlives the folder.
  testing_support::TempFolder content;
  engine::LogCapture log;
  testing_support::TestRuntime rt{content.path()};
};

TEST_F(ReadProblemScreens, AnUnreadableSceneSendsThePlayerHomeWhereTheMenuSaysWhy) {
  velmora::RegisterScreens(rt.rt());
  GlobalVariables::isFirstSceneLoaded = true;
  rt->LoadScreenNow("MainMenu");
  rt.Frames(2);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_FALSE(Notice()->gameObject()->activeInHierarchy()) << "nothing to say on readable content";

  auto* play = rt->Find("Canvas/MainMenu/PlayBtn")->GetComponent<engine::Button>();
  ASSERT_TRUE(play->Press());
  // Gameplay is awaited first, because the next wait would be met at once by a menu that has not
  // been left yet.
  ASSERT_TRUE(RunUntil([&] { return rt->activeScreen() == "Gameplay"; }, 5));
  ASSERT_TRUE(RunUntil([&] { return rt->activeScreen() == "MainMenu"; }, 10))
      << "the player is sent home";
  rt.Frames(2);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Notice()->text,
            "The story cannot go on: scene_1 of chapter 1 cannot be read "
            "(Velmora/XML/1/_usa/scene_1: the file is missing)");
  // Both numbers count from 0, so scene_1 of chapter 1 is 0 and 0.
  EXPECT_EQ(rt->prefs().GetInt("currentChapter"), 0);
  EXPECT_EQ(rt->prefs().GetInt("currentScene"), 0) << "the place stays on the scene";
}

}  // namespace
