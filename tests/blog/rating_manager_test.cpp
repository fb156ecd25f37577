// The rating game's girls and its quest bar, on the rating screen with the
// shipped catalog.

#include "src/blog/rating_manager.h"

#include <algorithm>
#include <set>

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;
using velmora::PieceList;
using velmora::QuestType;
using velmora::RatingManager;

class RatingTest : public screens_test::ScreenTest {
 protected:
  // The manager exists only once the screen is loaded and has run its first frames. If it is not
  // found, the failed assertion ends `SetUp` and GoogleTest skips the test body.
  void SetUp() override {
    ScreenTest::SetUp();
    GlobalVariables::isFirstSceneLoaded = true;
    rt->LoadScreenNow("RatingScene");
    rt.Frames(2);
    rating = rt->FindObjectOfType<RatingManager>(true);
    ASSERT_NE(rating, nullptr);
    clothes = rating->actorMe->actorClothesControl.get();
  }
  // The position of `piece` in `table`, or -1.
  static int IndexIn(const std::vector<PieceList>& table, const PieceList& piece) {
    const auto it = std::find(table.begin(), table.end(), piece);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
  }

  RatingManager* rating = nullptr;
  // Belongs to the screen loaded in `SetUp`; a test that loads the screen again has to fetch it
  // anew before using it.
  velmora::ActorClothesControl* clothes = nullptr;
};

// The sets collect table positions over all 300 girls, while the flags start afresh for each. Many
// girls are needed because the draw is random and each entry has to turn up at least once.
TEST_F(RatingTest, GirlsAreDressedFromEveryEntryOfTheTablesAndNeverInNothing) {
  std::set<int> tops, dresses, scarfs, jackets;
  for (int girl = 0; girl < 300; ++girl) {
    rating->GenerateRandomGirl();
    bool dressed = false, top = false, bottom = false;
    for (const PieceList& piece : rating->equipped) {
      if (const int i = IndexIn(clothes->predefinedTops, piece); i >= 0) top = true, tops.insert(i);
      if (IndexIn(clothes->predefinedBottoms, piece) >= 0) bottom = true;
      if (const int i = IndexIn(clothes->predefinedDresses, piece); i >= 0)
        dressed = true, dresses.insert(i);
      if (const int i = IndexIn(clothes->predefinedScarfs, piece); i >= 0) scarfs.insert(i);
      if (const int i = IndexIn(clothes->predefinedJackets, piece); i >= 0) jackets.insert(i);
    }
    // Exactly one side must hold: a dress together with a top and a bottom fails, and so does a
    // girl with neither.
    ASSERT_TRUE(dressed != (top && bottom)) << "a dress, or a top and a bottom: girl " << girl;
  }
  EXPECT_EQ(tops.size(), clothes->predefinedTops.size()) << "the last top is drawn too";
  EXPECT_FALSE(dresses.contains(0));
  EXPECT_FALSE(scarfs.contains(0));
  EXPECT_FALSE(jackets.contains(0));
  // One less than the table, since entry 0 is never drawn and each of the others is.
  EXPECT_EQ(dresses.size(), clothes->predefinedDresses.size() - 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

// The layer has to be found first: an index of -1 would make the weight below say nothing about
// blinking.
TEST_F(RatingTest, TheGirlDoesNotBlinkHere) {
  engine::Animator* anim = rating->actorMe->anim.get();
  ASSERT_NE(anim->GetLayerIndex("Me_Blink"), -1);
  EXPECT_EQ(anim->GetLayerWeight(anim->GetLayerIndex("Me_Blink")), 0);
}

// A goal of 0 must not lead to a division by 0, and although 0 of 0 could pass for a finished
// quest, the claim button stays away.
TEST_F(RatingTest, TheBarFollowsARatingQuestAndAGoalOfNothingFillsNothing) {
  rating->LikeButton();  // no quest at all: nothing counts, nothing breaks
  EXPECT_EQ(rt->prefs().GetInt("QuestProgress", 0), 0);

  velmora::Quest quest;
  quest.goal = 0;
  // Stores a copy, so later changes go through `currentQuest` and not through the local `quest`.
  GlobalVariables::currentQuest = quest;
  rating->RefreshBar();
  EXPECT_EQ(rating->progressForeground->fillAmount(), 0);
  EXPECT_EQ(rating->progressText->text, "0/0");
  EXPECT_FALSE(rating->claimBtn->gameObject()->activeSelf());

  GlobalVariables::currentQuest->goal = 4;
  GlobalVariables::currentQuest->currentProgress = 3;
  // Changing the quest does not redraw the bar by itself, so each step needs its own refresh: 3 of
  // 4 fills 0.75, 4 of 4 shows the button, and the claim puts the sprite in its place.
  rating->RefreshBar();
  EXPECT_FLOAT_EQ(rating->progressForeground->fillAmount(), 0.75f);
  EXPECT_FALSE(rating->claimBtn->gameObject()->activeSelf());
  GlobalVariables::currentQuest->currentProgress = 4;
  rating->RefreshBar();
  EXPECT_TRUE(rating->claimBtn->gameObject()->activeSelf());
  GlobalVariables::currentQuest->claimed = true;
  rating->RefreshBar();
  EXPECT_FALSE(rating->claimBtn->gameObject()->activeSelf());
  EXPECT_TRUE(rating->claimedSprite->activeSelf());
}

// A dislike counts as a rating as much as a like does. CorrectRate is also about rating by its
// name, but it neither shows the bar nor gains progress here.
TEST_F(RatingTest, OnlyARatingQuestShowsItsBarAndCountsRatings) {
  struct Case {
    QuestType type;
    int progress;
  };
  for (const Case& c : {Case{QuestType::BasicRate, 1}, Case{QuestType::CorrectRate, 0},
                        Case{QuestType::OutfitChange, 0}, Case{QuestType::WatchAds, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    velmora::Quest quest;
    quest.goal = 3;
    quest.type = c.type;
    GlobalVariables::currentQuest = quest;
    // Otherwise the 1 stored by the first case would remain and fail the cases that expect 0.
    rt->prefs().SetInt("QuestProgress", 0);
    // The quest must be set before the screen loads for the bar to follow it. The old manager went
    // with the old screen, so the pointer is looked up again.
    rt->LoadScreenNow("RatingScene");
    rt.Frames(2);
    rating = rt->FindObjectOfType<RatingManager>(true);
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->progressHolder->activeSelf(), c.type == QuestType::BasicRate);
    rating->DislikeButton();
    rating->LikeButton();  // the same girl is rated once
    EXPECT_EQ(GlobalVariables::currentQuest->currentProgress, c.progress);
    EXPECT_EQ(rt->prefs().GetInt("QuestProgress", 0), c.progress);
  }
}

}  // namespace
