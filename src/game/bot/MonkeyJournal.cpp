#include "game/bot/MonkeyJournal.h"

#include <cstdio>

void MonkeyJournal::Note(long frame, double time, const std::string& action) {
  char head[48];
  std::snprintf(head, sizeof head, "  frame %6ld  %8.3f s  ", frame, time);
  last_.push_back(head + action);
  if (last_.size() > kKept) last_.pop_front();
  ++count_;
}

std::string MonkeyJournal::Lines() const {
  std::string text;
  for (const std::string& line : last_) text += line + "\n";
  return text;
}
