#include "game/meta/HouseStamp.h"

#include <algorithm>
#include <charconv>

namespace {

// Reads the number before the next "/" (or the end) and moves text past it.
std::optional<int> TakeNumber(std::string_view& text, int lowest, int highest) {
  const size_t end = text.find('/');
  const std::string_view digits = text.substr(0, end);
  int value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size())
    return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return value;
}

}  // namespace

HouseStamp HouseStamp::At(const engine::LocalDateTime& time) {
  return {time.day, time.hour, time.minute};
}

std::optional<HouseStamp> HouseStamp::Parse(std::string_view text) {
  if (std::count(text.begin(), text.end(), '/') != 2) return std::nullopt;
  const auto day = TakeNumber(text, 1, 31);
  const auto hour = day ? TakeNumber(text, 0, 23) : std::nullopt;
  const auto minute = hour ? TakeNumber(text, 0, 59) : std::nullopt;
  if (!minute) return std::nullopt;
  return HouseStamp{*day, *hour, *minute};
}

std::string HouseStamp::Text() const {
  return std::to_string(day) + "/" + std::to_string(hour) + "/" + std::to_string(minute);
}
