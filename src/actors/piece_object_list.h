#pragma once
// PieceObjectList: the mesh pieces that together make one garment (a dress,
// a jacket, a predefined outfit). Part lists are shared by reference: the
// clothes component's slot tables, its worn pieces and its current outfit
// point at the same lists, so "the worn dress" is the same list as entry k
// of the dresses table.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace velmora {

class PieceObjectList {
 public:
  PieceObjectList() = default;
  explicit PieceObjectList(std::vector<engine::Ref<engine::GameObject>> pieces)
      : outfit(std::move(pieces)) {}

  std::vector<engine::Ref<engine::GameObject>> outfit;

  // Shows / hides every piece (pieces that are gone are passed over).
  void Equip() const;
  void Dequip() const;
  // Tints every piece: its skinned sprite mesh's colour when it has one,
  // otherwise its renderer's own material colour.
  void Paint(const engine::Color& col) const;
};

using PieceList = std::shared_ptr<PieceObjectList>;

inline PieceList MakePieceList(std::vector<engine::Ref<engine::GameObject>> pieces = {}) {
  return std::make_shared<PieceObjectList>(std::move(pieces));
}

}  // namespace velmora
