#include "src/screens/phone_prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/playback/phone_manager.h"
#include "src/playback/scene_container.h"
#include "src/playback/sms_manager.h"
#include "src/playback/text_box_shadow.h"
#include "src/screens/screen_parts.h"
#include "src/screens/stage_prefabs.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using screens::Dress;
using screens::kScreen;
using screens::Label;
using screens::Picture;
using screens::Rect;

constexpr Color kInk{0.23f, 0.14f, 0.21f, 1};
// The bubbles' own colours, which their rounded caps share.
constexpr Color kOtherBubble{1, 0.973f, 0.941f, 1};
constexpr Color kMeBubble{0.784f, 0.337f, 0.478f, 1};

std::string Contact(const std::string& name, const std::string& prefix) {
  return name.substr(prefix.size());
}

// The stage behind the phone dims; taps pass through to the story's buttons.
void Dim(GameObject* actor) {
  engine::Image* dim = Picture(actor, "Dim", {}, kScreen, {0.16f, 0.08f, 0.16f, 0.55f});
  dim->raycastTarget = false;
}

// The contact's name, shown by ActorNameForPhones when the phone starts.
engine::Text* ContactName(GameObject* parent, Vec2 at, Vec2 size, const std::string& contact,
                          int fontSize) {
  engine::Text* name = Label(parent, "Name", at, size, contact, fontSize);
  name->fontStyle = engine::FontStyle::Bold;
  auto* names = name->gameObject()->AddComponent<ActorNameForPhones>();
  names->actorName = contact;
  names->nameForActor = contact;
  return name;
}

// The actor's picture of the line's emotion stays the actor's direct child
// (the actor manager finds it there); it is moved to where the phone shows
// its contact and drawn over the phone.
void PlaceContactPicture(GameObject* actor, Vec2 at, Vec2 size) {
  GameObject* emotion = actor->Find("emotion", true);
  emotion->transform().SetAnchoredPosition(at);
  emotion->transform().size = size;
  emotion->GetComponent<engine::Image>()->preserveAspect = true;
  emotion->SetAsLastSibling();
}

}  // namespace

std::vector<std::string> PhonePrefabs::ActorNames() {
  return {"Actor_Chat_Nadia", "Actor_Phone_Theo"};
}

GameObject* PhonePrefabs::BuildBubble(GameObject* parent, bool me) {
  engine::ActivationBatch batch;
  // The column's x runs from its left edge: the heroine's bubbles keep right.
  constexpr float kColumn = 720, kMargin = 24;
  const float x = me ? kColumn - kMargin - kBubbleWidth / 2 : kMargin + kBubbleWidth / 2;
  GameObject* bubble = Rect(parent, me ? "MeMessage" : "OtherMessage", {x, 0}, {kBubbleWidth, 100});
  // Sized by Message to its text: a plain middle between two rounded caps.
  const Color colour = me ? kMeBubble : kOtherBubble;
  const std::string side = me ? "Me" : "Other";
  Picture(bubble, "Middle", {}, {kBubbleWidth, 40}, colour)->raycastTarget = false;
  Dress(Picture(bubble, "Top", {}, {kBubbleWidth, 30}, colour), "Bubble_Chat" + side + "_Top");
  Dress(Picture(bubble, "Bottom", {}, {kBubbleWidth, 46}, colour),
        "Bubble_Chat" + side + "_Bottom");
  engine::Text* text = Label(bubble, "Text", {}, {kBubbleWidth - 64, 60}, "", kBubbleFontSize);
  text->color = me ? Color::White() : kInk;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 22;
  text->gameObject()->AddComponent<TextBoxShadow>();
  bubble->AddComponent<Message>();
  return bubble;
}

