#pragma once
// The daily quest's panel: QuestControl runs it, QuestInterface is its view.
//
// Each time the panel is shown (and each time the daily cycle runs) it
// first runs the daily cycle when the quest's day has ended, then it
// gives the view the active quest, picks the quest's picture (slot
// "CurrentQuest", else slot 0), updates the view, and counts down to the
// end of the quest day on the trusted clock: the timer shows what is left
// as "hh:mm:ss", and once that day is over (also when the trusted clock
// jumps past its end) the daily cycle runs and the panel shows the new
// day's quest.
//
// The view: title, description, reward, progress "n/goal" and its bar;
// below the goal only the "go" button, at the goal the claim button (or,
// once claimed, the claimed mark). "Go" leads to where the quest is done:
// the rating game (BasicRate, CorrectRate), the character editor, which
// then returns home (OutfitChange), a rewarded video (WatchAds); PlayChapter
// leads nowhere.
//
// Messages by method name: "UpdateQuest" (shows the panel again), "Go",
// "Claim", "RunDailyCycle".

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/sprite.h"
#include "src/state/global_variables.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class QuestInterface : public engine::Component {
 public:
  // Shows `quest` (none: the panel waits for the day's quest).
  void SetQuest(const Quest* quest);
  void UpdateView();

  // ---- Editor fields ---------------------------------------------------------------------
  engine::Ref<engine::Text> title, description, reward, progress, timer;
  engine::Ref<engine::Image> progressBar;  // filled to progress / goal
  engine::Ref<engine::Image> questPicture;
  engine::Ref<engine::Button> goBtn, claimBtn;
  engine::Ref<engine::GameObject> claimedMark;
  // What only a quest has (the bar, the reward): hidden while there is none. May be absent.
  engine::Ref<engine::GameObject> progressHolder, rewardHolder;

 private:
  std::optional<Quest> quest_;
};

class QuestControl : public engine::Component {
 public:
  // Gives the view the active quest, its picture, and a new countdown.
  void ShowQuest();
  void Go();
  // ShopManager::QuestClaim with the claim button, then the view again.
  void Claim();
  void RunDailyCycle();

  // Every live, shown panel shows the active quest again.
  static void RefreshAll();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ---------------------------------------------------------------------
  engine::Ref<QuestInterface> view;
  std::vector<engine::SpritePtr> questPictures;  // by quest id; slot 0 for the others

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine CountDown();
};

}  // namespace velmora
