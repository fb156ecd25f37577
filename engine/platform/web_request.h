#pragma once
// Web requests: a GET started by the game and polled once a frame, so no
// frame ever waits for the network. The game keeps the request and looks
// at it on later frames:
//
//   std::shared_ptr<engine::WebRequest> request = runtime.web().Get(url);
//   co_await engine::WaitUntil([request] { return request->isDone(); });
//   if (auto date = request->GetResponseHeader("date")) ...
//
// Rules every client keeps (WebSettings): a connection must be made within
// 5 s and the whole exchange within 10 s; redirects are never followed (a
// 3xx reply is the response); response headers are found by name without
// regard to case; HTTPS verifies the peer's certificate and host name;
// plain HTTP is allowed only to a loopback address (127.0.0.0/8, ::1,
// "localhost"), for local test servers. Any other address is refused before
// anything is sent.
//
// The real client is libcurl's multi interface (curl_web_client.h); the
// test double answers from a script of replies (ScriptedWebClient).

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // Done with a response from the server (any status).
  bool hasResponse() const { return done_ && error_.empty(); }
  // Done without one: why ("timed out", "connection refused", "refused: ...").
  const std::string& error() const { return error_; }

  long responseCode() const { return code_; }
  // The first response header of that name, compared without case.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const WebHeaders& responseHeaders() const { return headers_; }
  const std::string& text() const { return body_; }

  // ---- Set by the client -------------------------------------------------------
  void Finish(long code, WebHeaders headers, std::string body);
  void Fail(std::string why);

 private:
  std::string url_;
  bool done_ = false;
  std::string error_;
  long code_ = 0;
  WebHeaders headers_;
  std::string body_;
};

struct WebSettings {
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 10;
  std::size_t maxResponseBytes = 4 << 20;
};

// Why `url` may not be requested, or nothing when it may.
std::optional<std::string> WebUrlRefusal(std::string_view url);
// Whether a numeric address text is a loopback address.
bool IsLoopbackAddress(std::string_view address);

class WebClient {
 public:
  explicit WebClient(WebSettings settings = {}) : settings_(settings) {}
  virtual ~WebClient() = default;
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Starts a GET. A refused address gives a request that is already done,
  // with the refusal as its error.
  std::shared_ptr<WebRequest> Get(std::string url);
  // Moves the requests on; the runtime calls it once a frame with its
  // unscaled time. Never blocks.
  virtual void Poll(double now) = 0;
  // Requests started and not yet done.
  virtual std::size_t pending() const = 0;

  const WebSettings& settings() const { return settings_; }

 protected:
  virtual void Start(std::shared_ptr<WebRequest> request) = 0;
  WebSettings settings_;
};

// ---- The test double ---------------------------------------------------------------
// Replies by URL. A reply is given `delaySeconds` after the request (on the
// first poll at or after that time); a reply that never comes fails with
// "timed out" once the total time-out has passed, as the real client does.
// A URL with no reply fails with "no reply scripted".
struct ScriptedReply {
  long status = 200;
  WebHeaders headers;
  std::string body;
  double delaySeconds = 0;
  std::string failure;  // not empty: the request fails with this reason
  bool never = false;   // no answer at all
};

class ScriptedWebClient : public WebClient {
 public:
  using WebClient::WebClient;

  // Every request to `url` gets `reply`, until the next call for the URL.
  void Reply(std::string url, ScriptedReply reply);
  // The next request to `url` gets `reply`; queued replies go before Reply's.
  void ReplyOnce(std::string url, ScriptedReply reply);
  // The URLs asked for, in order.
  const std::vector<std::string>& requested() const { return requested_; }

  void Poll(double now) override;
  std::size_t pending() const override { return pending_.size(); }

 protected:
  void Start(std::shared_ptr<WebRequest> request) override;

 private:
  struct Pending {
    std::shared_ptr<WebRequest> request;
    ScriptedReply reply;
    double startedAt = -1;  // set by the first poll
  };
  std::map<std::string, ScriptedReply, std::less<>> replies_;
  std::map<std::string, std::deque<ScriptedReply>, std::less<>> once_;
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
};

}  // namespace engine
