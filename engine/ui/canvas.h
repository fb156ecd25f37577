#pragma once
// Canvas: marks the root of an interface tree and orders it among the other
// roots. The renderer draws canvases in increasing sortingOrder (roots
// without a Canvas count as 0, in root order); canvases below 0 are drawn
// behind the stage cameras' world objects, the others over them.

#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace engine
