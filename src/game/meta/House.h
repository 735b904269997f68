#pragma once

#include <vector>

#include "game/meta/Bulid.h"

// What one house offers, in a fixed layout of bulidsList:
//   entries 0 to 4            the five house stages, stage 0 first
//   entries 5 to 5 + T - 1    the T annex stages, bought one after another
//   the E entries after them  the side items, each unlocked once
// ints carries the row count of the house's building drawer (2 + E rows: the stages, the
// annex line, one row per side item), and ints[2] - ints[1] - 2 is T.
//
// The operations copy out slices and never change the house. On a house whose asset breaks
// that layout they stay within bulidsList and hand out empty entries for what is missing.
class House {
 public:
  static constexpr int kStageCount = 5;

  std::vector<Bulid> bulidsList;
  std::vector<int> ints;

  // The five house stages, stage k at index k.
  std::vector<Bulid> GetHouse() const;
  // The annex stages, annex stage k at index k; logs their count.
  std::vector<Bulid> GetTwo() const;
  // The side item shown on build row num (2 to GetNum() - 1): side item num - 2.
  Bulid GetOther(int num) const;
  // The number of build rows.
  int GetNum() const;

  // T, the length of the annex line (0 when ints cannot say).
  int TwoCount() const;
  // E, the number of side items.
  int OtherCount() const;

 private:
  Bulid EntryAt(int index) const;
};
