#include "game/core/StringList.h"

#include <algorithm>
#include <limits>
#include <utility>

std::optional<StringList> StringList::FromSaved(std::vector<std::string> entries, int capacity,
                                                int version) {
  if (capacity < 0 || static_cast<std::size_t>(capacity) < entries.size()) return std::nullopt;
  StringList list;
  list.entries_ = std::move(entries);
  list.capacity_ = capacity;
  list.version_ = version;
  return list;
}

bool StringList::Contains(std::string_view entry) const {
  return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

void StringList::Add(std::string entry) {
  if (Count() == capacity_) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    capacity_ = capacity_ == 0 ? 4 : capacity_ > kLargest / 2 ? kLargest : capacity_ * 2;
  }
  entries_.push_back(std::move(entry));
  CountChange();
}

void StringList::Clear() {
  entries_.clear();
  CountChange();
}

void StringList::CountChange() {
  // The saved counter is a 32-bit integer that wraps around.
  version_ = static_cast<int>(static_cast<unsigned>(version_) + 1u);
}
