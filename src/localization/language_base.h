#pragma once
// LanguageBase: the base of the per-screen text controllers. A controller
// registers its labels (SetList) so their fonts can follow the language
// (fonts needed by some scripts, see LanguageManager::GetFont), and writes
// the current texts into them on a language change (OnLanguageChange).
//
// Labels are editor fields of the controllers; a label left unset is looked
// up by its field's name among the controller's object and its descendants
// (inactive ones too), so a screen only has to name its labels.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace velmora {

// A registered label and the font it had when it was registered.
class TextSturuktua {
 public:
  TextSturuktua() = default;
  explicit TextSturuktua(engine::Text* label);

  // Gives the label LanguageManager::GetFont(fontStart).
  void SetFont();

  engine::Ref<engine::Text> textGUI;
  std::string fontStart;
};

class LanguageBase : public engine::Component {
 public:
  // ---- Overridden by each controller (in this order in the original slots) ----
  // Sets the fonts and writes the texts.
  virtual void OnLanguageChange() {}
  // Registers the controller's labels for font switching.
  virtual void SetList() {}

  // ---- Shared ---------------------------------------------------------------------
  // Creates the empty list when there is none.
  void Inicijalizacija();
  // SetList first when there is no list yet, then TextSturuktua::SetFont on
  // every record.
  void SetFont();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // Created on first use.
  std::optional<std::vector<TextSturuktua>> listTextStructura;

 protected:
  // A label field, the object name it is found by when unset, and the text
  // it shows (null: the controller writes it itself).
  struct LabelText {
    engine::Ref<engine::Text>* label;
    std::string_view name;
    const std::string* text;
  };
  // Finds unset labels by name.
  void Bind(const std::vector<LabelText>& labels);
  // Registers the labels that are set (Inicijalizacija first).
  void Register(const std::vector<LabelText>& labels);
  void Register(engine::Text* label);
  // Writes each set label's text.
  static void Write(const std::vector<LabelText>& labels);
  // SetList of a controller: Bind, then Register.
  void BindAndRegister(const std::vector<LabelText>& labels);
  // OnLanguageChange of a controller: Bind, SetFont, then Write.
  void BindAndShow(const std::vector<LabelText>& labels);
};

// The Text on `owner` or on its first descendant named `name` (inactive ones
// included); null when there is none.
engine::Text* FindLabel(const engine::GameObject& owner, std::string_view name);

}  // namespace velmora
