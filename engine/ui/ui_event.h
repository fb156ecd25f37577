#pragma once
// UiEvent: the ordered listener list behind a widget's notifications (a
// button's click, a field's value change, a scroll move). Each listener has
// its own state, as set in the editor: Off listeners are skipped, the others
// run in the order they were added.
//
// Invoke works on a snapshot of the list, so a listener that adds, removes or
// switches listeners (or destroys the widget) changes only later calls.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class ListenerState {
  Off,
  // Runs in the game (the editor's "Runtime Only"; the usual state).
  RuntimeOnly,
  // Runs in the game and in editor previews; in the game the same as RuntimeOnly.
  EditorAndRuntime,
};

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // ---- Listeners ---------------------------------------------------------------
  // Appends a listener and answers its index. The label names the action in
  // tree dumps ("MenuManager.OpenOptions"); it has no effect on the call.
  int AddListener(Listener listener, ListenerState state = ListenerState::RuntimeOnly,
                  std::string label = {}) {
    entries_.push_back(
        std::make_shared<Entry>(Entry{std::move(listener), state, std::move(label)}));
    return static_cast<int>(entries_.size()) - 1;
  }
  // Removes the listener at `index`; later listeners move up by one.
  void RemoveListener(int index) {
    if (Valid(index)) entries_.erase(entries_.begin() + index);
  }
  void RemoveAllListeners() { entries_.clear(); }

  int listenerCount() const { return static_cast<int>(entries_.size()); }
  // Out of range: Off.
  ListenerState GetListenerState(int index) const {
    return Valid(index) ? entries_[index]->state : ListenerState::Off;
  }
  void SetListenerState(int index, ListenerState state) {
    if (Valid(index)) entries_[index]->state = state;
  }
  // Out of range: "".
  const std::string& GetListenerLabel(int index) const {
    static const std::string kEmpty;
    return Valid(index) ? entries_[index]->label : kEmpty;
  }
  // Listeners that would run now.
  int activeListenerCount() const {
    int n = 0;
    for (const auto& e : entries_) n += e->state != ListenerState::Off ? 1 : 0;
    return n;
  }

  // ---- Calling -----------------------------------------------------------------
  void Invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e->state == ListenerState::Off || !e->listener) continue;
      e->listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    ListenerState state = ListenerState::RuntimeOnly;
    std::string label;
  };
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(entries_.size()); }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
