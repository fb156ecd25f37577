#pragma once
// Drawing a built character (a rig from the prefabs) into pixels the way the
// game draws it: every visible piece's picture rasterised at its box, tinted
// by its colour and material colour, in drawing order. Used to look at the
// paper doll and to check it (joins overlap, nothing floats, emotions show)
// without the game's window.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "apps/art/picture.h"
#include "engine/core/game_object.h"

namespace art {

// The part of the character's space drawn (x to the right, y up from the
// feet) and the pixels per unit.
struct View {
  float left = -340, right = 340, bottom = -10, top = 1800;
  float scale = 0.5f;
  int width() const { return int((right - left) * scale + 0.5f); }
  int height() const { return int((top - bottom) * scale + 0.5f); }
};

class DollPainter {
 public:
  explicit DollPainter(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

  // The visible pieces below `actor`, drawn over `canvas` with the view's
  // origin at the actor's position. A piece whose sprite is a placeholder
  // is drawn as a magenta box (and counted).
  void Draw(engine::GameObject& actor, const View& view, Pixels& canvas, int x0 = 0, int y0 = 0);
  Pixels Draw(engine::GameObject& actor, const View& view);
  int placeholders() const { return placeholders_; }

 private:
  const Pixels* Raster(const std::string& picture, int w, int h);
  std::filesystem::path root_;
  std::map<std::tuple<std::string, int, int>, Pixels> cache_;
  int placeholders_ = 0;
};

}  // namespace art
