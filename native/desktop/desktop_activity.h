#pragma once
// DesktopActivity: the platform side of the game's native plug-in on a
// computer. Every call is written to the log with its arguments; then:
//
//   "flurryAnalytics"(event)          a line "<UTC time>\t<event>" appended to
//                                     analytics.log in the data folder
//   "sendNotification"(text, s, id)   kept in notifications.xml, due s seconds
//                                     from now on the game's wall clock (see
//                                     NotificationStore); once due it is
//                                     shown once (DeliverDueReminders)
//   "cancelNotification"(id)          removed from notifications.xml
//   "isActionLoaded"(action)          answers "Ready#Reward" (for "reward", any
//                                     case; "NotReady#<action>" otherwise) to
//                                     CorvennaCMS.isActionLoadedResult
//   "startAction"(action)             "reward": a simulated rewarded video;
//                                     after 2 s of game time, RewardFinished "1"
//                                     (RewardFailed while rewardedVideoFails)
//   "SaveToSD"(file, album)           the picture copied to Gallery/<album>/ (only a
//                                     PNG the game wrote in the data folder, reached
//                                     without links; no links or control characters
//                                     in the album)
//   "ShareToAll"(file, link)          logged
//   "enableAds"(s), "LoadFbVideo"(), "getNativeId"()   logged only
//
// Each method has exactly the argument list above; any other name or list
// is a method the activity lacks (the call answers false). Answers reach the
// game only as engine messages (Runtime::PostMessage), delivered on the main
// thread at the start of the next frame. A method that cannot do its work
// (a file that cannot be written, a picture that is missing, an album or
// file name that would leave the gallery) logs why and throws, so the game's
// call answers false.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/native_activity.h"
#include "native/desktop/notification_store.h"
#include "native/desktop/utc_time.h"

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace velmora {

class DesktopActivity : public engine::NativeActivity {
 public:
  explicit DesktopActivity(engine::Runtime& runtime);

  bool Invoke(std::string_view method, std::span<const engine::NativeArg> args) override;

  // ---- Settings ------------------------------------------------------------------
  // Wall clock for analytics lines and reminder due times: the game's own
  // (Runtime::Now, which a script or a test steps); tests may fix it.
  std::function<UtcClock::time_point()> clock;
  double rewardedVideoSeconds = 2;
  // The videos started from now on end without a reward (a player who
  // closes the video early, an ad that breaks off).
  bool rewardedVideoFails = false;

  // ---- Reminders coming due ---------------------------------------------------------
  // Takes the reminders due now out of the store, logs each
  // ("DesktopActivity: reminder due: <text> (id N)") and hands it to
  // onReminderDue (the front end: a line in the terminal, a toast in the
  // window). Answers them.
  std::vector<NotificationStore::Entry> DeliverDueReminders();
  std::function<void(const NotificationStore::Entry&)> onReminderDue;
  // Looks for due reminders once a second of real time from now on (an
  // object that survives screen loads).
  void WatchReminders();

  // ---- Where things go -------------------------------------------------------------
  std::filesystem::path analyticsFile() const;
  std::filesystem::path galleryFolder() const;
  NotificationStore& notifications() { return notifications_; }

 private:
  using Handler = void (DesktopActivity::*)(std::span<const engine::NativeArg>);
  struct MethodEntry {
    std::string_view name;
    std::vector<engine::NativeArg::Kind> signature;
    Handler handler;
  };
  static std::span<const MethodEntry> Methods();

  void FlurryAnalytics(std::span<const engine::NativeArg> args);
  void SendNotification(std::span<const engine::NativeArg> args);
  void CancelNotification(std::span<const engine::NativeArg> args);
  void IsActionLoaded(std::span<const engine::NativeArg> args);
  void StartAction(std::span<const engine::NativeArg> args);
  void SaveToSD(std::span<const engine::NativeArg> args);
  void ShareToAll(std::span<const engine::NativeArg> args);
  void LogOnly(std::span<const engine::NativeArg> args);

  engine::Runtime& runtime_;
  NotificationStore notifications_;
  engine::Ref<engine::GameObject> host_;  // holds the simulated video
};

}  // namespace velmora
