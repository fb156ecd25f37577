#pragma once
// CorvennaCMS: the one gateway to the ad, analytics and push-messaging
// service. It sits on a root object named "CorvennaCMS" that survives screen
// loads; a second one destroys its object in Awake. Requests are activity
// methods called through AndroidExtension; the device answers with messages
// to the "CorvennaCMS" object by method name:
//
//   "isActionLoadedResult"   "<status>#<action>": for "Reward", "Ready" shows
//                            buttonToDisable, "NotReady" hides it and clears it
//   "RewardFinished"         amount (a number): grants the rewarded video
//   "RewardFailed"           the rewarded video ended without a reward:
//                            nothing is granted, the item waiting for it is told
//   "OnStartAdCallback"      the start-up ad is over: OnStartAdFinished runs
//   "TurnOffUserInteraction" / "TurnOnUserInteraction": touch and key input
//                            (buttons, the back key) off and on again
//   "OnTokenReceived"        a messaging token: the topic follows the language
//   "OnMessageReceived"      data "key=value&key=value" ("update=<chapters>")
//   "OnDynamicLinkReceived"  an opened link: analytics "FirebaseDynamic|" + link
//
// Malformed answers are logged and change nothing. Requests that do not
// reach the device are logged as warnings and change nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/services/push_messaging.h"
#include "src/services/reward_unlock_target.h"

namespace velmora {

class CorvennaCMS : public engine::Component {
 public:
  // Handlers by id: added by screens, removed when they go away.
  class HandlerList {
   public:
    int Add(std::function<void()> handler);
    void Remove(int id);
    // Every handler in the order added (a snapshot: handlers may remove themselves).
    void Invoke() const;
    int count() const { return static_cast<int>(handlers_.size()); }
    void Clear() { handlers_.clear(); }

   private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int nextId_ = 1;
  };

  // ---- The one instance ----------------------------------------------------------
  // The live gateway, looked up on first use; null when there is none.
  static CorvennaCMS* Instance();

  // ---- Requests ------------------------------------------------------------------
  // Only "reward" (any case) starts anything: the rewarded video through
  // "startAction"; "Click", "Exit", "Video" and the rest do nothing.
  void ShowAd(const std::string& akcija);
  void StartCMSAction(const std::string& actionName);
  // Remembers what the video unlocks (null: the reward goes to the quest),
  // then starts "Reward". A video started otherwise (ShowAd("Reward"): a
  // chapter's reward) grants neither an item nor a quest step.
  void PlayVideoRewardFor(RewardUnlockTarget* esi);
  // Asks whether an action can be shown; the answer (isActionLoadedResult)
  // shows or hides buttonToDisable, which the caller sets first.
  void IsActionLoaded(const std::string& actionName);
  void FlurryEvent(const std::string& logEvent);
  // `logEvent` is only logged; the device call takes no argument.
  void LoadFbVideo(const std::string& logEvent);
  void EnableAds(const std::string& enable);
  void GetNativeId();

  // ---- Start-up ad -----------------------------------------------------------------
  // Handlers of the end of the start-up ad (the loading screen lets the main
  // menu in). Static, so handlers can be added before the gateway exists.
  static HandlerList OnStartAdFinished;
  void StartAdFinishedEvent();

  // ---- Messages from the device ------------------------------------------------------
  void isActionLoadedResult(const std::string& result);
  void RewardFinished(const engine::MessageArg& amount);
  void RewardFailed();
  void OnStartAdCallback();
  void TurnOffUserInteraction();
  void TurnOnUserInteraction();
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Messaging topic -----------------------------------------------------------------
  // The topic becomes topicPrefix + the language code ("Velmora_gp" + "_usa").
  void OnTokenReceived(const std::string& token);
  // A data message; "update" above the book's chapter count announces a new
  // version: the update pop-up in the main menu, else "ShowPopUpUpdate" = 1.
  void OnMessageReceived(const std::map<std::string, std::string>& data);
  void OnDynamicLinkReceived(const std::string& link);
  // Moves the device to the test topic, topicPrefix + "_Test".
  void TestChangeFireBaseSubscribe();
  const std::string& subscribedTopic() const { return subscribedTopic_; }

  // ---- Editor fields -----------------------------------------------------------------
  engine::Ref<engine::GameObject> buttonToDisable;
  std::string trailerNewChapterLink = "https://velmora.example/trailer";
  std::string topicPrefix = "Velmora_gp";

  // ---- What a granted reward does elsewhere -------------------------------------------
  engine::Ref<RewardUnlockTarget> itemToUnlock;
  // Filled by the quests and the shop: one quest step (GlobalVariables::
  // AddQuestScore) and the refresh of the shop's quest preview. Unset: skipped.
  static std::function<void()> addQuestScore;
  static std::function<void()> refreshQuestPreview;
  // Filled by the pop-ups: opens the update pop-up of the main menu.
  static std::function<void()> showUpdatePopUp;

  // ---- Platform ---------------------------------------------------------------------
  // The messaging service (null: topics are only logged).
  static std::shared_ptr<PushMessaging> messaging;

  // ---- Tests --------------------------------------------------------------------------
  // No instance, no handlers, no hooks, no messaging service.
  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Calls the device; a failure is logged as a warning.
  void Request(std::string_view method, const std::string* arg = nullptr);
  void ChangeTopic(const std::string& topic);

  std::string subscribedTopic_;
  // What the pending rewarded video was started for.
  enum class RewardFor { Nothing, Item, Quest };
  RewardFor rewardFor_ = RewardFor::Nothing;
};

}  // namespace velmora
