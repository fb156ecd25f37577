/*
 * Loads the interface texts of one language from an XML table into static strings and tells the
 * open screens to show them. A switch runs in a fixed order: the code is stored, RefreshTexts
 * fills the strings, then the registered controllers are called, so they read texts that are
 * already new. StartSequence runs that switch with the stored language on the manager's start or a
 * screen's arrival, while the first screen takes its code from the preferences and only loads
 * texts. The strings and the chosen code are static, so loading works without a live manager; the
 * menu list and the fonts need one.
 */
#include "src/localization/language_manager.h"

#include <pugixml.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "src/localization/interface_words.h"
#include "src/localization/language_base.h"
#include "src/localization/text_shaper.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"

namespace velmora {

engine::Ref<LanguageManager> LanguageManager::instance;
std::string LanguageManager::chosenLanguage = "_eng";
const std::string LanguageManager::badLanguages = "_ch_jp_ar_ir";
const std::string LanguageManager::badLanguages2 = "_ko";

namespace {

// All text inside an element, nested elements included, in document order.
// Walked with the tree's own links rather than by recursion, so however
// deeply an entry nests it cannot exhaust the stack.
void AppendText(const pugi::xml_node& entry, std::string& out) {
  // For an entry holding "a", a nested element with "c", then "d", the walk goes down into the
  // nested element, climbs back and yields "acd". An empty entry has no first child, so nothing is
  // appended.
  pugi::xml_node node = entry.first_child();
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) out += node.value();
    if (node.type() == pugi::node_element && node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != entry && !node.next_sibling()) node = node.parent();
    if (node == entry) break;
    node = node.next_sibling();
  }
}

// The texts of the connection panel, which is shown as it is.
bool KeepsItsDirection(const std::string* field) {
  // Compares addresses, not contents, so a field is recognised whatever text the current language
  // has put in it.
  return field == &LanguageManager::adsQuestion || field == &LanguageManager::yesContinue ||
         field == &LanguageManager::noExit || field == &LanguageManager::noInternet ||
         field == &LanguageManager::exit;
}

}  // namespace

// ---- Loading and switching -----------------------------------------------------------

void LanguageManager::RefreshTexts() {
  if (!engine::Runtime::HasCurrent()) return;
  const std::string path = GlobalVariables::projectName + "/XML/Language/Language" + chosenLanguage;
  const auto text = engine::Runtime::Current().resources().LoadText(path);
  if (!text) return;

  // The document owns the nodes and the entries below are only handles into it, so it must stay
  // alive until the last text is copied.
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  if (!parsed) {
    engine::LogError("LanguageManager: the table " + path +
                     " could not be parsed: " + parsed.description() + " at offset " +
                     std::to_string(parsed.offset) + "; the texts stay as they were");
    return;
  }

  // Only elements are counted, so comments or stray text between them do not shift the positions.
  std::vector<pugi::xml_node> entries;
  for (const pugi::xml_node& child : doc.document_element().children())
    if (child.type() == pugi::node_element) entries.push_back(child);

  const auto& fields = Fields();
  bool complete = true;
  for (int i = 0; i < kPositions; ++i) {
    // With 60 entries, positions 0 to 59 are applied, then position 60 logs once and ends the
    // loop. Entries past the last position are ignored.
    if (i >= static_cast<int>(entries.size())) {
      engine::LogError("Error XML parssing....");
      complete = false;
      break;
    }
    // An entry without a field still uses up its position. An empty entry with a field blanks that
    // text.
    if (!fields[i]) continue;
    std::string value;
    AppendText(entries[i], value);
    *fields[i] = std::move(value);
  }
  // The shaping below goes over every field, so it needs every field freshly read. After a short
  // table the fields past its end still hold earlier texts, which may already be shaped.
  if (!complete || !IsRightToLeft(chosenLanguage)) return;
  for (std::string* field : fields)
    if (field && !KeepsItsDirection(field)) *field = TextShaper::Fix(*field, false, false);
}

