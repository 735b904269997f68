#pragma once

#include <cstdint>
#include <vector>

#include "solver/Lot.h"
#include "solver/LotState.h"

namespace solver {

// Packs a state into a few 64-bit words, a fixed number of bits per car: its position along
// its axis, or an all-ones code once it has left. Every state of a lot has one packing, so
// equal words mean equal states and the search can hash them directly.
class StatePacker {
 public:
  static constexpr int kGone = -1;

  explicit StatePacker(const Lot& lot);

  int Words() const { return words_; }
  std::vector<uint64_t> Pack(const LotState& state) const;
  LotState Unpack(const uint64_t* words) const;
  // The car's position, or kGone.
  int PositionOf(const uint64_t* words, int car) const;
  void SetPosition(uint64_t* words, int car, int position) const;

 private:
  int cars_;
  int bitsPerCar_;
  int carsPerWord_;
  int words_;
  uint64_t mask_;
};

}  // namespace solver
