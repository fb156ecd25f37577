// A locked item on trial: the unlock panel's offer, coins, the rewarded
// video (watched to the end or not), the lock marks' triggers, and the pay
// dialog.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "native/desktop/desktop_activity.h"
#include "src/editor/purchase_dialog.h"
#include "src/editor/unlock_panel.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "tests/editor/editor_fixture.h"

namespace editor_test {
namespace {

using velmora::ShopManager;

// Puts a locked item on trial and follows the ways out of it: coins, a rewarded video or the pay
// dialog. The item is locked after Open(), then picked, and a few frames pass before the panel's
// buttons are used. Results are read from the lock mark, the coin balance and the text of
// Unlocks.xml, which have to agree. The video's outcome is steered through the desktop activity
// that SetUp() installs, so that has to be in place before the editor opens.
constexpr const char* kPanel = "Canvas/Panel/UnlockPanel";

class UnlockPanelTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto activity = std::make_unique<velmora::DesktopActivity>(rt.rt());
    // The pointer is taken before the move, which leaves `activity` null. The runtime holds the
    // object from then on, and `desktop` only observes it.
    desktop = activity.get();
    rt->SetNativeActivity(std::move(activity));
  }
  // Opens the editor and tries on hair style 11, locked.
  EditorScrollItem* TryLocked(const char* id = "11") {
    Open();
    EditorScrollItem* item = Item("ScrollHair", id);
    Lock(item);
    item->SelectItem();
    rt.Frames(3);  // the panel's offer, and the device's answer about the video
    return item;
  }
  // Sets the purse by preference; ShopManager::Balance() is expected to follow, even while a panel
  // or dialog is open.
  void Coins(int n) {
    rt->prefs().SetInt("Coins", n);
    rt->prefs().Save();
  }
  // Returns the one character after the opening tag, "0" for locked or "1" for unlocked, and
  // "(none)" if the file has no such element. Only the first element with that id is looked at.
  std::string HairRecord(const char* id) {
    const std::string xml = UnlocksXml();
    const std::string element = std::string("<Hair id=\"") + id + "\">";
    const auto at = xml.find(element);
    return at == std::string::npos ? "(none)" : xml.substr(at + element.size(), 1);
  }
  // True only if the object and its parents are active, so parts of a hidden panel count as not
  // shown.
  bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }

  velmora::DesktopActivity* desktop = nullptr;
};

TEST_F(UnlockPanelTest, TryingOnALockedItemOpensThePanelWithItsPrice) {
  EditorScrollItem* item = TryLocked();
  EXPECT_EQ(editor->chooseHairType, "11") << "a locked item is tried on at once";
  EXPECT_EQ(editor->lastSelected.get(), item);
  EXPECT_FALSE(editor->lastSelectedIsUnlocked);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_EQ(At(std::string(kPanel) + "/Price/CostText")->GetComponent<engine::Text>()->text, "10");
  EXPECT_EQ(At(std::string(kPanel) + "/UnlockText")->GetComponent<engine::Text>()->text,
            "UNLOCK ITEM");
  EXPECT_TRUE(Shown(std::string(kPanel) + "/ButtonVideo")) << "the device has a video ready";
  EXPECT_TRUE(Shown("Canvas/Panel/ButtonBuy")) << "the look can be bought as it is";
}

// `special` and `limited` are set on the item; the rest is what the panel should then offer.
// `coinsButton` is whether the button can be pressed, not whether it is visible.
struct Offer {
  const char* name;
  bool special, limited;
  bool video, coinsButton, price, shopNow;
  const char* text;
};
void PrintTo(const Offer& o, std::ostream* os) { *os << o.name; }

class UnlockOfferTest : public UnlockPanelTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(UnlockOfferTest, ThePanelOffersWhatTheItemAllowsAndIsWholeAgainWhenHidden) {
  const Offer& o = GetParam();
  Open();
  EditorScrollItem* item = Item("ScrollHair", "10");
  // The flags come before the pick, because the offer is made up when the item is tried on.
  item->isSpecialItem = o.special;
  item->isLimitedEditionItem = o.limited;
  Lock(item);
  item->SelectItem();
  rt.Frames(3);
  const std::string p = kPanel;
  EXPECT_EQ(Shown(p + "/ButtonVideo"), o.video);
  EXPECT_EQ(At(p + "/ButtonCoins")->GetComponent<engine::Button>()->interactable, o.coinsButton);
  EXPECT_EQ(Shown(p + "/Price"), o.price);
  EXPECT_EQ(Shown(p + "/ButtonShopNow"), o.shopNow);
  EXPECT_EQ(At(p + "/UnlockText")->GetComponent<engine::Text>()->text, o.text);
  if (o.shopNow) {
    EXPECT_EQ(At(p + "/ButtonShopNow/Text")->GetComponent<engine::Text>()->text, "SHOP NOW");
  }

