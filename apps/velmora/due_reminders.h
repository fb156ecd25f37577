#pragma once
// DueReminders: the desktop activity's reminders that have come due, for a
// front end to show once each (a toast in the window, a line in the
// terminal). A shown reminder is delivered: it leaves the activity's store,
// as a notification that has fired leaves a phone's schedule.

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace velmora::app {

class DueReminders {
 public:
  // The texts that came due since the last call (at most one look a second
  // of real time).
  std::vector<std::string> Take(engine::Runtime& runtime, double realSeconds);

 private:
  double lastLook_ = -1;
};

}  // namespace velmora::app
