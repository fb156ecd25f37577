#pragma once
// PurchaseDialog: the editor's confirm-and-pay dialog. It offers to keep
// the look with the locked item on trial for `sum` coins: Confirm takes
// the coins when the balance has at least `sum`, unlocks that item, stores
// the look as OK does and leaves the editor; with fewer coins nothing
// happens and the dialog stays open. Confirm acts once per opening of the
// dialog however often it is tapped, and not at all once the editor's look
// has been confirmed. Cancel hides the dialog.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace velmora {

class EditorChapterManager;

class PurchaseDialog : public engine::Component {
 public:
  void Confirm();
  void Cancel();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  std::int32_t sum = 30;
  engine::Ref<EditorChapterManager> editor;

 protected:
  void OnEnable() override { paid_ = false; }

 private:
  bool paid_ = false;  // this opening has been paid for
};

}  // namespace velmora