void LanguageManager::SetChangeLanguageSceneMenu(const std::string& name) {
  GeneralGlobalVariables::SetMyLanguge(name);
  chosenLanguage = name;
  RefreshTexts();
  if (engine::Runtime::HasCurrent()) InterfaceWord::FollowLanguage(engine::Runtime::Current());
  LanguageManager* manager = Instance();
  if (!manager) return;
  // A controller may change the list (by opening a panel); walk a copy.
  const auto menus = manager->arrAllMeniWithLanguage;
  // Entries can be gone objects or objects without a LanguageBase; both are passed over.
  for (const auto& menu : menus) {
    if (!menu) continue;
    if (LanguageBase* controller = menu->GetComponent<LanguageBase>())
      controller->OnLanguageChange();
  }
}

void LanguageManager::AddMenu(engine::GameObject* menu) {
  LanguageManager* manager = Instance();
  if (!manager || !menu) return;
  // Drops gone objects before adding, so the list does not grow with closed screens. Duplicates
  // are kept: a menu added twice is refreshed twice.
  std::erase_if(manager->arrAllMeniWithLanguage, [](const auto& m) { return !m; });
  manager->arrAllMeniWithLanguage.emplace_back(menu);
}

// ---- Fonts -----------------------------------------------------------------------------

std::string LanguageManager::GetFont(const std::string& myFont) {
  const LanguageManager* manager = Instance();
  if (!manager) return myFont;
  // A substring search: "_ar" is found inside "_ch_jp_ar_ir", "_ko" only in the second list, and
  // "_eng" in neither, so it keeps the caller's font.
  if (badLanguages.find(chosenLanguage) != std::string::npos) return manager->fallBackFont;
  if (badLanguages2.find(chosenLanguage) != std::string::npos) return manager->koreanFont;
  return myFont;
}

LanguageManager* LanguageManager::Instance() {
  if (!instance && engine::Runtime::HasCurrent())
    instance = engine::Runtime::Current().FindObjectOfType<LanguageManager>();
  return instance.get();
}

// ---- Lifecycle ---------------------------------------------------------------------------

void LanguageManager::Start() {
  // Skips the first screen, which OnScreenLoaded serves, and a sequence that a screen notice has
  // already run.
  if (sequenceRan_ || runtime().activeScreenIndex() == 0) return;
  StartSequence();
}

void LanguageManager::StartSequence() {
  sequenceRan_ = true;
  // The list names the objects of the screen now open; those of screens gone are dropped.
  std::erase_if(arrAllMeniWithLanguage, [](const auto& menu) { return !menu; });
  // Set before the switch below, so its Instance() call finds this manager without a search.
  if (!instance) instance = this;
  GeneralGlobalVariables::SetStoryShop();
  SetChangeLanguageSceneMenu(GeneralGlobalVariables::strMyLanguage);
}

void LanguageManager::OnEnable() {
  // Zero means no listener is held, which keeps a repeated enable from adding a second one. The
  // callback captures this object, so OnDisable has to remove it.
  if (screenListener_ != 0) return;
  screenListener_ =
      runtime().AddScreenLoadedListener([this](const std::string&) { OnScreenLoaded(); });
}

void LanguageManager::OnDisable() {
  if (screenListener_ == 0) return;
  runtime().RemoveScreenLoadedListener(screenListener_);
  screenListener_ = 0;
}

void LanguageManager::OnScreenLoaded() {
  const int index = runtime().activeScreenIndex();
  // The manager lives for the whole run, so each screen's arrival stands
  // for a screen's own manager starting: every screen but the first gets
  // the stored language and its controllers refreshed.
  if (index > 0) {
    StartSequence();
  } else if (index == 0) {
    chosenLanguage = runtime().prefs().GetString("choosenLanguage", "");
    RefreshTexts();
  }
}

bool LanguageManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = LanguageManager;
  static constexpr engine::Method<Self> kMethods[] = {
      {"RefreshTexts", [](Self&, const engine::MessageArg&) { RefreshTexts(); }},
      {"SetChangeLanguageSceneMenu",
       [](Self&, const engine::MessageArg& a) {
         SetChangeLanguageSceneMenu(engine::ArgString(a));
       }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

// ---- Tests ---------------------------------------------------------------------------------

void LanguageManager::ResetForTests() {
  // Both arrays are null at the same positions, so a non-null field has a default to copy.
  // noVideoAvailable has no position and is reset by hand.
  const auto& fields = Fields();
  for (int i = 0; i < kPositions; ++i)
    if (fields[i]) *fields[i] = Defaults()[i];
  noVideoAvailable = "No Video Available!";
  chosenLanguage = "_eng";
  instance = nullptr;
}

}  // namespace velmora
