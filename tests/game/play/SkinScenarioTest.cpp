#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "LotScenario.h"
#include "SourcePaths.h"
#include "engine/scene/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/play/Car.h"

namespace {

using Json = nlohmann::json;

// The colour of the first renderer of a template file, depth first.
std::optional<engine::Color> FirstColour(const Json& node) {
  for (const Json& c : node.value("components", Json::array()))
    if (c.value("type", "") == "MeshRenderer" && c.contains("color")) {
      const Json& v = c["color"];
      return engine::Color(v[0], v[1], v[2], v[3]);
    }
  for (const Json& child : node.value("children", Json::array()))
    if (auto found = FirstColour(child)) return found;
  return std::nullopt;
}

engine::Color TemplateColour(const std::string& path) {
  std::ifstream in(std::string(UNPARK_SOURCE_ASSETS) + "/" + path + ".json");
  auto colour = FirstColour(Json::parse(in));
  return colour.value_or(engine::Color(-1.0f));
}

// The skin models now under the car's body, not counting those that go at the frame's end.
std::vector<engine::GameObject*> Models(const Car& car) {
  std::vector<engine::GameObject*> models;
  for (const auto& child : car.Body()->Children())
    if (!child->IsDestroyed()) models.push_back(child.get());
  return models;
}

const std::vector<std::string> kLongCar = {
    "#......#",  //
    "........",  //
    "..AAAA..",  //
    "..AAAA..",  //
    "........",  //
    "#......#",
};

// Skins 1 and 7 keep their own colours, so the model shows which template it came from.
TEST_F(LotScenario, SkinModelComesFromTheSelectedSkinAndLengthAndIsReplacedWhole) {
  GameManager::Instance->data.NowCar(7);
  Load(kLongCar);
  Car& car = CarAt(0);
  ASSERT_EQ(car.carLenth, 4);
  auto models = Models(car);
  ASSERT_EQ(models.size(), 1u);
  auto* renderer = models[0]->GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->material().color, TemplateColour("Car/8/4x2"));

  // Changing the skin twice in one frame leaves one model, of the last skin.
  GameManager::Instance->data.NowCar(0);
  car.UpdateCar();
  GameManager::Instance->data.NowCar(1);
  car.UpdateCar();
  models = Models(car);
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0]->GetComponentInChildren<engine::MeshRenderer>()->material().color,
            TemplateColour("Car/2/4x2"));
  game->RunFrames(1);
  EXPECT_EQ(car.Body()->ChildCount(), 1u);
  EXPECT_TRUE(engine::ApproxEqual(car.oldPos, car.transform().Position()));
}

}  // namespace
