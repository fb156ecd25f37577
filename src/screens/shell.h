#pragma once
// The application shell as the screens carry it: the back key, the message
// pop-up, the options panel, the first run's language chooser and name
// entry, the shop panel and balance, the connection panel, and the text
// controllers that make each screen follow the chosen language.
//
// Objects sit at the paths the game looks them up by:
//   Canvas                      EscapeButton (and on the main menu ShopManager,
//                               CoinAwardChecker, Language_MainMenu)
//   Canvas/PopUp                PopUpManager (hidden until a message comes)
//   Canvas/Options              AplicationOptionController, Language_Options
//   Canvas/Options/FAQ          the help pages
//   Canvas/StartLanguage        the first run's chooser (AplicationOptionController,
//                               StartNameAfterLanguage, Language_StartLanguage)
//   Canvas/InsertName           the name entry (Language_InsertName)
//   Canvas/Shop                 the shop panel (ShopLangManager on its title)
//   Canvas/NoInternetPanel(Clone)  the connection banner (made by InternetManager)

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/localization/language_controllers.h"

namespace engine {
class GameObject;
class Runtime;
class Text;
}  // namespace engine

namespace velmora::screens {

// A screen's own text controller: every label below it follows the
// language's font (as Language_MainMenu), and the labels it is given show
// their language-table texts again on each language change, as do the
// screen parts it is told to refresh (a chapter button's caption).
class ScreenTexts : public Language_MainMenu {
 public:
  void Show(engine::Text* label, const std::string* field);
  void Refresh(std::function<void()> refresh);
  void OnLanguageChange() override;

 private:
  std::vector<std::pair<engine::Ref<engine::Text>, const std::string*>> texts_;
  std::vector<std::function<void()>> refreshes_;
};

// The language codes that ship an interface table, English first.
std::vector<std::string> ShippedLanguages(engine::Runtime& runtime);
// A language's name in its own language ("Français"); the code when unknown.
std::string NativeLanguageName(std::string_view code);

// The back key on `canvas`, starting in `state` (empty: the screen's default).
void AddEscapeButton(engine::GameObject* canvas, std::string state = {});
// The screen's text controller on `object`, registered with the language tables.
ScreenTexts* AddScreenFonts(engine::GameObject* object);
// The message pop-up "Canvas/PopUp"; wires the back key to its close buttons.
engine::GameObject* AddPopUp(engine::GameObject* canvas);
// The connection panel the InternetManager puts under a screen's canvas.
engine::GameObject* BuildNoInternetPanel(engine::GameObject* canvas);

// ---- The main menu's shell --------------------------------------------------------------
// The header of the main menu panel `menu`: the options button, the coin
// balance and the shop button; the options, chooser, name entry and shop
// panels under `canvas`.
// Answers the menu's text controller.
ScreenTexts* AddMainMenuShell(engine::Runtime& runtime, engine::GameObject* canvas,
                              engine::GameObject* menu);

}  // namespace velmora::screens
