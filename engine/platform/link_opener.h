#pragma once
// Opening a link in the device's browser or mail program. Links come from
// content and settings, so only two kinds are accepted: "https:" pages and
// "mailto:" addresses, without spaces or control characters. The real
// opener starts the desktop's opener program with the link as one argument
// (never through a shell); the test double only records it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether `url` may be opened; `why` receives the reason when not.
bool IsAcceptedLink(std::string_view url, std::string* why = nullptr);

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Opens an accepted link; answers whether it could be handed on.
  virtual bool Open(const std::string& url) = 0;
};

// "xdg-open URL" as a child process, waited for on a thread of its own.
class SystemLinkOpener : public LinkOpener {
 public:
  explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(const std::string& url) override;

 private:
  std::string program_;
};

// Records "OpenURL: " + url for each link and writes the same line to the log.
class RecordingLinkOpener : public LinkOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
