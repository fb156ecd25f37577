#pragma once
// A web server's clock, for timers a player must not be able to hurry by
// changing the device's date.
//
// ServerTimeRequest is one probe: a GET whose "date" response header is read
// by the one strict reader (http_date.h). Any response counts, a redirect
// included (it is never followed); what matters is its date.
//
// TrustedClock keeps the last accepted server time and the monotonic time
// (Runtime::unscaledTime) at which it was read; its Now is that time plus
// the monotonic time elapsed since. A failed probe changes nothing.

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/wall_clock.h"

namespace engine {

class WebClient;
class WebRequest;

class ServerTimeRequest {
 public:
  // `reference` (the wall clock's now) only places a two-digit year.
  ServerTimeRequest(WebClient& web, std::string url, Instant reference);

  bool isDone() const;
  // Once done: the server's time, or nothing and the reason in error().
  const std::optional<Instant>& time() const;
  const std::string& error() const;
  const std::string& url() const { return url_; }

 private:
  void Read() const;

  std::string url_;
  Instant reference_;
  std::shared_ptr<WebRequest> request_;
  mutable bool read_ = false;
  mutable std::optional<Instant> time_;
  mutable std::string error_;
};

class TrustedClock {
 public:
  void Accept(Instant serverTime, double monotonicSeconds);
  bool hasTime() const { return accepted_.has_value(); }
  // The last accepted server time as it was read, or nothing.
  const std::optional<Instant>& lastServerTime() const { return accepted_; }
  // The server time now: the last accepted one plus the monotonic time
  // elapsed since; nothing before the first.
  std::optional<Instant> Now(double monotonicSeconds) const;

 private:
  std::optional<Instant> accepted_;
  double acceptedAt_ = 0;
};

}  // namespace engine
