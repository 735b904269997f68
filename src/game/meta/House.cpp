#include "game/meta/House.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

std::vector<Bulid> House::GetHouse() const {
  std::vector<Bulid> stages;
  stages.reserve(kStageCount);
  for (int k = 0; k < kStageCount; ++k) stages.push_back(EntryAt(k));
  return stages;
}

std::vector<Bulid> House::GetTwo() const {
  const int count = TwoCount();
  engine::Log::Info(std::to_string(count));
  std::vector<Bulid> annex;
  annex.reserve(count);
  for (int k = 0; k < count; ++k) annex.push_back(EntryAt(kStageCount + k));
  return annex;
}

Bulid House::GetOther(int num) const {
  if (ints.size() < 3) return {};
  return EntryAt(num + ints[2] - ints[1] + 1);
}

int House::GetNum() const {
  return static_cast<int>(ints.size());
}

int House::TwoCount() const {
  if (ints.size() < 3) return 0;
  return std::max(0, ints[2] - ints[1] - 2);
}

int House::OtherCount() const {
  return std::max(0, GetNum() - 2);
}

Bulid House::EntryAt(int index) const {
  if (index < 0 || index >= static_cast<int>(bulidsList.size())) return {};
  return bulidsList[index];
}
