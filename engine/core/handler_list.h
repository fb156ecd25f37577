#pragma once
// HandlerList: a notification's handlers by id. Components add a handler
// when they start listening and remove it by its id when they go away;
// Invoke calls the handlers in the order added, on a snapshot, so a handler
// may remove itself (or add another) while it runs.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class HandlerList {
 public:
  int Add(std::function<void()> handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Invoke() const {
    const auto snapshot = handlers_;
    for (const auto& [id, handler] : snapshot)
      if (handler) handler();
  }
  int count() const { return static_cast<int>(handlers_.size()); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<int, std::function<void()>>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine
