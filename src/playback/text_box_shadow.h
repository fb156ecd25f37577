#pragma once
// TextBoxShadow: a second text that mirrors the dialogue box on one line.
// After every frame's update it copies the text box's current text with
// every line break removed, and its alignment.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace velmora {

class StoryManager;

class TextBoxShadow : public engine::Component {
 public:
  // The text without its line breaks ("\r" and "\n").
  static std::string WithoutLineBreaks(const std::string& text);

  // ---- Fields (found when created) ---------------------------------------------------
  engine::Ref<engine::Text> myText;
  engine::Ref<StoryManager> _storyManager;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace velmora
