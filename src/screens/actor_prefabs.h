#pragma once
// The character prefabs: what the engine's editor would hold as templates
// of the cast. A builder makes the whole character under `parent` inside an
// activation batch, so its components wake up with the tree complete.
//
// Prefab names: "Me" (the heroine; one template, dressed by her clothes
// component) and, per cast member of the story book, the actor key for
// the first outfit variant ("Theo") and key + "_" + outfit for the others
// ("Theo_Coat"). ActorControl takes the part of the name before the first
// "_" as the actor key.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace velmora {

class ActorPrefabs {
 public:
  // ---- Any character ---------------------------------------------------------------
  // Builds the prefab named `prefabName` under `parent`; null (logged) for a
  // name no prefab has.
  static engine::GameObject* Build(engine::GameObject* parent, std::string_view prefabName);
  static bool Has(std::string_view prefabName);
  // Every prefab name, the heroine first.
  static std::vector<std::string> Names();

  // ---- The heroine -------------------------------------------------------------------
  // "Me": SpriteMeshes with Body (skin, legs, arms, shoes; the bow
  // "SPRITE_Me_Weapon", hidden), Head (face, eyes with lashes, brows, eye
  // shadow, and the group "Mouth" with the lips and what shows inside),
  // the hair groups "KosaBack"/"KosaFront"/"KosaSide" (plain and "_Ombre"
  // pieces of every catalog hair style), "ACC_" accessories, HeadWear,
  // Clothes (the five custom slots' parts), Outfits (the predefined
  // outfits, each with pieces "Top" and "Bottom") and Jewellery (earrings,
  // necklaces, glasses; item 0 of each is an empty holder: none). Every
  // piece covers the box its art is drawn in.
  static engine::GameObject* BuildMe(engine::GameObject* parent);

  // Sizes of the heroine's tables, for the editor lists.
  static constexpr int kDresses = 5;  // 0: no dress
  static constexpr int kJackets = 4;  // 0: no jacket
  static constexpr int kTops = 5;
  static constexpr int kBottoms = 5;
  static constexpr int kScarfs = 3;   // 0: no scarf
  static constexpr int kOutfits = 9;  // predefined, ids 0..8
  static constexpr int kEarrings = 4;
  static constexpr int kNecklaces = 3;
  static constexpr int kGlasses = 3;

  // ---- The rest of the cast ------------------------------------------------------------
  // Builds cast member `key` in outfit variant `variant`; null (logged) for
  // an unknown key or variant.
  static engine::GameObject* BuildCastMember(engine::GameObject* parent, std::string_view key,
                                             int variant = 0);
  static std::vector<std::string> CastKeys();
  // The prefab name of outfit variant `variant` of `key`; "" when there is none.
  static std::string VariantName(std::string_view key, int variant);
  // The emotions the rig of `key` can show ("Me" included); empty for an unknown key.
  static std::vector<std::string> RigEmotions(std::string_view key);
};

}  // namespace velmora
