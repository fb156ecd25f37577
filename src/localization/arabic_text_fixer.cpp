/*
 * Runs the authored text through the shaper at start; an object without a Text is left alone.
 */
#include "src/localization/arabic_text_fixer.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/localization/text_shaper.h"

namespace velmora {

void ArabicTextFixer::Start() {
  if (engine::Text* label = gameObject()->GetComponent<engine::Text>())
    label->text = TextShaper::Fix(label->text);
}

}  // namespace velmora
