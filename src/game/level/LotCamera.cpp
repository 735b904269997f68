#include "game/level/LotCamera.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Camera.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/level/LoadScene.h"

namespace {

// The road is 3 units wide and runs right outside the lot's edges.
constexpr float kRingWidth = 3.0f;
// Cars and railings stand about this high; their tops must stay in the frame too.
constexpr float kLotHeight = 1.2f;
// Each pass of the fit corrects size and centre; a handful lands within a pixel.
constexpr int kFitPasses = 12;
// Room beyond the farthest framed point, for what stands behind the lot.
constexpr float kFarClipMargin = 1.25f;

}  // namespace

void LotCamera::DeclareFields(engine::FieldSet& fields) {
  fields.Add("topReserve", topReserve);
  fields.Add("bottomReserve", bottomReserve);
  fields.Add("sideMargin", sideMargin);
}

void LotCamera::Awake() {
  camera_ = gameObject().GetComponent<engine::Camera>();
  if (camera_) farClip_ = camera_->farClip;
}

void LotCamera::LateUpdate() {
  const LoadScene* lot = LoadScene::Instance;
  if (!lot || lot->xMax <= 0.0f || lot->yMax <= 0.0f) return;
  const engine::Vec2 screen = scene().ScreenSize();
  if (framed_ == engine::Vec4(lot->xMax, lot->yMax, screen)) return;
  Frame(lot->xMax, lot->yMax);
}

std::array<engine::Vec3, 4> LotCamera::RingCorners(float xMax, float yMax) {
  const float a = (xMax + 1.0f) / 2.0f + kRingWidth;
  const float b = (yMax + 1.0f) / 2.0f + kRingWidth;
  return {engine::Vec3(-a, 0, -b), engine::Vec3(a, 0, -b), engine::Vec3(a, 0, b),
          engine::Vec3(-a, 0, b)};
}

float LotCamera::CanvasScale() const {
  const engine::GameObject* canvasObject = scene().FindObject("Canvas");
  const engine::Canvas* canvas = canvasObject ? engine::Canvas::RootOn(*canvasObject) : nullptr;
  return canvas ? canvas->ScaleFactor() : scene().ScreenSize().x / 1080.0f;
}

engine::Vec4 LotCamera::TargetRect() const {
  const engine::Vec2 screen = scene().ScreenSize();
  const float scale = CanvasScale();
  const float margin = screen.x * sideMargin;
  return {margin, bottomReserve * scale, screen.x - margin, screen.y - topReserve * scale};
}

void LotCamera::Frame(float xMax, float yMax) {
  if (!camera_) return;
  const engine::Vec2 screen = scene().ScreenSize();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return;
  framed_ = engine::Vec4(xMax, yMax, screen);

  std::vector<engine::Vec3> points;
  for (const engine::Vec3& corner : RingCorners(xMax, yMax)) points.push_back(corner);
  const float a = (xMax + 1.0f) / 2.0f, b = (yMax + 1.0f) / 2.0f;
  for (const engine::Vec3& corner :
       {engine::Vec3(-a, kLotHeight, -b), engine::Vec3(a, kLotHeight, -b),
        engine::Vec3(a, kLotHeight, b), engine::Vec3(-a, kLotHeight, b)})
    points.push_back(corner);

  const engine::Vec4 target = TargetRect();
  const engine::Vec2 targetSize(target.z - target.x, target.w - target.y);
  const engine::Vec2 targetCentre((target.x + target.z) / 2.0f, (target.y + target.w) / 2.0f);
  engine::Transform& t = transform();
  const engine::Quat rotation = t.Rotation();
  const float tanHalf = std::tan(glm::radians(camera_->fieldOfView) * 0.5f);
  const float aspect = screen.x / screen.y;
  for (int pass = 0; pass < kFitPasses; ++pass) {
    engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const engine::Vec3& p : points) {
      const engine::Vec3 s = camera_->WorldToScreenPoint(p);
      low = glm::min(low, engine::Vec2(s));
      high = glm::max(high, engine::Vec2(s));
    }
    // The board's size on screen shrinks with its distance: scale the distance to the
    // board's centre by the ratio of the size it has to the size it may take.
    const engine::Vec2 size = high - low;
    const float ratio = std::max(size.x / targetSize.x, size.y / targetSize.y);
    const engine::Vec3 local = glm::inverse(rotation) * (-t.Position());
    const float depth = local.z;
    // Then slide across the view so that the board's centre lands on the target's centre.
    const engine::Vec2 offset = (low + high) / 2.0f - targetCentre;
    const engine::Vec3 move(offset.x / screen.x * 2.0f * depth * tanHalf * aspect,
                            offset.y / screen.y * 2.0f * depth * tanHalf, depth * (1.0f - ratio));
    t.SetPosition(t.Position() + rotation * move);
  }
  ReachFarthest(points);
}

// The camera backs off far for the largest lots; what it frames must stay within its clip
// range, or the far cars would be neither drawn nor pressed.
void LotCamera::ReachFarthest(const std::vector<engine::Vec3>& points) {
  float farthest = 0.0f;
  for (const engine::Vec3& p : points)
    farthest = std::max(farthest, glm::length(p - transform().Position()));
  camera_->farClip = std::max(farClip_, farthest * kFarClipMargin);
}
