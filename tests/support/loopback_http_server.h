#pragma once
// A small HTTP server for tests: a thread that listens on 127.0.0.1 at a
// port the system picks, reads each request and answers it from a handler
// (one connection at a time). Replies can be late, can close the
// connection without a word, or can be raw bytes.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double delaySeconds = 0;   // before anything is written
    bool closeAtOnce = false;  // accept, read, close without answering
    std::string raw;           // not empty: written as it is instead
  };
  using Handler = std::function<Reply(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const;
  // Request paths received so far.
  std::vector<std::string> paths() const;
  void SetHandler(Handler handler);

  // A loopback port on which nothing listens.
  static int RefusedPort();

 private:
  void Serve();
  void Answer(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  Handler handler_;
  std::vector<std::string> paths_;
  std::thread thread_;
};

}  // namespace testing_support
