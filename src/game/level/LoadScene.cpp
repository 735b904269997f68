#include "game/level/LoadScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/level/CarPlacement.h"
#include "game/level/LotLayout.h"
#include "game/level/WalkPath.h"
#include "game/play/Car.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/play/Woman.h"
#include "solver/LotDecoder.h"
#include "solver/RgbaImage.h"

namespace {

constexpr int kThemePieces = 3;

std::string SizeText(const engine::Texture& image) {
  return std::to_string(image.width) + " x " + std::to_string(image.height);
}

engine::Vec3 WorldPoint(engine::Vec2 cell, engine::Vec2 center) {
  return {cell.x - center.x, 0.0f, cell.y - center.y};
}

}  // namespace

void LoadScene::Awake() {
  Instance = this;
  // A level image declaring a huge size is refused from its header instead of being decoded.
  scene().System<engine::Resources>().LimitTextureSide("Level/", kMaxSide);
}

void LoadScene::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool LoadScene::LoadLevel(std::shared_ptr<engine::Texture> textureLevel) {
  AdControl::ShowBanner();
  if (GameManager::Instance)
    AdControl::SendUMengMsg("Level_in", std::to_string(GameManager::Instance->data.Level()));
  if (TipManager::Instance) TipManager::Instance->isTip(false);
  texture = std::move(textureLevel);
  isSteady = true;
  ResetTables();

  std::string refusal = Refusal(texture.get());
  if (refusal.empty()) {
    TakeScan(LevelScan::Read(*texture));
    if (textureInfoDic.empty()) refusal = "level image '" + texture->path + "' has no cells";
  }
  center = GetCenter();
  if (refusal.empty()) {
    // Built all the same, as drawn; the log says why nobody will finish it.
    if (std::string why = Unwinnable(*texture); !why.empty()) {
      engine::Log::Warning("LoadScene: level image '" + texture->path + "' cannot be won: " + why);
    }
  }
  if (!refusal.empty()) {
    engine::Log::Error("LoadScene: " + refusal + "; the lot is left empty");
    // Forgets the cars of the level before, so nothing counts or drives them any more.
    LoadCar();
    return false;
  }
  LoadCar();
  LoadTheme();
  LoadRoad();
  LoadRailing();
  LoadWoman();
  return true;
}

std::string LoadScene::Refusal(const engine::Texture* image) {
  if (!image) return "no level image to build";
  if (image->width > kMaxSide || image->height > kMaxSide)
    return "level image '" + image->path + "' is " + SizeText(*image) + ", larger than " +
           std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
  const size_t expected = static_cast<size_t>(image->width) * image->height * 4;
  if (image->width < 0 || image->height < 0 || image->rgba.size() != expected)
    return "level image '" + image->path + "' holds " + std::to_string(image->rgba.size()) +
           " bytes for " + SizeText(*image) + " pixels";
  return {};
}

std::string LoadScene::Unwinnable(const engine::Texture& image) {
  // Texture rows are top first; the solver counts rows from the bottom, as cells do.
  solver::RgbaImage cells(image.width, image.height);
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.rgba.data() + (static_cast<size_t>(row) * image.width + x) * 4;
      cells.Set({x, image.height - 1 - row}, solver::Rgba{p[0], p[1], p[2], p[3]});
    }
  }
  auto lot = solver::LotDecoder::Decode(cells);
  if (!lot) return lot.error();
  if (lot->CarCount() == 0) return "it has no cars, and a level is won when its last car leaves";
  return {};
}

void LoadScene::ResetTables() {
  carColors.clear();
  railingList.clear();
  womanList.clear();
  textureInfoDic.clear();
  textureVectors.clear();
  textureColors.clear();
  v.clear();
  animationBarrier.reset();
}

void LoadScene::TakeScan(LevelScan scan) {
  textureInfoDic = std::move(scan.cells);
  carColors = std::move(scan.carColors);
  railingList = std::move(scan.railingList);
  womanList = std::move(scan.womanList);
  textureVectors.reserve(textureInfoDic.size());
  textureColors.reserve(textureInfoDic.size());
  for (const auto& [cell, color] : textureInfoDic) {
    textureVectors.push_back(cell);
    textureColors.push_back(color);
  }
}

engine::Vec2 LoadScene::GetCenter() {
  const engine::Vec2 extent = LevelScan::Extent(textureVectors);
  xMax = extent.x;
  yMax = extent.y;
  return extent * 0.5f;
}

void LoadScene::ClaenLevel() {
  const size_t containers = std::min<size_t>(std::size(kContainers), gameObject().ChildCount());
  for (size_t i = 0; i < containers; ++i)
    for (const auto& child : gameObject().Child(i)->Children()) scene().Destroy(*child);
}

