#pragma once
// DisableCrossPromo: keeps a cross-promotion element hidden. When it is
// created it disables the element's image and button and destroys its child.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace velmora {

class DisableCrossPromo : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> child;

 protected:
  void Awake() override;
};

}  // namespace velmora
