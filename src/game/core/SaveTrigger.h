#pragma once

#include <functional>
#include <utility>

// What a saved object calls when one of its properties changed: its owner saves then. It
// belongs to the place that holds the object, not to the value: moving a loaded value into that
// place keeps the owner's trigger, and a value moved out of it (or made anywhere else: tools,
// tests, a decoded file) has none, so changing it saves nothing.
class SaveTrigger {
 public:
  SaveTrigger() = default;
  SaveTrigger(SaveTrigger&&) noexcept {}
  SaveTrigger& operator=(SaveTrigger&&) noexcept { return *this; }
  SaveTrigger(const SaveTrigger&) = delete;
  SaveTrigger& operator=(const SaveTrigger&) = delete;

  void Set(std::function<void()> save) { save_ = std::move(save); }
  void operator()() const {
    if (save_) save_();
  }
  // Values compare by what they hold, whoever saves them.
  bool operator==(const SaveTrigger&) const { return true; }

 private:
  std::function<void()> save_;
};
