#pragma once
// RectMask: clips what is drawn below its object (interface elements, and
// the world pieces a canvas draws itself) to the object's own rectangle,
// as a scroll view's viewport hides the content that lies outside it. A
// tap on a clipped-away part reaches nothing there. Masks inside masks
// clip to both. Turned rectangles are clipped by their unturned bounds.

#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
