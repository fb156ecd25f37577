/*
 * Moves coins in and out of the preferences and shows the result on every live screen. The public
 * adding and spending calls check the sign of the amount and end in Move, which tests the mark and
 * the balance, writes the coins and any mark with one save, and then has the labels reread the
 * store. Managers join a list in Awake and leave it in OnDestroy; that list feeds the label
 * refresh, while a separate slot holds the manager that instance() answers. Button actions and
 * quest claims can arrive by method name through ReceiveMessage.
 */
#include "src/shop/shop_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/localization/language_manager.h"
#include "src/playback/scene_container.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

engine::Ref<ShopManager>& Instance() {
  static engine::Ref<ShopManager> current;
  return current;
}

std::vector<engine::Ref<ShopManager>>& Live() {
  static std::vector<engine::Ref<ShopManager>> live;
  return live;
}

// Stands in for a missing mark and lies below any ordinary mark value, so a first event with mark
// 0 still goes through. With 0 as the default, 0 >= 0 would read as already done.
constexpr std::int32_t kMarkAbsent = std::numeric_limits<std::int32_t>::min();

}  // namespace

// ---- The balance -----------------------------------------------------------------------

std::int32_t ShopManager::Balance() {
  if (!engine::Runtime::HasCurrent()) return 0;
  return std::max(0, engine::Runtime::Current().prefs().GetInt(kCoinsKey, 0));
}

bool ShopManager::Move(std::string_view markKey, std::int32_t markValue, std::int32_t delta) {
  if (!engine::Runtime::HasCurrent()) return false;
  engine::Preferences& prefs = engine::Runtime::Current().prefs();
  // With "LastLaunch" at 7, a call with 7 stops here and one with 8 goes on. An empty key skips
  // the test, so such a move can be repeated.
  if (!markKey.empty() && prefs.GetInt(markKey, kMarkAbsent) >= markValue) return false;
  // Held in 64 bits because the sum can pass the int32 limit: 2147483640 + 20 gives 2147483660,
  // which is cut to 2147483647 below.
  std::int64_t balance = Balance();
  if (delta < 0 && balance < -static_cast<std::int64_t>(delta)) {
    engine::LogWarning("ShopManager: " + std::to_string(-static_cast<std::int64_t>(delta)) +
                       " coins asked, " + std::to_string(balance) +
                       " in the balance; nothing spent");
    return false;
  }
  balance = std::min<std::int64_t>(balance + delta, std::numeric_limits<std::int32_t>::max());
  prefs.SetInt(kCoinsKey, static_cast<std::int32_t>(balance));
  // Set before the single Save so that the coins and their mark are stored together.
  if (!markKey.empty()) prefs.SetInt(markKey, markValue);
  prefs.Save();
  // Comes after the writes because each manager rereads the balance from the preferences.
  RefreshAllLabels();
  return true;
}

bool ShopManager::AddCoins(std::int32_t amount) { return AddCoinsOnce({}, 0, amount); }

bool ShopManager::TrySpend(std::int32_t amount) { return TrySpendOnce({}, 0, amount); }

bool ShopManager::AddCoinsOnce(std::string_view markKey, std::int32_t markValue,
                               std::int32_t amount) {
  if (amount <= 0) {
    engine::LogWarning("ShopManager: cannot add " + std::to_string(amount) + " coins");
    return false;
  }
  return Move(markKey, markValue, amount);
}

bool ShopManager::TrySpendOnce(std::string_view markKey, std::int32_t markValue,
                               std::int32_t amount) {
  // Zero passes here, unlike in AddCoinsOnce: a price of 0 succeeds and still records its mark.
  // Refusing negative amounts also keeps the negation below from overflowing.
  if (amount < 0) {
    engine::LogWarning("ShopManager: cannot spend " + std::to_string(amount) + " coins");
    return false;
  }
  return Move(markKey, markValue, -amount);
}

// ---- The component -----------------------------------------------------------------------

ShopManager* ShopManager::instance() {
  ShopManager* current = Instance().get();
  // A manager already asked to go counts as gone, so the Awake of the next one can take over the
  // slot.
  return current && !current->IsDestroyRequested() ? current : nullptr;
}

void ShopManager::RefreshAllLabels() {
  auto& live = Live();
  std::erase_if(live, [](const engine::Ref<ShopManager>& m) { return !m; });
  // Walks a copy, so a manager that joins or leaves the list during a refresh cannot invalidate
  // the loop.
  for (auto& manager : std::vector(live))
    if (manager) manager->RefreshCoins();
}

