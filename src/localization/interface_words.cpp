/*
 * Looks up interface words for the chosen language and rewrites the labels that show them. Of asks
 * ChosenWords, which keeps one language's table in memory and calls Read when the file path
 * changes. InterfaceWord remembers what it last wrote and uses that to tell its own text from one
 * put there by other code.
 */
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

using Words = std::map<std::string, std::string, std::less<>>;

// A language's words by their English text, read from its file.
Words Read(const std::string& path, const std::string& language) {
  Words words;
  const auto text = engine::Runtime::Current().resources().LoadText(path);
  if (!text) return words;  // this language shows the English words
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  if (!parsed) {
    engine::LogError("InterfaceWords: " + path + " could not be parsed (" + parsed.description() +
                     " at offset " + std::to_string(parsed.offset) +
                     "); the English words are shown");
    return words;
  }
  const bool rtl = LanguageManager::IsRightToLeft(language);
  for (const pugi::xml_node word : doc.document_element().children("word")) {
    const std::string english = word.attribute("en").value();
    std::string shown = word.text().get();
    // An entry without its English key or its translation is dropped, so Of falls back to the
    // English; for a repeated key the last usable entry wins.
    if (english.empty() || shown.empty()) continue;
    words[english] = rtl ? TextShaper::Fix(shown, false, false) : std::move(shown);
  }
  return words;
}

// The chosen language's words, read once per content and language (a
// screen looks up every label's word while it is built).
const Words& ChosenWords() {
  static std::string readFrom;  // the file the words below came from
  static Words words;
  if (!engine::Runtime::HasCurrent()) {
    static const Words none;
    return none;
  }
  const engine::Resources& resources = engine::Runtime::Current().resources();
  const std::string path =
      GlobalVariables::projectName + "/XML/Language/Words" + LanguageManager::chosenLanguage;
  // Resource root, project and language are all part of this path, so a change in the path
  // triggers a new read. A failed read is remembered too: the empty table stays until the path
  // changes.
  if (const std::string file = (resources.root() / path).string(); file != readFrom) {
    words = Read(path, LanguageManager::chosenLanguage);
    readFrom = file;
  }
  return words;
}

}  // namespace

std::string InterfaceWords::Of(std::string_view english) {
  const Words& words = ChosenWords();
  // The map's transparent comparator lets the string_view be searched for without building a
  // string.
  const auto it = words.find(english);
  return it == words.end() ? std::string(english) : it->second;
}

}  // namespace velmora

namespace velmora {

void InterfaceWord::FollowLanguage() {
  auto* label = gameObject()->GetComponent<engine::Text>();
  // A label switched from "Home" to "Accueil" is compared with "Accueil" next time; if it reads
  // "12" by then, it is left alone.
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
