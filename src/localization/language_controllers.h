#pragma once
// The smaller per-screen text controllers. Each shows the LanguageManager
// texts named beside its labels; labels left unset are found by their
// field's name (see LanguageBase).

#include <vector>

#include "src/localization/language_base.h"

namespace velmora {

// The character editor's tabs.
class Language_EditorCharacter : public LanguageBase {
 public:
  void OnLanguageChange() override;
  void SetList() override;

  engine::Ref<engine::Text> hairStyle;        // hairStyles
  engine::Ref<engine::Text> hairColor;        // hairColours
  engine::Ref<engine::Text> hairAccessories;  // hairAccessories
  engine::Ref<engine::Text> eyeColor;         // eyeColours
  engine::Ref<engine::Text> outfits;          // outfits

 private:
  std::vector<LabelText> Labels();
};

// The end-of-chapter menu.
class Language_EndMenu : public LanguageBase {
 public:
  void OnLanguageChange() override;
  void SetList() override;

  engine::Ref<engine::Text> end;         // end
  engine::Ref<engine::Text> moreGames;   // moreGames
  engine::Ref<engine::Text> watchVideo;  // watchVideo

 private:
  std::vector<LabelText> Labels();
};

// The name prompt.
class Language_InsertName : public LanguageBase {
 public:
  void OnLanguageChange() override;
  void SetList() override;

  engine::Ref<engine::Text> insertName;  // insertName

 private:
  std::vector<LabelText> Labels();
};

// The first-run language choice.
class Language_StartLanguage : public LanguageBase {
 public:
  void OnLanguageChange() override;
  void SetList() override;

  engine::Ref<engine::Text> chooseLanguage;  // chooseLanguage

 private:
  std::vector<LabelText> Labels();
};

// The share pop-up: its button label follows the font only.
class Language_PopUpShare : public LanguageBase {
 public:
  void OnLanguageChange() override { SetFont(); }
  void SetList() override;

  engine::Ref<engine::Text> btnShare;
};

// Font-only controllers: their `labels` (editor list) follow the language's
// font; with an empty list, every label below the controller's object does.
class FontOnlyLanguageController : public LanguageBase {
 public:
  void OnLanguageChange() override { SetFont(); }
  void SetList() override;

  std::vector<engine::Ref<engine::Text>> labels;
};

class Language_PopUpAlert : public FontOnlyLanguageController {};
class Language_PopUpTemplate : public FontOnlyLanguageController {};
class Language_MainMenu : public FontOnlyLanguageController {};

// The blog's headings, written once when the blog starts; a language change
// on the blog screen leaves them.
class BlogLanguageController : public LanguageBase {
 public:
  void OnLanguageChange() override {}
  void SetList() override;

  engine::Ref<engine::Text> topComments;  // topComments + "    ______________________"
  engine::Ref<engine::Text> post;         // post
  engine::Ref<engine::Text> post2;        // post

 protected:
  void Start() override;

 private:
  std::vector<LabelText> Labels();
};

// The editor's hair-colour kinds, written when it starts.
class EditorLanguageController : public engine::Component {
 public:
  engine::Ref<engine::Text> classic;  // classic
  engine::Ref<engine::Text> ombre;    // ombre

 protected:
  void Start() override;
};

// The daily-task panel, written each time it becomes active.
class QuestLanguageManager : public engine::Component {
 public:
  engine::Ref<engine::Text> header;       // dailyTaskHeader
  engine::Ref<engine::Text> reset;        // dailyTaskReset
  engine::Ref<engine::Text> description;  // dailyTaskTip

 protected:
  void OnEnable() override;
};

}  // namespace velmora