void ShopManager::Awake() {
  Live().push_back(this);
  if (!instance()) Instance() = this;
  RefreshCoins();
}

void ShopManager::OnEnable() {
  RefreshCoins();
  if (coinPage) coinPage->SetActive(true);
  if (coinsShopText) coinsShopText->gameObject()->SetActive(true);
}

void ShopManager::OnDestroy() {
  std::erase_if(Live(), [this](const engine::Ref<ShopManager>& m) { return !m || m == this; });
}

void ShopManager::RefreshCoins() {
  // This copy is for display; spending checks read the store again through Balance().
  coins = Balance();
  const std::string shown = std::to_string(coins);
  for (engine::Text* label : {coinsText.get(), coinsShopText.get(), coinsChaptersText.get()})
    if (label) label->text = shown;
}

bool ShopManager::DecreaseCoins(std::int32_t a) { return TrySpend(a); }

void ShopManager::DisplayShop() {
  if (!shopBtn) {
    engine::LogWarning("ShopManager: no shop button");
    return;
  }
  shopBtn->onClick.Invoke();
}

void ShopManager::ActivateShop(engine::GameObject* shop) {
  if (shop) shop->SetActive(!shop->activeInHierarchy());
}

engine::GameObject* ShopManager::InstantiateCoinsAtObject(engine::GameObject* rt) {
  if (!rt || coinParticle.empty()) return nullptr;
  // The copy becomes a sibling of `rt`, so it needs the position of `rt` set explicitly
  // afterwards.
  engine::GameObject* burst = Prefabs::Instantiate(coinParticle, rt->parent());
  if (!burst) return nullptr;
  burst->transform().SetPosition(rt->transform().position());
  burst->transform().localRotation = 0;
  return burst;
}

void ShopManager::QuestClaim(engine::GameObject* rt) {
  std::optional<Quest>& quest = GlobalVariables::currentQuest;
  if (!quest || quest->claimed) return;
  if (quest->currentProgress < quest->goal) {
    engine::LogWarning("ShopManager: the quest is at " + std::to_string(quest->currentProgress) +
                       " of " + std::to_string(quest->goal) + "; nothing to claim yet");
    return;
  }
  // The mark and the coins go to the store in one save: a second claim pays nothing.
  const bool paid = AddCoinsOnce("QuestClaimedToday", 1, quest->reward);
  // Set even when the stored mark refused the payment, so the quest in memory agrees with the
  // store and later taps end at the first test.
  quest->claimed = true;
  if (!paid) return;
  InstantiateCoinsAtObject(rt);
  // By now the coins are paid; a null `rt` or one without a Button only loses the visual feedback.
  if (auto* button = rt ? rt->GetComponent<engine::Button>() : nullptr)
    button->interactable = false;
  if (claimedSprite) claimedSprite->SetActive(true);
  RefreshCoins();
}

void ShopManager::OpenPopUpForChapter(engine::GameObject* go) {
  if (!PopUpHolder || !PopUpHolder->SendMessage("OpenForChapter", go))
    engine::LogWarning("ShopManager: no fast-pass pop-up on this screen");
}

bool ShopManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using engine::MessageArg;
  static constexpr engine::Method<ShopManager> kMethods[] = {
      {"RefreshCoins", [](ShopManager& self, const MessageArg&) { self.RefreshCoins(); }},
      {"DisplayShop", [](ShopManager& self, const MessageArg&) { self.DisplayShop(); }},
      {"ActivateShop",
       [](ShopManager& self, const MessageArg& a) { self.ActivateShop(engine::ArgObject(a)); }},
      {"InstantiateCoinsAtObject",
       [](ShopManager& self, const MessageArg& a) {
         self.InstantiateCoinsAtObject(engine::ArgObject(a));
       }},
      {"QuestClaim",
       [](ShopManager& self, const MessageArg& a) { self.QuestClaim(engine::ArgObject(a)); }},
      {"OpenPopUpForChapter",
       [](ShopManager& self, const MessageArg& a) {
         self.OpenPopUpForChapter(engine::ArgObject(a));
       }},
  };
  // Names outside the table fall through to the base class.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

void ShopManager::ResetForTests() {
  Instance() = nullptr;
  Live().clear();
}

// ---- ShopLangManager ----------------------------------------------------------------------

void ShopLangManager::OnEnable() {
  // A title set in the editor wins; otherwise the Text found here is kept for later enables.
  if (!title) title = gameObject()->GetComponent<engine::Text>();
  if (title) title->text = LanguageManager::shop;
}

}  // namespace velmora
