#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "solver/LotText.h"
#include "solver/WalkPathTracer.h"

namespace solver {
namespace {

struct Walk {
  std::string name;
  std::vector<std::string> rows;
  std::vector<Cell> path;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const Walk& c, std::ostream* os) {
  *os << c.name;
}

class Walks : public ::testing::TestWithParam<Walk> {};

// She starts at the end the image scan meets first (rightmost column, then lowest) and
// walks every cell once.
TEST_P(Walks, RunFromTheFirstEndInScanOrder) {
  auto lot = LotText::Parse(GetParam().rows);
  ASSERT_TRUE(lot.ok()) << lot.error();
  EXPECT_EQ(lot->WalkPath(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(WalkPathTracer, Walks,
                         ::testing::Values(Walk{"Vertical",
                                                {"#.....", ".*....", ".*....", ".*....", ".....#"},
                                                {{1, 1}, {1, 2}, {1, 3}}},
                                           Walk{"Horizontal",
                                                {"#.....", "......", ".****.", ".....#"},
                                                {{4, 1}, {3, 1}, {2, 1}, {1, 1}}},
                                           Walk{"ElbowEndsInTheRightColumn",
                                                {"#.....", "...*..", "...*..", ".***..", ".....#"},
                                                {{3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}},
                                           Walk{"Winding",
                                                {"#.....", "..**..", "...**.", "....*.", ".....#"},
                                                {{4, 1}, {4, 2}, {3, 2}, {3, 3}, {2, 3}}}),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           return info.param.name;
                         });

TEST(WalkPathTracer, NoRedCellsMeansNoPedestrian) {
  auto path = WalkPathTracer::Trace({});
  ASSERT_TRUE(path.ok());
  EXPECT_TRUE(path.value().empty());
}

}  // namespace
}  // namespace solver
