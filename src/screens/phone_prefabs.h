#pragma once
// The in-story phones (what the engine's editor would hold as prefabs),
// flat actors registered with Prefabs:
//
// - chats "Actor_Chat_" + contact: a phone in the hand over the dimmed
//   stage, the contact's picture ("emotion") and name in its header, and
//   the conversation: "Phone" (SMSManager) with the scrolling, clipped
//   column "Phone/MessageAppView/MessageApp" that the bubbles pile up in.
//   The text box parks in a transparent holder: the bubbles show the line.
// - calls "Actor_Phone_" + contact: the phone with the caller's picture and
//   name; "Phone" (PhoneManager) switches "Phone/Ringing" and
//   "Phone/InCall"; the caller's lines show in the actor's own bubble.
// - the chat's bubbles "ChatMessage_Me" and "ChatMessage_Other" (Message
//   with its mirror, TextBoxShadow, on its child "Text").
//
// The contact is the actor key after the prefix ("Actor_Chat_Nadia" shows
// "Nadia"), named by ActorNameForPhones.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class PhonePrefabs {
 public:
  // Registers every phone prefab with Prefabs.
  static void RegisterAll();
  // The chat and call actors.
  static std::vector<std::string> ActorNames();

  static engine::GameObject* BuildChat(engine::GameObject* parent, const std::string& name);
  static engine::GameObject* BuildCall(engine::GameObject* parent, const std::string& name);
  static engine::GameObject* BuildBubble(engine::GameObject* parent, bool me);

  // The bubbles' width and their text's size.
  static constexpr float kBubbleWidth = 560;
  static constexpr int kBubbleFontSize = 34;
};

}  // namespace velmora
