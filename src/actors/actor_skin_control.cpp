/*
 * Writes one colour into every live renderer of a character's part lists, with null entries
 * skipped, so a part with an empty list is left unchanged.
 */
#include "src/actors/actor_skin_control.h"

namespace velmora {
namespace {

void Tint(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers,
          const engine::Color& c) {
  for (const auto& r : renderers)
    if (r) r->color = c;
}

}  // namespace

void ActorSkinControl::ChangeSkinColor(const engine::Color& skinColor) {
  // Body parts are SkinnedSpriteMesh, which Tint does not take, hence their own loop.
  for (const auto& mesh : skinBody)
    if (mesh) mesh->color = skinColor;
  Tint(skinFace, skinColor);
}

void ActorSkinControl::ChangeLipsColor(const engine::Color& lipsColor) { Tint(lips, lipsColor); }
void ActorSkinControl::ChangeEyebrowColor(const engine::Color& eyebrowColor) {
  Tint(eyebrows, eyebrowColor);
}
void ActorSkinControl::ChangeShadeColor(const engine::Color& shadeColor) {
  Tint(shades, shadeColor);
}

}  // namespace velmora
