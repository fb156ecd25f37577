/*
 * Switches off the assigned image and button and destroys the child, once, on waking; unset
 * references are skipped.
 */
#include "src/app/cross_promo.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace velmora {

void DisableCrossPromo::Awake() {
  if (image) image->SetEnabled(false);
  if (button) button->SetEnabled(false);
  if (child) engine::GameObject::Destroy(child.get());
}

}  // namespace velmora
