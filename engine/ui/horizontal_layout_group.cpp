/*
 * Lays out active children from left to right and measures the width such a row takes.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/game_object.h"

namespace engine {

void HorizontalLayoutGroup::SetLayoutHorizontal() {
  GameObject* self = gameObject();
  if (!self) return;
  const Transform& own = self->transform();
  float x = -own.size.x * own.pivot.x + padding.left;
  for (int i = 0; i < self->childCount(); ++i) {
    GameObject* child = self->GetChild(i);
    if (!child->activeSelf()) continue;
    Transform& t = child->transform();
    // x is the child's left edge, moved by its pivot. With width 200, pivot 0.5 and padding.left
    // 10, x starts at -90; a first child 40 wide with pivot 0.5 goes to -70.
    t.SetAnchoredPosition({x + t.size.x * t.pivot.x, t.anchoredPosition().y});
    x += t.size.x + spacing;
  }
}

float HorizontalLayoutGroup::preferredWidth() const {
  GameObject* self = gameObject();
  float width = padding.left + padding.right;
  int count = 0;
  for (int i = 0; self && i < self->childCount(); ++i) {
    GameObject* child = self->GetChild(i);
    if (!child->activeSelf()) continue;
    width += child->transform().size.x;
    ++count;
  }
  return count > 1 ? width + spacing * static_cast<float>(count - 1) : width;
}

}  // namespace engine
