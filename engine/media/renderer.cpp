/*
 * Gives a renderer its own material on first demand. ownsMaterial_ records that the copy exists,
 * and SetSharedMaterial clears it, so the next material() call copies the newly shared one.
 */
#include "engine/media/renderer.h"

#include "engine/core/game_object.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

const MaterialPtr& Renderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial_ =
        sharedMaterial_ ? sharedMaterial_->Instantiate() : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return sharedMaterial_;
}

bool Renderer::isVisible() const {
  return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
