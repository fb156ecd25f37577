#pragma once
// Graphic: the base of interface elements that draw (text, image, raw
// image): a tint colour, an optional material and whether touches stop on
// it. Front ends draw a graphic when IsVisible(), with the colour's alpha
// multiplied by the canvas groups above it.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/media/material.h"

namespace engine {

class Graphic : public Component {
 public:
  // ---- Editor fields -----------------------------------------------------------
  Color color = Color::White();
  // Null: the default interface material.
  MaterialPtr material;
  // Whether a tap on this element stops here (and reaches the widget on it).
  bool raycastTarget = true;

  // ---- Drawing -----------------------------------------------------------------
  // The material's name, or "" for the default one.
  std::string materialName() const { return material ? material->name : std::string(); }
  // Active and enabled, with something left to see after the groups' alpha.
  bool IsVisible() const;
  // color.a times the canvas groups' alpha.
  float EffectiveAlpha() const;
};

}  // namespace engine
