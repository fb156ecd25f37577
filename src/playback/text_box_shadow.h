#pragma once
// TextBoxShadow: a second text that mirrors the dialogue box on one line.
// After every frame's update it copies the text box's text as a mirror
// shows it (TextBox::MirrorText: no line breaks; a right-to-left line
// shaped whole, so that its wrapped lines keep their reading order), and
// the box's alignment.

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
  // Copies the text box now (a bubble about to be frozen takes the latest text).
  void Mirror();

  // ---- Fields (found when created) ---------------------------------------------------
  engine::Ref<engine::Text> myText;
  engine::Ref<StoryManager> _storyManager;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace velmora
