#pragma once
// EditorScrollItem: one item of a character-editor list (a hair style, a
// colour swatch, a garment, a piece of jewellery). It is named by the id of
// what it shows. A tap tries the item on through the editor's pick
// operation for its kind and marks it as picked; an item whose lock mark
// is shown is locked: tapping it still tries it on and opens the editor's
// unlock panel, which offers the item for coins or a rewarded video.
//
// The lock mark's animator takes the triggers "Clicked" (this item is the
// locked one being tried on) and "Declicked" (another locked item took
// its place).

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/services/reward_unlock_target.h"

namespace velmora {

class EditorChapterManager;

class EditorScrollItem : public RewardUnlockTarget {
 public:
  enum class TYPE : std::int32_t {
    HairType = 0,
    HairColor = 1,
    HairColor2 = 2,
    Clothes = 3,
    SkinColor = 4,
    LipsColor = 5,
    EyesColor = 6,
    EyebrowColor = 7,
    ShadeColor = 8,
    ColorClothes = 9,
    CustomClothes = 10,
    Earrings = 11,
    Glasses = 12,
    Necklaces = 13,
  };

  // ---- The player -------------------------------------------------------------------
  // A tap (the item's button; the editor taps items this way too).
  void SelectItem();
  // The unlock panel's coin button: more coins than `cost` buys the item;
  // otherwise "Nedovoljno coina" and the shop opens. Either way the coin
  // burst plays and the panel closes. An item already unlocked is not
  // paid for again.
  void UnlockWithCoins();
  // The unlock panel's video button: a rewarded video unlocks the item
  // once it has been watched to the end.
  void UnlockWithVideoReward();

  // ---- Marks --------------------------------------------------------------------------
  void Deselect();               // hides the selection mark
  void SelectWithoutInvoking();  // shows it without the pick
  void Unlock();                 // hides the lock mark
  bool IsLocked() const;         // the lock mark is shown
  bool IsMarked() const;         // the selection mark is shown

  // ---- Rewards and unlocks -------------------------------------------------------------
  // Hides the lock mark, makes the item the editor's last unlocked pick and
  // records it in the unlock file.
  void UpdateUnlocks() override;
  void DeactivateUnlockPanel() override;
  // The video was not watched to the end: nothing is unlocked; the unlock
  // panel says so.
  void RewardNotGranted() override;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ---------------------------------------------------------------------
  engine::Ref<EditorChapterManager> editor;
  TYPE scrollItemType = TYPE::HairType;
  engine::Ref<engine::GameObject> selected;  // the selection mark
  engine::Ref<engine::GameObject> locker;    // the lock mark; may be absent
  std::int32_t cost = 10;
  bool isSpecialItem = false;
  bool isLimitedEditionItem = false;
  std::int32_t promotionId = 0;

 private:
  void FireLockTrigger(const char* trigger, const char* reset = nullptr);
};

}  // namespace velmora
