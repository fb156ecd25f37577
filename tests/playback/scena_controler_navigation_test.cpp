// The navigation between the real screens on the shipped story: the cold
// start through the loading screen, requests completed by the cover's
// closing clip, scene-to-scene moves that restage the gameplay screen, and
// the end-of-chapter completions.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "src/playback/scena_controler.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;
using velmora::ScenaControler;

class NavigationTest : public screens_test::ScreenTest {
 protected:
  void SetUp() override {
    // The base class is set up before the listener is added and torn down after it is removed. The
    // listener writes to this object's members, so it must not stay registered longer than the
    // test.
    ScreenTest::SetUp();
    loads = 0;
    listener = rt->AddScreenLoadedListener([this](const std::string& screen) {
      ++loads;
      loaded.push_back(screen);
    });
  }
  void TearDown() override {
    rt->RemoveScreenLoadedListener(listener);
    ScreenTest::TearDown();
  }
  // From the loading screen to the first line of the current scene.
  void StartPlaying() {
    // Takes the same way as a reader would, because the main menu builds the book that the
    // gameplay screen needs. A failed ASSERT in here ends only this helper; the calling test goes
    // on.
    rt->LoadScreenNow("Loading");
    ASSERT_TRUE(ReachMainMenu());
    rt.Frames(1);
    ASSERT_TRUE(Tap("Canvas/MainMenu/PlayBtn"));
    rt.Frames(1);
    ASSERT_EQ(rt->activeScreen(), "Gameplay");
    // Time for the gameplay screen to be staged and its cover to open.
    rt.Run(2);
    ASSERT_TRUE(IsOpen("Canvas/Panel/TransitionCover"));
  }
  // An empty name means that the background or its image is missing, so a comparison fails with a
  // readable message instead of a crash.
  std::string BackgroundName() {
    engine::GameObject* o = rt->Find("CanvasBack/Panel/Background");
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image ? image->spriteName() : std::string();
  }

  int loads = 0;
  std::vector<std::string> loaded;
  int listener = 0;
};

TEST_F(NavigationTest, AColdStartOnAnyScreenPassesThroughLoadingToTheMainMenu) {
  // Opens the gameplay screen with no book built yet, which has to send the reader back through
  // loading to the main menu.
  rt->LoadScreenNow("Gameplay");
  EXPECT_TRUE(ReachMainMenu());
  EXPECT_EQ(loaded, (std::vector<std::string>{"Gameplay", "Loading", "MainMenu"}));
  EXPECT_NE(GlobalVariables::storyBook, nullptr) << "the main menu builds the book";
  EXPECT_TRUE(GlobalVariables::isFirstSceneLoaded);
}

TEST_F(NavigationTest, TheNextSceneIsStagedOnTheSameScreenAfterTheCoverCloses) {
  StartPlaying();
  EXPECT_EQ(BackgroundName(), "Background_HarbourRoad");
  // Taken after StartPlaying, so that the screens loaded on the way here do not count against the
  // move.
  const int loadsBefore = loads;

  ASSERT_NE(GlobalVariables::storyBook->GetNextScene(), nullptr);
  ScenaControler::Find()->GoToNextScene();
  // The request is only noted at this point and the cover begins to close. The move itself waits
  // for the end of the closing clip, after which SceneToLoad names the new scene.
  EXPECT_EQ(GlobalVariables::isNextScene, 1);
  EXPECT_FALSE(IsOpen("Canvas/Panel/TransitionCover"));
  rt.Run(0.5);  // the cover's closing clip
  EXPECT_EQ(rt->prefs().GetString("SceneToLoad"), "scene_2");
  rt.Run(2);
  EXPECT_TRUE(IsOpen("Canvas/Panel/TransitionCover"));
  EXPECT_EQ(BackgroundName(), "Background_Apartment");
  EXPECT_NE(rt->Find("Actors/Nadia/Nadia"), nullptr);
  // The first scene's actors have to be cleared by hand of the restaging, since the screen is not
  // loaded again and would otherwise keep them.
  EXPECT_EQ(rt->Find("Actors/Ines"), nullptr);
  EXPECT_EQ(loads, loadsBefore) << "the gameplay screen was reloaded";
}

