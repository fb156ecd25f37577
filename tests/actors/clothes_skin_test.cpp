// Clothes: custom outfits from the saved parts, predefined outfits,
// jewellery by number, bad numbers, the rating screen, the legs under a
// covering garment, and the heroine's default look.

#include <gtest/gtest.h>

#include "src/actors/actor_clothes_control.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "tests/actors/actor_fixture.h"

namespace {

using engine::GameObject;
using velmora::ActorClothesControl;
using velmora::PieceList;

// Each test builds its own actor through MakeDressed, which leaves the newest one in me. Shown
// looks only inside that actor, so it needs MakeDressed to have run and a piece name that it made.
class ClothesTest : public actors_test::ActorTest {
 protected:
  // Two parts per slot (dress 0 is "no dress"), three predefined outfits,
  // three glasses; every piece starts shown so hiding is visible.
  ActorClothesControl* MakeDressed(bool withControl = true) {
    // The batch stays open for the whole build, as the component is added before its tables are
    // filled. The creation test relies on this: it finds the spare parts already hidden when
    // MakeDressed returns, with no frame run.
    engine::ActivationBatch batch(rt.rt());
    me = rt->CreateObject("Me");
    auto* c = me->AddComponent<ActorClothesControl>();
    // The position here is the slot number used throughout: 0 dress, 1 jacket, 2 top, 3 bottom, 4
    // scarf. Names and tables must stay in the same order, or a test would check a piece from
    // another slot.
    const char* slots[] = {"Dress", "Jacket", "Top", "Bottom", "Scarf"};
    std::vector<PieceList>* tables[] = {&c->predefinedDresses, &c->predefinedJackets,
                                        &c->predefinedTops, &c->predefinedBottoms,
                                        &c->predefinedScarfs};
    for (int k = 0; k < 5; ++k)
      for (int i = 0; i < 2; ++i) {
        // The name is the slot plus the part number, so k = 2 and i = 1 give "Top1". Tests look
        // pieces up by these names.
        GameObject* piece = me->AddChild(std::string(slots[k]) + std::to_string(i));
        piece->AddComponent<engine::SkinnedSpriteMesh>();
        tables[k]->push_back(velmora::MakePieceList({piece}));
      }
    for (int i = 0; i < 3; ++i)
      c->clothes.push_back(velmora::MakePieceList({me->AddChild("Outfit" + std::to_string(i))}));
    for (int i = 0; i < 3; ++i)
      c->glasses.emplace_back(me->AddChild("Glasses" + std::to_string(i)));
    // The null entry keeps Earring2 at number 2 and makes the jewellery code step over a gap while
    // it hides the rest.
    c->earrings = {me->AddChild("Earring0"), nullptr, me->AddChild("Earring2")};
    // This link is how SetClothesColor and SetDefaultActorMe, called on the ActorControl, reach
    // the clothes.
    if (withControl) me->AddComponent<velmora::ActorControl>()->actorClothesControl = c;
    return c;
  }
  // Passing true makes the search include hidden pieces; without that there would be no object to
  // ask whether it is hidden.
  bool Shown(const std::string& name) const { return me->Find(name, true)->activeSelf(); }
  GameObject* me = nullptr;
};

TEST_F(ClothesTest, CreationDequipsAllPartsAndLoadsTheSavedOutfit) {
  auto* c = MakeDressed();
  EXPECT_FALSE(Shown("Dress1"));
  EXPECT_FALSE(Shown("Top0"));
  EXPECT_TRUE(Shown("Outfit0"));  // predefined outfits are not touched here
  // Option 1 wears the custom parts listed in currentlyEquipped; option 0 wears a predefined
  // outfit chosen by number.
  EXPECT_EQ(c->outfitOption, 1);  // no saved file: the default, created now
  EXPECT_EQ(c->currentlyEquipped, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(c->currentColors.size(), 5u);
  EXPECT_TRUE(std::filesystem::exists(rt.data() / "Clothes.xml"));
}

TEST_F(ClothesTest, CustomOutfitWithoutDressShowsTopAndBottomAndADressHidesThem) {
  struct Case {
    int dress;
    bool topShown;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& k : cases) {
    auto* c = MakeDressed();
    // One number per slot: with dress 0 this asks for Dress0, Jacket1, Top1, Bottom0 and Scarf1.
    // Jacket1 is expected in both cases, since a dress covers only the top and bottom.
    c->currentlyEquipped = {k.dress, 1, 1, 0, 1};
    c->ChangeClothes("0");
    ASSERT_EQ(c->currentOutfit.size(), 5u);
    EXPECT_EQ(Shown("Dress" + std::to_string(k.dress)), true);
    EXPECT_TRUE(Shown("Jacket1"));
    EXPECT_EQ(Shown("Top1"), k.topShown) << k.dress;
    EXPECT_EQ(Shown("Bottom0"), k.topShown) << k.dress;
    // This holds for dress 1 as well: the top is hidden, yet its list stays in slot 2.
    EXPECT_EQ(c->currentOutfit[2], c->predefinedTops[1]);  // the same list, not a copy
    // The old actor is destroyed and a frame is run before the next pass builds another "Me". Both
    // passes share one data folder, so the worn numbers are set by hand each time.
    GameObject::Destroy(me);
    rt.Frames(1);
  }
}

TEST_F(ClothesTest, ClothesSettingTakesTheWornPartsAndPaintsThem) {
  auto* c = MakeDressed();
  // Slot 2 is the top, and with the default numbers the worn top is part 0, so the red must end up
  // on Top0.
  c->currentColors[2] = {1, 0, 0, 1};
  c->ChangeClothes("0");
  // Gives the ClothesSetting routine time to run before its results are read.
  rt.Run(0.1);
  EXPECT_EQ(c->equippedTop, c->predefinedTops[0]);
  EXPECT_EQ(me->Find("Top0", true)->GetComponent<engine::SkinnedSpriteMesh>()->color,
            (engine::Color{1, 0, 0, 1}));
}

TEST_F(ClothesTest, PredefinedOutfitHidesTheCustomPartsAndTheOtherOutfits) {
  auto* c = MakeDressed();
  c->ChangeClothes("0");  // custom first
  c->outfitOption = 0;
  engine::LogCapture log;
  c->ChangeClothes("2");
  // The logged text tells which branch ChangeClothes took, so its exact wording is part of what is
  // tested.
  EXPECT_EQ(log.Count("Upadam u predefinisane"), 1);
  EXPECT_TRUE(c->predefinedEquipped);
  EXPECT_EQ(c->predefinedInd, 2);
  EXPECT_TRUE(Shown("Outfit2"));
  EXPECT_FALSE(Shown("Outfit0"));
  EXPECT_FALSE(Shown("Top0"));
  EXPECT_FALSE(Shown("Jacket0"));

  // Back to custom: the predefined outfit goes, the custom outfit is kept.
  c->outfitOption = 1;
  // In custom mode the argument does not pick an outfit: "2" is passed again and Outfit2 still
  // goes away.
  c->ChangeClothes("2");
  EXPECT_EQ(log.Count("Upadam u custom"), 1);
  EXPECT_FALSE(Shown("Outfit2"));
  EXPECT_FALSE(c->predefinedEquipped);
}

TEST_F(ClothesTest, PredefinedFirstLeavesFiveEmptySlots) {
  auto* c = MakeDressed();
  c->outfitOption = 0;
  c->ChangeClothes("1");
  ASSERT_EQ(c->currentOutfit.size(), 5u);
  // Each slot must hold a real list with no pieces, not null, because PaintClothes is run over
  // these slots next.
  for (const auto& part : c->currentOutfit) EXPECT_TRUE(part && part->outfit.empty());
  c->PaintClothes();  // safe on empty lists
}

TEST_F(ClothesTest, BadNumbersAreLoggedAndShowNothing) {
  auto* c = MakeDressed();
  c->currentlyEquipped = {0, 9};  // a damaged save: too short, a part out of range
  engine::LogCapture log;
  c->ChangeClothes("0");
  // Two saved numbers still give five slots. Jacket 9 is beyond parts 0 and 1, so slot 1 gets an
  // empty list.
  ASSERT_EQ(c->currentOutfit.size(), 5u);
  EXPECT_TRUE(c->currentOutfit[1]->outfit.empty());
  EXPECT_TRUE(Shown("Top0"));  // the missing parts count as number 0
  // The three slots absent from the save do not each add a message.
  EXPECT_EQ(log.CountContaining("ActorClothesControl:"), 2);

  c->outfitOption = 0;
  // Only outfits 0 to 2 exist. Outfit0 was shown from the start, so seeing it hidden proves that a
  // bad number still clears the others.
  c->ChangeClothes("7");
  EXPECT_FALSE(Shown("Outfit0"));
  c->ChangeClothes("x");
  EXPECT_TRUE(log.Contains("outfit number \"x\" is not a number"));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ClothesTest, JewelleryShowsOneByNumberAndTheLengthHidesAll) {
  auto* c = MakeDressed();
  c->ChangeGlasses("1");
  EXPECT_TRUE(Shown("Glasses1"));
  EXPECT_FALSE(Shown("Glasses0"));
  // The pieces are numbered 0 to 2, so 3, the length of the list, means wearing none.
  c->ChangeGlasses("3");
  EXPECT_FALSE(Shown("Glasses1"));
  EXPECT_FALSE(Shown("Glasses2"));
  c->ChangeEarrings("2");  // the empty entry is passed over
  EXPECT_TRUE(Shown("Earring2"));
  EXPECT_FALSE(Shown("Earring0"));
  engine::LogCapture log;
  // Text that is not a number changes nothing, unlike the list length, which would take the
  // earring off.
  c->ChangeEarrings("two");
  EXPECT_TRUE(Shown("Earring2"));
  EXPECT_EQ(log.CountContaining("is not a number"), 1);
}

TEST_F(ClothesTest, NoClothesRoutineOnTheRatingScreen) {
  // Both screens build the same actor without an ActorControl, so the screen is what decides
  // whether the routine starts.
  rt->RegisterScreen("RatingScene", 5, [this](engine::Runtime&) { MakeDressed(false); });
  rt->LoadScreenNow("RatingScene");
  rt.Frames(1);
  auto* c = rt->Find("Me")->GetComponent<ActorClothesControl>();
  EXPECT_FALSE(c->IsRoutineRunning("ClothesSetting"));
  rt->RegisterScreen("Gameplay", 3, [this](engine::Runtime&) { MakeDressed(false); });
  rt->LoadScreenNow("Gameplay");
  rt.Frames(1);
  EXPECT_TRUE(
      rt->Find("Me")->GetComponent<ActorClothesControl>()->IsRoutineRunning("ClothesSetting"));
}

TEST_F(ClothesTest, SetClothesColorRepaintsTheSlot) {
  auto* c = MakeDressed();
  auto* control = me->GetComponent<velmora::ActorControl>();
  c->ChangeClothes("0");
  control->SetClothesColor(3, {0, 0, 1, 1});
  // The colour must be both stored and painted by the call itself, as no frame is run before the
  // checks.
  EXPECT_EQ(c->currentColors[3], (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(me->Find("Bottom0")->GetComponent<engine::SkinnedSpriteMesh>()->color,
            (engine::Color{0, 0, 1, 1}));
  engine::LogCapture log;
  // Slots run from 0 to 4, so 5 is the first number past the end.
  control->SetClothesColor(5, {0, 0, 1, 1});
  EXPECT_TRUE(log.Contains("no clothes slot 5"));
}

TEST_F(ClothesTest, SpecialPantsHideTheLegsWhileTheGarmentIsShown) {
  GameObject* legs = rt->CreateObject("Noge");
  GameObject* gown = rt->CreateObject("Gown");
  // The gown is inactive while the component is added, so noge is set before the garment is first
  // shown.
  gown->SetActive(false);
  gown->AddComponent<velmora::SpecialPants>()->noge = legs;
  gown->SetActive(true);
  EXPECT_FALSE(legs->activeSelf());
  gown->SetActive(false);
  EXPECT_TRUE(legs->activeSelf());
}

TEST_F(ClothesTest, DefaultLookStoresItsIdsAndWearsClothesKindOne) {
  velmora::StoryFiles::ReadEditorCharacter();  // the shipped catalog
  auto* c = MakeDressed();
  c->outfitOption = 0;
  me->GetComponent<velmora::ActorControl>()->SetDefaultActorMe();
  // The spelling of the keys varies: AvatarEyeColor2 and AvatarEyebrowColor lack the second t.
  // They must match the stored keys letter for letter, as a tidied key would look up a different
  // preference.
  for (const char* key : {"AvatartHairType", "AvatartHairColor", "AvatartHairColor2",
                          "AvatartEyeColor", "AvatarEyeColor2", "AvatartSkinColor",
                          "AvatartLipsColor", "AvatarEyebrowColor", "AvatartShadeColor"})
    EXPECT_EQ(rt.prefs().GetString(key), "0") << key;
  EXPECT_EQ(rt.prefs().GetString("AvatartClothesType"), "1");
  // Clothes kind 1 is used as the outfit number, because option 0 was set before the call.
  EXPECT_TRUE(Shown("Outfit1"));
  EXPECT_FALSE(Shown("Outfit0"));
}

}  // namespace
