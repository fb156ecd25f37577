/*
 * Keeps the object tree: activation, sibling order, lookup, messages and positions. An object is
 * owned by its parent's child list or by a root list of the Runtime, and SiblingList finds that
 * list from parent_, so parent_ and the owning list must change together. SetActive and SetParent
 * compare the activation through all ancestors before and after, and tell the Runtime only when it
 * flips.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/runtime.h"

namespace engine {

GameObject::GameObject(Runtime* runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)) {
  transform_.owner = this;
}

// The lists are emptied in the body, while the other members still exist, because a component's
// destructor calls back through its owner to the Runtime. Components go in reverse order of their
// list.
GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it points to.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive ancestor both answers are false, so the flag is stored and the Runtime is
  // not told.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was && !now) runtime_->PropagateDeactivate(this);
  if (!was && now) runtime_->PropagateActivate(this);
}

GameObject* GameObject::AddChild(std::string name) {
  auto child = std::unique_ptr<GameObject>(new GameObject(runtime_, std::move(name)));
  child->parent_ = this;
  child->persistent_ = persistent_;
  GameObject* raw = child.get();
  children_.push_back(std::move(child));
  return raw;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  return parent_ ? parent_->children_ : runtime_->RootList(this);
}
const std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
  return parent_ ? parent_->children_ : runtime_->RootList(this);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    assert(p != this && "an object cannot be its own ancestor");
  const bool was = activeInHierarchy();
  // The old list and the world position must be taken before parent_ changes, since both are
  // derived from it. Between erase and push_back, `self` is the sole owner.
  auto& from = SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  const Vec3 world = transform_.position();
  parent_ = parent;
  if (parent) {
    persistent_ = parent->persistent_;
    parent->children_.push_back(std::move(self));
  } else {
    persistent_ = false;
    runtime_->screenRoots_.push_back(std::move(self));
  }
  // Keeps the place in the world by recomputing localPosition; localScale stays as it was, so the
  // size in the world can change with the new parent.
  transform_.SetPosition(world);
  const bool now = activeInHierarchy();
  if (was && !now) runtime_->PropagateDeactivate(this);
  if (!was && now) runtime_->PropagateActivate(this);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(list.size()) - 1;
  // The index is the final place after removal: in A B C D, moving A to 2 leaves B C D and then
  // gives B C A D. Values outside the list are clamped to its ends.
  index = std::clamp(index, 0, last);
  if (from == index) return;
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

GameObject* GameObject::Find(std::string_view path, bool includeInactive) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (segment.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->IsDestroyRequested()) continue;
      if (!includeInactive && !child->activeSelf_) continue;
      if (child->name_ == segment) {
        next = child.get();
        break;
      }
    }
    // There is no backtracking: with two children called Panel, "Panel/Talk" searches only the
    // first that qualifies, even if Talk is under the second.
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDescendant(std::string_view name, bool includeInactive) const {
  for (const auto& child : children_) {
    if (child->IsDestroyRequested()) continue;
    // Skipping an inactive child skips its whole subtree. A child's own name is tested before its
    // descendants, and those before the next sibling.
    if (!includeInactive && !child->activeSelf_) continue;
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDescendant(name, includeInactive)) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before the Runtime hears of it, so callbacks run
  // from there can already use the owner and GetComponent.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  runtime_->ComponentAttached(raw);
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  bool received = false;
  // Index loop: a receiver may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The size is read again each round, so a component added during the loop gets the message
    // too.
    Component* c = components_[i].get();
    if (c->IsDestroyRequested()) continue;
    if (c->ReceiveMessage(method, arg)) received = true;
  }
  return received;
}

bool GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
  bool received = SendMessage(method, arg);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    if (!child->activeSelf_ || child->IsDestroyRequested()) continue;
    if (child->BroadcastMessage(method, arg)) received = true;
  }
  return received;
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->runtime_->RequestDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component && component->owner_) component->owner_->runtime_->RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad() { runtime_->MakePersistent(this); }

Vec3 Transform::position() const {
  const GameObject* parent = owner ? owner->parent() : nullptr;
  if (!parent) return localPosition;
  const Transform& pt = parent->transform();
  // Along one axis, a parent at 10 with scale 2 and a local 3 give 10 + 3 * 2 = 16. Rotation plays
  // no part.
  return pt.position() + localPosition.Scaled(pt.lossyScale());
}

void Transform::SetPosition(Vec3 world) {
  const GameObject* parent = owner ? owner->parent() : nullptr;
  if (!parent) {
    localPosition = world;
    return;
  }
  const Transform& pt = parent->transform();
  const Vec3 origin = pt.position();
  const Vec3 scale = pt.lossyScale();
  // Inverse of position(): world 16 under that parent gives (16 - 10) / 2 = 3. A scale of 0 has no
  // inverse, so that axis becomes 0 instead of infinity or NaN.
  auto div = [](float v, float s) { return s == 0 ? 0 : v / s; };
  const Vec3 d = world - origin;
  localPosition = {div(d.x, scale.x), div(d.y, scale.y), div(d.z, scale.z)};
}

Vec3 Transform::lossyScale() const {
  const GameObject* parent = owner ? owner->parent() : nullptr;
  if (!parent) return localScale;
  return localScale.Scaled(parent->transform().lossyScale());
}

}  // namespace engine
