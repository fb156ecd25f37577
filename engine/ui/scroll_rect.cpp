/*
 * Turns pointer moves into a normalized position and places the content from it. DragBy converts
 * to local units, ScrollBy divides by the scrollable range, and SetNormalizedPosition clamps,
 * moves the content and then notifies, so listeners find it already placed.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"

namespace engine {

Vec2 ScrollRect::ScrollableSize() const {
  if (!content) return {};
  const Vec2 view = gameObject()->transform().size;
  const Vec2 full = content->transform().size;
  // Content smaller than the viewport gives 0, not a negative range; ScrollBy then skips that axis
  // instead of dividing by zero.
  return {std::max(0.0f, full.x - view.x), std::max(0.0f, full.y - view.y)};
}

void ScrollRect::UpdateContentPosition() {
  if (!content) return;
  const Vec2 range = ScrollableSize();
  // Anchored positions are measured from the parent's pivot point: the
  // viewport's top-left corner is that far from it.
  const Transform& view = gameObject()->transform();
  const Vec2 topLeft{-view.size.x * view.pivot.x, view.size.y * (1 - view.pivot.y)};
  // With a viewport 100 high, pivot y 0.5 and content 300 high, position 1 gives y 50 and position
  // 0 gives 250.
  content->transform().SetAnchoredPosition(
      {topLeft.x - position_.x * range.x, topLeft.y + (1 - position_.y) * range.y});
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  const bool changed = position != position_;
  position_ = position;
  UpdateContentPosition();
  if (changed) onValueChanged.Invoke(position_);
}

bool ScrollRect::CanBeScrolled() const {
  return isActiveAndEnabled() && runtime().userInteractionEnabled() &&
         CanvasGroup::BlocksRaycastsAt(*gameObject());
}

bool ScrollRect::ScrollBy(Vec2 pixels) {
  if (!CanBeScrolled()) return false;
  const Vec2 range = ScrollableSize();
  Vec2 next = position_;
  if (horizontal && range.x > 0) next.x += pixels.x / range.x;
  // Position 1 is the top, so moving up subtracts: 50 pixels over a range of 200 take 1 to 0.75.
  if (vertical && range.y > 0) next.y -= pixels.y / range.y;
  const Vec2 before = position_;
  onHeld.Invoke(true);
  SetNormalizedPosition(next);
  onHeld.Invoke(false);
  return position_ != before;
}

bool ScrollRect::DragBy(Vec2 pointerMove) {
  // The content's own units: the canvas move undone by the scales above.
  const Vec3 scale = gameObject()->transform().lossyScale();
  const Vec2 local{scale.x != 0 ? pointerMove.x / std::abs(scale.x) : 0,
                   scale.y != 0 ? pointerMove.y / std::abs(scale.y) : 0};
  return ScrollBy({-local.x, local.y});
}

}  // namespace engine
