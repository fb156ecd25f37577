/*
 * Fits the panel to the item on trial in two steps: enabling it puts up a neutral state and
 * schedules ShowOffer, which then picks buttons, price and texts by the item's kind. Disabling it
 * undoes those choices before the next opening.
 */
#include "src/editor/unlock_panel.h"

#include "engine/core/log.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_scroll_item.h"
#include "src/localization/language_manager.h"
#include "src/services/corvenna_cms.h"

namespace velmora {

engine::GameObject* UnlockPanel::PriceHolder() const {
  return costText ? costText->gameObject()->parent() : nullptr;
}

void UnlockPanel::OnEnable() {
  // ShowOffer may have hidden the price for a limited-edition item and OnDisable restores only its
  // position, so it is made visible here.
  if (engine::GameObject* price = PriceHolder()) {
    originalCostPos = price->transform().localPosition;
    price->SetActive(true);
  }
  originalText = LanguageManager::unlockItem;
  if (unlockText) unlockText->text = originalText;
  if (screenshotBtn) screenshotBtn->SetActive(false);
  Invoke("ShowOffer", 0.02);
}

void UnlockPanel::ShowOffer() {
  EditorScrollItem* item = editor ? editor->lastSelected.get() : nullptr;
  if (!item) return;
  // Special and limited items lose both the video and the coin payment; a special one still gets
  // its price written below.
  if (item->isSpecialItem || item->isLimitedEditionItem) {
    if (videoBtn) videoBtn->SetActive(false);
    if (okBtn) okBtn->interactable = false;
  } else if (CorvennaCMS* service = CorvennaCMS::Instance()) {
    // The button is set first so that the service already has it when asked about the reward.
    service->buttonToDisable = videoBtn;
    service->IsActionLoaded("Reward");
  }
  if (item->isLimitedEditionItem) {
    if (engine::GameObject* price = PriceHolder()) price->SetActive(false);
    if (unlockText) unlockText->text = LanguageManager::limitedEdition;
    if (shopNow) {
      shopNow->gameObject()->SetActive(true);
      if (auto* label = shopNow->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->text = LanguageManager::shopnow;
    }
  } else {
    if (costText) costText->text = std::to_string(item->cost);
    if (unlockText) unlockText->text = originalText;
  }
}

void UnlockPanel::OnDisable() {
  // If the panel is hidden within the 0.02 s, the pending offer must not undo the resets below.
  CancelInvoke("ShowOffer");
  if (videoBtn) videoBtn->SetActive(true);
  if (engine::GameObject* price = PriceHolder()) price->transform().localPosition = originalCostPos;
  if (okBtn) okBtn->interactable = true;
  if (screenshotBtn) screenshotBtn->SetActive(true);
  if (unlockText) unlockText->text = originalText;
  if (shopNow) shopNow->gameObject()->SetActive(false);
}

void UnlockPanel::SayNoVideo() {
  if (unlockText) unlockText->text = LanguageManager::noVideoAvailable;
}

bool UnlockPanel::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "ShowOffer") {
    ShowOffer();
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
