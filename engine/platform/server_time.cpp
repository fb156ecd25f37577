/*
 * Takes a server's time from the date header of one web response, and separately carries an
 * accepted time forward by a monotonic clock. The request starts in the constructor, and its
 * response is read when time() or error() is first asked for after completion. The caller passes
 * the result to TrustedClock::Accept.
 */
#include "engine/platform/server_time.h"

#include <cmath>

#include "engine/platform/http_date.h"
#include "engine/platform/web_request.h"

namespace engine {

// url_ is declared before request_, so it is already filled when Get uses it.
ServerTimeRequest::ServerTimeRequest(WebClient& web, std::string url, Instant reference)
    : url_(std::move(url)), reference_(reference), request_(web.Get(url_)) {}

bool ServerTimeRequest::isDone() const { return request_->isDone(); }

const std::optional<Instant>& ServerTimeRequest::time() const {
  Read();
  return time_;
}

const std::string& ServerTimeRequest::error() const {
  Read();
  return error_;
}

void ServerTimeRequest::Read() const {
  // Before completion nothing is marked, so a later call tries again; afterwards the header is
  // parsed once.
  if (read_ || !request_->isDone()) return;
  read_ = true;
  if (!request_->hasResponse()) {
    error_ = "no response: " + request_->error();
    return;
  }
  const auto header = request_->GetResponseHeader("date");
  if (!header) {
    error_ = "the response has no date header";
    return;
  }
  std::string why;
  time_ = ParseHttpDate(*header, reference_, &why);
  if (!time_) error_ = "the date header \"" + *header + "\" is not an HTTP date: " + why;
}

void TrustedClock::Accept(Instant serverTime, double monotonicSeconds) {
  accepted_ = serverTime;
  acceptedAt_ = monotonicSeconds;
}

std::optional<Instant> TrustedClock::Now(double monotonicSeconds) const {
  if (!accepted_) return std::nullopt;
  // A reading earlier than the accepted one counts as no time elapsed, so Now never falls below
  // the accepted time.
  const double elapsed = std::max(0.0, monotonicSeconds - acceptedAt_);
  return *accepted_ +
         std::chrono::milliseconds(static_cast<long long>(std::llround(elapsed * 1000)));
}

}  // namespace engine
