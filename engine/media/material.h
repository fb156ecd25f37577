#pragma once
// Material: how a renderer is shaded — a colour, the name of its shader and
// named float properties. Materials are shared by reference: renderers hold
// a shared material, and Renderer::material() gives the renderer its own
// copy on first use, so tinting one piece never tints the others.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Default", std::string shader = "Sprites/Default")
      : name(std::move(name)), shader(std::move(shader)) {}

  std::string name;
  std::string shader;
  Color color = Color::White();

  // ---- Named float properties ("_Glossiness", "_Outline") -------------------
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
  bool HasProperty(std::string_view property) const;
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  // A copy named "<name> (Instance)".
  std::shared_ptr<Material> Instantiate() const;

 private:
  std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
