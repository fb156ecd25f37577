/*
 * Copies a list's template by running the builder stored on it, then gives the result the
 * template's placement.
 */
#include "src/editor/item_template.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace velmora {

engine::GameObject* ItemTemplate::Clone(engine::GameObject* original) {
  ItemTemplate* source = original ? original->GetComponent<ItemTemplate>() : nullptr;
  // All three are needed: the component, a builder set on it, and a parent to build under, so a
  // template without a parent is refused.
  if (!source || !source->build || !original->parent()) {
    engine::LogError("ItemTemplate: " + (original ? original->Path() : std::string("(none)")) +
                     " is no list template; nothing cloned");
    return nullptr;
  }
  engine::GameObject* copy = nullptr;
  {
    // The copy's components wake up with its whole tree built.
    engine::ActivationBatch batch(original->runtime());
    copy = source->build(original->parent());
    // A builder may return null; that passes to the caller without a log line.
    if (!copy) return nullptr;
    copy->SetActive(true);
  }
  const engine::Transform& from = original->transform();
  engine::Transform& to = copy->transform();
  to.localPosition = from.localPosition;
  to.localRotation = from.localRotation;
  to.localScale = from.localScale;
  to.size = from.size;
  return copy;
}

}  // namespace velmora
