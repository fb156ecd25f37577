/*
 * Looks into the desktop activity's store at most once a second, logs and returns the text of each
 * due reminder, and cancels it there.
 */
#include "apps/velmora/due_reminders.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "native/desktop/desktop_activity.h"

namespace velmora::app {

std::vector<std::string> DueReminders::Take(engine::Runtime& runtime, double realSeconds) {
  std::vector<std::string> out;
  // The negative start value lets the first call through. After a look at 10.0, a call at 10.6
  // returns nothing and leaves the time at 10.0.
  if (lastLook_ >= 0 && realSeconds - lastLook_ < 1) return out;
  lastLook_ = realSeconds;
  auto* activity = dynamic_cast<DesktopActivity*>(runtime.nativeActivity());
  if (!activity) return out;
  for (const NotificationStore::Entry& due : activity->notifications().Due(activity->clock())) {
    engine::Log("Reminders: shown: " + due.text);
    out.push_back(due.text);
    activity->notifications().Cancel(due.id);
  }
  return out;
}

}  // namespace velmora::app
