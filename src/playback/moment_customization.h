#pragma once
// MomentCustomization: paints the heroine's saved look onto a moment's
// figures each time its moment becomes active: every ActorSkinControl in
// the moment (inactive parts too) takes the avatar's skin, lips, shade and
// eyebrow colours, and the ActorControl beside it (cntrl) the two eye
// colours; each of the heroine's hair pieces (meHairs) takes the first hair
// colour, or the second for a piece whose name contains "Ombre", and, for a
// colour of the "hard" shader, cntrl's hairHard material. A colour the
// catalog does not have is left as the art has it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace velmora {

class ActorControl;
class ActorSkinControl;

class MomentCustomization : public engine::Component {
 public:
  void Customize();

  // ---- Fields ------------------------------------------------------------------------
  std::vector<engine::Ref<ActorSkinControl>> skins;
  std::vector<engine::Ref<engine::GameObject>> meHairs;  // editor
  engine::Ref<ActorControl> cntrl;

 protected:
  void OnEnable() override { Customize(); }
};

}  // namespace velmora
