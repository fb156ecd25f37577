/*
 * Connects the screens' label fields to LanguageManager's texts. The text controllers describe
 * their labels in Labels(), and pass that table to LanguageBase; the font-only ones register
 * labels and write no text; the plain components write theirs directly through Show, with no font
 * record. The names in the tables must match the screens' object names, or an unset field stays
 * unbound.
 */
#include "src/localization/language_controllers.h"

#include "engine/core/game_object.h"
#include "src/localization/language_manager.h"

namespace velmora {
namespace {

using L = LanguageManager;

// For the plain components: finds an unset label by name and writes it.
void Show(const engine::GameObject& owner, engine::Ref<engine::Text>& label, std::string_view name,
          const std::string& text) {
  // The field is passed by reference, so a label once found is kept for later calls.
  if (!label) label = FindLabel(owner, name);
  if (engine::Text* t = label.get()) t->text = text;
}

}  // namespace

// ---- Text controllers ------------------------------------------------------------

std::vector<LanguageBase::LabelText> Language_EditorCharacter::Labels() {
  // The table points at this object's fields and at LanguageManager's strings and copies neither,
  // so Write sees the texts as they are when it runs.
  return {
      {&hairStyle, "hairStyle", &L::hairStyles},
      {&hairColor, "hairColor", &L::hairColours},
      {&hairAccessories, "hairAccessories", &L::hairAccessories},
      {&eyeColor, "eyeColor", &L::eyeColours},
      {&outfits, "outfits", &L::outfits},
  };
}

std::vector<LanguageBase::LabelText> Language_EndMenu::Labels() {
  return {
      {&end, "end", &L::end},
      {&moreGames, "moreGames", &L::moreGames},
      {&watchVideo, "watchVideo", &L::watchVideo},
  };
}

std::vector<LanguageBase::LabelText> Language_InsertName::Labels() {
  return {{&insertName, "insertName", &L::insertName}};
}

std::vector<LanguageBase::LabelText> Language_StartLanguage::Labels() {
  return {{&chooseLanguage, "chooseLanguage", &L::chooseLanguage}};
}

void Language_EditorCharacter::SetList() { BindAndRegister(Labels()); }
// If no list exists yet, SetFont inside BindAndShow calls SetList above before the texts are
// written.
void Language_EditorCharacter::OnLanguageChange() { BindAndShow(Labels()); }

void Language_EndMenu::SetList() { BindAndRegister(Labels()); }
void Language_EndMenu::OnLanguageChange() { BindAndShow(Labels()); }

void Language_InsertName::SetList() { BindAndRegister(Labels()); }
void Language_InsertName::OnLanguageChange() { BindAndShow(Labels()); }

void Language_StartLanguage::SetList() { BindAndRegister(Labels()); }
void Language_StartLanguage::OnLanguageChange() { BindAndShow(Labels()); }

// ---- Font-only controllers ------------------------------------------------------------

void Language_PopUpShare::SetList() {
  if (!btnShare) btnShare = FindLabel(*gameObject(), "btnShare");
  // A missing label is accepted: Register still creates the list and adds no record.
  Register(btnShare.get());
}

void FontOnlyLanguageController::SetList() {
  Inicijalizacija();
  // With no labels assigned, the Texts found from this object down are registered instead,
  // inactive ones too; the field itself stays empty.
  if (labels.empty()) {
    for (engine::Text* label : gameObject()->GetComponentsInChildren<engine::Text>(true))
      Register(label);
    return;
  }
  for (const auto& label : labels) Register(label.get());
}

// ---- Blog ---------------------------------------------------------------------------------

std::vector<LanguageBase::LabelText> BlogLanguageController::Labels() {
  // Two labels share one text here; topComments has a null text so that Write leaves it to Start.
  return {
      {&topComments, "topComments", nullptr},
      {&post, "post", &L::post},
      {&post2, "post2", &L::post},
  };
}

void BlogLanguageController::SetList() { BindAndRegister(Labels()); }

void BlogLanguageController::Start() {
  const auto labels = Labels();
  Bind(labels);
  Write(labels);
  // Comes after Bind, which may just have set the field. The underscores are joined to the
  // translated words, so a plain text pointer in the table would not do.
  if (engine::Text* t = topComments.get()) t->text = L::topComments + "    ______________________";
}

// ---- Plain components -------------------------------------------------------------------------

void EditorLanguageController::Start() {
  Show(*gameObject(), classic, "classic", L::classic);
  Show(*gameObject(), ombre, "ombre", L::ombre);
}

// Runs on enabling, so the texts are written again when the object is shown again.
void QuestLanguageManager::OnEnable() {
  Show(*gameObject(), header, "header", L::dailyTaskHeader);
  Show(*gameObject(), reset, "reset", L::dailyTaskReset);
  Show(*gameObject(), description, "description", L::dailyTaskTip);
}

}  // namespace velmora
