#include "src/shop/coin_award.h"

#include "engine/core/runtime.h"
#include "src/app/pop_up_manager.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {

int CoinAward::ChapterCount() {
  return GlobalVariables::storyBook ? GlobalVariables::storyBook->numberOfStoryChapter : 0;
}

bool CoinAward::IsDue(int chapterCount) {
  engine::Preferences& prefs = engine::Runtime::Current().prefs();
  return !prefs.HasKey(kMarkKey) || prefs.GetInt(kMarkKey) < chapterCount;
}

bool CoinAward::Pay(int chapterCount) {
  return ShopManager::AddCoinsOnce(kMarkKey, chapterCount, kCoins);
}

void CoinAwardChecker::Awake() {
  // While the first run still asks for the language and the name, the award
  // waits for the name's confirmation (which checks again): shown now, its
  // pop-up would close the chooser a player left unanswered last time.
  if (runtime().prefs().HasKey("choosenLanguage") && !GlobalVariables::ShowStartLanguage())
    CheckForReward();
}

void CoinAwardChecker::CheckForReward() { Invoke("ShowIfDue", CoinAward::kDelaySeconds); }

void CoinAwardChecker::ShowIfDue() {
  if (!CoinAward::IsDue(CoinAward::ChapterCount())) return;
  if (PopUpManager* popUp = PopUpManager::OnScreen()) popUp->ShowCoinAward();
}

void CoinAwardChecker::AwardCoins() {
  CoinAward::Pay(CoinAward::ChapterCount());
  if (ShopManager* shop = ShopManager::instance()) shop->RefreshCoins();
}

bool CoinAwardChecker::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = CoinAwardChecker;
  using engine::MessageArg;
  static constexpr engine::Method<Self> kMethods[] = {
      {"CheckForReward", [](Self& self, const MessageArg&) { self.CheckForReward(); }},
      {"AwardCoins", [](Self& self, const MessageArg&) { self.AwardCoins(); }},
      {"ShowIfDue", [](Self& self, const MessageArg&) { self.ShowIfDue(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
