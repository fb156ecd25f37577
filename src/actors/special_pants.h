#pragma once
// SpecialPants: sits on a covering garment (a long coat, a gown) and hides
// the legs while the garment is shown, showing them again when it is hidden.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace velmora {

class SpecialPants : public engine::Component {
 public:
  engine::Ref<engine::GameObject> noge;  // the legs (editor)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
