/*
 * Connects one animated property to the component that holds it, then reads and writes it there.
 * Bind looks the object up, picks a sink for the property and keeps both; the other methods rely
 * on that choice and do no path lookup of their own. Numbers go through Read and Write, sprites
 * through ReadSprite and WriteSprite, and each pair ignores the other's kind. Until Bind succeeds,
 * reads give 0 or null and writes do nothing.
 */
#include "engine/anim/track_binding.h"

#include "engine/core/game_object.h"
#include "engine/media/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

bool TrackBinding::Bind(GameObject& owner) {
  // An empty path means the owner itself, which Find cannot answer: it returns null for a path
  // without segments. Passing true includes inactive objects, so a track can bind to an object
  // that is hidden now.
  GameObject* target = path_.empty() ? &owner : owner.Find(path_, true);
  target_ = target;
  sink_ = Sink::None;
  if (!target) return false;
  switch (property_) {
    case TrackProperty::Alpha: {
      // A group fades a whole subtree; a lone graphic or renderer fades itself.
      const bool lone = target->childCount() == 0;
      // The first match wins: an existing group, then a graphic without children, then a renderer
      // on an object without a graphic, whether or not it has children.
      if (target->GetComponent<CanvasGroup>()) {
        sink_ = Sink::CanvasGroup;
      } else if (lone && target->GetComponent<Graphic>()) {
        sink_ = Sink::Graphics;
      } else if (!target->GetComponent<Graphic>() && (target->GetComponent<SpriteRenderer>() ||
                                                      target->GetComponent<SkinnedSpriteMesh>())) {
        sink_ = Sink::Renderers;
      } else {
        // The rest, such as a graphic with children or a bare object, gets a new group, so binding
        // can alter the object. A later Bind finds this group in the first branch.
        target->AddComponent<CanvasGroup>();
        sink_ = Sink::CanvasGroup;
      }
      break;
    }
    case TrackProperty::PositionX:
    case TrackProperty::PositionY:
    case TrackProperty::ScaleX:
    case TrackProperty::ScaleY:
      sink_ = Sink::Transform;
      break;
    case TrackProperty::Active:
      sink_ = Sink::Active;
      break;
    case TrackProperty::Sprite:
      if (target->GetComponent<Image>())
        sink_ = Sink::Image;
      else if (target->GetComponent<SpriteRenderer>())
        sink_ = Sink::SpriteRenderer;
      else if (target->GetComponent<SkinnedSpriteMesh>())
        sink_ = Sink::Mesh;
      break;
  }
  if (sink_ == Sink::None) {
    // Only Sprite can arrive here, on an object with none of the three sprite holders. Clearing
    // the target makes bound() agree with the false result and stops later reads and writes at
    // their null check.
    target_ = nullptr;
    return false;
  }
  return true;
}

float TrackBinding::Read() const {
  GameObject* o = target_.get();
  if (!o) return 0;
  const Transform& t = o->transform();
  switch (property_) {
    case TrackProperty::Alpha:
      // Reads the first component of its kind, while Write sets them all.
      if (sink_ == Sink::CanvasGroup) return o->GetComponent<CanvasGroup>()->alpha;
      if (sink_ == Sink::Graphics) return o->GetComponent<Graphic>()->color.a;
      if (auto* r = o->GetComponent<SpriteRenderer>()) return r->color.a;
      if (auto* m = o->GetComponent<SkinnedSpriteMesh>()) return m->color.a;
      return 1;
    case TrackProperty::PositionX:
      return t.localPosition.x;
    case TrackProperty::PositionY:
      return t.localPosition.y;
    case TrackProperty::ScaleX:
      return t.localScale.x;
    case TrackProperty::ScaleY:
      return t.localScale.y;
    case TrackProperty::Active:
      return o->activeSelf() ? 1.0f : 0.0f;
    case TrackProperty::Sprite:
      return 0;
  }
  return 0;
}

SpritePtr TrackBinding::ReadSprite() const {
  GameObject* o = target_.get();
  if (!o) return nullptr;
  switch (sink_) {
    case Sink::Image:
      return o->GetComponent<Image>()->sprite;
    case Sink::SpriteRenderer:
      return o->GetComponent<SpriteRenderer>()->sprite;
    case Sink::Mesh:
      return o->GetComponent<SkinnedSpriteMesh>()->sprite;
    default:
      return nullptr;
  }
}

namespace {
void Set(float& slot, float value) {
  if (slot != value) slot = value;
}
}  // namespace

void TrackBinding::Write(float value) {
  GameObject* o = target_.get();
  if (!o) return;
  Transform& t = o->transform();
  switch (property_) {
    case TrackProperty::Alpha:
      if (sink_ == Sink::CanvasGroup) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) Set(g->alpha, value);
      } else if (sink_ == Sink::Graphics) {
        for (Graphic* g : o->GetComponents<Graphic>()) Set(g->color.a, value);
      } else {
        for (SpriteRenderer* r : o->GetComponents<SpriteRenderer>()) Set(r->color.a, value);
        for (SkinnedSpriteMesh* m : o->GetComponents<SkinnedSpriteMesh>()) Set(m->color.a, value);
      }
      return;
    case TrackProperty::PositionX:
      Set(t.localPosition.x, value);
      return;
    case TrackProperty::PositionY:
      Set(t.localPosition.y, value);
      return;
    case TrackProperty::ScaleX:
      Set(t.localScale.x, value);
      return;
    case TrackProperty::ScaleY:
      Set(t.localScale.y, value);
      return;
    case TrackProperty::Active:
      // The number becomes a flag by a strict threshold: 0.5 leaves the object inactive, 0.6
      // activates it.
      if (o->activeSelf() != (value > 0.5f)) o->SetActive(value > 0.5f);
      return;
    case TrackProperty::Sprite:
      return;
  }
}

void TrackBinding::WriteSprite(const SpritePtr& sprite) {
  GameObject* o = target_.get();
  if (!o) return;
  // Goes by sink rather than property, so a binding for anything but Sprite ends in the default
  // branch.
  switch (sink_) {
    case Sink::Image:
      if (auto* i = o->GetComponent<Image>(); i->sprite != sprite) i->sprite = sprite;
      return;
    case Sink::SpriteRenderer:
      if (auto* r = o->GetComponent<SpriteRenderer>(); r->sprite != sprite) r->sprite = sprite;
      return;
    case Sink::Mesh:
      if (auto* m = o->GetComponent<SkinnedSpriteMesh>(); m->sprite != sprite) m->sprite = sprite;
      return;
    default:
      return;
  }
}

}  // namespace engine
