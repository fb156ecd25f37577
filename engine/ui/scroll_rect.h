#pragma once
// ScrollRect (the "scroll view"): a viewport, its own rectangle, that shows
// part of a larger content object. The scroll position is kept normalized:
// horizontal 0 shows the content's left edge, 1 its right edge; vertical 1
// shows the top, 0 the bottom. The content's anchored position follows the
// position (content pivot at its top left, measured from the viewport's
// top-left corner, which lies (-width * pivot.x, height * (1 - pivot.y))
// from the viewport's own pivot point):
//   x = -horizontal * max(0, content width - viewport width)
//   y = (1 - vertical) * max(0, content height - viewport height)
// Every change of position notifies onValueChanged with (horizontal,
// vertical), as a drag does.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"

namespace engine {

class GameObject;

class ScrollRect : public Component {
 public:
  // ---- Editor fields -----------------------------------------------------------
  Ref<GameObject> content;
  bool horizontal = true;
  bool vertical = true;

  // ---- Position ----------------------------------------------------------------
  Vec2 normalizedPosition() const { return position_; }
  float horizontalNormalizedPosition() const { return position_.x; }
  float verticalNormalizedPosition() const { return position_.y; }
  // Clamped to 0..1; notifies when the position changed.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }
  // A drag or wheel by `pixels` (positive y moves the content up, towards
  // its end), on the axes that scroll; answers whether the position moved.
  // Like a tap, it needs touch input on and a canvas that lets it through.
  bool ScrollBy(Vec2 pixels);
  // Whether the player can scroll it now: active, touch input on, under
  // canvas groups that let taps through.
  bool CanBeScrolled() const;
  // How far the content reaches past the viewport on each axis (0 when it fits).
  Vec2 ScrollableSize() const;
  // The player dragging the content: it follows the pointer's move, given
  // in canvas units (y up), on the axes that scroll. Same conditions and
  // answer as ScrollBy.
  bool DragBy(Vec2 pointerMove);
  // Moves the content to the current position again (after its size changed).
  void UpdateContentPosition();

  // ---- Notification ------------------------------------------------------------
  UiEvent<Vec2> onValueChanged;
  // true when a drag begins, false when it ends (around each ScrollBy).
  UiEvent<bool> onHeld;

 private:
  Vec2 position_{0, 1};
};

using ScrollView = ScrollRect;

}  // namespace engine
