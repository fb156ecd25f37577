/*
 * Decides which addresses may be requested, keeps the one result of each request, and plays
 * scripted replies for tests. Get applies the address policy first, so a refused address comes
 * back already failed and never reaches Start. The scripted client picks a reply when the request
 * starts but delivers it only from Poll, which compares the caller's time with the delay and the
 * total time-out.
 */
#include "engine/platform/web_request.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale. The sizes are compared
// first because std::equal reads as many characters from b as a has.
bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Owns a libcurl URL handle for the length of a check. Part copies the text out before freeing
// libcurl's buffer, and gives nothing for a part the address does not have.
struct UrlHandle {
  CURLU* handle = curl_url();
  ~UrlHandle() { curl_url_cleanup(handle); }
  std::optional<std::string> Part(CURLUPart part) const {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
    std::string out(value);
    curl_free(value);
    return out;
  }
};

}  // namespace

// ---- WebRequest ---------------------------------------------------------------------

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : headers_)
    if (SameNoCase(key, name)) return value;
  return std::nullopt;
}

void WebRequest::Finish(long code, WebHeaders headers, std::string body) {
  // The first result stands: a later Finish or Fail changes nothing.
  if (done_) return;
  done_ = true;
  code_ = code;
  headers_ = std::move(headers);
  body_ = std::move(body);
}

void WebRequest::Fail(std::string why) {
  if (done_) return;
  done_ = true;
  // The reason must not stay empty, because hasResponse() takes an empty error to mean that the
  // server answered.
  error_ = why.empty() ? "failed" : std::move(why);
}

// ---- Address policy -------------------------------------------------------------------

bool IsLoopbackAddress(std::string_view address) {
  std::string text(address);
  // A URL writes an IPv6 host in brackets, which inet_pton does not accept: "[::1]" becomes "::1".
  if (text.size() > 2 && text.front() == '[' && text.back() == ']')
    text = text.substr(1, text.size() - 2);
  unsigned char bytes[16];
  if (inet_pton(AF_INET, text.c_str(), bytes) == 1) return bytes[0] == 127;
  if (inet_pton(AF_INET6, text.c_str(), bytes) == 1) {
    static const unsigned char kLoopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (std::memcmp(bytes, kLoopback, 16) == 0) return true;
    // An IPv4 loopback address written as IPv6 (::ffff:127.0.0.1).
    static const unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(bytes, kMapped, 12) == 0 && bytes[12] == 127;
  }
  return false;
}

std::optional<std::string> WebUrlRefusal(std::string_view url) {
  // Checked on the raw text, before libcurl parses it. The cast keeps bytes above 0x7f from
  // counting as negative where char is signed, which would refuse them here.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return std::string("refused: the address holds a space or control character");
  UrlHandle parsed;
  if (!parsed.handle ||
      curl_url_set(parsed.handle, CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return std::string("refused: not a web address");
  const std::string scheme = parsed.Part(CURLUPART_SCHEME).value_or("");
  const std::string host = parsed.Part(CURLUPART_HOST).value_or("");
  if (host.empty()) return std::string("refused: no host");
  if (parsed.Part(CURLUPART_USER)) return std::string("refused: the address names a user");
  if (scheme == "https") return std::nullopt;
  if (scheme == "http") {
    // Only the literal name "localhost" or a numeric address passes; no name is looked up here.
    if (SameNoCase(host, "localhost") || IsLoopbackAddress(host)) return std::nullopt;
    return "refused: plain HTTP only to a loopback address, not " + host;
  }
  return "refused: scheme \"" + scheme + "\" is not HTTPS";
}

// ---- WebClient -----------------------------------------------------------------------

std::shared_ptr<WebRequest> WebClient::Get(std::string url) {
  auto request = std::make_shared<WebRequest>(url);
  if (auto refusal = WebUrlRefusal(url)) {
    request->Fail(*refusal);
    return request;
  }
  Start(request);
  return request;
}

// ---- ScriptedWebClient ------------------------------------------------------------------

void ScriptedWebClient::Reply(std::string url, ScriptedReply reply) {
  replies_[std::move(url)] = std::move(reply);
}

void ScriptedWebClient::ReplyOnce(std::string url, ScriptedReply reply) {
  once_[std::move(url)].push_back(std::move(reply));
}

void ScriptedWebClient::Start(std::shared_ptr<WebRequest> request) {
  requested_.push_back(request->url());
  ScriptedReply reply;
  // Replies from ReplyOnce are used up in the order they were queued; after the last one the
  // standing reply for the URL applies again.
  if (auto queued = once_.find(request->url()); queued != once_.end() && !queued->second.empty()) {
    reply = std::move(queued->second.front());
    queued->second.pop_front();
  } else if (auto it = replies_.find(request->url()); it != replies_.end()) {
    reply = it->second;
  } else {
    reply.failure = "no reply scripted";
  }
  pending_.push_back(Pending{std::move(request), std::move(reply)});
}

void ScriptedWebClient::Poll(double now) {
  for (Pending& p : pending_) {
    // The clock starts at the first poll, since Start is given no time. A reply with no delay is
    // therefore delivered on that same poll.
    if (p.startedAt < 0) p.startedAt = now;
    const double elapsed = now - p.startedAt;
    const ScriptedReply& r = p.reply;
    // A delay equal to the time-out already counts as too late: with both at 10 s the request
    // fails at 10 s instead of being answered.
    if (r.never || r.delaySeconds >= settings_.totalTimeoutSeconds) {
      if (elapsed >= settings_.totalTimeoutSeconds) p.request->Fail("timed out");
      continue;
    }
    if (elapsed < r.delaySeconds) continue;
    if (!r.failure.empty())
      p.request->Fail(r.failure);
    else
      p.request->Finish(r.status, r.headers, r.body);
  }
  // Finished requests are removed after the loop, so pending_ does not change while it is being
  // walked.
  std::erase_if(pending_, [](const Pending& p) { return p.request->isDone(); });
}

}  // namespace engine
