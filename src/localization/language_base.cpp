/*
 * Keeps a list of labels with their starting fonts and runs the bind, font and text steps for
 * derived controllers. They hand over tables of label field, object name and text pointer. Bind
 * has to come before Register and Write, which skip labels that are still unset.
 */
#include "src/localization/language_base.h"

#include "engine/core/game_object.h"
#include "src/localization/language_manager.h"

namespace velmora {

TextSturuktua::TextSturuktua(engine::Text* label)
    : textGUI(label), fontStart(label ? label->font : std::string()) {}

void TextSturuktua::SetFont() {
  // Works from the starting font, not the present one, so repeated language changes do not build
  // on an earlier substitute.
  if (engine::Text* label = textGUI.get()) label->font = LanguageManager::GetFont(fontStart);
}

void LanguageBase::Inicijalizacija() {
  if (!listTextStructura) listTextStructura.emplace();
}

void LanguageBase::SetFont() {
  if (!listTextStructura) SetList();
  // SetList may have registered nothing, as the base version does, and the list must exist before
  // it is dereferenced.
  Inicijalizacija();
  for (TextSturuktua& record : *listTextStructura) record.SetFont();
}

void LanguageBase::Bind(const std::vector<LabelText>& labels) {
  for (const LabelText& l : labels)
    if (!*l.label) *l.label = FindLabel(*gameObject(), l.name);
}

void LanguageBase::Register(engine::Text* label) {
  Inicijalizacija();
  // Duplicates are not checked: registering a label again adds a second record, with the font it
  // has by then.
  if (label) listTextStructura->emplace_back(label);
}

void LanguageBase::Register(const std::vector<LabelText>& labels) {
  Inicijalizacija();
  for (const LabelText& l : labels) Register(l.label->get());
}

void LanguageBase::Write(const std::vector<LabelText>& labels) {
  for (const LabelText& l : labels)
    if (engine::Text* label = l.label->get(); label && l.text) label->text = *l.text;
}

void LanguageBase::BindAndRegister(const std::vector<LabelText>& labels) {
  Bind(labels);
  Register(labels);
}

void LanguageBase::BindAndShow(const std::vector<LabelText>& labels) {
  Bind(labels);
  SetFont();
  Write(labels);
}

bool LanguageBase::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = LanguageBase;
  static constexpr engine::Method<Self> kMethods[] = {
      {"OnLanguageChange", [](Self& self, const engine::MessageArg&) { self.OnLanguageChange(); }},
      {"SetFont", [](Self& self, const engine::MessageArg&) { self.SetFont(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

engine::Text* FindLabel(const engine::GameObject& owner, std::string_view name) {
  const engine::GameObject* object =
      owner.name() == name ? &owner : owner.FindDescendant(name, true);
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace velmora
