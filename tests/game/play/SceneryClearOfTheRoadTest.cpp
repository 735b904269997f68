// A car that leaves drives the whole road ring, its turns and the run out past the exit; no
// building, lamp, tree or other prop of any theme may stand where it drives, on lots from the
// smallest to the largest the campaign has.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LotScenario.h"
#include "engine/scene/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"

namespace {

// What a box covers of the ground, seen from above: its centre and its three half axes laid
// flat (a box tipped over, like a wheel or a hay bale, covers ground along its height too).
struct GroundBox {
  engine::Vec2 centre{0.0f};
  std::array<engine::Vec2, 3> half{};
};

engine::Vec2 Flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

// The footprint of a box of `size` centred on `centre` in the object's own frame.
GroundBox FootprintOf(const engine::GameObject& object, engine::Vec3 centre, engine::Vec3 size) {
  const engine::Transform& t = object.transform();
  const engine::Vec3 scale = t.LossyScale();
  const engine::Vec3 half = size * scale * 0.5f;
  return {Flat(t.Position() + t.Rotation() * (centre * scale)),
          {Flat(t.Rotation() * engine::Vec3(half.x, 0.0f, 0.0f)),
           Flat(t.Rotation() * engine::Vec3(0.0f, half.y, 0.0f)),
           Flat(t.Rotation() * engine::Vec3(0.0f, 0.0f, half.z))}};
}

// Separating axes of two such footprints (convex, with edges along their half axes): they
// overlap when no edge normal of either parts them.
bool Overlap(const GroundBox& a, const GroundBox& b) {
  const engine::Vec2 between = b.centre - a.centre;
  const auto reach = [](const GroundBox& box, engine::Vec2 n) {
    float sum = 0.0f;
    for (const engine::Vec2& axis : box.half) sum += std::abs(glm::dot(axis, n));
    return sum;
  };
  for (const GroundBox* box : {&a, &b}) {
    for (const engine::Vec2& axis : box->half) {
      const float length = glm::length(axis);
      if (length < 1e-4f) continue;
      const engine::Vec2 n{-axis.y / length, axis.x / length};
      if (std::abs(glm::dot(between, n)) > reach(a, n) + reach(b, n)) return false;
    }
  }
  return true;
}

struct Prop {
  std::string name;
  GroundBox footprint;
};

// Every drawn part of the theme that stands on the ground: the ground and the sea are what
// the road lies on, and the exit barrier's arm is meant to open over the road.
void CollectProps(const engine::GameObject& object, const std::string& path,
                  std::vector<Prop>& props) {
  if (object.name() == "Ground" || object.name() == "Sea" || object.name() == "Gate") return;
  if (!object.activeInHierarchy()) return;
  if (const auto* mesh = object.GetComponent<engine::MeshRenderer>())
    props.push_back({path, FootprintOf(object, mesh->center, mesh->size)});
  for (const auto& child : object.Children())
    CollectProps(*child, path + "/" + child->name(), props);
}

class SceneryClearOfTheRoad : public LotScenario {
 protected:
  static constexpr engine::Vec2 kUp{10.0f, 20.0f};  // +z on screen

  // The props the car's body met while it drove from the lot out of view.
  std::set<std::string> PropsDrivenThrough() {
    std::vector<Prop> props;
    engine::GameObject* theme = LoadScene::Instance->gameObject().Find("Theme");
    EXPECT_NE(theme, nullptr);
    if (!theme) return {};
    CollectProps(*theme, "Theme", props);
    EXPECT_GT(props.size(), 10u) << "the theme has no props to check";

    Car& car = CarAt(0);
    Flick(car, kUp);
    std::set<std::string> hit;
    // Through the exit, then the run out of view: 30 units at the road's speed, well within
    // two seconds.
    int framesAfterThePass = 0;
    for (int frame = 0; frame < 60 * 20 && framesAfterThePass < 120; ++frame) {
      game->RunFrames(1);
      if (!car.isInRoad) continue;
      // The car as it is drawn: every part of its body.
      std::vector<Prop> body;
      CollectProps(*car.Body(), "car", body);
      for (const Prop& part : body)
        for (const Prop& prop : props)
          if (Overlap(part.footprint, prop.footprint)) hit.insert(prop.name);
      if (car.isPass) ++framesAfterThePass;
    }
    EXPECT_TRUE(car.isPass) << "the car never drove out";
    return hit;
  }
};

// One free Z car of the given length in the middle of an empty lot of the given size, fenced
// at the corners so the lot measures the picture.
std::vector<std::string> OneCarLot(int width, int height, int length) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  rows.front().front() = rows.front().back() = rows.back().front() = rows.back().back() = '#';
  const int x = width / 2 - 1;
  const int y = height / 2 - 1;
  for (int row = y; row < y + length; ++row) rows[row][x] = rows[row][x + 1] = 'A';
  return rows;
}

struct LotSize {
  int width, height, carLength;
};

TEST_F(SceneryClearOfTheRoad, NoPropOfAnyThemeStandsOnTheRingItsTurnsOrTheRunOut) {
  // The campaign's smallest lot, a square one and its largest; the longer the car, the wider
  // it swings at the turns.
  for (const auto& [width, height, length] :
       std::vector<LotSize>{{6, 8, 2}, {9, 9, 4}, {12, 16, 5}}) {
    for (int theme = 0; theme < PlayData::kThemeCount; ++theme) {
      SCOPED_TRACE(::testing::Message() << width << " x " << height << " lot, a car of " << length
                                        << ", theme " << theme + 1);
      // The last case's win brought its screens up; cars take flicks on the lot's screen only.
      game->BackToInLevelScreen();
      Data().NowHouse(theme);
      Load(OneCarLot(width, height, length));
      const std::set<std::string> hit = PropsDrivenThrough();
      for (const std::string& name : hit) ADD_FAILURE() << "the car drives through " << name;
    }
  }
}

}  // namespace
