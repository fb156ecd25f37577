#pragma once
// PushMessaging: the push-messaging service's topics, as the game sees them.
// A front end on a device provides one; without one, CorvennaCMS only logs
// the topics it would subscribe to. Tokens, data messages and opened links
// come back as messages to the "CorvennaCMS" object (see corvenna_cms.h).

#include <string>

namespace velmora {

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;
};

}  // namespace velmora
