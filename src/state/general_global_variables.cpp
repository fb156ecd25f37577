/*
 * Holds the interface language and a few shared settings in static members, with the language and
 * the messaging topic kept in the preferences. SetStoryShop brings the stored language into memory
 * at start, and SetMyLanguge is the path by which a new code is checked, taken over and saved.
 * Both rely on IsKnownLanguage, and the store is reached through the current Runtime, which must
 * exist first.
 */
#include "src/state/general_global_variables.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"

namespace velmora {
namespace {

// Every known code occurs in this text; the test is a substring test.
constexpr std::string_view kLanguages =
    "_usa_eng_srb_ru_fr_de_es_pt_ita_tr_pl_el_hols_br_ar_ir_ja_id_ko_ch";
constexpr std::string_view kDefaultLanguage = "_usa";
constexpr std::string_view kTopicKey = "FirebaseTessaroTopic";

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

}  // namespace

bool GeneralGlobalVariables::disableGUI = false;
std::string GeneralGlobalVariables::strMyLanguage = std::string(kDefaultLanguage);
float GeneralGlobalVariables::timeForScrollRefresh = 0.5f;

bool GeneralGlobalVariables::IsKnownLanguage(std::string_view language) {
  // The name check comes first because the code also serves as a folder name.
  return engine::Resources::IsSafeName(language) &&
         kLanguages.find(language) != std::string_view::npos;
}

void GeneralGlobalVariables::SetStoryShop() {
  engine::Preferences& prefs = Prefs();
  if (prefs.HasKey("choosenLanguage")) {
    const std::string stored = prefs.GetString("choosenLanguage");
    // The two retired codes need their own tests because they pass the substring test: "_hol" is
    // found inside "_hols", and "_el" is still in the list.
    if (stored != "_hol" && stored != "_el" && IsKnownLanguage(stored)) {
      strMyLanguage = stored;
      return;
    }
    // Retired codes are replaced silently; only an unknown one is logged.
    if (!IsKnownLanguage(stored))
      engine::LogError("GeneralGlobalVariables: the stored language \"" + stored +
                       "\" is not usable; switching to " + std::string(kDefaultLanguage));
  }
  // Going through the setter also overwrites the stored code, so the next start finds "_usa".
  SetMyLanguge(std::string(kDefaultLanguage));
}

void GeneralGlobalVariables::SetMyLanguge(const std::string& language) {
  if (!IsKnownLanguage(language)) {
    engine::LogError("Jezik --" + language + "-- ne postoji u listi jezika!!!");
    return;
  }
  strMyLanguage = language;
  Prefs().SetString("choosenLanguage", language);
  Prefs().Save();
}

std::filesystem::path GeneralGlobalVariables::GetDataPath() {
  return engine::Runtime::Current().dataFolder();
}

std::string GeneralGlobalVariables::GetFireBaseTopic() {
  return Prefs().GetString(kTopicKey, "Velmora_gp_usa");
}

void GeneralGlobalVariables::SetFireBaseTopic(const std::string& topic) {
  Prefs().SetString(kTopicKey, topic);
  Prefs().Save();
}

void GeneralGlobalVariables::ResetForTests() {
  disableGUI = false;
  strMyLanguage = std::string(kDefaultLanguage);
  timeForScrollRefresh = 0.5f;
}

}  // namespace velmora
