#pragma once
// Renderers: components that draw something of their object. They share a
// material until someone asks for material(), which gives this renderer its
// own copy (so changing it touches no other renderer). The component's
// enabled flag says whether it is drawn; front ends draw a renderer when it
// is enabled and its object is active in the hierarchy.
//
// - SpriteRenderer: a flat sprite with a tint colour.
// - SkinnedSpriteMesh: one piece of a skinned 2D character (a sprite mesh
//   bent by the rig's bones), with a tint colour. The mesh is named after
//   its sprite; a piece's place and size on the character are its
//   transform's local position and size.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/media/material.h"
#include "engine/media/sprite.h"

namespace engine {

class Renderer : public Component {
 public:
  // ---- Material --------------------------------------------------------------
  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own material: a copy of the shared one made on first
  // use (a fresh default material when there is none).
  const MaterialPtr& material();
  bool hasInstanceMaterial() const { return ownsMaterial_; }

  // ---- Drawing order -----------------------------------------------------------
  int sortingOrder = 0;
  bool isVisible() const;  // enabled and active in the hierarchy

 private:
  MaterialPtr sharedMaterial_;
  bool ownsMaterial_ = false;
};

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;

  // The sprite's name, or "" without one.
  std::string spriteName() const { return sprite ? sprite->name : std::string(); }
};

class SkinnedSpriteMesh : public Renderer {
 public:
  SkinnedSpriteMesh() = default;
  explicit SkinnedSpriteMesh(std::string meshName) : spriteMesh(std::move(meshName)) {}

  std::string spriteMesh;  // name of the sprite the mesh is cut from
  SpritePtr sprite;        // the sprite itself once loaded (a placeholder when not shipped)
  Color color = Color::White();
};

}  // namespace engine