TEST_F(NavigationTest, HomeSavesThePositionAndOpensTheMainMenu) {
  StartPlaying();
  GlobalVariables::storyBook->SetCurrentLine(2);
  ScenaControler::Find()->GoToHome();
  // Already saved before any frame has run, so the position does not depend on the closing clip
  // reaching its end.
  EXPECT_EQ(rt->prefs().GetInt("currentLine"), 2);
  EXPECT_EQ(rt->activeScreen(), "Gameplay") << "the cover closes first";
  rt.Run(0.5);
  EXPECT_EQ(rt->activeScreen(), "MainMenu");
}

TEST_F(NavigationTest, TheEndMenuUnlocksTheSecondChapterAndAnEndedBookGoesHome) {
  rt->LoadScreenNow("Loading");
  ASSERT_TRUE(ReachMainMenu());
  velmora::StoryBook& book = *GlobalVariables::storyBook;
  // The chapter must still be locked here, or finding it unlocked later would not show that the
  // end menu did it.
  ASSERT_EQ(book.listChapter[1].state, velmora::ChapterStatus::FreeToUnlock);

  // Chapter 1 finished: the reader is in chapter index 1.
  book.SetCurrentChapter(1);
  // Skips the cover's closing clip, so two frames are enough. GoToEndMenu further down starts with
  // the clip and needs the half second.
  ScenaControler::Find()->GoToEndMenuAfterAnim();
  rt.Frames(2);
  ASSERT_EQ(rt->activeScreen(), "EndMenu");
  EXPECT_EQ(book.listChapter[1].state, velmora::ChapterStatus::Unlock);
  EXPECT_TRUE(IsOpen("Canvas/Panel/TransitionCover"));

  // The next chapter is the "coming soon" card: back to the main menu.
  book.SetCurrentChapter(3);
  ASSERT_EQ(book.listChapter[3].state, velmora::ChapterStatus::End);
  ScenaControler::Find()->GoToEndMenu();
  rt.Run(0.5);
  EXPECT_EQ(rt->activeScreen(), "MainMenu");
}

TEST_F(NavigationTest, UnknownTargetCodesGoHomeAndTheBlogIsLogged) {
  rt->LoadScreenNow("Loading");
  ASSERT_TRUE(ReachMainMenu());
  // Completes a request directly, without the cover closing first. Code 4 leads to the blog
  // screen, while 42 stands for a code with no target and falls back to the main menu.
  ScenaControler::Find()->CompleteRequest(4);
  rt.Frames(1);
  EXPECT_EQ(rt->activeScreen(), "BlogScene");
  EXPECT_TRUE(log.Contains("Idem na Blog"));
  rt.Frames(1);
  EXPECT_TRUE(IsOpen("Canvas/Panel/TransitionCover"));
  ScenaControler::Find()->CompleteRequest(42);
  rt.Frames(1);
  EXPECT_EQ(rt->activeScreen(), "MainMenu");
}

TEST_F(NavigationTest, TheChapterListIsRefreshedAndAMissingOneIsReported) {
  rt->LoadScreenNow("Loading");
  ASSERT_TRUE(ReachMainMenu());
  const std::string row = "Canvas/Chapters/Holder_Chapters/ChapterScroll/Scroll";
  ScenaControler::Find()->RefreshChapterInterface();
  rt.Frames(1);
  // The message would mean that the row was not found, so its absence together with the card below
  // shows a refresh that ran to the end.
  EXPECT_FALSE(log.Contains("Ne mogu da pronadjem objekat Chapters/ChapterScroll/Scroll"));
  EXPECT_NE(rt->Find(row + "/ChapterCard1"), nullptr) << "the row was built again";

  engine::GameObject::Destroy(At("Canvas/Chapters"));
  // Lets the destruction take effect, so that the refresh looks for a row that is really gone.
  rt.Frames(1);
  ScenaControler::Find()->RefreshChapterInterface();
  EXPECT_TRUE(log.Contains("Ne mogu da pronadjem objekat Chapters/ChapterScroll/Scroll"));
}

}  // namespace
