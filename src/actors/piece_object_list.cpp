/*
 * Applies one action to each piece of a garment that still exists: showing, hiding or tinting.
 */
#include "src/actors/piece_object_list.h"

#include "engine/media/renderer.h"

namespace velmora {

void PieceObjectList::Equip() const {
  for (const auto& piece : outfit)
    if (piece) piece->SetActive(true);
}

void PieceObjectList::Dequip() const {
  for (const auto& piece : outfit)
    if (piece) piece->SetActive(false);
}

void PieceObjectList::Paint(const engine::Color& col) const {
  for (const auto& piece : outfit) {
    if (!piece) continue;
    // The mesh is tried first, so a piece that has one never gets its material changed here.
    if (auto* mesh = piece->GetComponent<engine::SkinnedSpriteMesh>()) {
      mesh->color = col;
    } else if (auto* renderer = piece->GetComponent<engine::Renderer>()) {
      renderer->material()->color = col;
    }
  }
}

}  // namespace velmora
