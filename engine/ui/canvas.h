#pragma once
// Canvas: marks the root of an interface tree and orders it among the other
// roots. The renderer draws canvases in increasing sortingOrder (roots
// without a Canvas count as 0, in root order); canvases below 0 are drawn
// behind the stage cameras' world objects, the others over them.
//
// A canvas with a world camera draws the sprite renderers and meshes below
// it through that camera, in tree order among its interface elements (so
// an overlay's pictures and its world pieces stack as authored), instead of
// leaving them to the stage camera; while that camera does not render they
// are not drawn. The stage camera never is a canvas's world camera.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Camera;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  Ref<Camera> worldCamera;
};

}  // namespace engine
