#pragma once
// ItemTemplate: the hidden template item of an editor list. It stays in
// its list (the unlock record counts it among the list's children) and
// knows how to build a fresh copy of itself: the screen that authored the
// template gives it the builder, as an engine's editor would keep the
// template's serialized tree.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace velmora {

class ItemTemplate : public engine::Component {
 public:
  // Builds one item under `parent` (named as the template; the caller renames it).
  std::function<engine::GameObject*(engine::GameObject* parent)> build;

  // A copy of `original` (an object carrying an ItemTemplate) as the last
  // child of original's parent, at its position, rotation, scale and size;
  // null (logged) when `original` is no template.
  static engine::GameObject* Clone(engine::GameObject* original);
};

}  // namespace velmora
