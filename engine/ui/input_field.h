#pragma once
// InputField: a line of text the player types (the heroine's name). The
// text is UTF-8 and at most characterLimit characters (code points; 0 = no
// limit). Every change notifies onValueChanged with the new text; Submit
// (the player confirming, or leaving the field) notifies onEndEdit.
//
// The label shows the text through `shape` when one is given (the game
// joins and orders right-to-left scripts for a renderer that draws left to
// right) while the text itself stays in the order it was typed, so typing
// and Backspace work on the letters as typed. While a front end types into
// the field it is focused: the label shows a caret after the last letter
// typed (on the left of a right-to-left text) and no placeholder.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Selectable {
 public:
  // ---- Editor fields -----------------------------------------------------------
  int characterLimit = 0;
  // Optional: the label that shows the text (kept equal to it).
  Ref<Text> textComponent;
  // Optional: the hint shown while the text is empty.
  Ref<Text> placeholder;
  // Optional: how the label shows a text (see above).
  std::function<std::string(std::string_view)> shape;

  static constexpr std::string_view kCaret = "|";

  // ---- Text --------------------------------------------------------------------
  const std::string& text() const { return text_; }
  // Sets the text from code, cut to the limit; notifies when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  // What the label shows for `text`: shaped, with the caret when focused.
  std::string Shown(std::string_view text) const;
  bool focused() const { return focused_; }
  void SetFocused(bool focused);

  // ---- The player ----------------------------------------------------------------
  // Typing: appends what fits under the limit. Needs the field to be operable
  // (Selectable::CanBeOperated); answers whether the text changed.
  bool Type(std::string_view characters);
  // Removes the last character; same conditions as Type.
  bool Backspace();
  // Ends the edit: onEndEdit with the text. Same conditions; answers
  // whether it ran.
  bool Submit();

  // ---- Notifications -------------------------------------------------------------
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

 private:
  bool Assign(std::string_view text);  // answers whether the text changed
  void ShowText();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
