// The heroine "Me". The hair pieces cover every hair style of the shipped
// catalog (content/Velmora/XML/EditorCharacter.xml names its back, front,
// side and head-wear pieces after the objects built here); the clothes
// tables match the catalog's clothes kinds (predefined outfits 0..8).

#include "src/screens/actor_prefabs.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/screens/actor_rig.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using rig::Rgb;

// ---- Hair -----------------------------------------------------------------------
// A piece's plain mesh is drawn at `centre` with `size`; its "_Ombre" twin
// covers the lower part (the tips) one step in front.
struct HairPiece {
  const char* name;
  Vec2 centre;
  Vec2 size;
};

constexpr HairPiece kHairBacks[] = {
    {"HairBack01", {0, 1300}, {400, 560}},   {"HairBack02", {0, 1380}, {360, 380}},
    {"HairBack03", {0, 1220}, {420, 720}},   {"HairBack04", {0, 1260}, {380, 640}},
    {"HairBack05", {0, 1400}, {340, 320}},   {"HairBack06", {0, 1160}, {440, 840}},
    {"HairBack07", {0, 1340}, {380, 480}},   {"HairBack08", {40, 1240}, {420, 680}},
    {"HairBack09", {0, 1420}, {330, 300}},   {"HairBack10", {0, 1280}, {400, 600}},
    {"HairBack11", {-40, 1200}, {440, 760}}, {"HairBack12", {0, 1320}, {390, 520}},
};
constexpr HairPiece kHairFronts[] = {
    {"HairFront1", {0, 1560}, {320, 160}},   {"HairFront2", {-30, 1550}, {330, 180}},
    {"HairFront3", {20, 1565}, {310, 150}},  {"HairFront4", {0, 1540}, {340, 200}},
    {"HairFront5", {-20, 1570}, {300, 140}}, {"HairFront6", {0, 1555}, {330, 170}},
    {"HairFront7", {30, 1545}, {320, 190}},  {"HairFront8", {0, 1575}, {300, 130}},
    {"HairFront9", {-10, 1550}, {340, 180}}, {"HairFront10", {0, 1560}, {320, 160}},
};
constexpr HairPiece kHairSides[] = {
    {"HairSide1", {-170, 1380}, {90, 300}},
    {"HairSide2", {170, 1380}, {90, 300}},
    {"HairSide3", {-175, 1300}, {100, 460}},
    {"HairSide4", {175, 1300}, {100, 460}},
};
constexpr const char* kHeadWear[] = {"HeadWear_Beret", "HeadWear_Cap", "HeadWear_Hood"};
// Catalog accessory 0 is "None": no piece is named "ACC_None".
constexpr const char* kAccessories[] = {"ShellClip", "RibbonBow", "StarfishPin", "Headband"};

// The catalog's first hair style, shown until someone sets the look.
constexpr const char* kDefaultHair[] = {"HairBack01", "HairFront1"};

void BuildHairGroup(GameObject* meshes, const char* groupName, const char* partsName,
                    const HairPiece* pieces, size_t count, int order, Color tint) {
  GameObject* parts = rig::Group(rig::Group(meshes, groupName), partsName);
  for (size_t i = 0; i < count; ++i) {
    const HairPiece& p = pieces[i];
    const bool shown =
        std::string_view(p.name) == kDefaultHair[0] || std::string_view(p.name) == kDefaultHair[1];
    rig::Mesh(parts, p.name, p.centre, p.size, order, tint, shown);
    rig::Mesh(parts, std::string(p.name) + "_Ombre", {p.centre.x, p.centre.y - p.size.y / 4},
              {p.size.x, p.size.y / 2}, order + 1, tint, shown);
  }
}

// ---- Clothes ----------------------------------------------------------------------
struct Part {
  const char* name;
  Vec2 centre;
  Vec2 size;
};

PieceList BuildPart(GameObject* holder, std::initializer_list<Part> pieces, int order, Color tint) {
  std::vector<engine::Ref<GameObject>> objects;
  for (const Part& p : pieces)
    objects.emplace_back(
        rig::Mesh(holder, p.name, p.centre, p.size, order, tint, false)->gameObject());
  return MakePieceList(std::move(objects));
}

struct Outfit {
  const char* name;
  Color top, bottom;
  Vec2 bottomSize;
};

}  // namespace

