/*
 * Turns pointer events into taps on widgets and drags of scroll views. Press remembers both
 * candidates under the point, Move decides whether the press has become a drag, and Release
 * reports the widget only if it has not.
 */
#include "engine/render/pointer_input.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine {

ScrollRect* ScrollRectAt(const DrawList& list, Vec2 point) {
  const DrawItem* item = TargetAt(list, point);
  return item ? item->scroll : nullptr;
}

void PointerInput::Press(const DrawList& list, Vec2 at) {
  down_ = true;
  dragging_ = false;
  start_ = last_ = at;
  widget_ = SelectableAt(list, at);
  scroll_ = ScrollRectAt(list, at);
}

bool PointerInput::Move(Vec2 at) {
  if (!down_) return false;
  // The first drag step covers the whole way from the press: with moves to 10 and then 30 units,
  // the list jumps 30, and later steps add only the difference.
  const Vec2 from = dragging_ ? last_ : start_;
  last_ = at;
  ScrollRect* scroll = scroll_.get();
  if (!scroll) return false;
  if (!dragging_) {
    const Vec2 d = at - start_;
    if (std::hypot(d.x, d.y) < kDragThreshold) return false;
    dragging_ = true;
    widget_ = nullptr;  // a press that drags is no tap
  }
  return scroll->DragBy(at - from);
}

Selectable* PointerInput::Release(const DrawList& list, Vec2 at) {
  if (!down_) return nullptr;
  // Counts the last stretch, so a release past the threshold on a scroll view scrolls instead of
  // tapping.
  if (!dragging_) Move(at);
  Selectable* pressed = dragging_ ? nullptr : widget_.get();
  down_ = dragging_ = false;
  widget_ = nullptr;
  scroll_ = nullptr;
  if (!pressed || SelectableAt(list, at) != pressed) return nullptr;
  return pressed;
}

bool PointerInput::Wheel(const DrawList& list, Vec2 at, Vec2 notches) {
  ScrollRect* scroll = ScrollRectAt(list, at);
  if (!scroll) return false;
  // Towards the list's end, in canvas units along each axis.
  Vec2 ahead{notches.x * kWheelStep, -notches.y * kWheelStep};
  if (scroll->horizontal && !scroll->vertical) ahead = {ahead.x + ahead.y, 0};
  return scroll->DragBy({-ahead.x, ahead.y});
}

}  // namespace engine
