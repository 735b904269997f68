/*
 * Stores each car's position in a fixed-width bit field, with the width worked out once per lot
 * from the largest position a car can have. Pack and Unpack go through SetPosition and PositionOf,
 * so the field layout is known in those two alone.
 */
#include "solver/StatePacker.h"

#include <algorithm>

namespace solver {

namespace {

// Enough bits for every position 0..largest and one more code for "gone".
int BitsFor(int largestPosition) {
  // For a largest position of 3, two bits would leave no spare code, so the loop goes on to three:
  // 0..3 are positions and 7 means gone.
  int bits = 1;
  while ((1 << bits) - 1 <= largestPosition) ++bits;
  return bits;
}

}  // namespace

StatePacker::StatePacker(const Lot& lot) : cars_(lot.CarCount()) {
  int largest = 0;
  for (int car = 0; car < cars_; ++car) {
    largest = std::max(largest, lot.Span(car) - lot.Car(car).length);
  }
  bitsPerCar_ = BitsFor(largest);
  // Fields do not straddle words: at 3 bits a word takes 21 cars, so 22 cars need two words.
  carsPerWord_ = 64 / bitsPerCar_;
  words_ = std::max(1, (cars_ + carsPerWord_ - 1) / carsPerWord_);
  mask_ = (uint64_t{1} << bitsPerCar_) - 1;
}

std::vector<uint64_t> StatePacker::Pack(const LotState& state) const {
  std::vector<uint64_t> words(words_, 0);
  for (int car = 0; car < cars_; ++car) {
    // A departed car's stored position is ignored, so it cannot make equal states differ.
    SetPosition(words.data(), car, state.left[car] ? kGone : state.positions[car]);
  }
  return words;
}

LotState StatePacker::Unpack(const uint64_t* words) const {
  LotState state;
  state.positions.assign(cars_, 0);
  state.left.assign(cars_, false);
  for (int car = 0; car < cars_; ++car) {
    const int position = PositionOf(words, car);
    state.left[car] = position == kGone;
    state.positions[car] = position == kGone ? 0 : position;
  }
  return state;
}

int StatePacker::PositionOf(const uint64_t* words, int car) const {
  const int shift = (car % carsPerWord_) * bitsPerCar_;
  const uint64_t value = (words[car / carsPerWord_] >> shift) & mask_;
  return value == mask_ ? kGone : static_cast<int>(value);
}

void StatePacker::SetPosition(uint64_t* words, int car, int position) const {
  const int shift = (car % carsPerWord_) * bitsPerCar_;
  const uint64_t value = position == kGone ? mask_ : static_cast<uint64_t>(position);
  uint64_t& word = words[car / carsPerWord_];
  // The old field is cleared first; otherwise its bits would mix with the new value.
  word = (word & ~(mask_ << shift)) | (value << shift);
}

}  // namespace solver
