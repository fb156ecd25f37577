/*
 * Checks the coin balance, the shop's labels and panel, the coin burst and the translated title.
 * The stored "Coins" value is the single source of truth: the static operations change it, and the
 * live shops show the result on their labels. A table of step sequences covers earning and
 * spending, including operations guarded by a mark so that a double tap counts once. Static state
 * is cleared before and after each test, since it would otherwise carry over to the next.
 */
#include "src/shop/shop_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/localization/language_manager.h"
#include "src/playback/scene_container.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

class ShopTest : public ::testing::Test {
 protected:
  // The runtime member already exists when this body runs, and it still exists while the
  // destructor body runs, so the static state is never cleared without one.
  ShopTest() { ShopManager::ResetForTests(); }
  ~ShopTest() override {
    ShopManager::ResetForTests();
    Prefabs::ResetForTests();
  }

  // A shop on a new root object with its three labels.
  ShopManager* MakeShop(const std::string& name = "Shop") {
    engine::GameObject* root = rt->CreateObject(name);
    auto* shop = root->AddComponent<ShopManager>();
    shop->coinsText = root->AddChild("Coins")->AddComponent<engine::Text>();
    shop->coinsShopText = root->AddChild("CoinsShop")->AddComponent<engine::Text>();
    shop->coinsChaptersText = root->AddChild("CoinsChapters")->AddComponent<engine::Text>();
    // Brings the new labels up to the stored balance at once, without waiting for a frame.
    shop->RefreshCoins();
    return shop;
  }
  // The default of -1 tells a missing key apart from a stored balance of 0.
  int Stored() { return rt.prefs().GetInt("Coins", -1); }

  testing_support::TestRuntime rt;
  engine::LogCapture log;
};

// One step of a coin sequence: what is asked, what it answers, the balance after.
struct Step {
  enum Kind { Add, Spend, AddOnce, SpendOnce } kind;
  int amount;
  bool accepted;
  int balance;
  // Plain Add and Spend steps leave this at 0 and never read it.
  int mark = 0;  // the once-operations' mark value on the key "Mark"
};

struct Sequence {
  const char* name;
  int start;  // < 0: no "Coins" key stored
  std::vector<Step> steps;
};