GameObject* PhonePrefabs::BuildChat(GameObject* parent, const std::string& name) {
  engine::ActivationBatch batch;
  GameObject* actor = StagePrefabs::CanvasActorRoot(parent, name);
  const std::string contact = Contact(name, "Actor_Chat_");
  Dim(actor);
  GameObject* phone = Rect(actor, "Phone", {0, 120}, {800, 1480});
  Dress(Picture(phone, "Body", {}, {800, 1480}, kInk), "Phone_Chat");
  GameObject* header = Rect(phone, "Header", {0, 620}, {700, 140});
  ContactName(header, {70, 0}, {460, 80}, contact, 44)->color = Color::White();

  // The conversation: a column below the header, clipped to the screen.
  GameObject* view = Rect(phone, "MessageAppView", {-360, 530}, {720, 1200});
  view->transform().pivot = {0, 1};
  view->AddComponent<engine::RectMask>();
  GameObject* column = Rect(view, "MessageApp", {}, {720, 0});
  column->transform().pivot = {0, 1};
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 22;
  layout->padding.top = layout->padding.bottom = 24;
  layout->fitHeight = true;
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->content = column;

  auto* sms = phone->AddComponent<SMSManager>();
  sms->messageApp = column;
  sms->messageAppView = scroll;
  sms->meMessage = "ChatMessage_Me";
  sms->otherMessage = "ChatMessage_Other";

  // The text box reads the line unseen here: the bubble shows it.
  GameObject* holder = StagePrefabs::TextHolder(actor, {0, -700});
  holder->AddComponent<engine::CanvasGroup>()->alpha = 0;
  PlaceContactPicture(actor, {-270, 740}, {110, 110});
  return actor;
}

GameObject* PhonePrefabs::BuildCall(GameObject* parent, const std::string& name) {
  engine::ActivationBatch batch;
  GameObject* actor = StagePrefabs::CanvasActorRoot(parent, name);
  const std::string contact = Contact(name, "Actor_Phone_");
  Dim(actor);
  GameObject* phone = Rect(actor, "Phone", {0, 250}, {700, 1240});
  Dress(Picture(phone, "Body", {}, {700, 1240}, kInk), "Phone_Call");
  ContactName(phone, {0, 90}, {600, 90}, contact, 54)->alignment = engine::TextAnchor::MiddleCenter;
  phone->Find("Name")->GetComponent<engine::Text>()->color = Color::White();
  GameObject* ringing = Rect(phone, "Ringing", {}, {700, 1240});
  Dress(Picture(ringing, "Rings", {0, 330}, {420, 420}), "Phone_Rings");
  Dress(Picture(ringing, "Accept", {150, -420}, {140, 140}), "Phone_Accept");
  Dress(Picture(ringing, "Decline", {-150, -420}, {140, 140}), "Phone_Decline");
  GameObject* talking = Rect(phone, "InCall", {}, {700, 1240});
  Dress(Picture(talking, "Voice", {0, -120}, {420, 120}), "Phone_Voice");
  Dress(Picture(talking, "HangUp", {0, -420}, {140, 140}), "Phone_Decline");
  talking->SetActive(false);
  auto* calls = phone->AddComponent<PhoneManager>();
  calls->inCallPhone = talking;
  calls->callPhone = ringing;

  // The caller's lines show in the shared speech bubble below the phone, under
  // the caller's name plate (the book's actor shows the text holder).
  PlaceContactPicture(actor, {0, 580}, {300, 300});
  return actor;
}

void PhonePrefabs::RegisterAll() {
  for (const std::string& name : ActorNames()) {
    const bool chat = name.rfind("Actor_Chat_", 0) == 0;
    Prefabs::Register(name, [name, chat](GameObject* parent) {
      return chat ? BuildChat(parent, name) : BuildCall(parent, name);
    });
  }
  Prefabs::Register("ChatMessage_Me", [](GameObject* parent) { return BuildBubble(parent, true); });
  Prefabs::Register("ChatMessage_Other",
                    [](GameObject* parent) { return BuildBubble(parent, false); });
}

}  // namespace velmora
