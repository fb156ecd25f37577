/*
 * Judges whether a link may be opened, and hands links to a child process or to an in-memory
 * record. The judgement and the handing on are separate steps: neither Open calls IsAcceptedLink,
 * so the caller runs it first.
 */
#include "engine/platform/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsAcceptedLink(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (url.size() > 2048) return refuse("the link is too long");
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return refuse("the link holds a space or control character");
  if (StartsWithNoCase(url, "https://")) {
    if (url.size() == 8 || url[8] == '/') return refuse("the link names no host");
    return true;
  }
  if (StartsWithNoCase(url, "mailto:")) {
    if (url.size() == 7) return refuse("the link names no address");
    return true;
  }
  return refuse("only https: and mailto: links are opened");
}

bool SystemLinkOpener::Open(const std::string& url) {
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself instead of setting errno. Success means only that
  // the program started, not that it opened the link.
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    LogWarning("LinkOpener: could not start " + program_ + ": " + std::strerror(error));
    return false;
  }
  // The opener exits on its own; reap it so it leaves no zombie.
  std::thread([child] {
    // `child` is captured by value because Open returns while this thread may still be waiting.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool RecordingLinkOpener::Open(const std::string& url) {
  opened_.push_back("OpenURL: " + url);
  Log(opened_.back());
  return true;
}

}  // namespace engine
