#pragma once

#include <optional>
#include <string>
#include <utility>

// The outcome of reading outside input (a save file, a JSON document): the value, or a message
// that says what was wrong with the input.
template <typename T>
struct ReadResult {
  std::optional<T> value;
  std::string error;

  static ReadResult Ok(T value) { return {std::move(value), {}}; }
  static ReadResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }
  explicit operator bool() const { return value.has_value(); }
};
