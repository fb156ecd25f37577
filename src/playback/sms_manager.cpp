/*
 * Builds a chat column out of bubble prefabs and keeps each bubble's size in step with its text.
 * Adding a bubble first freezes the ones before it, then copies the template under the column and
 * starts a routine that scrolls down on the next frame. After that two per-frame passes share the
 * work: the manager's keeps the view at the bottom, and each bubble's derives label, body and cap
 * sizes from one cached text height.
 */
#include "src/playback/sms_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measure.h"
#include "src/playback/scene_container.h"
#include "src/playback/text_box_shadow.h"

namespace velmora {

// ---- SMSManager --------------------------------------------------------------------------

void SMSManager::AddMessage(bool me) {
  // Freezing comes before the template is looked up, so the older bubbles are frozen even when no
  // new one can be added.
  PushToOld();
  const std::string& bubble = me ? meMessage : otherMessage;
  engine::GameObject* copy = messageApp ? Prefabs::Instantiate(bubble, messageApp.get()) : nullptr;
  if (!copy) {
    engine::LogWarning("SMSManager: no bubble \"" + bubble + "\" could be added on " +
                       gameObject()->name());
    return;
  }
  messages.push_back(copy);
  if (auto* message = copy->GetComponent<Message>(); message && message->textScript)
    message->textScript->Mirror();
  StartRoutine("WaitForScroll", WaitForScroll());
}

void SMSManager::PushToOld() {
  for (const auto& bubble : messages)
    if (bubble)
      if (auto* message = bubble->GetComponent<Message>()) message->RemoveTextBoxShadow();
}

void SMSManager::DeleteConversation() {
  // The list may hold empty references, hence the test. It is cleared afterwards so that PushToOld
  // finds no destroyed bubbles.
  for (const auto& bubble : messages)
    if (bubble) engine::GameObject::Destroy(bubble.get());
  messages.clear();
}

engine::Routine SMSManager::WaitForScroll() {
  co_await engine::NextFrame{};
  if (messageAppView) messageAppView->SetVerticalNormalizedPosition(0);
}

void SMSManager::LateUpdate() {
  // Position 0 is the end with the newest bubble. A reader who has scrolled up has a position
  // above 0 and is left there.
  if (messageAppView && messageAppView->verticalNormalizedPosition() <= 0)
    messageAppView->UpdateContentPosition();
}

bool SMSManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = SMSManager;
  using Arg = engine::MessageArg;
  static constexpr engine::Method<Self> kMethods[] = {
      {"AddMessage", [](Self& s, const Arg& a) { s.AddMessage(engine::ArgInt(a) != 0); }},
      {"PushToOld", [](Self& s, const Arg&) { s.PushToOld(); }},
      {"DeleteConversation", [](Self& s, const Arg&) { s.DeleteConversation(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

// ---- Message --------------------------------------------------------------------------------

void Message::Awake() {
  // A mirror assigned beforehand wins over the search. The label is kept separately because
  // LateUpdate still needs it after the mirror is gone.
  if (!textScript) textScript = gameObject()->GetComponentInChildren<TextBoxShadow>(true);
  if (textScript) label_ = textScript->gameObject()->GetComponent<engine::Text>();
  top_ = gameObject()->Find("Top", true);
  middle_ = gameObject()->Find("Middle", true);
  bottom_ = gameObject()->Find("Bottom", true);
}

void Message::RemoveTextBoxShadow() {
  TextBoxShadow* mirror = textScript.get();
  if (!mirror) return;
  // The last copy must come before the mirror is switched off. Clearing textScript makes IsFrozen
  // true at once, whenever the destruction takes effect.
  mirror->Mirror();
  mirror->SetEnabled(false);
  engine::GameObject::Destroy(mirror);
  textScript = nullptr;
}

int Message::EstimatedLines(std::size_t characters, float width, int fontSize) {
  // At width 400 and font size 40 a line holds 400 / 20 = 20 characters, so 45 characters give
  // ceil(2.25) = 3 lines. Empty text still counts as one line.
  const float perLine = std::max(1.0f, std::floor(width / (0.5f * static_cast<float>(fontSize))));
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(characters) / perLine)));
}

float Message::TextHeight(const engine::Text& label) const {
  const float width = label.transform().size.x;
  if (engine::TextMeasure* measure = runtime().textMeasure()) {
    // Measured a little narrower and taller than the label, so that the
    // text still fits when it is drawn at a smaller pixel size, where the
    // letters round to slightly other widths.
    if (const float measured = measure->Height(label, width * 0.96f); measured > 0)
      return measured * 1.04f;
  }
  // Also reached when the measure returns zero or less. Three lines at size 40 and line spacing 1
  // give 3 * 40 * 1.25 = 150.
  const int lines = EstimatedLines(label.characterCount(), width, label.fontSize);
  return static_cast<float>(lines) * static_cast<float>(label.fontSize) * 1.25f * label.lineSpacing;
}

void Message::LateUpdate() {
  engine::Text* label = label_.get();
  if (!label) return;
  // Measured again only when what it depends on changes: a frozen bubble
  // keeps its height without laying its text out every frame.
  const float width = label->transform().size.x;
  const engine::TextMeasure* measure = runtime().textMeasure();
  // The stored width starts at -1, which no real label width equals, so the first pass measures.
  if (!sized_.Matches(*label, width, measure)) {
    sized_ = {label->text,        label->font, label->fontStyle, label->fontSize,
              label->lineSpacing, width,       measure};
    textHeight_ = TextHeight(*label);
  }
  label->transform().size.y = textHeight_;
  const float height = textHeight_ + verticalPadding;
  // Offsets count from the bubble's centre. With text height 150 and the default sizes the height
  // is 198, the top cap sits at 99 - 15 = 84, the bottom cap at -99 + 23 = -76, and the middle is
  // 122 + 4 = 126 tall, centred at 8.
  transform().size.y = height;
  if (top_) top_->transform().SetAnchoredPosition({0, height / 2 - topHeight / 2});
  if (bottom_) bottom_->transform().SetAnchoredPosition({0, -height / 2 + bottomHeight / 2});
  if (middle_) {
    // A little into both caps, so no seam shows where they meet.
    middle_->transform().size.y = std::max(0.0f, height - topHeight - bottomHeight) + 4;
    middle_->transform().SetAnchoredPosition({0, (bottomHeight - topHeight) / 2});
  }
}

}  // namespace velmora
