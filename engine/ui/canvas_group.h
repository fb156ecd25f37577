#pragma once
// CanvasGroup: opacity and input for a whole interface subtree. A group
// applies to its own object and every descendant; groups multiply their
// alpha and any group that is not interactable (or does not block touches)
// switches that off for everything below it, up to a group that ignores its
// parent groups. Disabled groups and groups on inactive objects have no
// effect.

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  // ---- Editor fields -----------------------------------------------------------
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // ---- What the groups above an object allow -------------------------------------
  // Whether widgets on `object` may be used (every group from it upwards).
  static bool InteractableAt(const GameObject& object);
  // Whether touches can reach `object`.
  static bool BlocksRaycastsAt(const GameObject& object);
  // The product of the groups' alphas, clamped to 0..1.
  static float AlphaAt(const GameObject& object);
};

}  // namespace engine
