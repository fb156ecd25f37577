// The character editor played end to end through the headless runner:
// chapter 1's ShowEditAvatar opens it, the player dresses the heroine,
// tries Revert, confirms, and the story goes on with her new look, which
// the next opening of the editor shows again.

#include <gtest/gtest.h>

#include "engine/media/renderer.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_scroll_item.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;
using velmora::EditorScrollItem;
using velmora::GlobalVariables;

const std::string kLists = "Canvas/Panel/DonjiHolder/";
const std::string kTabs = "Canvas/Panel/DesniHolder/";
const std::string kSub = kLists + "SubCategories/";

class EditorPlaythrough : public ::testing::Test {
 protected:
  bool Tap(const std::string& path) { return play.Do("tap " + path); }
  // A category's list fades in before its items take taps.
  bool Category(const std::string& path) { return Tap(path) && play.Do("wait 0.3"); }
  EditorScrollItem* Item(const std::string& path) {
    engine::GameObject* o = play.rt().Find(path, true);
    return o ? o->GetComponent<EditorScrollItem>() : nullptr;
  }
  bool Marked(const std::string& path) {
    EditorScrollItem* item = Item(path);
    return item && item->IsMarked();
  }
  std::string Pref(const std::string& key) { return play.rt().prefs().GetString(key, "(none)"); }
  engine::Color Eye(const std::string& id) {
    return GlobalVariables::storyBook->GetEyeColor(id)->col;
  }
  velmora::ActorControl* EditorHeroine() {
    auto* editor = play.rt().FindObjectOfType<velmora::EditorChapterManager>(true);
    return editor ? editor->actorMe.get() : nullptr;
  }

  Playthrough play{{0, 1, 0}};
};

TEST_F(EditorPlaythrough, TheHeroineIsDressedInTheEditorAndWearsItInTheStory) {
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.PlayUntilScreen("EditorCharacter"));
  ASSERT_TRUE(play.Do("wait 1"));
  const std::string openingHair = Pref("AvatartHairType");

  // Changes, undone by Revert, twice.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Tap(kLists + "ScrollHair/Content/9"));
    ASSERT_TRUE(Category(kTabs + "TabClothes"));
    ASSERT_TRUE(Tap(kLists + "ScrollClothes/ScrollDresses/Content/4"));
    ASSERT_TRUE(Tap("Canvas/Panel/ButtonReset"));
    ASSERT_TRUE(play.Do("wait 0.2"));
    EXPECT_TRUE(Marked(kLists + "ScrollHair/Content/" + openingHair));
    EXPECT_FALSE(Marked(kLists + "ScrollHair/Content/9"));
    EXPECT_FALSE(Marked(kLists + "ScrollClothes/ScrollDresses/Content/4"));
    ASSERT_TRUE(Category(kTabs + "TabBasic"));
  }

  // The look: hair, both eyes apart (the first eye's id below the second's), skin, top, dress.
  ASSERT_TRUE(Tap(kLists + "ScrollHair/Content/6"));
  ASSERT_TRUE(Tap(kLists + "HairStyle/ScrollHairColor/Content/3"));
  ASSERT_TRUE(Category(kTabs + "TabMakeup"));
  ASSERT_TRUE(Tap("Canvas/Panel/HolderZaIzmene/ScrollEyes/OptionLeft"));
  ASSERT_TRUE(Tap(kLists + "ScrollEyeColor/Content/1"));
  ASSERT_TRUE(Tap("Canvas/Panel/HolderZaIzmene/ScrollEyes/OptionRight"));
  ASSERT_TRUE(Tap(kLists + "ScrollEyeColor/Content/4"));
  ASSERT_TRUE(Category(kTabs + "TabBasic"));
  ASSERT_TRUE(Category(kSub + "Basic/ButtonSkin"));
  ASSERT_TRUE(Tap(kLists + "ScrollSkin/Content/2"));
  ASSERT_TRUE(Category(kTabs + "TabClothes"));
  ASSERT_TRUE(Category(kSub + "Clothes/ButtonTops"));
  ASSERT_TRUE(Tap(kLists + "ScrollClothes/ScrollTops/Content/3"));
  ASSERT_TRUE(Category(kSub + "Clothes/ButtonDresses"));
  ASSERT_TRUE(Tap(kLists + "ScrollClothes/ScrollDresses/Content/2"));
  ASSERT_TRUE(Tap("Canvas/Panel/HolderZaIzmene/HolderZaBojeOdece/Content/5"));

  // OK: back to the story at the line after the one that opened the editor.
  ASSERT_TRUE(Tap("Canvas/Panel/ButtonOK"));
  ASSERT_TRUE(play.Do("until \"Much better\""));
  EXPECT_EQ(play.rt().activeScreen(), "Gameplay");
  const std::pair<const char*, const char*> look[] = {
      {"AvatartHairType", "6"}, {"AvatartHairColor", "3"}, {"AvatartHairColor2", "3"},
      {"AvatartEyeColor", "1"}, {"AvatarEyeColor2", "4"},  {"AvatartSkinColor", "2"},
  };
  for (const auto& [key, value] : look) EXPECT_EQ(Pref(key), value) << key;
  const velmora::ClothesData outfit = velmora::StoryFiles::LoadClothes();
  EXPECT_EQ(outfit.outfitOption, 1);
  EXPECT_EQ(outfit.indexes, (std::vector<int>{2, 0, 3, 0, 0}));
  EXPECT_EQ(outfit.colors[0], GlobalVariables::storyBook->GetClothesColor("5")->col);

  // The heroine on the stage wears it.
  engine::GameObject* me = play.rt().Find("Actors/Me/Me", true);
  ASSERT_NE(me, nullptr);
  auto* control = me->GetComponent<velmora::ActorControl>();
  EXPECT_EQ(control->eyeLeft->material()->color, Eye("1"));
  EXPECT_EQ(control->eyeRight->material()->color, Eye("4"));
  EXPECT_TRUE(me->Find("SpriteMeshes/Clothes/Dress_2", true)->activeSelf());
  EXPECT_FALSE(me->Find("SpriteMeshes/Clothes/Top_3_Tank", true)->activeSelf());

  // Reopened, the editor shows the same marks and the eyes in their order.
  play.rt().LoadScreen("EditorCharacter");
  ASSERT_TRUE(play.Do("wait 1"));
  for (const std::string path : {"ScrollHair/Content/6", "HairStyle/ScrollHairColor/Content/3",
                                 "ScrollEyeColor/Content/1", "ScrollEyeColor/Content/4",
                                 "ScrollSkin/Content/2", "ScrollClothes/ScrollDresses/Content/2"})
    EXPECT_TRUE(Marked(kLists + path)) << path;
  ASSERT_NE(EditorHeroine(), nullptr);
  EXPECT_EQ(EditorHeroine()->eyeLeft->material()->color, Eye("1"));
  EXPECT_EQ(EditorHeroine()->eyeRight->material()->color, Eye("4"));
  ASSERT_TRUE(Tap("Canvas/Panel/ButtonOK"));
  ASSERT_TRUE(play.Do("wait 1"));
  for (const auto& [key, value] : look) EXPECT_EQ(Pref(key), value) << key << " after reopening";
}

}  // namespace
