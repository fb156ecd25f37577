#pragma once
// What the story readers could not read, for the player: a story that
// cannot be read must not look like its end, so besides the log line the
// reader leaves a notice here, and each front end shows it (a screen, the
// terminal page, standard error in the headless runner).

#include <deque>
#include <optional>
#include <string>

namespace velmora {

class ReadProblems {
 public:
  // A sentence for the player that names the file and the reason.
  static void Report(std::string notice);
  // The oldest notice no front end has taken yet.
  static std::optional<std::string> Take();
  // The latest notice, taken or not; empty when there is none.
  static const std::string& Latest();
  static void ResetForTests();

 private:
  static std::deque<std::string> pending_;
  static std::string latest_;
};

}  // namespace velmora
