#pragma once
// GameObject: a named node of the object tree with components and ordered
// children. Objects are created by the Runtime (roots) or by AddChild, and
// owned by their parent; Destroy is deferred to the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Runtime;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // ---- Identity ------------------------------------------------------------
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Runtime& runtime() const { return *runtime_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // Slash-separated names from the root, for logs and dumps.
  std::string Path() const;

  // ---- Active state --------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // ---- Tree ----------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  GameObject* AddChild(std::string name);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // Moves this object under `parent` (nullptr: a root of the active screen),
  // as its last child. Activation follows the new hierarchy.
  void SetParent(GameObject* parent);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Relative lookup: "Panel/Talk" walks direct children by name, one segment
  // at a time (first match). Inactive children are skipped unless asked for.
  GameObject* Find(std::string_view path, bool includeInactive = false) const;
  // Depth-first search of all descendants by name.
  GameObject* FindDescendant(std::string_view name, bool includeInactive = false) const;

  // ---- Components ----------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- Messages --------------------------------------------------------------
  // Calls `method` on every component of this object that has it, in
  // component order; answers whether any had it.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});
  // The same on this object and every active descendant.
  bool BroadcastMessage(std::string_view method, const MessageArg& arg = {});

  // ---- Lifetime --------------------------------------------------------------
  // Deferred to the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Keeps this root object alive across screen loads.
  void DontDestroyOnLoad();

 private:
  friend class Runtime;
  GameObject(Runtime* runtime, std::string name);

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      child->CollectInChildren<T>(out, includeInactive);
    }
  }
  std::vector<std::unique_ptr<GameObject>>& SiblingList();
  const std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

  Runtime* runtime_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
