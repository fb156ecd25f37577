#pragma once
// PointerInput: a mouse (or a finger) on the canvas, read against the
// frame's draw list, so what the player sees is what the pointer reaches.
//
//   press, release on the same widget      a tap on that widget
//   press, move past kDragThreshold        a drag of the scroll view under
//                                          the press: its content follows
//                                          the pointer, and the release taps
//                                          nothing
//   the wheel                              scrolls the scroll view under the
//                                          pointer (a list that scrolls only
//                                          sideways takes the wheel sideways)
//
// A press outside any scroll view never drags; a press on a widget that
// cannot be operated may still drag its list. Points are in canvas units
// (engine/render/canvas_view.h).

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace engine {

class ScrollRect;
class Selectable;

// The scroll view a pointer at `canvasPoint` reaches: the topmost
// interface element under it that takes taps decides (its nearest scroll
// view, or none when it lies in none). Null when nothing there scrolls.
ScrollRect* ScrollRectAt(const DrawList& list, Vec2 canvasPoint);

class PointerInput {
 public:
  // How far (canvas units) a press moves before it is a drag, not a tap.
  static constexpr float kDragThreshold = 24;
  // How far (canvas units) one notch of the wheel scrolls.
  static constexpr float kWheelStep = 120;

  void Press(const DrawList& list, Vec2 at);
  // The pointer moving (pressed or not); answers whether a list scrolled.
  bool Move(Vec2 at);
  // Ends the press: answers the widget it tapped, or null (after a drag,
  // when released over another widget, or when nothing was pressed).
  Selectable* Release(const DrawList& list, Vec2 at);
  // `notches` up (y > 0) or right (x > 0) as the wheel reports them; up
  // goes back towards a list's start. Answers whether a list scrolled.
  bool Wheel(const DrawList& list, Vec2 at, Vec2 notches);

  bool pressed() const { return down_; }
  bool dragging() const { return dragging_; }

 private:
  bool down_ = false;
  bool dragging_ = false;
  Vec2 start_;
  Vec2 last_;
  Ref<Selectable> widget_;
  Ref<ScrollRect> scroll_;
};

}  // namespace engine
