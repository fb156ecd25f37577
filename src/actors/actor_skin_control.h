#pragma once
// ActorSkinControl: tints a character's skin, lips, eyebrows and eye shadow.
// Entries that are gone are passed over.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/media/material.h"
#include "engine/media/renderer.h"

namespace velmora {

class ActorSkinControl : public engine::Component {
 public:
  // ---- Tints ---------------------------------------------------------------------
  // Every body mesh and every face renderer.
  void ChangeSkinColor(const engine::Color& skinColor);
  void ChangeLipsColor(const engine::Color& lipsColor);
  void ChangeEyebrowColor(const engine::Color& eyebrowColor);
  void ChangeShadeColor(const engine::Color& shadeColor);

  // ---- Editor fields ---------------------------------------------------------------
  engine::MaterialPtr skinMaterial;
  std::vector<engine::Ref<engine::SkinnedSpriteMesh>> skinBody;
  std::vector<engine::Ref<engine::SpriteRenderer>> skinFace;
  std::vector<engine::Ref<engine::SpriteRenderer>> lips;
  std::vector<engine::Ref<engine::SpriteRenderer>> eyebrows;
  std::vector<engine::Ref<engine::SpriteRenderer>> shades;
};

}  // namespace velmora
