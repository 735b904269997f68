#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/level/LevelScan.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class Car;
class LotLayout;
struct LotPiece;

// Builds the playable lot from a level image: the cars, the theme, the road, the railings and
// the pedestrian, each under its own container among the object's first five children
// ("Car", "Theme", "Road", "Railing", "Woman"), and tears it down again.
class LoadScene : public engine::Component {
 public:
  ENGINE_COMPONENT(LoadScene)

  // Larger images are refused: no lot of the game comes near this, and the road, the camera
  // and the solver's proofs are made for lots of this size.
  static constexpr int kMaxSide = 64;

  static inline LoadScene* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Builds the level from the image. A missing image, one without any non-black cell and
  // one larger than kMaxSide on a side leave the lot empty (said in the log); false then.
  bool LoadLevel(std::shared_ptr<engine::Texture> textureLevel);
  // Removes everything the builders created; the tables stay until the next LoadLevel.
  void ClaenLevel();
  // Measures xMax and yMax from the scanned cells and returns the lot's centre.
  engine::Vec2 GetCenter();

  void LoadCar();
  void LoadTheme();
  void LoadRoad();
  void LoadRailing();
  void LoadWoman();
  // Appends pos to newList when it is a red cell not yet in it.
  bool CheckPos(std::vector<engine::Vec2>& newList, engine::Vec2 pos) const;

  // No car has bumped into a car or prop yet in this level.
  bool isSteady = false;
  std::shared_ptr<engine::Texture> texture;
  CellColors textureInfoDic;
  std::vector<engine::Vec2> textureVectors;
  std::vector<engine::Color> textureColors;
  std::vector<engine::Color> carColors;
  std::vector<engine::Vec3> railingList;
  std::vector<engine::Vec2> womanList;
  // The cars of the level in colour order; they stay listed after they drove out.
  std::vector<engine::Ref<Car>> cars;
  float xMax = 0.0f;
  float yMax = 0.0f;
  engine::Ref<engine::Animation> animationBarrier;
  // The cells of the car placed last.
  std::vector<engine::Vec2> v;

  static constexpr const char* kContainers[5] = {"Car", "Theme", "Road", "Railing", "Woman"};

 private:
  // Why the image cannot be built, or empty when it can.
  static std::string Refusal(const engine::Texture* image);
  // Why a level built from the image could never be won (no cars, a car that is not a
  // rectangle two cells wide), or empty.
  static std::string Unwinnable(const engine::Texture& image);
  void ResetTables();
  void TakeScan(LevelScan scan);
  engine::GameObject* Container(std::string_view name) const;
  // Creates the piece's template under parent and places it; null when it cannot be loaded.
  engine::GameObject* Spawn(const LotPiece& piece, engine::GameObject& parent);
  LotLayout Layout() const;
  int ThemeNumber() const;

  engine::Vec2 center{0.0f};
};
