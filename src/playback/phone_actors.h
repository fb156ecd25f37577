#pragma once
// PhoneActors: the one rule for which actors carry an in-story phone.
//
// An actor whose object name contains "Chat", "Phone" or "phone" is a phone
// actor; its phone is its child "Phone". What that child holds decides what
// it answers: a chat's SMSManager takes "AddMessage" and "PushToOld", a
// call's PhoneManager takes "InCall" (all by method name). So the story's
// SMSMe / SMSOther, the end of each line (freezing the bubbles), InCall,
// Call, Phone and the closing of a leaving actor's phone all ask the same
// question, and a chat named "Actor_Chat_X" has its bubbles frozen as well
// as added.

#include <string_view>

namespace engine {
class GameObject;
}

namespace velmora::PhoneActors {

bool IsPhoneActor(std::string_view objectName);
// The phone of `actor` (its child "Phone"), or null when `actor` is none,
// not a phone actor, or has no phone.
engine::GameObject* Phone(engine::GameObject* actor);

}  // namespace velmora::PhoneActors
