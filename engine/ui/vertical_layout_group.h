#pragma once
// VerticalLayoutGroup: places the active children of its object in a
// column, in sibling order, from the top edge of its rectangle down. Like
// HorizontalLayoutGroup it sets one axis only: each child's y is set so
// that its top edge sits at
//   top edge - padding.top - (heights of the children before it + spacing each)
// and its x is left as it is (a chat keeps each bubble on its side). With
// fitHeight the object's own height becomes the column's (a content size
// fitter, so a scroll view knows how far its content reaches). Laid out
// again every frame (late update) and whenever SetLayoutVertical is called.

#include "engine/core/component.h"
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

class VerticalLayoutGroup : public Component {
 public:
  // ---- Editor fields -----------------------------------------------------------
  float spacing = 0;
  Padding padding;
  bool fitHeight = false;

  // ---- Layout ------------------------------------------------------------------
  void SetLayoutVertical();
  // Height the column needs: paddings, active children and the spaces between them.
  float preferredHeight() const;

 protected:
  void OnEnable() override { SetLayoutVertical(); }
  void LateUpdate() override { SetLayoutVertical(); }
};

}  // namespace engine
