/*
 * Keeps a first-in, first-out queue of notices, plus a separate copy of the newest that taking
 * from the queue does not clear.
 */
#include "src/story/read_problems.h"

namespace velmora {

std::deque<std::string> ReadProblems::pending_;
std::string ReadProblems::latest_;

void ReadProblems::Report(std::string notice) {
  // Copied first, because the next line moves `notice` away.
  latest_ = notice;
  pending_.push_back(std::move(notice));
}

std::optional<std::string> ReadProblems::Take() {
  if (pending_.empty()) return std::nullopt;
  std::string notice = std::move(pending_.front());
  pending_.pop_front();
  return notice;
}

const std::string& ReadProblems::Latest() { return latest_; }

void ReadProblems::ResetForTests() {
  pending_.clear();
  latest_.clear();
}

}  // namespace velmora
