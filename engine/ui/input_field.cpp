/*
 * Keeps the typed text apart from what the label shows. Edits by code or player end in Assign,
 * which cuts, compares, stores and redraws; SetText adds the notification.
 */
#include "engine/ui/input_field.h"

namespace engine {

bool InputField::Assign(std::string_view text) {
  // The cut comes before the comparison, so typing into a full field compares equal and notifies
  // nobody.
  if (characterLimit > 0) text = Utf8Prefix(text, static_cast<std::size_t>(characterLimit));
  if (text == text_) return false;
  text_.assign(text);
  ShowText();
  return true;
}

std::string InputField::Shown(std::string_view text) const {
  std::string shown(text);
  // Added before shaping, so shape orders the caret together with the letters.
  if (focused_) shown += kCaret;
  return shape ? shape(shown) : shown;
}

void InputField::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  ShowText();
}

void InputField::ShowText() {
  if (textComponent) textComponent->text = Shown(text_);
  if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
}

void InputField::SetText(std::string_view text) {
  if (Assign(text)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text); }

bool InputField::Type(std::string_view characters) {
  if (!CanBeOperated() || characters.empty()) return false;
  const std::size_t before = text_.size();
  SetText(text_ + std::string(characters));
  return text_.size() != before;
}

bool InputField::Backspace() {
  if (!CanBeOperated() || text_.empty()) return false;
  // Counts characters, not bytes, so a two-byte letter is removed whole.
  SetText(Utf8Prefix(text_, Utf8Length(text_) - 1));
  return true;
}

bool InputField::Submit() {
  if (!CanBeOperated()) return false;
  onEndEdit.Invoke(text_);
  return true;
}

}  // namespace engine
