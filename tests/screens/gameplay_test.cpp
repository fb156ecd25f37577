// The gameplay screen on the shipped story: from the main menu's Play
// button to the first scene's lines, with the stage the scene builder
// puts up and the navigation between scenes.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "src/playback/scene_creator.h"
#include "src/playback/text_box.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;
using velmora::TextBox;

class GameplayTest : public screens_test::ScreenTest {
 protected:
  // The main menu as the player reaches it, then its Play button.
  void PlayFromMainMenu() {
    GlobalVariables::isFirstSceneLoaded = true;
    rt->LoadScreenNow("MainMenu");
    rt.Frames(2);
    ASSERT_TRUE(Tap("Canvas/MainMenu/PlayBtn"));
    rt.Frames(1);
    ASSERT_EQ(rt->activeScreen(), "Gameplay");
  }
  std::string BoxText() {
    auto* box = rt->FindObjectOfType<TextBox>(true);
    return box && box->GetText() ? box->GetText()->text : std::string("<no text box>");
  }
};

TEST_F(GameplayTest, PlayStagesTheFirstSceneAndRevealsItsFirstLine) {
  PlayFromMainMenu();
  // Longer than a bubble line: it is shown wrapped.
  const std::string first =
      TextBox::WrapLine("Port Avelin. The last week of September.", TextBox::LineLimit());
  ASSERT_NE(first.find('\n'), std::string::npos);

  // The build takes over a second; the cover stays closed meanwhile.
  rt.Run(0.5);
  EXPECT_FALSE(IsOpen("Canvas/Panel/TransitionCover"));
  EXPECT_TRUE(BoxText().empty());

  // Letter by letter: part of the line first, then all of it.
  ASSERT_TRUE(RunUntil([&] { return !BoxText().empty(); }, 5)) << "the first line never started";
  EXPECT_LT(BoxText().size(), first.size());
  EXPECT_EQ(first.rfind(BoxText(), 0), 0u) << BoxText();
  ASSERT_TRUE(RunUntil([&] { return BoxText() == first; }, 3)) << BoxText();

  // The stage of scene_1: the cover is open, the background, the cast in
  // their slots, the canvas actors, the title card.
  EXPECT_TRUE(IsOpen("Canvas/Panel/TransitionCover"));
  auto* background = At("CanvasBack/Panel/Background")->GetComponent<engine::Image>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->spriteName(), "Background_HarbourRoad");
  EXPECT_NE(rt->Find("Actors/Me/Me"), nullptr);
  EXPECT_NE(rt->Find("Actors/Ines/Ines_Apron"), nullptr);
  for (const char* actor : {"Actor_Narator", "Actor_DogName", "Actor_Puppy"})
    EXPECT_NE(rt->Find(std::string("Canvas/Panel/Talk/ActorHolder/") + actor, true), nullptr)
        << actor;
  EXPECT_TRUE(IsOpen("Canvas/Panel/Talk/ActorHolder/Actor_Narator"));
  EXPECT_NE(rt->Find("Canvas/Panel/Talk/PrologHolder/BackgroundProlog"), nullptr)
      << "title card not shown";
  EXPECT_EQ(rt->prefs().GetString("SceneToLoad"), "scene_1");
  for (const char* part :
       {"SceneCreator", "SceneContainer", "Prefabs", "ScenaControler", "Ne postoji actor"})
    EXPECT_FALSE(log.Contains(part)) << part;
}

TEST_F(GameplayTest, TheTitleCardMovesTheStoryOnAndNextShowsTheFollowingLine) {
  PlayFromMainMenu();
  // The title card closes by itself and presses next: the second line follows.
  const std::string second =
      "Nine years had passed since Player last drove down the hill to the harbour.";
  ASSERT_TRUE(
      RunUntil([&] { return BoxText() == TextBox::WrapLine(second, TextBox::LineLimit()); }, 10))
      << BoxText();
  EXPECT_EQ(rt->Find("Canvas/Panel/Talk/PrologHolder/BackgroundProlog"), nullptr);

  // Skip completes the line, next moves on.
  ASSERT_TRUE(RunUntil([&] { return rt->Find("Canvas/Panel/Talk/ButtonNext") != nullptr; }, 5));
  ASSERT_TRUE(Tap("Canvas/Panel/Talk/ButtonNext"));
  ASSERT_TRUE(RunUntil([&] { return rt->Find("Canvas/Panel/Talk/ButtonEOL") != nullptr; }, 2));
  ASSERT_TRUE(Tap("Canvas/Panel/Talk/ButtonEOL"));
  EXPECT_EQ(BoxText(),
            TextBox::WrapLine("The town looked smaller. The sea looked exactly the same.",
                              TextBox::LineLimit()));
}

}  // namespace
