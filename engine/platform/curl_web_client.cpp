/*
 * Runs web requests through libcurl's multi interface without a thread of its own. Start wraps a
 * request in a Transfer and adds its easy handle to the shared multi handle; Poll must then be
 * called repeatedly, as it drives the transfers and lets curl call OnHeader, OnBody and
 * OnConnected. Poll also reports each outcome through Finish or Fail and has Close release the
 * handle. A null easy handle marks a transfer as over, ready to be dropped from the list.
 */
#include "engine/platform/curl_web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// Must run before other curl calls; call_once makes it happen a single time however many clients
// are made, even from several threads.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

// State of one running request. Curl holds raw pointers to it and to errorText, so it must stay at
// one address until its easy handle is cleaned up; the list therefore stores it by unique_ptr and
// can grow freely.
struct CurlWebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  WebHeaders headers;
  std::string body;
  std::size_t maxBody = 0;
  bool tooLarge = false;
  bool plainHttp = false;
  bool notLoopback = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

using Transfer = CurlWebClient::Transfer;

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // A status line starts a new response (after an interim 1xx one).
  if (line.starts_with("HTTP/")) {
    t->headers.clear();
  } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
    // An obsolete folded line continues the previous value.
    if (!t->headers.empty() && !Trim(line).empty())
      t->headers.back().second += " " + std::string(Trim(line));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    // The split is at the first colon, so later colons stay in the value. Repeated names are kept
    // as separate entries in arrival order.
    t->headers.emplace_back(std::string(line.substr(0, colon)),
                            std::string(Trim(line.substr(colon + 1))));
  }
  // Curl treats any other count as an error and ends the transfer, so ignored lines must report
  // their full size too.
  return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  // Tested before appending, so the body never grows past the limit: with a limit of 10 and 8
  // bytes held, 2 more fit but 3 abort.
  if (t->body.size() + size * count > t->maxBody) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, size * count);
  return size * count;
}

// Plain HTTP goes to loopback only; a name such as "localhost" is checked
// again once it has been resolved and connected.
int OnConnected(void* user, char* primaryIp, char*, int, int) {
  auto* t = static_cast<Transfer*>(user);
  if (t->plainHttp && !IsLoopbackAddress(primaryIp ? primaryIp : "")) {
    // Curl reports just an aborted callback, so this flag carries the reason to Poll.
    t->notLoopback = true;
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

}  // namespace

CurlWebClient::CurlWebClient(WebSettings settings) : WebClient(settings) {
  GlobalInit();
  multi_ = curl_multi_init();
}

CurlWebClient::~CurlWebClient() {
  // Easy handles have to leave the multi handle before it is cleaned up, and Transfer has no
  // destructor to release its own.
  for (auto& t : transfers_) Close(*t);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWebClient::Close(Transfer& t) {
  if (!t.easy) return;
  // Detached first, because curl requires an easy handle to leave its multi handle before cleanup.
  // Clearing the pointer makes a second Close harmless.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}

void CurlWebClient::Start(std::shared_ptr<WebRequest> request) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->maxBody = settings_.maxResponseBytes;
  t->plainHttp = t->request->url().starts_with("http:") || t->request->url().starts_with("HTTP:");
  CURL* easy = curl_easy_init();
  if (!multi_ || !easy) {
    if (easy) curl_easy_cleanup(easy);
    t->request->Fail("the web client could not start a request");
    return;
  }
  t->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, t->request->url().c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed: its 3xx status and headers reach the request as the response.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Curl takes milliseconds as a long through a variadic call, hence the cast: 2.5 seconds becomes
  // 2500.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(settings_.connectTimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(settings_.totalTimeoutSeconds * 1000));
  // Together these two check the certificate chain and that the certificate matches the host name.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Velmora");
  // A loopback test server is reached directly, never through a proxy.
  if (t->plainHttp) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, OnConnected);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    t->request->Fail("the web client could not start a request");
    return;
  }
  transfers_.push_back(std::move(t));
}

void CurlWebClient::Poll(double /*now*/) {
  if (!multi_ || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  // Does the work that is ready now and returns without waiting for the network.
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    // Copied out here because the message is no longer valid once Close removes the handle.
    const CURLcode result = message->data.result;
    if (result == CURLE_OK) {
      long code = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
      // CURLE_OK means a response arrived, whatever its status, so a 404 also ends in Finish.
      t->request->Finish(code, std::move(t->headers), std::move(t->body));
    } else if (t->tooLarge) {
      // The two flags are tested ahead of the curl code, which for these aborts names just a
      // failed callback.
      t->request->Fail("the response is larger than " + std::to_string(t->maxBody) + " bytes");
    } else if (t->notLoopback) {
      t->request->Fail("refused: plain HTTP only to a loopback address");
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      t->request->Fail("timed out");
    } else {
      std::string why = curl_easy_strerror(result);
      if (t->errorText[0]) why += std::string(": ") + t->errorText;
      t->request->Fail(why);
    }
    Close(*t);
  }
  // Requests the game has let go of are not worth finishing.
  for (auto& t : transfers_)
    if (t->easy && t->request.use_count() == 1) {
      // A use count of 1 means the Transfer holds the last reference, so nobody is left to read
      // the result.
      t->request->Fail("abandoned");
      Close(*t);
    }
  // Erasing waits until both loops are done, since they still use the transfers and the list.
  std::erase_if(transfers_, [](const auto& t) { return !t->easy; });
}

}  // namespace engine