  // With the panel hidden its parts are never active in the hierarchy, so the checks below use
  // activeSelf(). They show that one item's offer does not carry over to the next.
  At(p)->SetActive(false);
  EXPECT_TRUE(At(p + "/ButtonVideo")->activeSelf());
  EXPECT_TRUE(At(p + "/ButtonCoins")->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(At(p + "/ButtonShopNow")->activeSelf());
}

// A special item still shows its price although coins and video are both refused; a limited one
// swaps the price for the shop button.
INSTANTIATE_TEST_SUITE_P(
    Items, UnlockOfferTest,
    ::testing::Values(Offer{"Plain", false, false, true, true, true, false, "UNLOCK ITEM"},
                      Offer{"Special", true, false, false, false, true, false, "UNLOCK ITEM"},
                      Offer{"LimitedEdition", false, true, false, false, false, true,
                            "Limited Edition"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Purse {
  const char* name;
  int balance;
  bool unlocked;
  int left;
};
void PrintTo(const Purse& p, std::ostream* os) { *os << p.name; }

class CoinUnlockTest : public UnlockPanelTest, public ::testing::WithParamInterface<Purse> {};

// The price is 10 and the balance has to exceed it: 10 coins are refused and stay 10, 11 buy the
// item and leave 1.
TEST_P(CoinUnlockTest, MoreCoinsThanThePriceBuyTheItem) {
  const Purse& p = GetParam();
  Coins(p.balance);
  EditorScrollItem* item = TryLocked();
  ASSERT_TRUE(Tap(std::string(kPanel) + "/ButtonCoins"));
  EXPECT_EQ(item->IsLocked(), !p.unlocked);
  EXPECT_EQ(ShopManager::Balance(), p.left);
  EXPECT_EQ(HairRecord("11"), p.unlocked ? "1" : "0");
  EXPECT_EQ(log.Contains("Nedovoljno coina"), !p.unlocked);
  EXPECT_EQ(Shown("Canvas/Panel/Shop"), !p.unlocked) << "too few coins open the shop";
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_NE(rt->Find("Canvas/CoinBurst(Clone)"), nullptr) << "the coins burst either way";
}

INSTANTIATE_TEST_SUITE_P(Balances, CoinUnlockTest,
                         ::testing::Values(Purse{"ExactlyThePrice", 10, false, 10},
                                           Purse{"OneMore", 11, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockPanelTest, AnItemIsPaidForOnceHoweverOftenTheCoinButtonIsUsed) {
  Coins(100);
  TryLocked();
  ASSERT_TRUE(Tap(std::string(kPanel) + "/ButtonCoins"));
  EXPECT_FALSE(Tap(std::string(kPanel) + "/ButtonCoins")) << "the panel has closed";
  // Calling the handler directly gets past the closed panel. A second charge would leave 80
  // instead of 90.
  editor->UnlockPanelCoins();  // a tap that still reached it
  EXPECT_EQ(ShopManager::Balance(), 90);
}

TEST_F(UnlockPanelTest, AVideoWatchedToTheEndUnlocksTheItem) {
  EditorScrollItem* item = TryLocked();
  ASSERT_TRUE(Tap(std::string(kPanel) + "/ButtonVideo"));
  // The video ends somewhere between 1 s and 2.5 s of run time, so the first check falls inside it
  // and the next after it.
  rt.Run(1);
  EXPECT_TRUE(item->IsLocked()) << "not before the video ends";
  EXPECT_EQ(HairRecord("11"), "0");
  rt.Run(1.5);
  EXPECT_FALSE(item->IsLocked());
  EXPECT_EQ(HairRecord("11"), "1");
  EXPECT_FALSE(Shown(kPanel));
  // The item is now an unlocked pick, no longer a trial to be put back.
  EXPECT_EQ(editor->lastUnlockedSelected.get(), item);
}

TEST_F(UnlockPanelTest, AVideoThatFailsUnlocksNothingAndThePanelSaysSo) {
  desktop->rewardedVideoFails = true;
  EditorScrollItem* item = TryLocked();
  // The whole file is compared, so a failed video may not change any other record either.
  const std::string before = UnlocksXml();
  ASSERT_TRUE(Tap(std::string(kPanel) + "/ButtonVideo"));
  rt.Run(2.5);
  EXPECT_TRUE(item->IsLocked());
  EXPECT_EQ(UnlocksXml(), before);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_EQ(At(std::string(kPanel) + "/UnlockText")->GetComponent<engine::Text>()->text,
            "No Video Available!");
  EXPECT_TRUE(log.Contains("ended without a reward"));

  // The next video may do better.
  desktop->rewardedVideoFails = false;
  // The panel stayed open and its button still works, so one failure does not use up the offer.
  ASSERT_TRUE(Tap(std::string(kPanel) + "/ButtonVideo"));
  rt.Run(2.5);
  EXPECT_FALSE(item->IsLocked());
}

TEST_F(UnlockPanelTest, TappingAnotherLockedItemSettlesTheFirstOnesLockMark) {
  EditorScrollItem* first = TryLocked("10");
  EditorScrollItem* second = Item("ScrollHair", "11");
  Lock(second);
  second->SelectItem();
  // Gives the animators time to act on their triggers before their states are read.
  rt.Frames(2);
  EXPECT_TRUE(log.Contains("Saljem Trigger objektu: 10"));
  EXPECT_TRUE(first->locker->GetComponent<engine::Animator>()->IsInState("Declicked"));
  EXPECT_TRUE(second->locker->GetComponent<engine::Animator>()->IsInState("Clicked"));
}

TEST_F(UnlockPanelTest, ColourSwatchesNeverBecomeTheItemThePanelActsOn) {
  Open();
  // The editor opens with the skin tone as its last pick, which serves as the reference for the
  // colour lists.
  EditorScrollItem* skin = editor->lastSelected.get();
  ASSERT_NE(skin, nullptr);
  for (const char* list : {"HairStyle/ScrollHairColor", "HairStyle/ScrollHairColor2",
                           "ScrollEyeColor", "Canvas/Panel/HolderZaIzmene/HolderZaBojeOdece"}) {
    Item(list, "2")->SelectItem();
    EXPECT_EQ(editor->lastSelected.get(), skin) << list;
  }
  // The counter-check: a pick from an ordinary list does move lastSelected.
  Item("ScrollLips", "2")->SelectItem();
  EXPECT_EQ(editor->lastSelected.get(), Item("ScrollLips", "2"));
}

class PayDialogTest : public UnlockPanelTest {
 protected:
  // Opens the editor, tries on earrings 3, locked, and opens the pay dialog.
  EditorScrollItem* OpenThePayDialog() {
    Open();
    EditorScrollItem* earrings = Item("ScrollEarrings", "3");
    Lock(earrings);
    earrings->SelectItem();
    rt.Frames(1);
    EXPECT_TRUE(Tap("Canvas/Panel/ButtonBuy"));
    // The dialog takes a frame to open, and a tap in the same frame as the buy button finds no
    // confirm button to press.
    EXPECT_FALSE(Tap("Canvas/Panel/PurchaseDialog/ButtonConfirm")) << "not before it has opened";
    rt.Frames(1);
    return earrings;
  }
  // Read from the open dialog, so the tests hold whatever the look costs. Call it after
  // OpenThePayDialog().
  int Sum() {
    return At("Canvas/Panel/PurchaseDialog")->GetComponent<velmora::PurchaseDialog>()->sum;
  }
};

TEST_F(PayDialogTest, ItNeedsItsSumPaysOnceAndKeepsTheLook) {
  EditorScrollItem* earrings = OpenThePayDialog();
  const int sum = Sum();

  // Unlike the panel's coin button, the dialog accepts a balance equal to the price: sum - 1 is
  // refused, sum is enough and leaves 0.
  Coins(sum - 1);
  ASSERT_TRUE(Tap("Canvas/Panel/PurchaseDialog/ButtonConfirm"));
  EXPECT_EQ(ShopManager::Balance(), sum - 1);
  EXPECT_TRUE(Shown("Canvas/Panel/PurchaseDialog")) << "too few coins: the dialog stays";

  Coins(sum);
  ASSERT_TRUE(Tap("Canvas/Panel/PurchaseDialog/ButtonConfirm"));
  // Neither the repeated confirm nor OK may charge again or undo the purchase. The earrings are
  // unlocked by then, so OK has no trial to put back.
  ASSERT_TRUE(Tap("Canvas/Panel/PurchaseDialog/ButtonConfirm"));
  ASSERT_TRUE(Tap("Canvas/Panel/ButtonOK"));
  EXPECT_EQ(ShopManager::Balance(), 0) << "paid once";
  EXPECT_EQ(Pref("AvatarEarringType"), "3") << "the look is kept with the item on trial";
  EXPECT_FALSE(earrings->IsLocked());
  EXPECT_NE(UnlocksXml().find("<Earrings id=\"3\">1</Earrings>"), std::string::npos);
  EXPECT_TRUE(RunUntil([&] { return rt->activeScreen() != "EditorCharacter"; }, 3));
}

TEST_F(PayDialogTest, PayingCountsTheOutfitQuestAndGoesHomeWhenTheMenuOpenedTheEditor) {
  velmora::Quest quest;
  quest.type = velmora::QuestType::OutfitChange;
  quest.goal = 3;
  velmora::GlobalVariables::currentQuest = quest;
  velmora::GlobalVariables::shouldGoBackToHome = true;
  // Quest and flag are set before the editor opens, as they would be when the menu leads here.
  OpenThePayDialog();
  Coins(Sum());

  ASSERT_TRUE(Tap("Canvas/Panel/PurchaseDialog/ButtonConfirm"));
  // Paying finishes the visit by itself: the quest counts and the flag clears without a tap on OK.
  EXPECT_EQ(velmora::GlobalVariables::currentQuest->currentProgress, 1);
  EXPECT_FALSE(velmora::GlobalVariables::shouldGoBackToHome);
  EXPECT_TRUE(RunUntil([&] { return rt->activeScreen() == "MainMenu"; }, 3));
}

}  // namespace
}  // namespace editor_test
