#pragma once
// The in-story call and the phone's labels.
//
// PhoneManager (on the child "Phone" of a call actor) switches the call's
// screens: the talking screen while talking, the ringing screen (when the
// phone has one) otherwise. Message by method name: "InCall" (int, 1 talking).
//
// ActorNameForPhones (on a label) shows a contact's name when it starts:
// the player's chosen name for "Me"; for any other actor key the story
// book's name for the chosen language, or the label's own default when the
// book has none. Right-to-left languages get the name shaped (the
// player's own name too, so an Arabic-script name reads joined and in order).

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace velmora {

class PhoneManager : public engine::Component {
 public:
  void InCall(bool talking);

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  engine::Ref<engine::GameObject> inCallPhone;  // editor: the talking screen
  engine::Ref<engine::GameObject> callPhone;    // editor: the ringing screen, or none
};

class ActorNameForPhones : public engine::Component {
 public:
  // The label's text for the current name and language.
  std::string NameShown() const;

  std::string actorName;     // editor: the actor key
  std::string nameForActor;  // editor: the default label text

 protected:
  void Start() override;
};

}  // namespace velmora
