#pragma once
// GeneralGlobalVariables: the interface and story language, the messaging
// topic, and a few interface settings shared by every screen. Static only.

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

class GeneralGlobalVariables {
 public:
  // ---- Language ---------------------------------------------------------------
  // Takes the stored "choosenLanguage"; a missing, retired ("_hol", "_el")
  // or unusable stored code becomes "_usa" through SetMyLanguge.
  static void SetStoryShop();
  // Accepts a code found within the list of known languages that is also a
  // safe folder name (it names the folder of the scene files): it becomes
  // strMyLanguage and is stored. Anything else logs
  // "Jezik --" + code + "-- ne postoji u listi jezika!!!" and changes nothing.
  static void SetMyLanguge(const std::string& language);
  // Whether SetMyLanguge would accept `language`.
  static bool IsKnownLanguage(std::string_view language);

  // ---- Files and services ---------------------------------------------------------
  // The application's persistent data folder (the outfit, blog and unlock files).
  static std::filesystem::path GetDataPath();
  // The stored "FirebaseTessaroTopic", or "Velmora_gp_usa".
  static std::string GetFireBaseTopic();
  static void SetFireBaseTopic(const std::string& topic);

  // ---- Tests ------------------------------------------------------------------------
  static void ResetForTests();

  // ---- State --------------------------------------------------------------------------
  static bool disableGUI;             // true while an interface control is pressed or dragged
  static std::string strMyLanguage;   // "_usa": scene-file folder and translation key
  static float timeForScrollRefresh;  // seconds before the chapter list and menus open
};

}  // namespace velmora
