// The cast of the shipped story besides the heroine: Theo, Nadia, Ines and
// Felix, each in two outfit variants. Their face rigs show the emotions
// their entries in the story book list (the book's layer lists are
// "Face_" + emotion and "Mouth_" + emotion).

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/screens/actor_prefabs.h"
#include "src/screens/actor_rig.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using rig::Rgb;

// The suffix becomes part of the prefab's name and of its clothes' sprite paths. The jacket is a
// flag of its own because it does not follow from the position: Felix wears one in his first
// variant and none in "Casual".
struct Variant {
  const char* suffix;  // "" for the first variant
  bool hasJacket;
};

// The cast is drawn in its own colours (the art's), so its pieces are not tinted.
struct CastMember {
  // Lookup name and part of the sprite names: "Theo" gives pieces that start with "SPRITE_Theo_".
  // Renaming a key means renaming the art.
  const char* key;
  const char* texture;
  bool isMan;
  std::vector<std::string> emotions;
  std::vector<Variant> variants;
};

// The heroine's rig also takes the rating game's poses (their faces are
// other emotions' art, rig::FaceOf).
const std::vector<std::string> kHeroineEmotions = {
    "Neutral",   "Smile",      "Laugh",    "Joy",   "Silly", "Shocked", "Sad",   "Cry",
    "Angry",     "Determined", "Surprise", "Shy",   "Fear",  "Relief",  "Upset", "Confused",
    "PoseHappy", "PoseSad",    "Pose1",    "Pose2", "Pose3", "Pose4"};

// Built on the first call and kept until the program ends, so the pointers FindCast returns stay
// valid. A variant is addressed by its position in the inner list; reordering that list changes
// which outfit a number means.
const std::vector<CastMember>& Cast() {
  // clang-format off
  static const std::vector<CastMember> kCast = {
      {"Theo", "actor_theo", true,
       {"Neutral", "Smile", "Laugh", "Joy", "Shocked", "Determined", "Angry", "Surprise", "Shy", "Relief", "Confused"},
       {{"", false}, {"Coat", true}}},
      {"Nadia", "actor_nadia", false,
       {"Neutral", "Smile", "Laugh", "Joy", "Silly", "Sad", "Spoiled", "Determined", "Angry"},
       {{"", false}, {"Party", true}}},
      {"Ines", "actor_ines", false,
       {"Neutral", "Smile", "Laugh", "Joy", "Silly", "Sad", "Cry", "Determined", "Shy"},
       {{"", false}, {"Apron", true}}},
      {"Felix", "actor_felix", true,
       {"Neutral", "Smile", "Laugh", "Pissed", "Contempt"},
       {{"", true}, {"Casual", false}}},
  };
  // clang-format on
  return kCast;
}

// An exact, case-sensitive match. The heroine's key "Me" is not in the table and gives null like
// an unknown key.
const CastMember* FindCast(std::string_view key) {
  for (const auto& c : Cast())
    if (c.key == key) return &c;
  return nullptr;
}

}  // namespace

std::vector<std::string> ActorPrefabs::CastKeys() {
  std::vector<std::string> keys;
  for (const auto& c : Cast()) keys.emplace_back(c.key);
  return keys;
}

// ("Theo", 0) gives "Theo" and ("Theo", 1) gives "Theo_Coat". An unknown key, a negative number or
// one past the end gives an empty string, which BuildCastMember uses as its sign of a bad request.
std::string ActorPrefabs::VariantName(std::string_view key, int variant) {
  const CastMember* c = FindCast(key);
  if (!c || variant < 0 || variant >= static_cast<int>(c->variants.size())) return {};
  const std::string suffix = c->variants[static_cast<size_t>(variant)].suffix;
  return suffix.empty() ? std::string(key) : std::string(key) + "_" + suffix;
}

// The heroine comes first and without variants, then the cast in table order with the base outfit
// ahead of the other: nine names in all.
std::vector<std::string> ActorPrefabs::Names() {
  std::vector<std::string> names = {"Me"};
  for (const auto& c : Cast())
    for (int v = 0; v < static_cast<int>(c.variants.size()); ++v)
      names.push_back(VariantName(c.key, v));
  return names;
}

std::vector<std::string> ActorPrefabs::RigEmotions(std::string_view key) {
  if (key == "Me") return kHeroineEmotions;
  const CastMember* c = FindCast(key);
  return c ? c->emotions : std::vector<std::string>{};
}

