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
// Every style's pieces, each with its "_Ombre" twin one step in front (the
// twin covers the tips, the lower half of the piece's box).
constexpr const char* kHairBacks[] = {"HairBack01", "HairBack02", "HairBack03", "HairBack04",
                                      "HairBack05", "HairBack06", "HairBack07", "HairBack08",
                                      "HairBack09", "HairBack10", "HairBack11", "HairBack12"};
constexpr const char* kHairFronts[] = {"HairFront1", "HairFront2", "HairFront3", "HairFront4",
                                       "HairFront5", "HairFront6", "HairFront7", "HairFront8",
                                       "HairFront9", "HairFront10"};
constexpr const char* kHairSides[] = {"HairSide1", "HairSide2", "HairSide3", "HairSide4"};
// BuildMe keeps this order in ActorControl's listHeadWear, so index 0 is the beret and index 2 the
// hood.
constexpr const char* kHeadWear[] = {"HeadWear_Beret", "HeadWear_Cap", "HeadWear_Hood"};
// Catalog accessory 0 is "None": no piece is named "ACC_None".
constexpr const char* kAccessories[] = {"ShellClip", "RibbonBow", "StarfishPin", "Headband"};

// The catalog's first hair style, shown until someone sets the look.
constexpr const char* kDefaultHair[] = {"HairBack01", "HairFront1"};

// N is deduced from the table, so a name added to a hair table is built without a count to update.
template <std::size_t N>
void BuildHairGroup(GameObject* meshes, const char* groupName, const char* partsName,
                    const char* const (&pieces)[N], int order, Color tint) {
  GameObject* parts = rig::Group(rig::Group(meshes, groupName), partsName);
  for (const char* name : pieces) {
    // Comparing through string_view tests the characters, not the pointers. HairBack01 and
    // HairFront1 start shown; the side group has no default piece, so it starts hidden entirely.
    const bool shown =
        std::string_view(name) == kDefaultHair[0] || std::string_view(name) == kDefaultHair[1];
    rig::Mesh(parts, name, order, tint, shown);
    // The twin takes the next order up, so the order after each hair layer must stay free: side
    // hair uses 68 and 69, and front hair starts at 70.
    rig::Mesh(parts, std::string(name) + "_Ombre", order + 1, tint, shown);
  }
}

// ---- Clothes ----------------------------------------------------------------------
PieceList BuildPart(GameObject* holder, std::initializer_list<const char*> pieces, int order) {
  std::vector<engine::Ref<GameObject>> objects;
  // Pieces start hidden, and those of one part share a single order.
  for (const char* name : pieces)
    objects.emplace_back(rig::Mesh(holder, name, order, Color::White(), false)->gameObject());
  return MakePieceList(std::move(objects));
}

// One row of the predefined outfit table; `name` also forms the holder's name and the sprite keys,
// so it must match the sheet.
struct Outfit {
  const char* name;
  Color top, bottom;  // the palette the editor offers with the outfit
};

// Drawing order, back to front.
namespace z {
// Only the relative order matters. Back hair stays at 2 and 3, below the body, while front hair at
// 70 covers both the face and the clothes.
constexpr int kHairBack = 2;
constexpr int kLegs = 10;
constexpr int kTorso = 11;
constexpr int kArms = 12;
constexpr int kNeck = 13;
constexpr int kHead = 20;
constexpr int kFace = 21;
// Eye shadow lies over the face (21) but under the eye whites (23), so it shows only around the
// eye.
constexpr int kShade = 22;
constexpr int kEyeWhite = 23;
constexpr int kIris = 24;
constexpr int kLips = 24;
constexpr int kLash = 25;
constexpr int kMouthInside = 25;
constexpr int kEyebrows = 26;
constexpr int kEarrings = 26;
constexpr int kGlasses = 28;
// One step below the bottoms at 40, so long trousers and skirts fall over the shoes.
constexpr int kShoes = 39;
constexpr int kBottom = 40;
constexpr int kTop = 45;
constexpr int kDress = 50;
constexpr int kJacket = 55;
constexpr int kScarf = 60;
constexpr int kNecklace = 62;
constexpr int kHairSide = 68;
constexpr int kHairFront = 70;
constexpr int kAccessory = 80;
constexpr int kHeadWear = 85;
}  // namespace z

}  // namespace

