#pragma once

#include <cstdio>
#include <string>

// Game seconds as the bot's lines give them: one decimal and the unit, "12.5 s".
inline std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}
