#include "src/localization/interface_words.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/resources.h"
#include "engine/ui/text.h"
#include "src/localization/language_manager.h"
#include "src/localization/text_shaper.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

// The chosen language's words by their English text (read on each lookup:
// the file is small and the screens look words up only when they are built).
std::map<std::string, std::string, std::less<>> Read(const std::string& language) {
  std::map<std::string, std::string, std::less<>> words;
  if (!engine::Runtime::HasCurrent()) return words;
  const std::string path = GlobalVariables::projectName + "/XML/Language/Words" + language;
  const auto text = engine::Runtime::Current().resources().LoadText(path);
  if (!text) return words;  // this language shows the English words
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  if (!parsed) {
    static std::string said;
    if (said != path)
      engine::LogError("InterfaceWords: " + path + " could not be parsed (" + parsed.description() +
                       " at offset " + std::to_string(parsed.offset) +
                       "); the English words are shown");
    said = path;
    return words;
  }
  const bool rtl = LanguageManager::IsRightToLeft(language);
  for (const pugi::xml_node word : doc.document_element().children("word")) {
    const std::string english = word.attribute("en").value();
    std::string shown = word.text().get();
    if (english.empty() || shown.empty()) continue;
    words[english] = rtl ? TextShaper::Fix(shown, false, false) : std::move(shown);
  }
  return words;
}

}  // namespace

std::string InterfaceWords::Of(std::string_view english) {
  const auto words = Read(LanguageManager::chosenLanguage);
  const auto it = words.find(english);
  return it == words.end() ? std::string(english) : it->second;
}

}  // namespace velmora

namespace velmora {

void InterfaceWord::FollowLanguage() {
  auto* label = gameObject()->GetComponent<engine::Text>();
  if (!label || label->text != shown) return;
  shown = InterfaceWords::Of(english);
  label->text = shown;
}

void InterfaceWord::FollowLanguage(engine::Runtime& runtime) {
  for (engine::GameObject* root : runtime.Roots())
    for (InterfaceWord* word : root->GetComponentsInChildren<InterfaceWord>(true))
      word->FollowLanguage();
}

}  // namespace velmora
