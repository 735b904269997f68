#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A growable list of strings that keeps the storage capacity and the change counter of the .NET
// generic list it is saved as, so a list read from a save file is written back byte for byte.
// Capacity starts at 0, becomes 4 with the first entry and doubles whenever the list is full;
// every Add and Clear counts as one change.
class StringList {
 public:
  StringList() = default;
  // Game code reaches the saved objects by reference; a copy would silently take changes away
  // from what is saved, so there are none.
  StringList(const StringList&) = delete;
  StringList& operator=(const StringList&) = delete;
  StringList(StringList&&) = default;
  StringList& operator=(StringList&&) = default;
  // A list as read from a save: `capacity` is at least the number of entries.
  static std::optional<StringList> FromSaved(std::vector<std::string> entries, int capacity,
                                             int version);

  int Count() const { return static_cast<int>(entries_.size()); }
  int Capacity() const { return capacity_; }
  int Version() const { return version_; }
  bool Contains(std::string_view entry) const;
  const std::string& operator[](int index) const {
    return entries_.at(static_cast<std::size_t>(index));
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  void Add(std::string entry);
  // Empties the list and keeps its capacity.
  void Clear();

  bool operator==(const StringList&) const = default;

 private:
  void CountChange();

  std::vector<std::string> entries_;
  int capacity_ = 0;
  int version_ = 0;
};
