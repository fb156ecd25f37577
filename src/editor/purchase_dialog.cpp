/*
 * Turns a confirmation into one payment: the guards and the balance check come first, then the
 * coins go, and only then are the item, the look and the editor touched. Both actions can also be
 * called by name through ReceiveMessage.
 */
#include "src/editor/purchase_dialog.h"

#include "engine/core/log.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_scroll_item.h"
#include "src/shop/shop_manager.h"

namespace velmora {

void PurchaseDialog::Confirm() {
  EditorChapterManager* e = editor.get();
  if (paid_ || !e || e->confirmed()) return;
  // With a sum of 30, a balance of 29 stops here and one of 30 goes on.
  if (ShopManager::Balance() < sum) {
    engine::Log("PurchaseDialog: " + std::to_string(sum) + " coins needed, " +
                std::to_string(ShopManager::Balance()) + " in the balance; nothing paid");
    return;
  }
  if (!ShopManager::TrySpend(sum)) return;
  // Set only once the coins are taken, so a failed try leaves Confirm usable.
  paid_ = true;
  e->MarkConfirmed();
  // What was paid for is the player's: the locked item on trial is unlocked.
  if (EditorScrollItem* trial = e->lastSelected.get(); trial && trial->IsLocked())
    trial->UpdateUnlocks();
  e->SetAllParamOK();
  e->LeaveWithTheLook();
}

void PurchaseDialog::Cancel() { gameObject()->SetActive(false); }

bool PurchaseDialog::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "Confirm") {
    Confirm();
    return true;
  }
  if (method == "Cancel") {
    Cancel();
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
