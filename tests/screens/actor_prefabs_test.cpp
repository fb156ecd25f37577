// The character prefabs against the shipped content: every skinned cast
// member of the story book has a prefab whose animator carries the layers
// and triggers its emotions name; the heroine's pieces cover every hair
// style, accessory, outfit and earring of the catalog; pieces are placed.

#include "src/screens/actor_prefabs.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;
using velmora::ActorControl;
using velmora::ActorPrefabs;
using velmora::GlobalVariables;

// Builds the character prefabs and compares them with the shipped story book and character data.
// SetUp loads that content into the global story book, and each test then walks a table of the
// book and looks for the matching layer, trigger or piece in a built actor. New content without a
// matching prefab part therefore fails here. Actors are built under one shared slot, and the
// globals are reset before and after each test.
class PrefabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVariables::ResetForTests();
    // The book must exist before the two readers run, as they work on the global one.
    GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
    velmora::StoryFiles::ReadXMLBook();
    velmora::StoryFiles::ReadEditorCharacter();
    slot = rt->CreateObject("Slot");
  }
  void TearDown() override { GlobalVariables::ResetForTests(); }
  // Constructed before SetUp runs, so the runtime and its content root are in place when the files
  // are read.
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  GameObject* slot = nullptr;
};

TEST_F(PrefabTest, EverySkinnedCastMemberHasAPrefabWithItsEmotionLayers) {
  int skinned = 0;
  for (const auto& [key, data] : GlobalVariables::storyBook->dicActorsData) {
    // Cast members without this flag are not required to have a prefab.
    if (!data.isAnima2D) continue;
    ++skinned;
    ASSERT_TRUE(ActorPrefabs::Has(key)) << key;
    // A new capture for each actor, so the error count and the warnings below belong to this key
    // alone.
    engine::LogCapture log;
    GameObject* actor = ActorPrefabs::Build(slot, key);
    ASSERT_NE(actor, nullptr);
    auto* control = actor->GetComponent<ActorControl>();
    auto* anim = actor->GetComponent<engine::Animator>();
    ASSERT_TRUE(control && anim && control->hasActorData) << key;
    for (const auto& [emotion, layers] : data.dicEmoParameter) {
      for (const auto& layer : layers) {
        EXPECT_GE(anim->GetLayerIndex(layer), 0) << key << " " << layer;
        // The trigger's name is derived from the layer's, so a layer "Talk" would need the
        // parameter "Trigger_Talk".
        EXPECT_TRUE(anim->HasParameter("Trigger_" + layer)) << key << " " << layer;
      }
      EXPECT_TRUE(control->ChangeEmotion(emotion)) << key << " " << emotion;
      // The animator handles the trigger on a frame, so the layers are read only after these.
      rt.Frames(2);
      for (const auto& layer : layers)
        EXPECT_EQ(control->GetEmoLayer(layer), 1) << key << " " << layer;
      control->SetTriggerAfter();
    }
    control->Talk(true);
    EXPECT_EQ(control->GetEmoLayer("Talk"), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << key;
    // Warnings fail the test too, not just errors.
    for (const auto& r : log.Records())
      EXPECT_NE(r.level, engine::LogLevel::Warning) << key << ": " << r.text;
  }
  // Guards against passing on an empty cast, where the loop above would check nothing.
  EXPECT_GE(skinned, 5);
}

TEST_F(PrefabTest, EveryPrefabNameBuildsUnderItsOwnName) {
  for (const auto& name : ActorPrefabs::Names()) {
    GameObject* actor = ActorPrefabs::Build(slot, name);
    ASSERT_NE(actor, nullptr) << name;
    EXPECT_EQ(actor->name(), name);
    EXPECT_NE(actor->GetComponent<ActorControl>(), nullptr);
  }
  // Opened after the valid names are built, so it counts only the one error for the unknown name,
  // which also yields null.
  engine::LogCapture log;
  EXPECT_EQ(ActorPrefabs::Build(slot, "Nobody"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(PrefabTest, HeroineCoversTheCatalog) {
  auto* me = ActorPrefabs::BuildMe(slot)->GetComponent<ActorControl>();
  auto* clothes = me->actorClothesControl.get();
  const auto& book = *GlobalVariables::storyBook;
  // Matches the whole name and skips empty references in the list.
  auto has = [](const std::vector<engine::Ref<GameObject>>& list, const std::string& name) {
    for (const auto& g : list)
      if (g && g->name() == name) return true;
    return false;
  };
  ASSERT_GE(book.dicHairType.size(), 12u);
  for (const auto& [id, style] : book.dicHairType) {
    for (const std::string& part : {style.back, style.front, style.side}) {
      // The text "null" in the catalog means that the style has no piece at this place.
      if (part == "null") continue;
      EXPECT_TRUE(has(me->listHair, part)) << id << " " << part;
      // Each hair piece needs a twin for the second colour: a part named HairBack01 goes with
      // HairBack01_Ombre.
      EXPECT_TRUE(has(me->listHairOmbre, part + "_Ombre")) << id << " " << part;
    }
    if (style.headWear != "null") {
      bool found = false;
      for (const auto& g : me->listHeadWear)
        found |= g->name().find(style.headWear) != std::string::npos;
      EXPECT_TRUE(found) << id << " " << style.headWear;
    }
  }
  for (const auto& [id, acc] : book.dicHairAccessories)
    if (acc.name != "None") {
      EXPECT_TRUE(has(me->listAccessories, "ACC_" + acc.name)) << acc.name;
    }
  // Clothes and earrings are compared by number only, one entry for each type in the catalog.
  EXPECT_EQ(clothes->clothes.size(), book.dicClothesType.size());
  EXPECT_EQ(clothes->earrings.size(), book.dicEarringType.size());
  // The flag makes Find look at inactive objects too, so the piece may be hidden.
  EXPECT_NE(me->gameObject()->Find("SpriteMeshes/Body/SPRITE_Me_Weapon", true), nullptr);
}

TEST_F(PrefabTest, HeroineWearsTheSavedLookAndHerVisiblePiecesArePlaced) {
  GameObject* me = ActorPrefabs::BuildMe(slot);
  auto* control = me->GetComponent<ActorControl>();
  control->SetHair(GlobalVariables::GetAvatartHairType());
  control->SetHairColor(GlobalVariables::GetAvatartHairColor());
  control->SetClothes(GlobalVariables::GetAvatartClothesTypeKey());
  // Lets some frames pass so that the pieces are placed before their sizes are read.
  rt.Run(0.1);
  int visible = 0;
  for (auto* mesh : me->GetComponentsInChildren<engine::Renderer>()) {
    ++visible;
    EXPECT_GT(mesh->transform().size.x, 0) << mesh->gameObject()->name();
    EXPECT_GT(mesh->transform().size.y, 0) << mesh->gameObject()->name();
  }
  // Keeps the loop from passing with few or no pieces showing.
  EXPECT_GT(visible, 15);
  EXPECT_TRUE(me->Find("SpriteMeshes/KosaBack/Back/HairBack01"));
  // Without the flag Find passes over inactive objects, so this means that the back piece of
  // another style is not showing.
  EXPECT_FALSE(me->Find("SpriteMeshes/KosaBack/Back/HairBack02"));
  EXPECT_TRUE(me->Find("SpriteMeshes/Clothes/Top_0_Tee"));  // the default custom outfit
  EXPECT_TRUE(me->Find("SpriteMeshes/Clothes/Bottom_0_Jeans"));
}

}  // namespace
