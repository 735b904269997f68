#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners a widget calls when something happens to it (a click, a new value).
// Listeners may add or remove listeners while being called; the change applies from the next
// call on.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns a token for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
  }
  void RemoveListener(int token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot)
      if (entry.listener) entry.listener(args...);
  }

 private:
  struct Entry {
    int token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextToken_ = 1;
};

}  // namespace engine