GameObject* ActorPrefabs::BuildMe(GameObject* parent) {
  engine::ActivationBatch batch(parent->runtime());
  rig::SetSheet("actor_me");
  const Color skin = Rgb(241, 198, 170);
  const Color hair = Rgb(92, 58, 36);

  GameObject* me = parent->AddChild("Me");
  me->transform().size = {600, 1750};
  me->transform().pivot = {0.5f, 0};
  GameObject* meshes = rig::Group(me, "SpriteMeshes");

  // Body and skin.
  GameObject* body = rig::Group(meshes, "Body");
  auto* legs = rig::Mesh(body, "SPRITE_Me_Legs", {0, 420}, {220, 840}, 10, skin);
  auto* torso = rig::Mesh(body, "SPRITE_Me_Body", {0, 1010}, {300, 480}, 11, skin);
  auto* armL = rig::Mesh(body, "SPRITE_Me_ArmL", {-185, 1000}, {80, 500}, 12, skin);
  auto* armR = rig::Mesh(body, "SPRITE_Me_ArmR", {185, 1000}, {80, 500}, 12, skin);
  auto* neck = rig::Mesh(body, "SPRITE_Me_Neck", {0, 1290}, {90, 90}, 11, skin);
  rig::Mesh(body, "SPRITE_Me_Weapon", {-270, 950}, {120, 900}, 5, Rgb(120, 80, 40), false);

  GameObject* head = rig::Group(meshes, "Head");
  auto* headMesh = rig::Mesh(head, "SPRITE_Me_Head", {0, 1450}, {300, 360}, 20, skin);
  auto* face = rig::Flat(head, "SPRITE_Me_Face", {0, 1430}, {260, 300}, 21, skin);
  rig::Flat(head, "SPRITE_Me_EyeWhiteL", {-60, 1470}, {70, 40}, 22);
  rig::Flat(head, "SPRITE_Me_EyeWhiteR", {60, 1470}, {70, 40}, 22);
  auto* irisL = rig::Flat(head, "SPRITE_Me_IrisL", {-60, 1470}, {36, 36}, 23);
  auto* irisR = rig::Flat(head, "SPRITE_Me_IrisR", {60, 1470}, {36, 36}, 23);
  auto* shadeL = rig::Flat(head, "SPRITE_Me_ShadeL", {-60, 1494}, {80, 24}, 22, Rgb(200, 150, 160));
  auto* shadeR = rig::Flat(head, "SPRITE_Me_ShadeR", {60, 1494}, {80, 24}, 22, Rgb(200, 150, 160));
  auto* browL = rig::Flat(head, "SPRITE_Me_EyebrowL", {-60, 1522}, {80, 16}, 24, hair);
  auto* browR = rig::Flat(head, "SPRITE_Me_EyebrowR", {60, 1522}, {80, 16}, 24, hair);
  auto* lips = rig::Flat(head, "SPRITE_Me_Lips", {0, 1360}, {70, 24}, 24, Rgb(196, 90, 100));

  // Hair: every style's pieces, plain and ombre.
  BuildHairGroup(meshes, "KosaBack", "Back", kHairBacks, std::size(kHairBacks), 2, hair);
  BuildHairGroup(meshes, "KosaFront", "Front", kHairFronts, std::size(kHairFronts), 70, hair);
  BuildHairGroup(meshes, "KosaSide", "Side", kHairSides, std::size(kHairSides), 68, hair);
  for (const char* name : kAccessories)
    rig::Mesh(meshes, std::string("ACC_") + name, {110, 1610}, {90, 60}, 80, Color::White(), false);
  GameObject* headWearGroup = rig::Group(meshes, "HeadWear");
  std::vector<engine::Ref<GameObject>> headWear;
  for (const char* name : kHeadWear)
    headWear.emplace_back(
        rig::Mesh(headWearGroup, name, {0, 1640}, {360, 160}, 85, Rgb(60, 60, 90), false)
            ->gameObject());

  // Custom outfit parts, per slot.
  GameObject* clothesGroup = rig::Group(meshes, "Clothes");
  auto* clothes = me->AddComponent<ActorClothesControl>();
  clothes->predefinedDresses = {
      MakePieceList(),
      BuildPart(clothesGroup, {{"Dress_1", {0, 840}, {360, 880}}}, 50, Color::White()),
      BuildPart(clothesGroup, {{"Dress_2", {0, 960}, {340, 640}}}, 50, Color::White()),
      BuildPart(clothesGroup,
                {{"Dress_3", {0, 900}, {380, 760}}, {"Dress_3_Belt", {0, 1050}, {300, 40}}}, 51,
                Color::White()),
      BuildPart(clothesGroup, {{"Dress_4_Gown", {0, 660}, {440, 1240}}}, 50, Color::White()),
  };
  clothes->predefinedJackets = {
      MakePieceList(),
      BuildPart(clothesGroup,
                {{"Jacket_1", {0, 1030}, {330, 470}},
                 {"Jacket_1_SleeveL", {-185, 1010}, {90, 480}},
                 {"Jacket_1_SleeveR", {185, 1010}, {90, 480}}},
                55, Color::White()),
      BuildPart(clothesGroup, {{"Jacket_2", {0, 1060}, {320, 400}}}, 55, Color::White()),
      BuildPart(clothesGroup,
                {{"Jacket_3_Coat", {0, 820}, {400, 920}},
                 {"Jacket_3_SleeveL", {-190, 1000}, {95, 500}},
                 {"Jacket_3_SleeveR", {190, 1000}, {95, 500}}},
                55, Color::White()),
  };
  clothes->predefinedTops = {
      BuildPart(clothesGroup, {{"Top_0_Tee", {0, 1060}, {310, 360}}}, 45, Color::White()),
      BuildPart(clothesGroup, {{"Top_1_Blouse", {0, 1050}, {320, 380}}}, 45, Color::White()),
      BuildPart(clothesGroup, {{"Top_2_Sweater", {0, 1040}, {330, 420}}}, 45, Color::White()),
      BuildPart(clothesGroup, {{"Top_3_Tank", {0, 1070}, {290, 340}}}, 45, Color::White()),
      BuildPart(clothesGroup, {{"Top_4_Shirt", {0, 1050}, {320, 390}}}, 45, Color::White()),
  };
  clothes->predefinedBottoms = {
      BuildPart(clothesGroup, {{"Bottom_0_Jeans", {0, 460}, {240, 820}}}, 40, Color::White()),
      BuildPart(clothesGroup, {{"Bottom_1_Skirt", {0, 700}, {300, 340}}}, 40, Color::White()),
      BuildPart(clothesGroup, {{"Bottom_2_Shorts", {0, 740}, {250, 260}}}, 40, Color::White()),
      BuildPart(clothesGroup, {{"Bottom_3_Trousers", {0, 470}, {250, 800}}}, 40, Color::White()),
      BuildPart(clothesGroup, {{"Bottom_4_LongSkirt", {0, 520}, {320, 700}}}, 40, Color::White()),
  };
  clothes->predefinedScarfs = {
      MakePieceList(),
      BuildPart(clothesGroup, {{"Scarf_1", {0, 1260}, {200, 110}}}, 60, Color::White()),
      BuildPart(clothesGroup, {{"Scarf_2", {0, 1200}, {220, 240}}}, 60, Color::White()),
  };
  // The gown and the coat cover the legs.
  for (GameObject* covering :
       {clothesGroup->Find("Dress_4_Gown", true), clothesGroup->Find("Jacket_3_Coat", true)})
    covering->AddComponent<SpecialPants>()->noge = legs->gameObject();

  // Predefined outfits (the catalog's clothes kinds 0..8).
  static const Outfit kOutfitTable[] = {
      {"SchoolUniform", Rgb(250, 250, 250), Rgb(40, 50, 90), {300, 340}},
      {"BookshopApron", Rgb(120, 70, 50), Rgb(60, 90, 150), {240, 820}},
      {"HarbourCoat", Rgb(40, 70, 110), Rgb(70, 60, 60), {400, 760}},
      {"FestivalDress", Rgb(230, 160, 60), Rgb(230, 160, 60), {360, 600}},
      {"Casual", Rgb(230, 120, 90), Rgb(60, 90, 150), {240, 820}},
      {"Summer", Rgb(255, 220, 120), Rgb(250, 250, 240), {250, 260}},
      {"Sport", Rgb(90, 200, 150), Rgb(40, 40, 40), {240, 800}},
      {"Winter", Rgb(160, 40, 40), Rgb(70, 60, 60), {250, 800}},
      {"Sleepwear", Rgb(180, 200, 240), Rgb(180, 200, 240), {250, 780}},
  };
  static_assert(std::size(kOutfitTable) == ActorPrefabs::kOutfits);
  GameObject* outfits = rig::Group(meshes, "Outfits");
  for (const Outfit& o : kOutfitTable) {
    GameObject* holder = rig::Group(outfits, std::string("Outfit_") + o.name);
    const float bottomY = 860 - o.bottomSize.y / 2;
    PieceList list = BuildPart(holder, {{"Top", {0, 1050}, {320, 400}}}, 45, o.top);
    PieceList bottom = BuildPart(holder, {{"Bottom", {0, bottomY}, o.bottomSize}}, 40, o.bottom);
    list->outfit.insert(list->outfit.end(), bottom->outfit.begin(), bottom->outfit.end());
    clothes->clothes.push_back(list);
    clothes->predefinedColors.push_back({o.top, Color::White(), o.top, o.bottom, Color::White()});
  }

  // Jewellery and glasses.
  GameObject* jewellery = rig::Group(meshes, "Jewellery");
  for (int i = 0; i < kEarrings; ++i) {
    GameObject* pair = rig::Group(jewellery, "Earrings_" + std::to_string(i));
    pair->SetActive(false);
    clothes->earrings.emplace_back(pair);
    if (i == 0) continue;  // catalog earrings 0: "None"
    rig::Mesh(pair, "Earring_" + std::to_string(i) + "_L", {-150, 1400}, {24, 30.0f + 10 * i}, 26,
              Rgb(230, 200, 90));
    rig::Mesh(pair, "Earring_" + std::to_string(i) + "_R", {150, 1400}, {24, 30.0f + 10 * i}, 26,
              Rgb(230, 200, 90));
  }
  for (int i = 0; i < kNecklaces; ++i)
    clothes->necklaces.emplace_back(rig::Mesh(jewellery, "Necklace_" + std::to_string(i), {0, 1240},
                                              {150.0f + 20 * i, 70}, 62, Rgb(220, 220, 230), false)
                                        ->gameObject());
  for (int i = 0; i < kGlasses; ++i)
    clothes->glasses.emplace_back(rig::Mesh(jewellery, "Glasses_" + std::to_string(i), {0, 1470},
                                            {250, 60.0f + 10 * i}, 27, Rgb(40, 40, 40), false)
                                      ->gameObject());

  // Skin.
  auto* skinControl = me->AddComponent<ActorSkinControl>();
  skinControl->skinMaterial = std::make_shared<engine::Material>("Skin");
  for (auto* m : {legs, torso, armL, armR, neck, headMesh}) skinControl->skinBody.emplace_back(m);
  skinControl->skinFace = {face};
  skinControl->lips = {lips};
  skinControl->eyebrows = {browL, browR};
  skinControl->shades = {shadeL, shadeR};

  // Animation and control.
  me->AddComponent<engine::Animator>(rig::MakeActorController(
      RigEmotions("Me"), false,
      {"SpriteMeshes/Head/SPRITE_Me_Face", "SpriteMeshes/Head/SPRITE_Me_Lips"}));
  auto* control = me->AddComponent<ActorControl>();
  control->actorClothesControl = clothes;
  control->skinControl = skinControl;
  control->listHeadWear = std::move(headWear);
  control->eyeLeft = irisL;
  control->eyeRight = irisR;
  auto eyeMaterial = std::make_shared<engine::Material>("EyeIris");
  irisL->SetSharedMaterial(eyeMaterial);
  irisR->SetSharedMaterial(eyeMaterial);
  control->defaultMaterial = std::make_shared<engine::Material>("HairDefault");
  control->hairVivid = std::make_shared<engine::Material>("HairVivid", "Sprites/HairVivid");
  control->hairVivid->SetFloat("_Saturation", 1.4f);
  control->hairHard = std::make_shared<engine::Material>("HairHard", "Sprites/HairHard");
  control->hairHard->SetFloat("_Contrast", 1.3f);
  return me;
}

// ---- Registry ---------------------------------------------------------------------------

GameObject* ActorPrefabs::Build(GameObject* parent, std::string_view prefabName) {
  if (prefabName == "Me") return BuildMe(parent);
  const std::string name(prefabName);
  const std::string key = name.substr(0, name.find('_'));
  const auto keys = CastKeys();
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
    for (int variant = 0; !VariantName(key, variant).empty(); ++variant)
      if (VariantName(key, variant) == name) return BuildCastMember(parent, key, variant);
  }
  engine::LogError("ActorPrefabs: there is no character prefab \"" + name + "\"");
  return nullptr;
}

bool ActorPrefabs::Has(std::string_view prefabName) {
  const auto names = Names();
  return std::find(names.begin(), names.end(), prefabName) != names.end();
}

}  // namespace velmora
