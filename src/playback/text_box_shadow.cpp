/*
 * Copies the dialogue box's mirrored text, alignment and font into this object's own text after
 * each frame's update, reaching the box through the StoryManager that Awake looked up.
 */
#include "src/playback/text_box_shadow.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"

namespace velmora {

void TextBoxShadow::Awake() {
  myText = gameObject()->GetComponent<engine::Text>();
  if (engine::GameObject* app = runtime().Find("Aplikacija", true))
    _storyManager = app->GetComponent<StoryManager>();
}

void TextBoxShadow::LateUpdate() { Mirror(); }

void TextBoxShadow::Mirror() {
  // Awake leaves either reference null when its lookup fails; mirroring then does nothing.
  if (!myText || !_storyManager) return;
  TextBox* box = _storyManager->_textBox.get();
  engine::Text* source = box ? box->GetText() : nullptr;
  if (!source) return;
  myText->text = box->MirrorText();
  myText->alignment = source->alignment;
  myText->font = source->font;  // the language's script
}

}  // namespace velmora
