/*
 * Stacks the children downward from a running top edge measured from the object's pivot, skipping
 * inactive and dying ones.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/core/game_object.h"

namespace engine {

void VerticalLayoutGroup::SetLayoutVertical() {
  GameObject* self = gameObject();
  if (!self) return;
  Transform& own = self->transform();
  // Must come first: the top edge below depends on the new height.
  if (fitHeight) own.size.y = preferredHeight();
  // With height 100, pivot 0.5 and padding.top 10, y starts at 40; a child 20 high with pivot 0.5
  // gets y 30.
  float y = own.size.y * (1 - own.pivot.y) - padding.top;
  for (int i = 0; i < self->childCount(); ++i) {
    GameObject* child = self->GetChild(i);
    if (!child->activeSelf() || child->IsDestroyRequested()) continue;
    Transform& t = child->transform();
    t.SetAnchoredPosition({t.anchoredPosition().x, y - t.size.y * (1 - t.pivot.y)});
    y -= t.size.y + spacing;
  }
}

float VerticalLayoutGroup::preferredHeight() const {
  GameObject* self = gameObject();
  float height = padding.top + padding.bottom;
  int count = 0;
  for (int i = 0; self && i < self->childCount(); ++i) {
    GameObject* child = self->GetChild(i);
    if (!child->activeSelf() || child->IsDestroyRequested()) continue;
    height += child->transform().size.y;
    ++count;
  }
  return count > 1 ? height + spacing * static_cast<float>(count - 1) : height;
}

}  // namespace engine
