// Picking in the character editor: which eye a colour goes to, the custom
// outfit piece by piece, Revert, putting an unlocked pick back for a locked
// one on trial, and OK.

#include <gtest/gtest.h>

#include <vector>

#include "src/editor/editor_controls.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "tests/editor/editor_fixture.h"

namespace editor_test {
namespace {

using velmora::GlobalVariables;

// Drives picks through the editor and compares three views of the result: the chosen ids, what the
// actor wears and the marks in the lists. Tests that look at clothes start with OpenDressed(),
// since Worn() reads the active state of the pieces and is meaningful only once the actor has
// dressed. A saved outfit or preference must be in place before that call. Locked trials are set
// up with Lock() before the pick, and are ended by changing category or by OK.
class EditorOutfitTest : public EditorTest {
 protected:
  // Opens and lets the clothes settle (the actor dresses 0.05 s in).
  void OpenDressed() {
    Open();
    // Twice the dressing delay, so Worn() sees the finished outfit and not the state in between.
    rt.Run(0.1);
  }
  engine::GameObject* Category(const char* path) {
    return At(std::string("Canvas/Panel/DonjiHolder/SubCategories/") + path);
  }
};

// `taps` are colour ids picked in order; `left` and `right` are the ids expected on the first and
// second eye afterwards. No eye colour is saved here, so an eye that receives no pick stays on
// "0".
struct EyeCase {
  const char* name;
  int option;
  std::vector<const char*> taps;
  const char* left;
  const char* right;
};
void PrintTo(const EyeCase& c, std::ostream* os) { *os << c.name; }

class EyeOptionTest : public EditorOutfitTest, public ::testing::WithParamInterface<EyeCase> {};

TEST_P(EyeOptionTest, TheOptionSaysWhichEyeAColourGoesTo) {
  const EyeCase& c = GetParam();
  Open();
  // Option 4 is not assigned, so its case also proves that a fresh screen starts out alternating.
  if (c.option != 4) editor->eyeColorOption = c.option;
  // For the alternating case: 2 goes to the first eye, 5 to the second, 1 to the first again,
  // which leaves 1 and 5.
  for (const char* id : c.taps) Item("ScrollEyeColor", id)->SelectItem();
  EXPECT_EQ(editor->chooseEyeColor, c.left);
  EXPECT_EQ(editor->chooseEyeColor2, c.right);
  EXPECT_EQ(LeftEye(), EyeColor(c.left));
  EXPECT_EQ(RightEye(), EyeColor(c.right));
  // Exactly the colours worn are marked (option 3 still marks the tapped item, as a tap does).
  if (c.option == 3) return;
  // Untouched eyes count too: a pick of 2 for the first eye alone leaves 2 and 0 marked, while 4
  // on both eyes leaves one mark.
  for (EditorScrollItem* item :
       EditorChapterManager::RealItems(Item("ScrollEyeColor", "0")->gameObject()->parent()))
    EXPECT_EQ(item->IsMarked(), item->name() == c.left || item->name() == c.right) << item->name();
}

INSTANTIATE_TEST_SUITE_P(
    Options, EyeOptionTest,
    ::testing::Values(EyeCase{"AlternateOnAFreshScreen", 4, {"2", "5", "1"}, "1", "5"},
                      EyeCase{"FirstEye", 0, {"2"}, "2", "0"},
                      EyeCase{"BothEyes", 1, {"4"}, "4", "4"},
                      EyeCase{"SecondEye", 2, {"3"}, "0", "3"},
                      EyeCase{"NoEye", 3, {"3"}, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorOutfitTest, AnEyeOptionButtonSetsTheOptionAndGreysTheOthers) {
  Open();
  ASSERT_TRUE(Tap("Canvas/Panel/DesniHolder/TabMakeup"));
  rt.Frames(1);
  EXPECT_EQ(editor->eyeColorOption, 1) << "the eye panel opens on both eyes";
  ASSERT_TRUE(Tap("Canvas/Panel/HolderZaIzmene/ScrollEyes/OptionRight"));
  EXPECT_EQ(editor->eyeColorOption, 2);
  EXPECT_TRUE(At("Canvas/Panel/HolderZaIzmene/ScrollEyes/OptionRight/Selected")->activeSelf());
  EXPECT_FALSE(At("Canvas/Panel/HolderZaIzmene/ScrollEyes/OptionBoth/Selected")->activeSelf());
  EXPECT_TRUE(At("Canvas/Panel/HolderZaIzmene/ScrollEyes/OptionBoth/Grayscale")->activeSelf());
}

TEST_F(EditorOutfitTest, ATopOverADressBringsBackTheBottomWithoutTheDress) {
  // Dress 2, jacket 0, top 1, bottom 3, scarf 0. The file keeps top and bottom numbers under the
  // dress, which is where bottom 3 comes back from.
  SavedOutfit(1, {2, 0, 1, 3, 0});
  OpenDressed();
  ASSERT_TRUE(Worn(0, 2));
  ASSERT_FALSE(Worn(3, 3)) << "a dress hides top and bottom";
  EXPECT_TRUE(Item("ScrollClothes/ScrollDresses", "2")->IsMarked());
  EXPECT_FALSE(Item("ScrollClothes/ScrollBottoms", "3")->IsMarked());

  // TapPiece() counts slots from 1 and Worn() from 0, so the top is slot 3 here and slot 2 below.
  TapPiece("ScrollTops", 3, "4");
  EXPECT_FALSE(Worn(0, 2));
  // Piece 0 of the dress slot stands for wearing no dress.
  EXPECT_EQ(Clothes().equippedDress, Piece(0, 0));
  EXPECT_EQ(Clothes().currentlyEquipped, (std::vector<int>{0, 0, 4, 3, 0}));
  EXPECT_TRUE(Worn(2, 4));
  EXPECT_FALSE(Worn(2, 1));
  EXPECT_TRUE(Worn(3, 3)) << "the previous bottom is shown again";
  EXPECT_TRUE(Item("ScrollClothes/ScrollBottoms", "3")->IsMarked());
  EXPECT_TRUE(Item("ScrollClothes/ScrollTops", "4")->IsMarked());
  EXPECT_FALSE(Item("ScrollClothes/ScrollDresses", "2")->IsMarked());
  EXPECT_EQ(editor->GetSelectedSubCat(), "Top");
}

TEST_F(EditorOutfitTest, ADressHidesTopAndBottomAndClearsTheirMarks) {
  OpenDressed();
  // Unlike dress 0, top 0 and bottom 0 are real garments: Worn() is false for a piece without
  // objects.
  ASSERT_TRUE(Worn(2, 0) && Worn(3, 0));
  TapPiece("ScrollDresses", 1, "3");
  EXPECT_TRUE(Worn(0, 3));
  EXPECT_FALSE(Worn(2, 0));
  EXPECT_FALSE(Worn(3, 0));
  EXPECT_FALSE(Item("ScrollClothes/ScrollTops", "0")->IsMarked());
  EXPECT_FALSE(Item("ScrollClothes/ScrollBottoms", "0")->IsMarked());
  EXPECT_TRUE(Item("ScrollClothes/ScrollDresses", "3")->IsMarked());
}

TEST_F(EditorOutfitTest, APieceTakenOverFromAReadyMadeOutfitIsSavedAsItIsWorn) {
  Saved("AvatartClothesType", "4");
  // Mode 0 means the ready-made outfit 4 is worn, and the piece numbers in the file are not.
  // Tapping top 1 must therefore give {0, 0, 1, 0, 0}; jacket 2, bottom 4 and scarf 1 from the
  // file must not reappear.
  SavedOutfit(0, {0, 2, 3, 4, 1});
  OpenDressed();
  ASSERT_TRUE(Clothes().predefinedEquipped);
  EXPECT_TRUE(Item("ScrollOutfits", "4")->IsMarked());

  TapPiece("ScrollTops", 3, "1");
  EXPECT_FALSE(Clothes().predefinedEquipped);
  EXPECT_TRUE(Worn(2, 1));
  EXPECT_TRUE(Worn(3, 0)) << "the bottom under a top taken over from a ready-made outfit";
  EXPECT_FALSE(Worn(1, 2));
  EXPECT_FALSE(Worn(4, 1));
  editor->OkButton();
  const velmora::ClothesData saved = velmora::StoryFiles::LoadClothes();
  EXPECT_EQ(saved.outfitOption, 1);
  EXPECT_EQ(saved.indexes, (std::vector<int>{0, 0, 1, 0, 0}))
      << "what was worn, not the old numbers";
}

TEST_F(EditorOutfitTest, RevertRestoresTheOpeningLookEveryTime) {
  Saved("AvatartHairType", "2");
  Saved("AvatartEyeColor", "1");
  Saved("AvatarEyeColor2", "3");
  SavedOutfit(1, {0, 1, 2, 2, 0});
  OpenDressed();
  const std::vector<int> opening = Clothes().currentlyEquipped;
  // The second round shows that the first Revert() left the stored opening look intact for another
  // use.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Item("ScrollHair", "7")->SelectItem();
    // Colour 5 goes to both eyes, so Revert() has to bring back two different ids, 1 and 3.
    editor->eyeColorOption = 1;
    Item("ScrollEyeColor", "5")->SelectItem();
    Item("ScrollSkin", "3")->SelectItem();
    TapPiece("ScrollDresses", 1, "4");
    // Slot 2 counted from 1 is the jacket, the same slot as currentColors[1] below.
    editor->ChangeClothesColoringOption(2);
    Item("Canvas/Panel/HolderZaIzmene/HolderZaBojeOdece", "6")->SelectItem();
    EXPECT_TRUE(At("Canvas/Panel/ButtonReset")->activeSelf()) << "offered after a change";

    editor->Revert();
    rt.Run(0.1);
    EXPECT_EQ(editor->chooseHairType, "2");
    EXPECT_EQ(editor->chooseSkinColor, "0");
    EXPECT_EQ(LeftEye(), EyeColor("1"));
    EXPECT_EQ(RightEye(), EyeColor("3"));
    EXPECT_TRUE(Item("ScrollEyeColor", "1")->IsMarked());
    EXPECT_FALSE(Item("ScrollEyeColor", "5")->IsMarked());
    EXPECT_TRUE(Item("ScrollHair", "2")->IsMarked());
    EXPECT_FALSE(Item("ScrollHair", "7")->IsMarked());
    EXPECT_EQ(Clothes().currentlyEquipped, opening);
    EXPECT_EQ(Clothes().currentColors[1], engine::Color::White());
    EXPECT_FALSE(Worn(0, 4));
    EXPECT_TRUE(Worn(1, 1));
    EXPECT_TRUE(Worn(2, 2));
    EXPECT_TRUE(Worn(3, 2));
    EXPECT_TRUE(Item("ScrollClothes/ScrollTops", "2")->IsMarked());
  }
}

TEST_F(EditorOutfitTest, LeavingALockedTrialPutsBackTheLastUnlockedPickOfThatList) {
  Saved("AvatarEarringType", "1");
  OpenDressed();
  Item("ScrollEarrings", "2")->SelectItem();
  // Earrings go from the saved 1 to 2, then 3 on trial. Leaving must return to 2, so the last
  // unlocked pick has to be remembered for the list, not just for the editor as a whole, where it
  // is now hair 5.
  Item("ScrollHair", "5")->SelectItem();  // the last unlocked pick is now in another list
  EditorScrollItem* trial = Item("ScrollEarrings", "3");
  Lock(trial);
  trial->SelectItem();
  ASSERT_EQ(editor->chooseEarringType, "3");

  editor->SelectedCategory(Category("Basic/ButtonSkin"));
  EXPECT_EQ(editor->chooseEarringType, "2") << "not the list's first item";
  EXPECT_TRUE(Item("ScrollEarrings", "2")->IsMarked());
  EXPECT_FALSE(trial->IsMarked());
  EXPECT_EQ(editor->chooseHairType, "5");
}

TEST_F(EditorOutfitTest, ALockedDressTriedOverNoDressGivesWayToTheTopAndBottom) {
  SavedOutfit(1, {0, 0, 3, 2, 0});
  OpenDressed();
  EditorScrollItem* dress = Item("ScrollClothes/ScrollDresses", "3");
  Lock(dress);
  // The dress category is entered first, so that the later move to the tops counts as leaving the
  // trial.
  editor->SelectedCategory(Category("Clothes/ButtonDresses"));
  TapPiece("ScrollDresses", 1, "3");
  ASSERT_TRUE(Worn(0, 3));

  editor->SelectedCategory(Category("Clothes/ButtonTops"));
  EXPECT_FALSE(Worn(0, 3));
  EXPECT_TRUE(Worn(2, 3));
  EXPECT_TRUE(Worn(3, 2));
  EXPECT_EQ(Clothes().currentlyEquipped, (std::vector<int>{0, 0, 3, 2, 0}));
  EXPECT_FALSE(dress->IsMarked());
  EXPECT_FALSE(log.Contains("Treba da promenim predef"));
}

TEST_F(EditorOutfitTest, OkPutsBackALockedTrialStoresOnceCountsTheQuestAndGoesHome) {
  velmora::Quest quest;
  quest.type = velmora::QuestType::OutfitChange;
  // A goal above 1 keeps the quest open, so a second count would show as progress 2.
  quest.goal = 3;
  GlobalVariables::currentQuest = quest;
  GlobalVariables::shouldGoBackToHome = true;
  Saved("AvatarNecklaceType", "1");
  OpenDressed();
  EditorScrollItem* trial = Item("ScrollNecklaces", "2");
  Lock(trial);
  trial->SelectItem();

  ASSERT_TRUE(Tap("Canvas/Panel/ButtonOK"));
  // The button still accepts the tap; the progress of 1 below shows that OK takes effect once.
  ASSERT_TRUE(Tap("Canvas/Panel/ButtonOK")) << "a second tap before the screen has gone";
  EXPECT_EQ(Pref("AvatarNecklaceType"), "1") << "the locked necklace is not stored";
  EXPECT_EQ(GlobalVariables::currentQuest->currentProgress, 1);
  EXPECT_EQ(rt->prefs().GetInt("QuestProgress", 0), 1);
  // The flag is already cleared at the tap, before the screen changes, yet the way still leads to
  // the main menu.
  EXPECT_FALSE(GlobalVariables::shouldGoBackToHome);
  EXPECT_EQ(Me().emoToChange, velmora::ActorEmotion::Joy);
  ASSERT_TRUE(RunUntil([&] { return rt->activeScreen() == "MainMenu"; }, 3));
}

}  // namespace
}  // namespace editor_test
