#pragma once
// The loyalty award: 20 coins, paid once for each chapter count the book
// reaches (the first run, then every game version that adds chapters). The
// mark "LastLaunch" holds the chapter count last paid for; it is written in
// the same save as the coins, so a double tap on the claim button pays once.
//
// CoinAwardChecker sits on a menu's "Canvas". When it is created and a
// language has been chosen, and again on "CheckForReward" (the first run's
// name confirmation sends it), it waits 0.5 s and shows the award pop-up
// (PopUpManager::ShowCoinAward) when the award is due. "AwardCoins" (the
// pop-up's claim button) pays it and refreshes the shown balance.
//
// Messages by method name: "CheckForReward", "AwardCoins".

#include <string_view>

#include "engine/core/component.h"

namespace velmora {

class CoinAward {
 public:
  static constexpr int kCoins = 20;
  static constexpr std::string_view kMarkKey = "LastLaunch";
  static constexpr double kDelaySeconds = 0.5;

  // The book's chapter count (0 without a book).
  static int ChapterCount();
  // "LastLaunch" is missing or below `chapterCount`.
  static bool IsDue(int chapterCount);
  // Pays kCoins and stores "LastLaunch" = chapterCount; false when already paid.
  static bool Pay(int chapterCount);
};

class CoinAwardChecker : public engine::Component {
 public:
  void CheckForReward();
  void AwardCoins();
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

 protected:
  void Awake() override;

 private:
  void ShowIfDue();
};

}  // namespace velmora
