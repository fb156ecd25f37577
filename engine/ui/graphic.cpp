/*
 * Combines a graphic's own alpha with that of its canvas groups; without an object the alpha is 0.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
  if (!gameObject()) return 0;
  return color.a * CanvasGroup::AlphaAt(*gameObject());
}

bool Graphic::IsVisible() const { return isActiveAndEnabled() && EffectiveAlpha() > 0; }

}  // namespace engine
