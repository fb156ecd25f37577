/*
 * Switches a call between its talking and ringing screens on message, and fills a contact label
 * once at start. The label's name comes from the player's name, the story book or the label's
 * default, and is then shaped for the language.
 */
#include "src/playback/phone_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/localization/language_manager.h"
#include "src/localization/story_text.h"
#include "src/state/global_variables.h"
#include "src/story/actor_data.h"
#include "src/story/story_book.h"

namespace velmora {

// ---- PhoneManager ------------------------------------------------------------------------

void PhoneManager::InCall(bool talking) {
  if (inCallPhone) inCallPhone->SetActive(talking);
  if (callPhone) callPhone->SetActive(!talking);
}

bool PhoneManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<PhoneManager> kMethods[] = {
      {"InCall",
       [](PhoneManager& s, const engine::MessageArg& a) { s.InCall(engine::ArgInt(a) != 0); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

// ---- ActorNameForPhones --------------------------------------------------------------------

std::string ActorNameForPhones::NameShown() const {
  // The default stays when there is no book, the book has no such actor, or the actor has no name
  // in the chosen language.
  std::string name = nameForActor;
  if (actorName == "Me") {
    name = GlobalVariables::strMyName;
  } else if (StoryBook* book = GlobalVariables::storyBook.get()) {
    if (ActorData* data = book->GetActorData(actorName)) {
      auto it = data->dicNames.find(LanguageManager::chosenLanguage);
      if (it != data->dicNames.end()) name = it->second;
    }
  }
  return StoryText::ShapeForLanguage(std::move(name));
}

void ActorNameForPhones::Start() {
  if (auto* label = gameObject()->GetComponent<engine::Text>()) label->text = NameShown();
}

}  // namespace velmora
