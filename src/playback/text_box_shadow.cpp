#include "src/playback/text_box_shadow.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"

namespace velmora {

std::string TextBoxShadow::WithoutLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\n' && c != '\r') out += c;
  return out;
}

void TextBoxShadow::Awake() {
  myText = gameObject()->GetComponent<engine::Text>();
  if (engine::GameObject* app = runtime().Find("Aplikacija", true))
    _storyManager = app->GetComponent<StoryManager>();
}

void TextBoxShadow::LateUpdate() {
  if (!myText || !_storyManager) return;
  TextBox* box = _storyManager->_textBox.get();
  engine::Text* source = box ? box->GetText() : nullptr;
  if (!source) return;
  myText->text = WithoutLineBreaks(source->text);
  myText->alignment = source->alignment;
}

}  // namespace velmora
