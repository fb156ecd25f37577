#pragma once
// The real web client: libcurl's multi interface, moved on by one
// non-blocking curl_multi_perform a frame (name lookups run on libcurl's own
// resolver thread). See web_request.h for the rules it keeps.

#include <memory>
#include <vector>

#include "engine/platform/web_request.h"

namespace engine {

class CurlWebClient : public WebClient {
 public:
  explicit CurlWebClient(WebSettings settings = {});
  ~CurlWebClient() override;

  void Poll(double now) override;
  std::size_t pending() const override { return transfers_.size(); }

  struct Transfer;  // one request in flight (curl_web_client.cpp)

 protected:
  void Start(std::shared_ptr<WebRequest> request) override;

 private:
  void Close(Transfer& transfer);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
