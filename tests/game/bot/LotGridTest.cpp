#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "game/bot/LotGrid.h"

namespace {

using ::testing::UnorderedElementsAreArray;

// A lot of columns 0..5 and rows 0..7: its centre is cell (2.5, 3.5).
const LotGrid kGrid(5.0f, 7.0f);

solver::LotCar CarOf(solver::Axis axis, int length, int lane) {
  solver::LotCar car;
  car.axis = axis;
  car.length = length;
  car.lane = lane;
  return car;
}

TEST(LotGridTest, CellsStandWhereTheGameBuildsThem) {
  EXPECT_EQ(kGrid.CellCentre({0, 0}), engine::Vec3(-2.5f, 0.0f, -3.5f));
  EXPECT_EQ(kGrid.CellAt({-2.5f, 0.5f, -3.5f}), (solver::Cell{0, 0}));
  EXPECT_EQ(kGrid.CellAt({1.4f, 0.0f, 2.6f}), (solver::Cell{4, 6}));
}

TEST(LotGridTest, SnapsACarToItsGridPlaceAndSaysHowFarOffItStood) {
  // An X car of length 3 on rows 1..2 with its lower-left cell at column 1 stands at the
  // mean of its cells, (2, 1.5), so at world (-0.5, -2).
  const solver::LotCar x = CarOf(solver::Axis::X, 3, 1);
  const solver::LotCar z = CarOf(solver::Axis::Z, 2, 3);  // columns 3..4
  const struct {
    const char* name;
    const solver::LotCar& car;
    engine::Vec3 world;
    std::optional<int> position;
    float offset;
  } cases[] = {
      {"on the grid", x, {-0.5f, 0.5f, -2.0f}, 1, 0.0f},
      {"backed off past its place", x, {-0.4f, 0.5f, -2.0f}, 1, 0.1f},
      {"short of the next place", x, {0.3f, 0.5f, -2.0f}, 2, -0.2f},
      {"off its lane", x, {-0.5f, 0.5f, -1.2f}, std::nullopt, 0.0f},
      {"a Z car up its column", z, {1.0f, 0.5f, 1.0f}, 4, 0.0f},
      {"a Z car beside its column", z, {0.3f, 0.5f, 1.0f}, std::nullopt, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto place = kGrid.PlaceOf(c.car, c.world);
    ASSERT_EQ(place.has_value(), c.position.has_value());
    if (!place) continue;
    EXPECT_EQ(place->position, *c.position);
    EXPECT_NEAR(place->offset, c.offset, 1e-5f);
  }
}

TEST(LotGridTest, AFootprintCoversTheCellsTheBodyReachesInto) {
  const solver::LotCar z = CarOf(solver::Axis::Z, 2, 3);
  // On the grid: exactly its own four cells.
  EXPECT_THAT(LotGrid::Footprint(z, {3.0f, 6.0f}),
              UnorderedElementsAreArray<solver::Cell>({{3, 6}, {4, 6}, {3, 7}, {4, 7}}));
  // Stopped by the road a little over the lot's top edge: the row beyond as well.
  EXPECT_THAT(
      LotGrid::Footprint(z, {3.0f, 6.3f}),
      UnorderedElementsAreArray<solver::Cell>({{3, 6}, {4, 6}, {3, 7}, {4, 7}, {3, 8}, {4, 8}}));
  // A back-off's few hundredths past the grid do not reach the next row.
  EXPECT_THAT(LotGrid::Footprint(z, {3.0f, 6.04f}),
              UnorderedElementsAreArray<solver::Cell>({{3, 6}, {4, 6}, {3, 7}, {4, 7}}));
}

}  // namespace
