/*
 * Keeps named floats in a map that is searched by string_view, so a key string is built only when
 * a property is first set.
 */
#include "engine/media/material.h"

namespace engine {

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return floats_.find(property) != floats_.end();
}

std::shared_ptr<Material> Material::Instantiate() const {
  // Copies the float map too, so later changes stay on the copy.
  auto copy = std::make_shared<Material>(*this);
  copy->name = name + " (Instance)";
  return copy;
}

}  // namespace engine
