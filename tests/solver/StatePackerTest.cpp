#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "solver/LotText.h"
#include "solver/StatePacker.h"
#include "solver/StateTable.h"

namespace solver {
namespace {

// A lot 40 cells wide needs six bits a position, so twenty cars spill into a second word.
Lot WideLotWithManyCars() {
  std::vector<std::string> rows(40, std::string(40, '.'));
  rows[0][39] = '#';
  rows[39][0] = '#';
  for (int car = 0; car < 20; ++car) {
    const char name = static_cast<char>('A' + car);
    const int row = 38 - (car % 19) * 2;
    const int column = car < 19 ? 0 : 10;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 3; ++dx) rows[row - dy][column + dx] = name;
  }
  auto lot = LotText::Parse(rows);
  EXPECT_TRUE(lot.ok()) << lot.error();
  return lot.value();
}

TEST(StatePacker, RoundTripsPositionsAndGoneCarsAcrossWords) {
  const Lot lot = WideLotWithManyCars();
  const StatePacker packer(lot);
  EXPECT_GE(packer.Words(), 2);
  LotState state = LotState::Start(lot);
  for (int car = 0; car < lot.CarCount(); ++car) {
    state.positions[car] = (car * 7) % (lot.Span(car) - lot.Car(car).length + 1);
    state.left[car] = car % 3 == 0;
  }
  state.positions[1] = lot.Span(1) - lot.Car(1).length;  // the largest position packs too
  const std::vector<uint64_t> words = packer.Pack(state);
  const LotState back = packer.Unpack(words.data());
  EXPECT_EQ(back.left, state.left);
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (!state.left[car]) {
      EXPECT_EQ(back.positions[car], state.positions[car]) << car;
    }
    EXPECT_EQ(packer.PositionOf(words.data(), car),
              state.left[car] ? StatePacker::kGone : state.positions[car]);
  }
}

TEST(StateTable, FindsEveryStateAgainAfterGrowing) {
  StateTable table(2, SIZE_MAX);
  std::set<std::pair<uint64_t, uint64_t>> inserted;
  for (uint64_t i = 0; i < 20000; ++i) {
    const uint64_t state[2] = {i * 0x9e3779b97f4a7c15ULL, i % 7};
    const auto result = table.Insert(state);
    ASSERT_TRUE(result.has_value());
    const auto [index, isNew] = *result;
    EXPECT_EQ(isNew, inserted.insert({state[0], state[1]}).second);
    EXPECT_EQ(index, i);
  }
  for (uint64_t i = 0; i < 20000; i += 97) {
    const uint64_t state[2] = {i * 0x9e3779b97f4a7c15ULL, i % 7};
    const auto again = table.Insert(state);
    ASSERT_TRUE(again.has_value());
    const auto [index, isNew] = *again;
    EXPECT_FALSE(isNew);
    EXPECT_EQ(index, i);
    EXPECT_EQ(table.State(index)[0], state[0]);
  }
  EXPECT_EQ(table.Size(), 20000u);
}

// A full table still answers for the states it holds and refuses only new ones, at every
// capacity around its growth steps.
TEST(StateTable, AFullTableRefusesOnlyNewStates) {
  for (const size_t capacity : {size_t{0}, size_t{1}, size_t{2047}, size_t{2048}, size_t{5000}}) {
    StateTable table(3, capacity);
    for (uint64_t i = 0; i < capacity; ++i) {
      const uint64_t state[3] = {i, ~i, 42};
      const auto inserted = table.Insert(state);
      ASSERT_TRUE(inserted.has_value() && inserted->isNew) << capacity << " at " << i;
    }
    const uint64_t stranger[3] = {capacity, ~capacity, 42};
    EXPECT_FALSE(table.Insert(stranger).has_value()) << capacity;
    if (capacity > 0) {
      const uint64_t first[3] = {0, ~uint64_t{0}, 42};
      const auto known = table.Insert(first);
      ASSERT_TRUE(known.has_value()) << capacity;
      EXPECT_FALSE(known->isNew);
      EXPECT_EQ(known->index, 0u);
    }
    EXPECT_EQ(table.Size(), capacity);
  }
}

}  // namespace
}  // namespace solver
