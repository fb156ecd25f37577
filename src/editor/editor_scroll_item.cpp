/*
 * Turns a tap on a list item into a pick in EditorChapterManager and handles buying or earning a
 * locked item. SelectItem settles the lock state first, then remembers the item as the editor's
 * lastSelected, then calls the manager's method for the item's type. The unlock panel later acts
 * on that lastSelected, through coins or a rewarded video, and both ways end in UpdateUnlocks. The
 * lock mark's visibility is itself the locked state, so the order in which it is tested and hidden
 * matters.
 */
#include "src/editor/editor_scroll_item.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "src/audio/sound_manager.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/unlock_panel.h"
#include "src/services/corvenna_cms.h"
#include "src/shop/shop_manager.h"

namespace velmora {

using TYPE = EditorScrollItem::TYPE;

// ---- The player -------------------------------------------------------------------------

void EditorScrollItem::SelectItem() {
  EditorChapterManager* e = editor.get();
  if (!e) {
    engine::LogWarning("EditorScrollItem: " + name() + " has no editor; the tap does nothing");
    return;
  }
  // An item without a lock mark skips this block, so lastSelectedIsUnlocked and the unlock panel
  // stay as they were.
  if (locker) {
    if (IsLocked()) {
      e->lastSelectedIsUnlocked = false;
      if (e->unlockPanel) {
        // Hidden and shown again, so that it opens anew for this item.
        e->unlockPanel->SetActive(false);
        e->unlockPanel->SetActive(true);
      }
      FireLockTrigger("Clicked");
    } else {
      e->lastSelectedIsUnlocked = true;
      // Remembered per list, so that the editor can return to this item when a later trial of a
      // locked one ends.
      e->ItemUnlocked(this);
      if (e->unlockPanel) e->unlockPanel->SetActive(false);
    }
    // Read before lastSelected is overwritten below. The previous item's animation is reset only
    // if it is another item and still locked; tapping the same locked item twice leaves it alone.
    EditorScrollItem* previous = e->lastSelected.get();
    if (previous && previous != this && previous->IsLocked()) {
      engine::Log("Saljem Trigger objektu: " + previous->name());
      previous->FireLockTrigger("Declicked", "Clicked");
    }
  }
  // Colour swatches never become the item the unlock panel acts on.
  if (scrollItemType != TYPE::HairColor && scrollItemType != TYPE::HairColor2 &&
      scrollItemType != TYPE::EyesColor && scrollItemType != TYPE::ColorClothes)
    e->lastSelected = this;

  // The pick runs for locked items too, which is how they are tried on.
  switch (scrollItemType) {
    case TYPE::HairType:
      e->SetHairType(this);
      break;
    case TYPE::HairColor:
      e->PickHairColor(this);
      break;
    case TYPE::HairColor2:
      e->ColorPickerHair2(this);
      break;
    case TYPE::Clothes:
      e->SetClothesType(this);
      break;
    case TYPE::SkinColor:
      e->ColorPickerSkin(this);
      break;
    case TYPE::LipsColor:
      e->ColorPickerLips(this);
      break;
    case TYPE::EyesColor:
      e->DetermineEye(this);
      break;
    case TYPE::EyebrowColor:
      e->ColorPickerEyebrow(this);
      break;
    case TYPE::ShadeColor:
      e->ColorPickerShade(this);
      break;
    case TYPE::ColorClothes:
      e->ColorPickerClothes(this);
      break;
    case TYPE::CustomClothes:
      e->EquipClothes(this);
      break;
    case TYPE::Earrings:
      e->SetEarringType(this);
      break;
    case TYPE::Glasses:
      e->SetGlassesType(this);
      break;
    case TYPE::Necklaces:
      e->SetNecklaceType(this);
      break;
  }
  // Comes after the pick, so the mark ends up shown whatever the pick did to the list's marks.
  if (selected) selected->SetActive(true);
}

void EditorScrollItem::UnlockWithCoins() {
  EditorChapterManager* e = editor.get();
  if (!e) return;
  if (!IsLocked()) {
    // A second tap of the coin button, or a stale panel: never pay twice.
    engine::Log("EditorScrollItem: " + name() + " is already unlocked; no coins taken");
    DeactivateUnlockPanel();
    return;
  }
  // The balance must exceed the cost: with cost 10, a balance of 11 buys the item, while a balance
  // of exactly 10 opens the shop.
  if (ShopManager::Balance() > cost) {
    // The item is unlocked only once the coins have really been taken.
    if (ShopManager::TrySpend(cost)) UpdateUnlocks();
  } else {
    engine::Log("Nedovoljno coina");
    if (ShopManager* shop = ShopManager::instance())
      shop->DisplayShop();
    else
      engine::LogWarning("EditorScrollItem: no shop on this screen to open");
  }
  // The burst starts from the "Coin" object inside the panel's first child, so it is placed before
  // the panel is hidden. If any of these is missing, only the burst is left out.
  engine::GameObject* panel = e->unlockPanel.get();
  engine::GameObject* first = panel && panel->childCount() > 0 ? panel->GetChild(0) : nullptr;
  if (engine::GameObject* coin = first ? first->Find("Coin", true) : nullptr) e->CoinBurstAt(coin);
  DeactivateUnlockPanel();
}

void EditorScrollItem::UnlockWithVideoReward() {
  if (!IsLocked()) {
    engine::Log("EditorScrollItem: " + name() + " is already unlocked; no video needed");
    DeactivateUnlockPanel();
    return;
  }
  CorvennaCMS* service = CorvennaCMS::Instance();
  if (!service) {
    engine::LogWarning("EditorScrollItem: no ad service; " + name() + " stays locked");
    return;
  }
  // Nothing is unlocked here. The item is handed over as the reward's target and stays locked
  // until UpdateUnlocks is called on it.
  service->PlayVideoRewardFor(this);
}

// ---- Marks -------------------------------------------------------------------------------

void EditorScrollItem::Deselect() {
  if (selected) selected->SetActive(false);
}

void EditorScrollItem::SelectWithoutInvoking() {
  if (selected) selected->SetActive(true);
}

void EditorScrollItem::Unlock() {
  if (locker) locker->SetActive(false);
}

// An item with no lock mark counts as unlocked.
bool EditorScrollItem::IsLocked() const { return locker && locker->activeSelf(); }

bool EditorScrollItem::IsMarked() const { return selected && selected->activeSelf(); }

void EditorScrollItem::FireLockTrigger(const char* trigger, const char* reset) {
  auto* animator = locker ? locker->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  // Clears the opposite trigger first, so that a "Clicked" still waiting can't play after
  // "Declicked".
  if (reset) animator->ResetTrigger(reset);
  animator->SetTrigger(trigger);
}

// ---- Rewards and unlocks -----------------------------------------------------------------

void EditorScrollItem::UpdateUnlocks() {
  // Tested before Unlock, which hides the mark; the sound therefore plays only when the item
  // really changes from locked to unlocked.
  if (IsLocked()) SoundManager::PlayUnlock();
  Unlock();
  if (EditorChapterManager* e = editor.get()) {
    // The manager first remembers the item as the last unlocked pick of its list, then writes it
    // to the unlock record.
    e->ItemUnlocked(this);
    e->UpdateUnlocks(this);
  }
}

void EditorScrollItem::DeactivateUnlockPanel() {
  if (EditorChapterManager* e = editor.get())
    if (e->unlockPanel) e->unlockPanel->SetActive(false);
}

void EditorScrollItem::RewardNotGranted() {
  engine::Log("EditorScrollItem: the video for " + name() +
              " was not watched to the end; it stays locked");
  EditorChapterManager* e = editor.get();
  // Without an editor, a panel or its UnlockPanel component, the log line is the only sign.
  if (UnlockPanel* panel =
          e && e->unlockPanel ? e->unlockPanel->GetComponent<UnlockPanel>() : nullptr)
    panel->SayNoVideo();
}

bool EditorScrollItem::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using M = engine::Method<EditorScrollItem>;
  // Messages find their method by these strings, so renaming a method must not change its text
  // here.
  static constexpr M kMethods[] = {
      {"SelectItem", [](EditorScrollItem& s, const engine::MessageArg&) { s.SelectItem(); }},
      {"UnlockWithCoins",
       [](EditorScrollItem& s, const engine::MessageArg&) { s.UnlockWithCoins(); }},
      {"UnlockWithVideoReward",
       [](EditorScrollItem& s, const engine::MessageArg&) { s.UnlockWithVideoReward(); }},
      {"UpdateUnlocks", [](EditorScrollItem& s, const engine::MessageArg&) { s.UpdateUnlocks(); }},
      {"DeactivateUnlockPanel",
       [](EditorScrollItem& s, const engine::MessageArg&) { s.DeactivateUnlockPanel(); }},
  };
  // The base class is asked only when no name in the table matched.
  return engine::Dispatch(*this, kMethods, method, arg) ||
         RewardUnlockTarget::ReceiveMessage(method, arg);
}

}  // namespace velmora
