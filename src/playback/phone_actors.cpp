/*
 * Tells phone actors by a case-sensitive substring of the object's name and looks up their phone
 * child; Phone checks for null before reading the name.
 */
#include "src/playback/phone_actors.h"

#include "engine/core/game_object.h"

namespace velmora::PhoneActors {

bool IsPhoneActor(std::string_view objectName) {
  for (std::string_view mark : {"Chat", "Phone", "phone"})
    if (objectName.find(mark) != std::string_view::npos) return true;
  return false;
}

engine::GameObject* Phone(engine::GameObject* actor) {
  if (!actor || !IsPhoneActor(actor->name())) return nullptr;
  return actor->Find("Phone", true);
}

}  // namespace velmora::PhoneActors
