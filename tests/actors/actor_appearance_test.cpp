// Hair, hair colours and ombre, accessories, eyes, skin, the bow and the
// helmet, the default look and the test-screen buttons.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_skin_control.h"
#include "tests/actors/actor_fixture.h"

namespace {

using engine::GameObject;
using velmora::ActorControl;
using velmora::HairType;
using velmora::MyColor;

// A heroine with two hair styles' pieces (plain and ombre), two accessories,
// head wear, eyes and skin.
class HeroineTest : public actors_test::ActorTest {
 protected:
  ActorControl* MakeMe(const std::string& name = "Me") {
    // The batch lives until the function returns, so it spans the building of the tree as well as
    // the fields set on the control after AddComponent.
    engine::ActivationBatch batch(rt.rt());
    GameObject* me = rt->CreateObject(name);
    GameObject* meshes = me->AddChild("SpriteMeshes");
    GameObject* back = meshes->AddChild("KosaBack")->AddChild("Back");
    // Each back piece has a twin with "_Ombre" added to its name; together with the front curl
    // this makes the three plain and two ombre pieces the creation test counts.
    for (const char* n : {"HairBack01", "HairBack01_Ombre", "HairBack02", "HairBack02_Ombre"})
      back->AddChild(n)->AddComponent<engine::SkinnedSpriteMesh>(n);
    GameObject* front = meshes->AddChild("KosaFront")->AddChild("Front");
    GameObject* curl = front->AddChild("HairFront1");  // a piece made of two meshes
    curl->AddChild("Left")->AddComponent<engine::SkinnedSpriteMesh>();
    curl->AddChild("Right")->AddComponent<engine::SkinnedSpriteMesh>();
    meshes->AddChild("ACC_Bow");
    meshes->AddChild("ACC_Clip");
    GameObject* body = meshes->AddChild("Body");
    // Hidden from the start, so the bow test can see "On" show it.
    body->AddChild("SPRITE_Me_Weapon")->SetActive(false);
    auto* skinMesh = body->AddChild("Skin")->AddComponent<engine::SkinnedSpriteMesh>();
    auto* lips = body->AddChild("Lips")->AddComponent<engine::SpriteRenderer>();
    auto* iris = body->AddChild("Iris")->AddComponent<engine::SpriteRenderer>();
    GameObject* hat = meshes->AddChild("HeadWear_Cap");
    auto* skin = me->AddComponent<velmora::ActorSkinControl>();
    skin->skinBody = {skinMesh};
    skin->lips = {lips};
    auto* control = me->AddComponent<ActorControl>();
    control->listHeadWear = {hat};
    // Only the left eye is assigned; the eye test relies on the right one being absent.
    control->eyeLeft = iris;
    control->skinControl = skin;
    control->defaultMaterial = std::make_shared<engine::Material>("HairDefault");
    control->hairVivid = std::make_shared<engine::Material>("HairVivid");
    control->hairHard = std::make_shared<engine::Material>("HairHard");
    return control;
  }
  // The lookup has to return hidden pieces too, because the result is used without a null test and
  // many checks expect false. activeSelf is the piece's own flag, whatever its parents are set to.
  static bool Shown(ActorControl* a, const std::string& path) {
    return a->gameObject()->Find("SpriteMeshes/" + path, true)->activeSelf();
  }
};

TEST_F(HeroineTest, CreationSortsHairIntoPlainAndOmbreListsAndAccessories) {
  // Capturing starts before MakeMe, since the message is logged while the character is being
  // created.
  engine::LogCapture log;
  auto* me = MakeMe();
  EXPECT_EQ(log.Count("Punim ombre listu"), 1);
  // HairBack01, HairBack02 and HairFront1. The curl counts once although it holds two meshes.
  EXPECT_EQ(me->listHair.size(), 3u);
  EXPECT_EQ(me->listHairOmbre.size(), 2u);
  EXPECT_EQ(me->listAccessories.size(), 2u);
}

TEST_F(HeroineTest, SetHairShowsTheStylePiecesAndOmbreOnlyThroughItsOwnList) {
  auto* me = MakeMe();
  HairType style;
  style.back = "HairBack02";
  style.front = "HairFront1";
  style.side = "null";
  style.headWear = "Cap";
  me->SetHair(&style);
  EXPECT_TRUE(Shown(me, "KosaBack/Back/HairBack02"));
  // The style names only HairBack02, yet its ombre twin is expected to appear with it.
  EXPECT_TRUE(Shown(me, "KosaBack/Back/HairBack02_Ombre"));
  EXPECT_FALSE(Shown(me, "KosaBack/Back/HairBack01"));
  EXPECT_FALSE(Shown(me, "KosaBack/Back/HairBack01_Ombre"));
  EXPECT_TRUE(Shown(me, "KosaFront/Front/HairFront1"));
  EXPECT_TRUE(Shown(me, "HeadWear_Cap"));

  style.back = "HairBack01_Ombre";  // an ombre name as plain part: no plain piece has it
  // The word "null" as text means no head wear, so the cap shown by the first style must go away
  // again.
  style.headWear = "null";
  me->SetHair(&style);
  EXPECT_FALSE(Shown(me, "KosaBack/Back/HairBack01_Ombre"));
  EXPECT_FALSE(Shown(me, "HeadWear_Cap"));

  // Opened only here, so the count covers the call with the null pointer and not the two styles
  // above.
  engine::LogCapture log;
  me->SetHair(nullptr);
  EXPECT_EQ(log.CountContaining("no hair style"), 1);
}

TEST_F(HeroineTest, HairColoursTintPiecesOrTheirChildrenAndPickTheShaderMaterial) {
  auto* me = MakeMe();
  GameObject* back = me->gameObject()->Find("SpriteMeshes/KosaBack/Back/HairBack01");
  GameObject* ombre = me->gameObject()->Find("SpriteMeshes/KosaBack/Back/HairBack01_Ombre");
  GameObject* curlLeft = me->gameObject()->Find("SpriteMeshes/KosaFront/Front/HairFront1/Left");
  struct Case {
    std::optional<std::string> shader;
    // A missing shader and the text "null" both expect the default material. The cases share the
    // same pieces, so the third pass also shows that "hard" is undone, while the fourth can only
    // show that "null" keeps the default.
    engine::MaterialPtr expected;
  } cases[] = {{std::string("vivid"), me->hairVivid},
               {std::string("hard"), me->hairHard},
               {std::nullopt, me->defaultMaterial},
               {std::string("null"), me->defaultMaterial}};
  for (const auto& c : cases) {
    MyColor col("3", 255, 128, 0);
    col.shader = c.shader;
    me->SetHairColor(&col);
    EXPECT_EQ(back->GetComponent<engine::SkinnedSpriteMesh>()->sharedMaterial(), c.expected);
    // HairFront1 has no mesh of its own, so the colour has to reach the meshes of its children.
    EXPECT_EQ(curlLeft->GetComponent<engine::SkinnedSpriteMesh>()->color, col.col);
  }
  // The first hair colour must leave the ombre pieces alone; one differing channel is enough to
  // tell.
  EXPECT_NE(ombre->GetComponent<engine::SkinnedSpriteMesh>()->color.g,
            MyColor("3", 255, 128, 0).col.g);

  engine::LogCapture log;
  MyColor second("5", 10, 20, 30);
  me->SetHairColor2(&second);
  // The message is the fixed text with the colour's first constructor argument, "5", joined on
  // without a space.
  EXPECT_EQ(log.Count("Postavljam Ombre kosu5"), 1);
  EXPECT_EQ(ombre->GetComponent<engine::SkinnedSpriteMesh>()->color, second.col);
}

TEST_F(HeroineTest, AccessoriesEyesAndSkin) {
  auto* me = MakeMe();
  velmora::HairAccessories clip;
  clip.name = "Clip";
  me->SetAccessories(&clip);
  EXPECT_TRUE(Shown(me, "ACC_Clip"));
  EXPECT_FALSE(Shown(me, "ACC_Bow"));
  // No accessory on this rig is called "None", so choosing it leaves both of them hidden.
  clip.name = "None";
  me->SetAccessories(&clip);
  EXPECT_FALSE(Shown(me, "ACC_Clip"));

  MyColor blue("1", 0, 0, 255);
  me->SetEyeColor(&blue);
  me->SetEyeColor2(&blue);  // no right eye on this rig: nothing happens
  // The eye is read through its material's colour, whereas skin and lips below are read from the
  // renderer's own colour.
  EXPECT_EQ(me->eyeLeft->material()->color, blue.col);
  MyColor tan("2", 200, 150, 100);
  me->SetSkinColor(&tan);
  me->SetLipsColor(&blue);
  me->SetShadeColor(&blue);  // no shade renderers: nothing
  EXPECT_EQ(me->gameObject()
                ->Find("SpriteMeshes/Body/Skin")
                ->GetComponent<engine::SkinnedSpriteMesh>()
                ->color,
            tan.col);
  EXPECT_EQ(me->gameObject()
                ->Find("SpriteMeshes/Body/Lips")
                ->GetComponent<engine::SpriteRenderer>()
                ->color,
            blue.col);
}

TEST_F(HeroineTest, BowOnlyOnTheHeroineAndHelmetOnlyOnHiro) {
  auto* me = MakeMe();
  me->SetMeBowWepon("On");
  EXPECT_TRUE(Shown(me, "Body/SPRITE_Me_Weapon"));
  // The call stores the state in the preferences as well as showing the sprite; the check after
  // the refused calls reads the same key.
  EXPECT_EQ(rt.prefs().GetString("WeponBowOnMe"), "On");
  me->SetMeBowWepon("Off");
  EXPECT_FALSE(Shown(me, "Body/SPRITE_Me_Weapon"));

  engine::LogCapture log;
  auto* other = MakeActor("Theo");
  other->SetMeBowWepon("On");
  other->SetHiroHelmet("On");
  me->SetHiroHelmet("On");
  // Theo alone asks wrongly for the bow, but both Theo and the heroine ask for the helmet, hence
  // one message and two.
  EXPECT_EQ(log.Count("Samo Me moze da nosi Bow!"), 1);
  EXPECT_EQ(log.Count("Samo Hiro moze da nosi Helmet!"), 2);
  // Still the value of the heroine's own last call: Theo's refused "On" must not reach the
  // preferences.
  EXPECT_EQ(rt.prefs().GetString("WeponBowOnMe"), "Off");

  GameObject* hiro = rt->CreateObject("Hiro");
  GameObject* head = hiro;
  // Each pass goes one bone deeper, so head ends on BONE_Head and the helmet hangs at the bottom
  // of the chain.
  for (const char* bone :
       {"BONE_Hips", "BONE_Spine_1", "BONE_Spine_2", "BONE_Spine_3", "BONE_Neck", "BONE_Head"})
    head = head->AddChild(bone);
  GameObject* helmet = head->AddChild("SPRITE_Hiroki_Slem");
  velmora::ActorData hiroData("Hiro", "actor_hiro", 1, 1);
  // The book made in SetUp holds only Theo, so Hiro's data is entered before his ActorControl is
  // added.
  velmora::GlobalVariables::storyBook->dicActorsData["Hiro"] = hiroData;
  auto* hiroControl = hiro->AddComponent<ActorControl>();
  // "Off" goes first so that the later "On" has a hidden helmet to bring back.
  hiroControl->SetHiroHelmet("Off");
  EXPECT_FALSE(helmet->activeSelf());
  hiroControl->SetHiroHelmet("On");
  EXPECT_TRUE(helmet->activeSelf());
}

TEST_F(HeroineTest, ResetLocalPositionReturnsToTheCreationPlace) {
  auto* me = MakeMe();
  me->transform().localPosition.x += 300;
  me->ResetLocalPosition();
  // Compared with the place the control itself recorded, so the test does not depend on where the
  // character is created.
  EXPECT_EQ(me->transform().localPosition, me->startPosition);
}

TEST_F(HeroineTest, TestScreenButtons) {
  auto* me = MakeMe();
  auto* theo = MakeActor("Theo");
  theo->isTalk = true;
  theo->SetTestActor();
  me->SetTestActor();  // hides Theo and takes over his talk toggle
  EXPECT_FALSE(theo->gameObject()->activeSelf());
  EXPECT_TRUE(me->isTalk);
  EXPECT_EQ(ActorControl::tempTestActor.get(), me);

  // The clothes button walks its id cycle: 1→2→3→4→5→7→8→0→1 (6 joins at 7).
  GameObject* button = rt->CreateObject("1");
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    // The button's name is the state: each call takes the id from it and writes the next one back,
    // so eight calls starting at "1" end at "1" again.
    me->SetTestClothes(button);
    seen.push_back(button->name());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "3", "4", "5", "7", "8", "0", "1"}));
  button->SetName("6");
  me->SetTestClothes(button);
  EXPECT_EQ(button->name(), "7");

  GameObject* emo = rt->CreateObject("Emo");
  // The emotion is taken from the label's text and not from the object's name: the object is
  // "Emo", but the message names "Shrug".
  emo->AddChild("Label")->AddComponent<engine::Text>("Shrug");
  engine::LogCapture log;
  me->SetTestEmo(emo);
  EXPECT_EQ(log.Count("Emotion : Shrug : doesnt exist!!!"), 1);

  GameObject* talk = rt->CreateObject("Talk");
  auto* image = talk->AddComponent<engine::Image>();
  // Starts green. The first call must leave the button red with talk on, the second green with
  // talk off.
  image->color = {0, 1, 0, 1};
  me->TestTalk(talk);
  EXPECT_TRUE(me->isTalk);
  EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));
  me->TestTalk(talk);
  EXPECT_FALSE(me->isTalk);
  EXPECT_EQ(image->color, (engine::Color{0, 1, 0, 1}));
  // The pointer is static and outlives the test, so it is cleared by hand. A failed EXPECT still
  // gets here; a failed ASSERT would return earlier and leave it set.
  ActorControl::tempTestActor = nullptr;
}

}  // namespace