// The test framework finds this by argument type and prints the sequence's name in place of the
// raw bytes of the struct.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class CoinSequenceTest : public ShopTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(CoinSequenceTest, BalanceFollowsEveryStepAndNeverGoesNegative) {
  const Sequence& seq = GetParam();
  // Stored before the shop is made, so the shop starts out with this balance. A negative start
  // leaves the key absent, which must read as 0.
  if (seq.start >= 0) rt.prefs().SetInt("Coins", seq.start);
  ShopManager* shop = MakeShop();
  // Taken after MakeShop, so saves made while setting up are not counted against the first step.
  int saves = rt.prefs().saveCount();
  for (std::size_t i = 0; i < seq.steps.size(); ++i) {
    const Step& step = seq.steps[i];
    bool answer = false;
    switch (step.kind) {
      case Step::Add:
        // Zero and negative amounts are refused. A sum past the largest int stops there and still
        // counts as accepted: one below the maximum plus 5 gives the maximum.
        answer = ShopManager::AddCoins(step.amount);
        break;
      case Step::Spend:
        // A price of 0 is accepted even with nothing stored, while a negative one is refused, as
        // it would add coins. Spending the whole balance is allowed: 7 of 7 leaves 0.
        answer = ShopManager::TrySpend(step.amount);
        break;
      case Step::AddOnce:
        // The award is paid only when its mark is above the stored one. After mark 7 a second 7
        // and a 6 are refused, and 8 pays again, taking the balance from 20 to 40.
        answer = ShopManager::AddCoinsOnce("Mark", step.mark, step.amount);
        break;
      case Step::SpendOnce:
        // The mark is stored only if the purchase goes through. With 40 coins a price of 50 is
        // refused; after 10 more coins the same mark 1 is accepted and leaves 0.
        answer = ShopManager::TrySpendOnce("Mark", step.mark, step.amount);
        break;
    }
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(answer, step.accepted);
    EXPECT_EQ(ShopManager::Balance(), step.balance);
    // The shop object has to agree with the static balance, and the labels below must already show
    // it, as no frame runs between the step and these checks.
    EXPECT_EQ(shop->GetCoins(), step.balance);
    EXPECT_EQ(shop->coinsText->text, std::to_string(step.balance));
    EXPECT_EQ(shop->coinsChaptersText->text, std::to_string(step.balance));
    // Every accepted change is saved at once; a refused one writes nothing.
    EXPECT_EQ(rt.prefs().saveCount(), saves + (step.accepted ? 1 : 0));
    saves = rt.prefs().saveCount();
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Coins, CoinSequenceTest, ::testing::Values(
    Sequence{"NothingStoredReadsZeroAndRefusesAPrice", -1,
             {{Step::Spend, 1, false, 0}, {Step::Spend, 0, true, 0}}},
    Sequence{"SpendTakesFromTheStoredBalance", 12,
             {{Step::Spend, 5, true, 7}}},
    Sequence{"SpendLargerThanTheBalanceIsRefused", 7,
             {{Step::Spend, 8, false, 7}, {Step::Spend, 7, true, 0}, {Step::Spend, 1, false, 0}}},
    Sequence{"EarnThenSpend", 0,
             {{Step::Add, 20, true, 20}, {Step::Add, 15, true, 35}, {Step::Spend, 30, true, 5}}},
    Sequence{"NonPositiveAmountsAreRefused", 10,
             {{Step::Add, 0, false, 10}, {Step::Add, -5, false, 10}, {Step::Spend, -5, false, 10}}},
    Sequence{"DoubleTapOnAnAwardPaysOnce", 3,
             {{Step::AddOnce, 20, true, 23, 7}, {Step::AddOnce, 20, false, 23, 7}}},
    Sequence{"ALaterAwardPaysAgain", 0,
             {{Step::AddOnce, 20, true, 20, 7}, {Step::AddOnce, 20, false, 20, 6},
              {Step::AddOnce, 20, true, 40, 8}}},
    Sequence{"DoubleTapOnABuyChargesOnce", 60,
             {{Step::SpendOnce, 50, true, 10, 1}, {Step::SpendOnce, 50, false, 10, 1}}},
    Sequence{"ARefusedBuyLeavesTheMarkUnset", 40,
             {{Step::SpendOnce, 50, false, 40, 1}, {Step::Add, 10, true, 50},
              {Step::SpendOnce, 50, true, 0, 1}}},
    Sequence{"BalanceStopsAtTheLargestInteger", std::numeric_limits<int>::max() - 1,
             {{Step::Add, 5, true, std::numeric_limits<int>::max()}}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ShopTest, EarningElsewhereIsNeverOverwrittenByTheShop) {
  rt.prefs().SetInt("Coins", 10);
  ShopManager* shop = MakeShop();
  // Earning code that writes the store directly, without telling the shop.
  rt.prefs().SetInt("Coins", 30);
  // The shop last saw 10. Reading 30 shows that it goes back to the store; had it spent from its
  // own number, the next line would leave 5 instead of 25.
  EXPECT_EQ(shop->GetCoins(), 30);
  EXPECT_TRUE(shop->DecreaseCoins(5));
  EXPECT_EQ(Stored(), 25);
  EXPECT_FALSE(shop->DecreaseCoins(26));
  EXPECT_EQ(Stored(), 25);
  EXPECT_TRUE(log.Contains("26 coins asked, 25 in the balance"));
}

TEST_F(ShopTest, FirstLiveShopIsTheInstanceAndEveryShopShowsTheBalance) {
  ShopManager* first = MakeShop("First");
  // The second shop does not take over the instance, but its labels still follow the balance.
  ShopManager* second = MakeShop("Second");
  EXPECT_EQ(ShopManager::instance(), first);
  ShopManager::AddCoins(4);
  EXPECT_EQ(first->coinsShopText->text, "4");
  EXPECT_EQ(second->coinsShopText->text, "4");

  engine::GameObject::Destroy(first->gameObject());
  // The destroyed shop gives up the instance slot by the end of this frame.
  rt.Frames(1);
  EXPECT_EQ(ShopManager::instance(), nullptr);  // the slot is not handed on
  // The slot is free, so the next shop created takes it, although Second has been alive for
  // longer.
  ShopManager* third = MakeShop("Third");
  EXPECT_EQ(ShopManager::instance(), third);
  ShopManager::AddCoins(1);
  // 4 coins from before plus 1. Second never was the instance and is still updated.
  EXPECT_EQ(second->coinsText->text, "5");
}

TEST_F(ShopTest, MissingLabelsAreSkipped) {
  // No labels are assigned, so updating them has to pass over the empty references. The coins
  // field must follow the balance all the same.
  auto* shop = rt->CreateObject("Bare")->AddComponent<ShopManager>();
  EXPECT_TRUE(ShopManager::AddCoins(3));
  EXPECT_EQ(shop->coins, 3);
}

TEST_F(ShopTest, ShopButtonShowsAndHidesThePanel) {
  ShopManager* shop = MakeShop();
  engine::GameObject* panel = rt->CreateObject("ShopPanel");
  panel->SetActive(false);
  auto* button = rt->CreateObject("ShopBtn")->AddComponent<engine::Button>();
  // The listener stays with the button, so it holds engine references to the shop and the panel,
  // not plain pointers.
  engine::Ref<ShopManager> ref = shop;
  engine::Ref<engine::GameObject> panelRef = panel;
  button->onClick.AddListener([ref, panelRef] { ref->ActivateShop(panelRef.get()); });
  shop->shopBtn = button;
  // The panel is known to the button's listener alone, so DisplayShop can only reach it by
  // pressing the button. The panel starts hidden: the first press shows it, the second hides it.
  shop->DisplayShop();
  EXPECT_TRUE(panel->activeSelf());
  shop->DisplayShop();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ShopTest, ShowingTheShopRefreshesItAndShowsTheCoinPage) {
  ShopManager* shop = MakeShop();
  engine::GameObject* page = shop->gameObject()->AddChild("CoinPage");
  page->SetActive(false);
  shop->coinPage = page;
  shop->gameObject()->SetActive(false);
  // The balance changes while the shop is inactive, so the 9 on the label must come from the
  // refresh made on activation. No frame is run in between.
  rt.prefs().SetInt("Coins", 9);
  shop->gameObject()->SetActive(true);
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(shop->coinsShopText->text, "9");
}

TEST_F(ShopTest, CoinBurstIsACopyAtTheObject) {
  Prefabs::Register("CoinBurst",
                    [](engine::GameObject* parent) { return parent->AddChild("CoinBurst"); });
  ShopManager* shop = MakeShop();
  // The field holds the name under which the prefab was registered above, not an object.
  shop->coinParticle = "CoinBurst";
  engine::GameObject* holder = rt->CreateObject("Holder");
  holder->transform().localPosition = {100, 50, 0};
  engine::GameObject* at = holder->AddChild("Purchase");
  // The target sits inside a moved parent. The burst must land at the world position, 100 + 10 =
  // 110 and 50 + 20 = 70; using the local position would give 10 and 20.
  at->transform().localPosition = {10, 20, 0};
  engine::GameObject* burst = shop->InstantiateCoinsAtObject(at);
  ASSERT_NE(burst, nullptr);
  // The suffix marks an instance made from the prefab.
  EXPECT_EQ(burst->name(), "CoinBurst(Clone)");
  EXPECT_FLOAT_EQ(burst->transform().position().x, 110);
  EXPECT_FLOAT_EQ(burst->transform().position().y, 70);
}

TEST_F(ShopTest, ShopTitleFollowsTheLanguage) {
  LanguageManager::shop = "BOUTIQUE";
  engine::GameObject* title = rt->CreateObject("Title");
  // Kept inactive until both components are attached, so that the activation below finds the text
  // element and the language component together.
  title->SetActive(false);
  auto* text = title->AddComponent<engine::Text>();
  title->AddComponent<ShopLangManager>();
  title->SetActive(true);
  EXPECT_EQ(text->text, "BOUTIQUE");
  // The title text is static and would leak into later tests. A failed EXPECT does not end the
  // test, so this line is reached either way.
  LanguageManager::ResetForTests();
}

}  // namespace
}  // namespace velmora
