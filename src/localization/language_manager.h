#pragma once
// LanguageManager: the interface texts of the current language. One table
// per language (projectName + "/XML/Language/Language" + code, an XML
// document whose root's child elements are read strictly by position,
// 0 to 74) fills the static text fields below; screens read the fields when
// they show themselves, and the per-screen text controllers (LanguageBase)
// copy them into their labels and switch fonts for scripts that need one.
//
// A table is applied whole or not at all when it cannot be parsed; a table
// with fewer than 75 entries applies the ones it has and logs
// "Error XML parssing....". Right-to-left languages ("_ar", "_ir") have
// their texts shaped for a left-to-right renderer, except the five texts of
// the connection panel, which that panel shows as they are.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace velmora {

class LanguageManager : public engine::Component {
 public:
  // ---- Loading and switching ---------------------------------------------------
  // Loads and applies the table of `chosenLanguage`. A missing table leaves
  // the texts as they are; a malformed one logs the parse error and leaves
  // them as they are.
  static void RefreshTexts();
  // Validates and stores `name` (GeneralGlobalVariables::SetMyLanguge), makes
  // it `chosenLanguage` even when it was refused, refreshes the texts, then
  // calls OnLanguageChange of the LanguageBase of every object in the live
  // manager's arrAllMeniWithLanguage, in list order.
  static void SetChangeLanguageSceneMenu(const std::string& name);
  // Adds a screen object with a text controller to the live manager's
  // arrAllMeniWithLanguage (the screens do, as they are built).
  static void AddMenu(engine::GameObject* menu);

  // ---- Fonts ---------------------------------------------------------------------
  // The live manager's fallBackFont while badLanguages contains
  // chosenLanguage (so also while it is empty), else its koreanFont while
  // badLanguages2 contains it, else `myFont`. Without a manager: `myFont`.
  static std::string GetFont(const std::string& myFont);

  // The live manager: kept once found, looked up in the loaded objects again
  // when it has gone. Null when there is none.
  static LanguageManager* Instance();

  // ---- The table -----------------------------------------------------------------
  static constexpr int kPositions = 75;
  // The field at each position; null for positions no screen shows.
  static const std::array<std::string*, kPositions>& Fields();
  // The English text of each position; null where Fields() is null.
  static const std::array<const char*, kPositions>& Defaults();
  static bool IsRightToLeft(std::string_view language) {
    return language == "_ar" || language == "_ir";
  }

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Tests -----------------------------------------------------------------------
  // Every text back to English, chosenLanguage "_eng", no instance.
  static void ResetForTests();

  // ---- Editor fields ---------------------------------------------------------------
  std::string regularFont = "Arial";
  std::string fallBackFont = "NotoSansArabic";
  std::string koreanFont = "NotoSansKR";
  // Screen objects whose LanguageBase is refreshed on a language change.
  std::vector<engine::Ref<engine::GameObject>> arrAllMeniWithLanguage;

  // ---- Process-wide state ----------------------------------------------------------
  static engine::Ref<LanguageManager> instance;
  static std::string chosenLanguage;       // the code whose table is loaded; "_eng" at start
  static const std::string badLanguages;   // "_ch_jp_ar_ir": the fallback font
  static const std::string badLanguages2;  // "_ko": the Korean font

  // The interface texts, by table position (see Fields()).
  static std::string soundOn;
  static std::string soundOff;
  static std::string languages;
  static std::string rate;
  static std::string setName;
  static std::string chooseLanguage;
  static std::string insertName;
  static std::string end;
  static std::string moreGames;
  static std::string watchVideo;
  static std::string chapter;
  static std::string toBeContinue;
  static std::string chapterUnlocked;
  static std::string updatePopUp;
  static std::string completPrevious;
  static std::string settings;
  static std::string hairStyles;
  static std::string hairColours;
  static std::string hairAccessories;
  static std::string eyeColours;
  static std::string outfits;
  static std::string chooseChapter;
  static std::string contentText;
  static std::string vibrateOn;
  static std::string vibrateOff;
  static std::string bugFixed;
  static std::string reportProblem;
  static std::string trailer;
  static std::string play;
  static std::string changeLang;
  static std::string autoUpdate;
  static std::string clearCache;
  static std::string manualUpdate;
  static std::string missingUpdate;
  static std::string newChapter;
  static std::string topComments;
  static std::string post;
  static std::string classic;
  static std::string ombre;
  static std::string adsQuestion;
  static std::string yesContinue;
  static std::string noExit;
  static std::string noInternet;
  static std::string exit;
  static std::string shop;
  static std::string unlockItem;
  static std::string fastPass;
  static std::string buy;
  static std::string freeIn;
  static std::string rewardText;
  static std::string loyalty;
  static std::string days;
  static std::string serverError;
  static std::string dailyTaskHeader;
  static std::string dailyTaskReset;
  static std::string dailyTaskTip;
  static std::string shopnow;
  static std::string limitedEdition;
  // No position in the table: always English.
  static std::string noVideoAvailable;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Start on any screen but the first, and each later arrival of a screen
  // but the first: the stored language, then its texts and the screen's
  // controllers.
  void StartSequence();
  void OnScreenLoaded();

  int screenListener_ = 0;
  bool sequenceRan_ = false;  // by the first screen-load notice, so Start does not repeat it
};

}  // namespace velmora