// Builds the pieces first and fills the clothes, skin and actor components with references to them
// along the way. The batch lives until the return, so fields set after an AddComponent call are
// still in place before the components wake.
GameObject* ActorPrefabs::BuildMe(GameObject* parent) {
  engine::ActivationBatch batch(parent->runtime());
  // Must come before the first piece: rig::Mesh, rig::Flat and rig::BoxOf all look names up in the
  // current sheet.
  rig::SetSheet("actor_me");
  const Color skin = Rgb(241, 198, 170);
  const Color hair = Rgb(92, 58, 36);

  GameObject* me = parent->AddChild("Me");
  me->transform().size = {600, 1750};
  // The pivot is the bottom centre, which matches the piece coordinates: origin between the feet,
  // y upwards.
  me->transform().pivot = {0.5f, 0};
  GameObject* meshes = rig::Group(me, "SpriteMeshes");

  // Body and skin.
  GameObject* body = rig::Group(meshes, "Body");
  auto* legs = rig::Mesh(body, "SPRITE_Me_Legs", z::kLegs, skin);
  auto* torso = rig::Mesh(body, "SPRITE_Me_Body", z::kTorso, skin);
  auto* armL = rig::Mesh(body, "SPRITE_Me_ArmL", z::kArms, skin);
  auto* armR = rig::Mesh(body, "SPRITE_Me_ArmR", z::kArms, skin);
  auto* neck = rig::Mesh(body, "SPRITE_Me_Neck", z::kNeck, skin);
  rig::Mesh(body, "SPRITE_Me_Shoes", z::kShoes);
  // Order 5 puts it in front of the back hair (2 and 3) and behind the legs (10).
  rig::Mesh(body, "SPRITE_Me_Weapon", 5, Color::White(), false);

  // The face: the emotion layers swap these pieces' sprites; the mouth
  // group is what talking opens and closes.
  GameObject* head = rig::Group(meshes, "Head");
  auto* headMesh = rig::Mesh(head, "SPRITE_Me_Head", z::kHead, skin);
  auto* face = rig::Flat(head, "SPRITE_Me_Face", z::kFace, skin);
  // Names gathered here become the animator's face paths further down. The face itself is listed
  // by hand because it is not built through eyePiece.
  std::vector<std::string> facePieces = {"SPRITE_Me_Face"};
  // Builds a face piece and records its name in one step; a piece built without it would get no
  // emotion sprites.
  auto eyePiece = [&](const std::string& name, int order, Color tint) {
    facePieces.push_back(name);
    return rig::Flat(head, name, order, tint);
  };
  eyePiece("SPRITE_Me_EyeWhiteL", z::kEyeWhite, Color::White());
  eyePiece("SPRITE_Me_EyeWhiteR", z::kEyeWhite, Color::White());
  auto* irisL = eyePiece("SPRITE_Me_IrisL", z::kIris, Color::White());
  auto* irisR = eyePiece("SPRITE_Me_IrisR", z::kIris, Color::White());
  eyePiece("SPRITE_Me_LashL", z::kLash, Color::White());
  eyePiece("SPRITE_Me_LashR", z::kLash, Color::White());
  auto* shadeL = eyePiece("SPRITE_Me_ShadeL", z::kShade, Rgb(200, 150, 160));
  auto* shadeR = eyePiece("SPRITE_Me_ShadeR", z::kShade, Rgb(200, 150, 160));
  auto* browL = eyePiece("SPRITE_Me_EyebrowL", z::kEyebrows, hair);
  auto* browR = eyePiece("SPRITE_Me_EyebrowR", z::kEyebrows, hair);
  const rig::PieceBox lipsBox = rig::BoxOf("SPRITE_Me_Lips");
  // The group sits at the centre of the lips, so when the talk layer scales its height the mouth
  // opens around that point instead of sliding towards the feet.
  GameObject* mouth = rig::Group(head, "Mouth", {lipsBox.centre.x, lipsBox.centre.y, 0});
  // Passing the group's position as `parentAt` makes the lips' local position (0, 0). Without it
  // the offset would count twice, once in the group and once in the piece.
  auto* lips =
      rig::Flat(mouth, "SPRITE_Me_Lips", z::kLips, Rgb(196, 90, 100), true, lipsBox.centre);
  rig::Flat(mouth, "SPRITE_Me_MouthInside", z::kMouthInside, Color::White(), true, lipsBox.centre);

  // Hair: every style's pieces, plain and ombre.
  BuildHairGroup(meshes, "KosaBack", "Back", kHairBacks, z::kHairBack, hair);
  BuildHairGroup(meshes, "KosaFront", "Front", kHairFronts, z::kHairFront, hair);
  BuildHairGroup(meshes, "KosaSide", "Side", kHairSides, z::kHairSide, hair);
  for (const char* name : kAccessories)
    rig::Mesh(meshes, std::string("ACC_") + name, z::kAccessory, Color::White(), false);
  // Head wear gets its own list, handed to ActorControl at the end.
  GameObject* headWearGroup = rig::Group(meshes, "HeadWear");
  std::vector<engine::Ref<GameObject>> headWear;
  for (const char* name : kHeadWear)
    headWear.emplace_back(
        rig::Mesh(headWearGroup, name, z::kHeadWear, Rgb(60, 60, 90), false)->gameObject());

  // Custom outfit parts, per slot.
  GameObject* clothesGroup = rig::Group(meshes, "Clothes");
  auto* clothes = me->AddComponent<ActorClothesControl>();
  // Index 0 is an empty list, standing for no dress, so Dress_1 is at index 1. The five entries
  // agree with kDresses; keep the two in step.
  clothes->predefinedDresses = {
      MakePieceList(),
      BuildPart(clothesGroup, {"Dress_1"}, z::kDress),
      BuildPart(clothesGroup, {"Dress_2"}, z::kDress),
      BuildPart(clothesGroup, {"Dress_3", "Dress_3_Belt"}, z::kDress),
      BuildPart(clothesGroup, {"Dress_4_Gown"}, z::kDress),
  };
  // The sleeves belong to the same list as their jacket, so the list names everything that makes
  // up the jacket.
  clothes->predefinedJackets = {
      MakePieceList(),
      BuildPart(clothesGroup, {"Jacket_1", "Jacket_1_SleeveL", "Jacket_1_SleeveR"}, z::kJacket),
      BuildPart(clothesGroup, {"Jacket_2"}, z::kJacket),
      BuildPart(clothesGroup, {"Jacket_3_Coat", "Jacket_3_SleeveL", "Jacket_3_SleeveR"},
                z::kJacket),
  };
  // Tops and bottoms have no empty entry: index 0 is already a garment, the tee here and the jeans
  // below.
  clothes->predefinedTops = {
      BuildPart(clothesGroup, {"Top_0_Tee"}, z::kTop),
      BuildPart(clothesGroup, {"Top_1_Blouse"}, z::kTop),
      BuildPart(clothesGroup, {"Top_2_Sweater"}, z::kTop),
      BuildPart(clothesGroup, {"Top_3_Tank"}, z::kTop),
      BuildPart(clothesGroup, {"Top_4_Shirt"}, z::kTop),
  };
  clothes->predefinedBottoms = {
      BuildPart(clothesGroup, {"Bottom_0_Jeans"}, z::kBottom),
      BuildPart(clothesGroup, {"Bottom_1_Skirt"}, z::kBottom),
      BuildPart(clothesGroup, {"Bottom_2_Shorts"}, z::kBottom),
      BuildPart(clothesGroup, {"Bottom_3_Trousers"}, z::kBottom),
      BuildPart(clothesGroup, {"Bottom_4_LongSkirt"}, z::kBottom),
  };
  clothes->predefinedScarfs = {
      MakePieceList(),
      BuildPart(clothesGroup, {"Scarf_1"}, z::kScarf),
      BuildPart(clothesGroup, {"Scarf_2"}, z::kScarf),
  };
  // The gown reaches the floor and hides the legs (the coat ends at the
  // calf, where the legs show below it).
  clothesGroup->Find("Dress_4_Gown", true)->AddComponent<SpecialPants>()->noge = legs->gameObject();

  // Predefined outfits (the catalog's clothes kinds 0..8). Every outfit's
  // pieces are named "Top" and "Bottom"; their sprites are the sheet's
  // "Outfit_<name>/Top" and "Outfit_<name>/Bottom", drawn in their own colours.
  static const Outfit kOutfitTable[] = {
      {"SchoolUniform", Rgb(250, 250, 250), Rgb(40, 50, 90)},
      {"BookshopApron", Rgb(120, 70, 50), Rgb(60, 90, 150)},
      {"HarbourCoat", Rgb(40, 70, 110), Rgb(70, 60, 60)},
      {"FestivalDress", Rgb(230, 160, 60), Rgb(230, 160, 60)},
      {"Casual", Rgb(230, 120, 90), Rgb(60, 90, 150)},
      {"Summer", Rgb(255, 220, 120), Rgb(250, 250, 240)},
      {"Sport", Rgb(90, 200, 150), Rgb(40, 40, 40)},
      {"Winter", Rgb(160, 40, 40), Rgb(70, 60, 60)},
      {"Sleepwear", Rgb(180, 200, 240), Rgb(180, 200, 240)},
  };
  // Adding or removing a row without changing kOutfits stops the build.
  static_assert(std::size(kOutfitTable) == ActorPrefabs::kOutfits);
  GameObject* outfits = rig::Group(meshes, "Outfits");
  for (const Outfit& o : kOutfitTable) {
    // For "Casual" the holder is "Outfit_Casual" and the top's key "Outfit_Casual/Top". The
    // qualified key is needed because all nine outfits use the same two piece names.
    const std::string holderName = std::string("Outfit_") + o.name;
    GameObject* holder = rig::Group(outfits, holderName);
    std::vector<engine::Ref<GameObject>> pieces;
    pieces.emplace_back(
        rig::Mesh(holder, "Top", z::kTop, Color::White(), false, holderName + "/Top")
            ->gameObject());
    pieces.emplace_back(
        rig::Mesh(holder, "Bottom", z::kBottom, Color::White(), false, holderName + "/Bottom")
            ->gameObject());
    // Pieces and colours are appended in the same pass, so one index means the same outfit in both
    // lists.
    clothes->clothes.push_back(MakePieceList(std::move(pieces)));
    // Five colours per outfit. Casual gives (230, 120, 90) in the first and third places, (60, 90,
    // 150) in the fourth, and white in the second and fifth.
    clothes->predefinedColors.push_back({o.top, Color::White(), o.top, o.bottom, Color::White()});
  }

  // Jewellery and glasses; item 0 of each is none (an empty holder).
  GameObject* jewellery = rig::Group(meshes, "Jewellery");
  // Unqualified kEarrings is the class's item count, 4; z::kEarrings is the drawing order, 26. The
  // necklace and glasses loops rely on the same distinction.
  for (int i = 0; i < kEarrings; ++i) {
    GameObject* pair = rig::Group(jewellery, "Earrings_" + std::to_string(i));
    // Only the holder is switched off. The two earrings below it stay active themselves, so
    // activating the holder shows both.
    pair->SetActive(false);
    clothes->earrings.emplace_back(pair);
    // The skip comes after the holder is stored, so index 0 still exists and later indices keep
    // their item numbers.
    if (i == 0) continue;  // catalog earrings 0: "None"
    rig::Mesh(pair, "Earring_" + std::to_string(i) + "_L", z::kEarrings);
    rig::Mesh(pair, "Earring_" + std::to_string(i) + "_R", z::kEarrings);
  }
  // Returns the object to store for item `i`: a bare hidden group for 0, otherwise a hidden mesh.
  // Item 0 never reaches rig::Mesh, so no art is looked up for it.
  auto item = [&](const std::string& name, int i, int order) -> GameObject* {
    if (i == 0) {
      GameObject* none = rig::Group(jewellery, name);
      none->SetActive(false);
      return none;
    }
    return rig::Mesh(jewellery, name, order, Color::White(), false)->gameObject();
  };
  for (int i = 0; i < kNecklaces; ++i)
    clothes->necklaces.emplace_back(item("Necklace_" + std::to_string(i), i, z::kNecklace));
  for (int i = 0; i < kGlasses; ++i)
    clothes->glasses.emplace_back(item("Glasses_" + std::to_string(i), i, z::kGlasses));

  // Skin.
  auto* skinControl = me->AddComponent<ActorSkinControl>();
  skinControl->skinMaterial = std::make_shared<engine::Material>("Skin");
  // These six meshes are the skin-coloured body parts. The shoes and the weapon are left out, and
  // the flat face sprite goes into skinFace because it has another renderer type.
  for (auto* m : {legs, torso, armL, armR, neck, headMesh}) skinControl->skinBody.emplace_back(m);
  skinControl->skinFace = {face};
  skinControl->lips = {lips};
  skinControl->eyebrows = {browL, browR};
  skinControl->shades = {shadeL, shadeR};

  // Animation and control.
  rig::FacePieces driven;
  // Paths are relative to "Me", where the Animator is added. Renaming or moving SpriteMeshes, Head
  // or Mouth means changing these strings too.
  for (const std::string& piece : facePieces) driven.face.push_back("SpriteMeshes/Head/" + piece);
  driven.mouth = {"SpriteMeshes/Head/Mouth/SPRITE_Me_Lips",
                  "SpriteMeshes/Head/Mouth/SPRITE_Me_MouthInside"};
  driven.talk = "SpriteMeshes/Head/Mouth";
  driven.body = "SpriteMeshes";
  driven.blinkLayer = "Me_Blink";
  // The blink squashes the whites, irises and eye shadow; the lashes and brows keep their height.
  for (const char* eye : {"SPRITE_Me_EyeWhiteL", "SPRITE_Me_EyeWhiteR", "SPRITE_Me_IrisL",
                          "SPRITE_Me_IrisR", "SPRITE_Me_ShadeL", "SPRITE_Me_ShadeR"})
    driven.eyes.push_back(std::string("SpriteMeshes/Head/") + eye);
  // The controller takes its emotion sprites from the current sheet, so it must be made before
  // another SetSheet call. `false` leaves out the men's HandInPocket layer.
  me->AddComponent<engine::Animator>(rig::MakeActorController(RigEmotions("Me"), false, driven));
  auto* control = me->AddComponent<ActorControl>();
  control->actorClothesControl = clothes;
  control->skinControl = skinControl;
  // The move empties the local list, so this must stay its last use.
  control->listHeadWear = std::move(headWear);
  control->eyeLeft = irisL;
  control->eyeRight = irisR;
  // Both irises share one material, so a change to it shows in both eyes.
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
  // Without an underscore, find gives npos and substr keeps the whole name: "Theo" stays "Theo",
  // and "Theo_Coat" becomes "Theo".
  const std::string key = name.substr(0, name.find('_'));
  const auto keys = CastKeys();
  // Variants are tried from 0 until VariantName returns an empty string, so their numbers must
  // have no gaps. The full name has to match, not just the key.
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
    for (int variant = 0; !VariantName(key, variant).empty(); ++variant)
      if (VariantName(key, variant) == name) return BuildCastMember(parent, key, variant);
  }
  // Reached for an unknown key and also for a known key whose outfit part matches no variant.
  engine::LogError("ActorPrefabs: there is no character prefab \"" + name + "\"");
  return nullptr;
}

// Searches Names(), whereas Build goes through CastKeys and VariantName, so these must agree for
// the answer to hold for Build.
bool ActorPrefabs::Has(std::string_view prefabName) {
  const auto names = Names();
  return std::find(names.begin(), names.end(), prefabName) != names.end();
}

}  // namespace velmora
