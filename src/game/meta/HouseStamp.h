#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"

// The moment a house's cool-down started, as HData::lastTime keeps it: the local day of the
// month, hour and minute in decimal without leading zeros, joined by "/". The 7th at 09:05
// reads "7/9/5".
struct HouseStamp {
  int day = 1;
  int hour = 0;
  int minute = 0;

  static HouseStamp At(const engine::LocalDateTime& time);
  // Empty unless the text is three numbers joined by "/": a day of 1 to 31, an hour of 0 to 23
  // and a minute of 0 to 59.
  static std::optional<HouseStamp> Parse(std::string_view text);

  std::string Text() const;
};
