#include <gtest/gtest.h>

#include "solver/LotText.h"
#include "solver/TrapCheck.h"

namespace solver {
namespace {

std::string TrappedIn(const std::vector<std::string>& rows) {
  auto lot = LotText::Parse(rows);
  EXPECT_TRUE(lot.ok()) << lot.error();
  return TrapCheck::FindTrappedCar(lot.value(), LotState::Start(lot.value()));
}

TEST(TrapCheck, FencesAtBothEndsOfTheLaneTrapACar) {
  // The fence need only touch one of the lane's two rows.
  EXPECT_NE(TrappedIn({"#.......", "#AAA....", ".AAA...#", "#......."}), "");
  EXPECT_NE(TrappedIn({"#.......", ".AAA...#", "#AAA....", "#......."}), "");
}

TEST(TrapCheck, ACarThatCannotLeaveBlocksTheCarsBehindItOnTheSameLane) {
  // B is fenced in on its right and can never pass A; A is fenced on its left and can never
  // pass B. The lanes only share one row.
  EXPECT_NE(TrappedIn({"#.........", "......BBB#", "#AAA..BBB.", "#AAA.....#"}), "");
}

TEST(TrapCheck, SaysNothingAboutCarsThatMightStillLeave) {
  // Cars across the lane may drive away; only fences and same-lane cars are for ever.
  EXPECT_EQ(TrappedIn({"#...BB..", "#AAABB..", "#AAA....", "#......#"}), "");
  // A and B share a lane: A can still leave to the right, after B has gone that way.
  EXPECT_EQ(TrappedIn({"#........#", "..........", "#AAA.BBB..", "#AAA.BBB.."}), "");
}

}  // namespace
}  // namespace solver
