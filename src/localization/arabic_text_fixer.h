#pragma once
// ArabicTextFixer: for labels authored in Arabic script (a language's own
// name on its button, for instance). When it starts it replaces the text of
// the Text on its object with TextShaper::Fix(text), whatever the language.

#include "engine/core/component.h"

namespace velmora {

class ArabicTextFixer : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace velmora
