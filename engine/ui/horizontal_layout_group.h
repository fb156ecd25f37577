#pragma once
// HorizontalLayoutGroup: places the active children of its object in a row,
// in sibling order, from the left edge of its rectangle. Positions are
// anchored positions (relative to the object's pivot, as every interface
// rectangle); each child's x is set so that its left edge sits at
//   left edge + padding.left + (widths of the children before it + spacing each)
// and its y is left as it is. The row is laid out again every frame (late
// update) and whenever SetLayoutHorizontal is called.

#include "engine/core/component.h"

namespace engine {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class HorizontalLayoutGroup : public Component {
 public:
  // ---- Editor fields -----------------------------------------------------------
  float spacing = 0;
  Padding padding;

  // ---- Layout ------------------------------------------------------------------
  void SetLayoutHorizontal();
  // Width the row needs: paddings, active children and the spaces between them.
  float preferredWidth() const;

 protected:
  void OnEnable() override { SetLayoutHorizontal(); }
  void LateUpdate() override { SetLayoutHorizontal(); }
};

}  // namespace engine
