#pragma once
// Language_Options: the options panel's texts. The sound and vibration
// labels show the "ON" or "OFF" text of the player's current switch; the
// FAQ labels are written when the FAQ opens (FAQOpened, a button action).

#include "src/localization/language_base.h"

namespace velmora {

class Language_Options : public LanguageBase {
 public:
  void OnLanguageChange() override;
  void SetList() override;
  void FAQOpened();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields (labels) ------------------------------------------------------
  engine::Ref<engine::Text> languages;
  engine::Ref<engine::Text> rate;
  engine::Ref<engine::Text> setName;
  engine::Ref<engine::Text> settings;
  engine::Ref<engine::Text> report;
  engine::Ref<engine::Text> sound;
  engine::Ref<engine::Text> vibration;
  engine::Ref<engine::Text> changeLanguage;
  engine::Ref<engine::Text> autoUpdate;
  engine::Ref<engine::Text> clearCache;
  engine::Ref<engine::Text> manualUpdate;
  engine::Ref<engine::Text> updateFix;
  engine::Ref<engine::Text> newChapter;

 private:
  std::vector<LabelText> Labels();
  std::vector<LabelText> FaqLabels();
};

}  // namespace velmora
