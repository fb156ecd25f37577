/*
 * Turns the tree of game objects into a flat list of draw items, ordered from back to front, and
 * finds which item lies under a point. Walker goes down from each root, passing position, scale,
 * rotation, alpha and clipping along in a Place. Interface items get their canvas rectangle at
 * once, while world pieces wait until they can be sorted and projected through a camera. Build
 * then joins the parts: roots of negative order, the stage, and the remaining roots. Hit testing
 * reads the finished list backwards. Items point at live objects and components, so a list must
 * not be used after those are destroyed.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/particle_system.h"
#include "engine/media/renderer.h"
#include "engine/render/canvas_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// An object's place as the walk reaches it.
struct Place {
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;
  float alpha = 1;
  bool clipped = false;  // below a RectMask: the clip rectangle in canvas units
  Vec2 clipMin;
  Vec2 clipMax;
  ScrollRect* scroll = nullptr;  // the nearest scroll view and its viewport
  Vec2 viewMin;
  Vec2 viewMax;
};

void ApplyClip(DrawItem& item, const Place& p) {
  item.clipped = p.clipped;
  item.clipMin = p.clipMin;
  item.clipMax = p.clipMax;
  item.scroll = p.scroll;
  item.viewMin = p.viewMin;
  item.viewMax = p.viewMax;
}

// A world piece waiting for its projection. Until Project runs, the item has no centre, and its
// size holds at most the flip sign; localSize is in world units and may be negative for a mirrored
// piece.
struct StagePiece {
  DrawItem item;
  Vec3 position;  // world, for the projection
  Vec2 localSize;
  int order = 0;
};

Color Tinted(Color c, const Material* m, float alpha) {
  if (m) c = {c.r * m->color.r, c.g * m->color.g, c.b * m->color.b, c.a * m->color.a};
  c.a *= alpha;
  return c;
}

const Material* MaterialOf(Renderer& r) {
  return (r.hasInstanceMaterial() ? r.material() : r.sharedMaterial()).get();
}

// How world pieces are projected: through a camera, or (no stage camera
// rendering) as a default camera at the one-to-one distance would.
struct StageLens {
  Vec3 position{0, 0, -Camera::OneToOneDistance(60)};
  const Camera* camera = nullptr;
  explicit StageLens(const Camera* c = nullptr) : camera(c) {
    if (camera) position = camera->position();
  }
  // Canvas units per world unit at depth z. Zero marks a depth level with or behind the default
  // camera, and Project rejects any piece with no positive scale.
  float PixelsPerUnit(float z) const {
    if (camera) return camera->PixelsPerUnitAt(z - position.z);
    const float d = z - position.z;
    // Pi / 6 is 30 degrees, half of the 60 passed to OneToOneDistance above; the two must change
    // together.
    return d > 0 ? Camera::kHalfCanvasHeight / (d * std::tan(3.14159265f / 6)) : 0;
  }
};

// The cameras that canvases draw their own world pieces with.
std::vector<const Camera*> CanvasCameras(Runtime& runtime) {
  std::vector<const Camera*> out;
  for (GameObject* root : runtime.Roots())
    for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true))
      if (const Camera* c = canvas->worldCamera.get()) out.push_back(c);
  return out;
}

// The stage camera: the enabled one of lowest depth that draws to the
// screen and is no canvas's world camera.
const Camera* FindStageCamera(Runtime& runtime) {
  const std::vector<const Camera*> canvasCameras = CanvasCameras(runtime);
  const Camera* best = nullptr;
  for (GameObject* root : runtime.Roots())
    for (Camera* c : root->GetComponentsInChildren<Camera>()) {
      if (!c->isRendering() || c->targetTexture) continue;
      if (std::find(canvasCameras.begin(), canvasCameras.end(), c) != canvasCameras.end()) continue;
      // The strict comparison keeps the first camera found when depths are equal, so root order
      // settles ties.
      if (!best || c->depth < best->depth) best = c;
    }
  return best;
}

bool OutOfFrame(const DrawItem& item);

// Projects a world piece onto the canvas; false when it is out of frame or
// behind the camera.
bool Project(StagePiece& piece, const StageLens& lens) {
  // Everything is measured from the lens position, so a piece straight ahead of the camera lands
  // at the canvas centre. A negative local width stays negative, which carries the mirroring into
  // the item.
  const float ppu = lens.PixelsPerUnit(piece.position.z);
  if (ppu <= 0) return false;
  piece.item.centre = {(piece.position.x - lens.position.x) * ppu,
                       (piece.position.y - lens.position.y) * ppu};
  piece.item.size = {piece.localSize.x * ppu, piece.localSize.y * ppu};
  return !OutOfFrame(piece.item);
}

// Walks one root and sorts what it finds into two outputs: items ready to draw in `ui`, and world
// pieces that Build still has to project in `stage`. It keeps references to both vectors, so they
// must outlive it.
class Walker {
 public:
  Walker(std::vector<DrawItem>& ui, std::vector<StagePiece>& stage) : ui_(ui), stage_(stage) {}

  int culled() const { return culled_; }

  // An inactive or dying object hides its whole subtree. The camera state is saved before the
  // visit and restored after it, so a canvas's camera does not leak to its siblings.
  void Visit(GameObject& o, const Place& parent) {
    if (!o.activeSelf() || o.IsDestroyRequested()) return;
    // A canvas with a world camera draws the world pieces below it itself.
    const Camera* outerCamera = ownCamera_;
    bool outerOwn = ownPieces_;
    if (const auto* canvas = o.GetComponent<Canvas>(); canvas && canvas->worldCamera) {
      ownPieces_ = true;
      const Camera* c = canvas->worldCamera.get();
      // With a camera that is not rendering, ownPieces_ stays true and ownCamera_ is null: the
      // world pieces below are dropped and do not fall back to the stage.
      ownCamera_ = c->isRendering() ? c : nullptr;
    }
    VisitInside(o, parent);
    ownCamera_ = outerCamera;
    ownPieces_ = outerOwn;
  }

 private:
  void VisitInside(GameObject& o, const Place& parent) {
    const Transform& t = o.transform();
    Place p;
    // The parent's scale also stretches the child's offset: under a parent at x = 100 with scale
    // 2, a local x of 10 lands at 120.
    p.position = parent.position + t.localPosition.Scaled(parent.scale);
    p.scale = parent.scale.Scaled(t.localScale);
    p.rotation = parent.rotation + t.localRotation;
    p.alpha = parent.alpha;
    p.clipped = parent.clipped;
    p.clipMin = parent.clipMin;
    p.clipMax = parent.clipMax;
    p.scroll = parent.scroll;
    p.viewMin = parent.viewMin;
    p.viewMax = parent.viewMax;
    for (const auto& c : o.components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c.get());
      if (!group || !group->enabled() || group->IsDestroyRequested()) continue;
      const float a = std::clamp(group->alpha, 0.0f, 1.0f);
      // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
      // parents. This runs before anything is added, so the group also fades graphics on its own
      // object.
      p.alpha = group->ignoreParentGroups ? a : p.alpha * a;
    }
    if (const auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) {
      DrawItem frame;
      Frame(frame, o, p);
      const Vec2 half{std::abs(frame.size.x) / 2, std::abs(frame.size.y) / 2};
      Vec2 lo = frame.centre - half, hi = frame.centre + half;
      // Nested masks intersect: a clip from 0 to 100 around a mask from 50 to 150 leaves 50 to
      // 100.
      if (p.clipped) {
        lo = {std::max(lo.x, p.clipMin.x), std::max(lo.y, p.clipMin.y)};
        hi = {std::min(hi.x, p.clipMax.x), std::min(hi.y, p.clipMax.y)};
      }
      p.clipped = true;
      p.clipMin = lo;
      // Masks that do not overlap would give an upper edge below the lower one; it is raised to
      // meet it, leaving an empty rectangle instead of an inverted one.
      p.clipMax = {std::max(hi.x, lo.x), std::max(hi.y, lo.y)};
    }
    if (auto* scroll = o.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
      DrawItem frame;
      Frame(frame, o, p);
      const Vec2 half{std::abs(frame.size.x) / 2, std::abs(frame.size.y) / 2};
      // The nearest scroll view replaces any outer one, and its viewport is its own full
      // rectangle, not cut down by the masks around it.
      p.scroll = scroll;
      p.viewMin = frame.centre - half;
      p.viewMax = frame.centre + half;
    }
    for (const auto& c : o.components()) {
      Component* component = c.get();
      if (!component->enabled() || component->IsDestroyRequested()) continue;
      if (auto* g = dynamic_cast<Graphic*>(component))
        AddGraphic(o, *g, p);
      else if (auto* r = dynamic_cast<Renderer*>(component))
        AddRenderer(o, *r, p);
      else if (auto* ps = dynamic_cast<ParticleSystem*>(component))
        AddParticles(o, *ps, p);
    }
    // Children come after the object's own components, so they are drawn over their parent, and
    // later siblings over earlier ones.
    for (int i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), p);
  }

  // The rectangle of an interface object on the canvas.
  static void Frame(DrawItem& item, const GameObject& o, const Place& p) {
    const Transform& t = o.transform();
    item.size = {t.size.x * p.scale.x, t.size.y * p.scale.y};
    // The position marks the pivot, so the centre is moved from it: a width of 100 with pivot x 0
    // puts the centre 50 to the right, and pivot 0.5 leaves it in place.
    item.centre = {p.position.x + (0.5f - t.pivot.x) * item.size.x,
                   p.position.y + (0.5f - t.pivot.y) * item.size.y};
    item.rotation = p.rotation;
    item.scale = std::abs(p.scale.y);
  }

  void AddGraphic(GameObject& o, Graphic& g, const Place& p) {
    DrawItem item;
    item.ui = true;
    item.object = &o;
    item.tint = Tinted(g.color, g.material.get(), p.alpha);
    // A fully transparent graphic never enters the list, so it cannot be hit by TargetAt either.
    if (item.tint.a <= 0) return;
    item.raycastTarget = g.raycastTarget;
    Frame(item, o, p);
    ApplyClip(item, p);
    if (auto* image = dynamic_cast<Image*>(&g)) {
      // An image without a sprite still draws, as a plain rectangle in its tint.
      item.kind = image->sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Fill;
      item.sprite = image->sprite;
      item.preserveAspect = image->preserveAspect;
      if (image->type == ImageType::Filled) item.fill = image->fillAmount();
    } else if (auto* raw = dynamic_cast<RawImage*>(&g)) {
      item.kind = raw->texture ? DrawItem::Kind::Texture : DrawItem::Kind::Fill;
      item.rawImage = raw;
    } else if (auto* text = dynamic_cast<Text*>(&g)) {
      if (text->text.empty()) return;
      item.kind = DrawItem::Kind::Text;
      item.text = text;
    } else {
      return;
    }
    ui_.push_back(std::move(item));
  }

  void AddParticles(GameObject& o, ParticleSystem& ps, const Place& p) {
    // Particles take only the group alpha here; the rest of the tint keeps its default.
    if (ps.particleCount() <= 0 || p.alpha <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Particles;
    item.ui = true;
    item.object = &o;
    item.particles = &ps;
    item.tint.a = p.alpha;
    Frame(item, o, p);
    ApplyClip(item, p);
    ui_.push_back(std::move(item));
  }

  void AddRenderer(GameObject& o, Renderer& r, const Place& p) {
    StagePiece piece;
    Color color;
    if (auto* s = dynamic_cast<SpriteRenderer*>(&r)) {
      piece.item.sprite = s->sprite;
      color = s->color;
      if (s->flipX) piece.item.size.x = -1;  // sign only; the size comes with the projection
    } else if (auto* m = dynamic_cast<SkinnedSpriteMesh*>(&r)) {
      piece.item.sprite = m->sprite;
      color = m->color;
    } else {
      return;
    }
    if (!piece.item.sprite) return;
    piece.item.kind = DrawItem::Kind::Sprite;
    piece.item.object = &o;
    piece.item.tint = Tinted(color, MaterialOf(r), p.alpha);
    if (piece.item.tint.a <= 0) return;
    piece.item.rotation = p.rotation;
    const Transform& t = o.transform();
    Vec2 local = t.size;
    // A size of zero on both axes means the sprite's own size, converted from pixels to world
    // units. If just one axis is zero, the size is used as it stands.
    if (local.x == 0 && local.y == 0)
      local = {piece.item.sprite->rect.width / Camera::kPixelsPerUnit,
               piece.item.sprite->rect.height / Camera::kPixelsPerUnit};
    // Reads back the sign left by flipX. A flip under a negative x scale cancels out, since the
    // two signs are multiplied.
    const float flip = piece.item.size.x < 0 ? -1.0f : 1.0f;
    piece.localSize = {local.x * p.scale.x * flip, local.y * p.scale.y};
    // The pivot shifts the centre in world units before the projection.
    piece.position = {p.position.x + (0.5f - t.pivot.x) * local.x * p.scale.x,
                      p.position.y + (0.5f - t.pivot.y) * local.y * p.scale.y, p.position.z};
    piece.order = r.sortingOrder;
    // Stage pieces are stored without clip data and wait for the common sort. Pieces under a
    // canvas with its own camera are clipped, projected now and placed among that canvas's items
    // in walk order, so their sortingOrder is not used.
    if (!ownPieces_) {
      stage_.push_back(std::move(piece));
    } else if (ownCamera_) {
      ApplyClip(piece.item, p);
      if (Project(piece, StageLens(ownCamera_)))
        ui_.push_back(std::move(piece.item));
      else
        ++culled_;
    }
  }

  std::vector<DrawItem>& ui_;
  std::vector<StagePiece>& stage_;
  const Camera* ownCamera_ = nullptr;
  bool ownPieces_ = false;
  int culled_ = 0;
};

// Tests an item against the canvas edges, in canvas units from its centre. An item that just
// touches an edge still counts as in frame.
bool OutOfFrame(const DrawItem& item) {
  const float half = (item.rotation != 0 ? std::hypot(item.size.x, item.size.y)
                                         : std::max(std::abs(item.size.x), std::abs(item.size.y))) /
                     2;
  // A turned item is tested by half its diagonal on both axes, which covers every angle: 300 x 400
  // gives 250. It may keep an item whose corners miss the frame, but drops none that would show.
  const float hx = item.rotation != 0 ? half : std::abs(item.size.x) / 2;
  const float hy = item.rotation != 0 ? half : std::abs(item.size.y) / 2;
  return item.centre.x + hx < -CanvasView::kWidth / 2 ||
         item.centre.x - hx > CanvasView::kWidth / 2 ||
         item.centre.y + hy < -CanvasView::kHeight / 2 ||
         item.centre.y - hy > CanvasView::kHeight / 2;
}

// A root with no canvas, or a disabled one, counts as order 0 and so is placed in front of the
// stage.
int CanvasOrder(const GameObject& root) {
  const auto* canvas = root.GetComponent<Canvas>();
  return canvas && canvas->enabled() ? canvas->sortingOrder : 0;
}

}  // namespace

DrawList BuildDrawList(Runtime& runtime) {
  DrawList list;
  BuildDrawList(runtime, list);
  return list;
}

namespace {

// Selects what Build collects: Screen takes all active roots and the stage, StageCamera the stage
// and the roots of negative order, and CanvasCamera only the roots whose canvas uses the given
// camera.
enum class Scope { Screen, StageCamera, CanvasCamera };

void Build(Runtime& runtime, DrawList& out, Scope scope, const Camera* camera) {
  // The list is emptied first, so a caller can pass the same one every frame and reuse its
  // storage.
  out.items.clear();
  out.culled = 0;
  struct RootItems {
    int order;
    std::vector<DrawItem> items;
  };
  std::vector<RootItems> roots;
  std::vector<StagePiece> stage;
  for (GameObject* root : runtime.Roots()) {
    if (!root->activeSelf()) continue;
    const auto* canvas = root->GetComponent<Canvas>();
    if (scope == Scope::CanvasCamera && (!canvas || canvas->worldCamera.get() != camera)) continue;
    RootItems r{CanvasOrder(*root), {}};
    if (scope == Scope::StageCamera && r.order >= 0) {
      // Only the world pieces of the stage and the canvases behind it.
      std::vector<DrawItem> ignored;
      // The root is still walked because world pieces may lie below it; its interface items, and
      // the pieces its canvases draw through their own cameras, are thrown away with `ignored`.
      Walker walker(ignored, stage);
      walker.Visit(*root, Place{});
      continue;
    }
    Walker walker(r.items, stage);
    walker.Visit(*root, Place{});
    out.culled += walker.culled();
    if (!r.items.empty()) roots.push_back(std::move(r));
  }
  // The sort is stable, so roots of equal order keep the runtime's root order and do not swap
  // between frames.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const RootItems& a, const RootItems& b) { return a.order < b.order; });

  // Called twice, with the stage in between: a root of order -1 goes behind the stage, and one of
  // order 0 or more in front. Items are moved out, so each root must be appended only once.
  auto appendRoots = [&](bool behind) {
    for (RootItems& r : roots)
      if ((r.order < 0) == behind)
        for (DrawItem& item : r.items) out.items.push_back(std::move(item));
  };
  appendRoots(true);

  // For a canvas camera the stage pieces gathered on the way are left out; that canvas's own
  // pieces are already in its root's items.
  if (scope != Scope::CanvasCamera) {
    // The camera may be null when no stage camera is found; the lens then uses its default
    // position.
    const StageLens lens(scope == Scope::StageCamera ? camera : FindStageCamera(runtime));
    // World pieces from all roots are sorted together by sortingOrder; equal orders keep the order
    // of the walk.
    std::stable_sort(stage.begin(), stage.end(),
                     [](const StagePiece& a, const StagePiece& b) { return a.order < b.order; });
    for (StagePiece& piece : stage) {
      if (!Project(piece, lens)) {
        ++out.culled;
        continue;
      }
      out.items.push_back(std::move(piece.item));
    }
  }
  appendRoots(false);
}

}  // namespace

void BuildDrawList(Runtime& runtime, DrawList& out) { Build(runtime, out, Scope::Screen, nullptr); }

void BuildCameraDrawList(Runtime& runtime, const Camera& camera, DrawList& out) {
  const std::vector<const Camera*> canvasCameras = CanvasCameras(runtime);
  // A camera used by any canvas draws that canvas's root and not the stage, which matches
  // FindStageCamera passing such cameras over.
  const bool ofCanvas =
      std::find(canvasCameras.begin(), canvasCameras.end(), &camera) != canvasCameras.end();
  Build(runtime, out, ofCanvas ? Scope::CanvasCamera : Scope::StageCamera, &camera);
}

Button* ButtonAt(const DrawList& list, Vec2 point) {
  // A null or non-button widget gives null, so a selectable of another kind on top hides a button
  // beneath it.
  return dynamic_cast<Button*>(SelectableAt(list, point));
}

const DrawItem* TargetAt(const DrawList& list, Vec2 point) {
  // The last item is drawn on top, so the search runs from the end and the first match is the one
  // the player sees.
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    const DrawItem& item = *it;
    if (!item.ui || !item.raycastTarget || !item.object) continue;
    if (item.clipped && (point.x < item.clipMin.x || point.x > item.clipMax.x ||
                         point.y < item.clipMin.y || point.y > item.clipMax.y))
      continue;
    // The point in the item's own unturned frame.
    Vec2 d = point - item.centre;
    if (item.rotation != 0) {
      // Turning the point back by the item's angle allows a plain rectangle test. For a 200 x 50
      // item turned 90 degrees, a point 80 above the centre becomes (80, 0), within 100 and 25,
      // and hits.
      const float r = -item.rotation * 3.14159265f / 180;
      d = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
    }
    // The sizes are taken without sign because mirrored items have negative ones.
    if (std::abs(d.x) > std::abs(item.size.x) / 2 || std::abs(d.y) > std::abs(item.size.y) / 2)
      continue;
    // An item whose groups let raycasts through is skipped, and the search goes on to what lies
    // below.
    if (!CanvasGroup::BlocksRaycastsAt(*item.object)) continue;
    return &item;
  }
  return nullptr;
}

Selectable* SelectableAt(const DrawList& list, Vec2 point) {
  const DrawItem* item = TargetAt(list, point);
  if (!item) return nullptr;
  // The widget may sit above the item hit, as with a label inside a button. Only the topmost
  // target is considered: if it has no widget, or one that cannot be operated, nothing beneath it
  // is tried.
  Selectable* widget = item->object->GetComponentInParent<Selectable>();
  return widget && widget->CanBeOperated() ? widget : nullptr;
}

}  // namespace engine
