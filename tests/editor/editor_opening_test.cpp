// Opening the character editor: the saved look worn and marked (the eyes
// never swap), the lists built from the catalog, a gap in the catalog.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "tests/editor/editor_fixture.h"

namespace editor_test {
namespace {

using velmora::GlobalVariables;

// Opens the editor on stored preferences and checks that the chosen ids, the colours on the actor
// and the marks in the lists agree. Saved() has to run before Open(), because the opening look is
// built from what is stored by then. Picks are made with SelectItem() on the list items, and their
// effect is read from the editor's chosen ids and from IsMarked(). One test follows the look
// through OkButton() back into the preferences, and another opens on a catalog changed beforehand.
class EditorOpeningTest : public EditorTest {};

TEST_F(EditorOpeningTest, TheSavedLookIsWornAndMarkedAndOkStoresItUnchanged) {
  // The first eye's id is lower than the second's: the order that used to swap them.
  const std::pair<const char*, const char*> look[] = {
      {"AvatartHairType", "3"},    {"AvatartHairColor", "2"},   {"AvatartHairColor2", "5"},
      {"AvatartEyeColor", "1"},    {"AvatarEyeColor2", "3"},    {"AvatartSkinColor", "4"},
      {"AvatartLipsColor", "2"},   {"AvatarEyebrowColor", "6"}, {"AvatartShadeColor", "3"},
      {"AvatarEarringType", "2"},  {"AvatarGlassesType", "1"},  {"AvatarNecklaceType", "2"},
      {"AvatartClothesType", "4"},
  };
  for (const auto& [key, value] : look) Saved(key, value);
  Open();

  EXPECT_EQ(LeftEye(), EyeColor("1"));
  EXPECT_EQ(RightEye(), EyeColor("3"));
  EXPECT_TRUE(editor->ombre) << "the saved hair colours differ";
  // Option 4 sends successive picks to the two eyes in turn, and `left` says whose turn is next.
  EXPECT_EQ(editor->eyeColorOption, 4);
  EXPECT_TRUE(editor->left) << "the next eye pick colours the first eye";

  // Each list marks exactly its saved pick.
  const std::pair<const char*, const char*> marked[] = {
      {"ScrollHair", "3"},
      {"HairStyle/ScrollHairColor", "2"},
      {"HairStyle/ScrollHairColor2", "5"},
      {"ScrollSkin", "4"},
      {"ScrollLips", "2"},
      {"ScrollEyebrows", "6"},
      {"ScrollShades", "3"},
      {"ScrollEarrings", "2"},
      {"ScrollGlasses", "1"},
      {"ScrollNecklaces", "2"},
      {"ScrollClothes/ScrollJackets", "0"},
      {"ScrollClothes/ScrollTops", "0"},
      {"ScrollClothes/ScrollBottoms", "0"},
      {"ScrollClothes/ScrollScarfs", "0"},
  };
  // One mark in the list, found on the saved id, rules out a leftover mark on another item. Eye
  // colours are checked apart: eyes 1 and 3 put two marks in one list.
  for (const auto& [list, id] : marked) {
    int marks = 0;
    for (EditorScrollItem* item :
         EditorChapterManager::RealItems(Item(list, id)->gameObject()->parent())) {
      marks += item->IsMarked() ? 1 : 0;
      EXPECT_FALSE(item->IsLocked()) << list << " " << item->name() << " shows a lock mark";
    }
    EXPECT_TRUE(Item(list, id)->IsMarked()) << list << " " << id;
    EXPECT_EQ(marks, 1) << list;
  }
  EXPECT_TRUE(Item("ScrollEyeColor", "1")->IsMarked());
  EXPECT_TRUE(Item("ScrollEyeColor", "3")->IsMarked());
  EXPECT_FALSE(Item("ScrollEyeColor", "0")->IsMarked());
  // Nothing has been tapped, so the saved skin tone stands as the last pick, locked or not.
  EXPECT_EQ(editor->lastSelected.get(), Item("ScrollSkin", "4"));
  EXPECT_EQ(editor->lastUnlockedSelected.get(), Item("ScrollSkin", "4"));
  EXPECT_FALSE(At("Canvas/Panel/UnlockPanel")->activeSelf());
  EXPECT_FALSE(At("Canvas/Panel/ButtonReset")->activeSelf()) << "nothing changed yet";
  EXPECT_EQ(Me().emoToChange, velmora::ActorEmotion::Neutral);

  editor->OkButton();
  for (const auto& [key, value] : look) EXPECT_EQ(Pref(key), value) << key;
}

// The chosen pair runs 2/2 at opening, 7/7 after the shared tap, then 1/7 and 1/6 once two-tone is
// on.
TEST_F(EditorOpeningTest, EqualHairColoursLeaveOmbreOffAndATapChangesBoth) {
  Saved("AvatartHairColor", "2");
  Saved("AvatartHairColor2", "2");
  Open();
  EXPECT_FALSE(editor->ombre);
  Item("HairStyle/ScrollHairColor", "7")->SelectItem();
  EXPECT_EQ(editor->chooseHairColor, "7");
  EXPECT_EQ(editor->chooseHairColor2, "7");
  EXPECT_TRUE(Item("HairStyle/ScrollHairColor", "7")->IsMarked());
  EXPECT_FALSE(Item("HairStyle/ScrollHairColor", "2")->IsMarked());

  // Two-tone: the first list changes the first colour only, the second the second.
  editor->ChangeOmbreStatus(true);
  Item("HairStyle/ScrollHairColor", "1")->SelectItem();
  Item("HairStyle/ScrollHairColor2", "6")->SelectItem();
  EXPECT_EQ(editor->chooseHairColor, "1");
  EXPECT_EQ(editor->chooseHairColor2, "6");
  EXPECT_TRUE(Item("HairStyle/ScrollHairColor", "1")->IsMarked())
      << "the first list keeps its mark when the second colour is picked";
  EXPECT_TRUE(Item("HairStyle/ScrollHairColor2", "6")->IsMarked());
  EXPECT_FALSE(Item("HairStyle/ScrollHairColor2", "7")->IsMarked());
}

TEST_F(EditorOpeningTest, ACatalogGapIsSkippedAndLaterSwatchesKeepTheirColours) {
  // The erase must follow both reads, which fill the book, and precede Open(), which builds the
  // swatches from it.
  GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  velmora::StoryFiles::ReadXMLBook();
  velmora::StoryFiles::ReadEditorCharacter();
  GlobalVariables::storyBook->dicColorSkin.erase("2");  // as the reader drops a faulty entry
  Saved("AvatartSkinColor", "4");
  Open();

  EXPECT_EQ(rt->Find(std::string(kLists) + "ScrollSkin/Content/2", true), nullptr);
  // With id 2 gone, id 3 takes the third place in the list, so a colour looked up by position
  // instead of by id would be wrong from there on.
  for (const char* id : {"0", "1", "3", "4", "5"}) {
    EditorScrollItem* item = Item("ScrollSkin", id);
    ASSERT_NE(item, nullptr) << id;
    auto* swatch = item->gameObject()->GetChild(0)->GetComponent<engine::Image>();
    EXPECT_EQ(swatch->color, GlobalVariables::storyBook->GetSkinColor(id)->col) << id;
  }
  EXPECT_TRUE(Item("ScrollSkin", "4")->IsMarked());
  // A gap leaves one line in the log, so it is neither silent nor reported repeatedly.
  EXPECT_EQ(log.CountContaining("the skin catalog has no id 2"), 1);
}

}  // namespace
}  // namespace editor_test
