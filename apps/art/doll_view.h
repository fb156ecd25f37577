#pragma once
// What the game's renderer draws of a built character (a rig from the
// prefabs), framed on a part of its space: drawn offscreen once over black
// and once over white, so that each pixel's transparency is recovered. Used
// to look at the paper doll and to check it (joins overlap, nothing floats,
// emotions show) without the game's window.

#include "apps/art/look.h"
#include "apps/art/picture.h"
#include "engine/core/game_object.h"

namespace art {

// The part of the character's space drawn (x to the right, y up from the
// feet, in its units) and the pixels per unit. The view is widened or
// narrowed about its middle to the canvas's 9:16.
struct View {
  float left = -340, right = 340, bottom = -10, top = 1800;
  float scale = 0.5f;
  static View Face(float scale) { return {-200, 200, 1180, 1700, scale}; }
  // The character's head and shoulders (found by its "..._Head" piece).
  static View FaceOf(const engine::GameObject& actor, float scale);
};

// `actor` must have been built by `stage`; it is framed by moving and
// scaling its slot.
Pixels DrawCharacter(Stage& stage, engine::GameObject& actor, const View& view);

}  // namespace art
