#include "apps/art/doll_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/renderer.h"

namespace art {
namespace {

struct Drawn {
  int order;
  std::size_t index;  // tree order, for equal drawing orders
  const engine::Renderer* renderer;
  engine::SpritePtr sprite;
  engine::Color tint;
};

}  // namespace

const Pixels* DollPainter::Raster(const std::string& picture, int w, int h) {
  const auto key = std::make_tuple(picture, w, h);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    auto pixels = RasteriseSvgFile(root_ / picture, w, h);
    it = cache_.emplace(key, pixels ? std::move(*pixels) : Pixels()).first;
  }
  return it->second.width > 0 ? &it->second : nullptr;
}

Pixels DollPainter::Draw(engine::GameObject& actor, const View& view) {
  Pixels canvas(view.width(), view.height());
  Draw(actor, view, canvas);
  return canvas;
}

void DollPainter::Draw(engine::GameObject& actor, const View& view, Pixels& canvas, int x0,
                       int y0) {
  std::vector<Drawn> pieces;
  for (engine::Renderer* r : actor.GetComponentsInChildren<engine::Renderer>()) {
    if (!r->isVisible()) continue;
    engine::SpritePtr sprite;
    engine::Color tint = engine::Color::White();
    if (auto* m = dynamic_cast<engine::SkinnedSpriteMesh*>(r)) {
      sprite = m->sprite;
      tint = m->color;
    } else if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) {
      sprite = s->sprite;
      tint = s->color;
    }
    if (!sprite) continue;
    if (const auto& mat = r->sharedMaterial())
      tint = {tint.r * mat->color.r, tint.g * mat->color.g, tint.b * mat->color.b,
              tint.a * mat->color.a};
    pieces.push_back({r->sortingOrder, pieces.size(), r, sprite, tint});
  }
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
  const engine::Vec3 origin = actor.transform().position();
  const engine::Vec3 actorScale = actor.transform().lossyScale();
  for (const Drawn& d : pieces) {
    const engine::Transform& t = d.renderer->transform();
    const engine::Vec3 p = t.position() - origin;
    const engine::Vec3 s = t.lossyScale();
    const float sx = s.x / actorScale.x, sy = s.y / actorScale.y;
    const float cx = p.x / actorScale.x, cy = p.y / actorScale.y;
    const float w = t.size.x * sx * view.scale, h = t.size.y * sy * view.scale;
    const int px = x0 + int(std::lround((cx - view.left) * view.scale - w / 2));
    const int py = y0 + int(std::lround((view.top - cy) * view.scale - h / 2));
    const int iw = std::max(1, int(std::lround(w))), ih = std::max(1, int(std::lround(h)));
    if (d.sprite->isPlaceholder()) {
      ++placeholders_;
      Pixels box(iw, ih, {255, 0, 255, 160});
      const float white[4] = {1, 1, 1, 1};
      DrawOver(canvas, box, px, py, white);
      continue;
    }
    const Pixels* raster = Raster(d.sprite->picture, iw, ih);
    if (!raster) continue;
    const float tint[4] = {d.tint.r, d.tint.g, d.tint.b, d.tint.a};
    DrawOver(canvas, *raster, px, py, tint);
  }
}

}  // namespace art
