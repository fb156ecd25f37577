/*
 * Applies the avatar's saved colours to a group of figures whenever the component is enabled.
 * Customize handles the skins and eyes first and the hair afterwards, because the hair may need a
 * material from the ActorControl found on the way.
 */
#include "src/playback/moment_customization.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/media/renderer.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/state/global_variables.h"
#include "src/story/appearance.h"

namespace velmora {
namespace {

// A hair piece is a mesh or a sprite renderer; either takes the colour.
void PaintHair(engine::GameObject& piece, const MyColor& colour, const ActorControl* cntrl) {
  engine::Renderer* renderer = nullptr;
  if (auto* mesh = piece.GetComponent<engine::SkinnedSpriteMesh>()) {
    mesh->color = colour.col;
    renderer = mesh;
  } else if (auto* sprite = piece.GetComponent<engine::SpriteRenderer>()) {
    sprite->color = colour.col;
    renderer = sprite;
  }
  // A colour without a shader counts as "null" and keeps the piece's material, as does a missing
  // cntrl.
  if (renderer && cntrl && colour.shader.value_or("null") == "hard")
    renderer->SetSharedMaterial(cntrl->hairHard);
}

}  // namespace

void MomentCustomization::Customize() {
  // Customize runs on each enable, so the old entries go first or the list would grow with
  // repeats.
  skins.clear();
  for (ActorSkinControl* skin : gameObject()->GetComponentsInChildren<ActorSkinControl>(true)) {
    skins.push_back(skin);
    if (const MyColor* c = GlobalVariables::GetAvatartSkinColor()) skin->ChangeSkinColor(c->col);
    if (const MyColor* c = GlobalVariables::GetAvatartLipsColor()) skin->ChangeLipsColor(c->col);
    if (const MyColor* c = GlobalVariables::GetAvatarShadeColor()) skin->ChangeShadeColor(c->col);
    if (const MyColor* c = GlobalVariables::GetAvatarEyebrowColor())
      skin->ChangeEyebrowColor(c->col);
    // Overwritten on each pass: after the loop, cntrl belongs to the last skin found, and the hair
    // below uses that one.
    cntrl = skin->gameObject()->GetComponent<ActorControl>();
    if (cntrl) {
      cntrl->SetEyeColor(GlobalVariables::GetAvatartEyeColor());
      cntrl->SetEyeColor2(GlobalVariables::GetAvatarEyeColor2());
    }
  }
  const MyColor* first = GlobalVariables::GetAvatartHairColor();
  const MyColor* second = GlobalVariables::GetAvatartHairColor2();
  for (const auto& piece : meHairs) {
    if (!piece) continue;
    // The match is case-sensitive, and an "Ombre" piece without a second colour stays as it is
    // instead of taking the first.
    const bool ombre = piece->name().find("Ombre") != std::string::npos;
    if (const MyColor* colour = ombre ? second : first) PaintHair(*piece, *colour, cntrl.get());
  }
}

}  // namespace velmora