// Returns null after logging when the key or the variant is unknown. The check on the name is also
// what guarantees that the index into c->variants below is in range.
GameObject* ActorPrefabs::BuildCastMember(GameObject* parent, std::string_view key, int variant) {
  const CastMember* c = FindCast(key);
  const std::string name = VariantName(key, variant);
  if (!c || name.empty()) {
    engine::LogError("ActorPrefabs: there is no cast member \"" + std::string(key) +
                     "\" with outfit variant " + std::to_string(variant));
    return nullptr;
  }
  const Variant& v = c->variants[static_cast<size_t>(variant)];
  engine::ActivationBatch batch(parent->runtime());
  // Select the sheet before the first piece is measured or made: the rig calls that follow name
  // their pieces but not the sheet.
  rig::SetSheet(c->texture);
  const std::string k = c->key;
  const std::string piece = "SPRITE_" + k + "_";

  GameObject* actor = parent->AddChild(name);
  const rig::PieceBox hairBox = rig::BoxOf(piece + "HairFront");
  // The height reaches the upper edge of the front hair. A hair box centred at y 1500 and 400 tall
  // would give 1700. With the pivot at the middle of the bottom edge, the actor stands on its
  // position.
  actor->transform().size = {c->isMan ? 660.0f : 600.0f, hairBox.centre.y + hairBox.size.y / 2};
  actor->transform().pivot = {0.5f, 0};
  GameObject* meshes = rig::Group(actor, "SpriteMeshes");
  GameObject* body = rig::Group(meshes, "Body");
  // The last number is the drawing order. From back to front: back hair 2, body 10 to 13, head and
  // face 20 to 24, shoes 39, bottom 40, top 45, jacket 55, front hair 70.
  auto* legs = rig::Mesh(body, piece + "Legs", 10);
  auto* torso = rig::Mesh(body, piece + "Body", 11);
  auto* armL = rig::Mesh(body, piece + "ArmL", 12);
  auto* armR = rig::Mesh(body, piece + "ArmR", 12);
  auto* neck = rig::Mesh(body, piece + "Neck", 13);
  rig::Mesh(body, piece + "Shoes", 39);
  // The outfit variant's clothes: sprites "<prefab>/SPRITE_<key>_Top" and so on.
  rig::Mesh(body, piece + "Top", 45, Color::White(), true, name + "/" + piece + "Top");
  // Only the sprite path depends on the outfit. For Theo's second variant the piece is still
  // "SPRITE_Theo_Bottom", while its sprite is "Theo_Coat/SPRITE_Theo_Bottom".
  rig::Mesh(body, piece + "Bottom", 40, Color::White(), true, name + "/" + piece + "Bottom");
  if (v.hasJacket)
    rig::Mesh(body, piece + "Jacket", 55, Color::White(), true, name + "/" + piece + "Jacket");

  GameObject* head = rig::Group(meshes, "Head");
  auto* headMesh = rig::Mesh(head, piece + "Head", 20);
  // Runs parallel to kFaceOrder, and the code further down picks parts by index: 0 is the face, 3
  // and 4 the irises, 5 and 6 the eyebrows. Append new parts at the end and give them an order
  // too.
  std::vector<std::string> faceNames = {"Face",  "EyeWhiteL", "EyeWhiteR", "IrisL",
                                        "IrisR", "EyebrowL",  "EyebrowR"};
  constexpr int kFaceOrder[] = {21, 22, 22, 23, 23, 24, 24};
  std::vector<engine::SpriteRenderer*> faceParts;
  rig::FacePieces driven;
  for (size_t i = 0; i < faceNames.size(); ++i) {
    faceParts.push_back(rig::Flat(head, piece + faceNames[i], kFaceOrder[i]));
    // A path from the actor down to the piece. It repeats the group names "SpriteMeshes" and
    // "Head" given above, so renaming a group means changing these strings.
    driven.face.push_back("SpriteMeshes/Head/" + piece + faceNames[i]);
  }
  auto* mouth = rig::Flat(head, piece + "Mouth", 24);
  driven.mouth = {"SpriteMeshes/Head/" + piece + "Mouth"};
  // Copies the first mouth path, so driven.mouth has to be filled before this line.
  driven.talk = driven.mouth.front();

  GameObject* hair = rig::Group(meshes, "Hair");
  rig::Mesh(hair, piece + "HairBack", 2);
  rig::Mesh(hair, piece + "HairFront", 70);

  auto* skin = actor->AddComponent<ActorSkinControl>();
  for (auto* m : {legs, torso, armL, armR, neck, headMesh}) skin->skinBody.emplace_back(m);
  skin->skinFace = {faceParts[0]};
  skin->lips = {mouth};
  skin->eyebrows = {faceParts[5], faceParts[6]};

  // The controller is made from the collected paths, so driven must be complete by now.
  actor->AddComponent<engine::Animator>(rig::MakeActorController(c->emotions, c->isMan, driven));
  auto* control = actor->AddComponent<ActorControl>();
  control->isMan = c->isMan;
  control->skinControl = skin;
  // The control's eyes are the iris pieces, not the whites, which stay out of its fields.
  control->eyeLeft = faceParts[3];
  control->eyeRight = faceParts[4];
  return actor;
}

}  // namespace velmora