engine::GameObject* LoadScene::Container(std::string_view name) const {
  engine::GameObject* container = gameObject().Find(name);
  if (!container) engine::Log::Error("LoadScene: no container '" + std::string(name) + "'");
  return container;
}

engine::GameObject* LoadScene::Spawn(const LotPiece& piece, engine::GameObject& parent) {
  auto prefab = scene().System<engine::Resources>().LoadTemplate(piece.templatePath);
  if (!prefab) return nullptr;  // the loader has said why
  engine::GameObject* object = prefab->Instantiate(scene(), &parent);
  if (!object) return nullptr;
  engine::Transform& t = object->transform();
  if (piece.yaw) t.SetEulerAngles({0.0f, *piece.yaw, 0.0f});
  t.SetPosition(piece.position);
  if (piece.scale) t.SetLocalScale(*piece.scale);
  if (piece.tiling) {
    if (auto* renderer = object->GetComponentInChildren<engine::MeshRenderer>(true))
      renderer->material().tiling = *piece.tiling;
  }
  return object;
}

LotLayout LoadScene::Layout() const {
  return LotLayout(xMax, yMax);
}

void LoadScene::LoadCar() {
  cars.clear();
  if (RoadManager::Instance) RoadManager::Instance->cars.clear();
  engine::GameObject* container = Container("Car");
  if (!container) return;
  for (size_t j = 0; j < carColors.size(); ++j) {
    v = CarPlacement::CellsOf(textureInfoDic, carColors[j]);
    const CarPlacement placement = CarPlacement::FromCells(v, center);
    LotPiece piece{placement.TemplatePath(), placement.position, placement.rotation.y, {}, {}};
    engine::GameObject* object = Spawn(piece, *container);
    if (!object) continue;
    if (Car* car = object->GetComponent<Car>()) {
      car->carState = placement.axis;
      car->carLenth = placement.length;
      car->UpdateCar();
      cars.emplace_back(car);
    }
    // The index shows in the names the cars' measuring rays report.
    object->SetName(object->name() + std::to_string(j));
  }
}

int LoadScene::ThemeNumber() const {
  return (GameManager::Instance ? GameManager::Instance->data.NowHouse() : 0) + 1;
}

void LoadScene::LoadTheme() {
  engine::GameObject* container = Container("Theme");
  if (!container) return;
  const LotLayout layout = Layout();
  const int theme = ThemeNumber();
  for (int k = 1; k <= kThemePieces; ++k) {
    engine::GameObject* piece = Spawn(layout.ThemePiece(theme, k), *container);
    if (piece && k == 1) animationBarrier = piece->GetComponentInChildren<engine::Animation>(true);
  }
}

void LoadScene::LoadRoad() {
  engine::GameObject* container = Container("Road");
  if (!container) return;
  const LotLayout layout = Layout();
  const std::vector<LotLayout::Segment> segments = layout.Segments();
  for (size_t i = 0; i < segments.size(); ++i) {
    engine::GameObject* object = Spawn(segments[i].piece, *container);
    Road* road = object ? object->GetComponent<Road>() : nullptr;
    if (!road) continue;
    road->eulerAngles = {0.0f, segments[i].heading, 0.0f};
    road->roadIndex = static_cast<int>(i);
    road->isOver = segments[i].isOver;
    road->Init();
  }
  for (const LotPiece& marking : layout.Markings()) Spawn(marking, *container);
  if (RoadManager::Instance) RoadManager::Instance->GetLength();
}

void LoadScene::LoadRailing() {
  if (railingList.empty()) return;
  engine::GameObject* container = Container("Railing");
  if (!container) return;
  const LotLayout layout = Layout();
  for (const engine::Vec3& white : railingList) {
    const engine::Vec2 cell(white.x, white.y);
    // Only obstacles draw their kind, one draw per cell.
    const int kind =
        layout.IsBorder(cell) ? 0 : scene().random().Range(0, LotLayout::kObstacleKinds);
    Spawn(layout.Railing(cell, center, kind), *container);
  }
}

bool LoadScene::CheckPos(std::vector<engine::Vec2>& newList, engine::Vec2 pos) const {
  return WalkPath::CheckPos(newList, pos, womanList);
}

void LoadScene::LoadWoman() {
  if (womanList.empty()) return;
  womanList = WalkPath::Order(womanList);
  std::vector<engine::Vec3> posList;
  posList.reserve(womanList.size());
  for (const engine::Vec2& cell : womanList) posList.push_back(WorldPoint(cell, center));
  engine::GameObject* container = Container("Woman");
  if (!container) return;
  LotPiece piece{"Scene/Woman", posList.front(), {}, {}, {}};
  engine::GameObject* object = Spawn(piece, *container);
  Woman* woman = object ? object->GetComponent<Woman>() : nullptr;
  if (!woman) return;
  woman->posList = std::move(posList);
  woman->OnInit();
  object->transform().SetPosition(woman->posList.front());
}
