#pragma once
// ShopManager: the coin balance, its labels and the shop panel of a screen.
//
// The balance has one home: the preferences key "Coins" (an integer; absent
// reads as 0). Every earning and spending goes through the static
// operations below, which read the store, change it and save it at once, so
// no cached copy can ever write an older balance over coins just earned.
// The balance never goes below zero: a spend larger than the balance is
// refused and changes nothing.
//
// A double tap on a button that pays or charges must not pay or charge
// twice. The button's own state cannot always tell (two taps can land in
// one frame, before its panel starts closing), so the operations that
// belong to a one-time event take a mark: a preferences key and the value it
// holds once the event has happened. AddCoinsOnce("LastLaunch", 7, 20) pays
// 20 and stores "LastLaunch" = 7 in the same save, and pays nothing while
// "LastLaunch" already holds 7 or more.
//
// One ShopManager sits on each screen that shows coins; the first one alive
// is `instance`. Every live ShopManager's labels follow each change.
//
// Messages by method name: "RefreshCoins", "DisplayShop",
// "ActivateShop" (object), "InstantiateCoinsAtObject" (object),
// "OpenPopUpForChapter" (object), "QuestClaim" (object).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace velmora {

class CooldownChecker;

class ShopManager : public engine::Component {
 public:
  static constexpr std::string_view kCoinsKey = "Coins";

  // ---- The balance (the store's "Coins"; no ShopManager needed) ------------------
  static std::int32_t Balance();
  // Adds `amount` (> 0) coins, saves, refreshes every label. A non-positive
  // amount is refused (logged); the balance stops at the largest integer.
  static bool AddCoins(std::int32_t amount);
  // Takes `amount` (>= 0) coins when the balance has them, saves and
  // refreshes; otherwise changes nothing and answers false.
  static bool TrySpend(std::int32_t amount);
  // The same, at most once per mark: nothing happens (false) while the
  // store's `markKey` holds `markValue` or more; otherwise the coins move
  // and `markKey` = `markValue` is written in the same save.
  static bool AddCoinsOnce(std::string_view markKey, std::int32_t markValue, std::int32_t amount);
  static bool TrySpendOnce(std::string_view markKey, std::int32_t markValue, std::int32_t amount);

  // ---- The operations other components call on `instance` -------------------------
  // Shows the stored balance in this manager's labels (and keeps it in `coins`).
  void RefreshCoins();
  // The balance (read from the store, so it is never stale).
  std::int32_t GetCoins() const { return Balance(); }
  // TrySpend(a): a price above the balance is refused (logged) and spends nothing.
  bool DecreaseCoins(std::int32_t a);
  // Runs shopBtn's click action, as if the player pressed the shop button.
  void DisplayShop();
  // Shows `shop` when it is hidden in the hierarchy, hides it otherwise.
  void ActivateShop(engine::GameObject* shop);
  // A copy of the coinParticle prefab at `rt`'s world position.
  engine::GameObject* InstantiateCoinsAtObject(engine::GameObject* rt);
  // The daily quest's claim button `rt`: pays the active quest's reward once
  // (its mark "QuestClaimedToday" = 1 is saved with the coins), with a coin
  // burst at `rt`, `rt` no longer tappable and claimedSprite shown. A quest
  // already claimed, or not yet done, pays nothing.
  void QuestClaim(engine::GameObject* rt);
  // Once the active quest is claimed: `cc`'s claimed indicator instead of its
  // complete one (the quest panel calls it after a claim on the main menu;
  // defined in src/blog/quest_control.cpp, beside the time check it reads).
  static void HideQuestCompleteIndicator(CooldownChecker* cc);

  // The fast pass of a waiting chapter: shows PopUpHolder for the chapter
  // whose countdown object is `go` (the pop-up's "OpenForChapter").
  void OpenPopUpForChapter(engine::GameObject* go);

  // The screen's shop: the first ShopManager created while none was alive.
  static ShopManager* instance();
  // Every live manager shows the stored balance.
  static void RefreshAllLabels();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ----------------------------------------------------------------
  engine::Ref<engine::Text> coinsText;          // the menu header's balance
  engine::Ref<engine::Text> coinsShopText;      // the shop panel's balance
  engine::Ref<engine::Text> coinsChaptersText;  // the chapter list's balance
  engine::Ref<engine::Button> shopBtn;
  std::string coinParticle;                         // prefab name of the coin burst
  engine::Ref<engine::GameObject> coinPage;         // the shop panel's coin page
  engine::Ref<engine::GameObject> PopUpHolder;      // the fast-pass pop-up
  engine::Ref<engine::GameObject> claimedSprite;    // the quest panel's "claimed" mark
  engine::Ref<engine::GameObject> questController;  // the quest panel (may be absent)

  // The balance last shown.
  std::int32_t coins = 0;

  static void ResetForTests();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static bool Move(std::string_view markKey, std::int32_t markValue, std::int32_t delta);
};

// Writes the language table's `shop` into the shop panel's title when shown.
class ShopLangManager : public engine::Component {
 public:
  engine::Ref<engine::Text> title;  // this object's Text when unset

 protected:
  void OnEnable() override;
};

}  // namespace velmora
