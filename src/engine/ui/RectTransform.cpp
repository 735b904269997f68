/*
 * Computes widget rectangles from anchors and the parent's rectangle, keeps the Transform and
 * anchoredPosition in line, and maps points between widget space and the screen. Rect climbs the
 * parents until a root canvas or an object without a layout ends the chain. Matrix queries sync
 * each RectTransform on the way up, so they can write to Transforms, whereas Rect only reads.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Below this determinant a widget is squashed flat and maps no screen point back.
constexpr float kFlatDeterminant = 1e-12f;

UiRect ParentRect(const GameObject& object) {
  const GameObject* parent = object.Parent();
  return parent ? RectTransform::RectOf(*parent) : UiRect{};
}

}  // namespace

void RectTransform::DeclareFields(FieldSet& fields) {
  fields.Add("anchorMin", anchorMin);
  fields.Add("anchorMax", anchorMax);
  fields.Add("pivot", pivot);
  fields.Add("anchoredPosition", anchoredPosition);
  fields.Add("sizeDelta", sizeDelta);
}

UiRect RectTransform::RectOf(const GameObject& object) {
  // The canvas is asked first, so on a root canvas its rectangle overrides the RectTransform's own
  // layout.
  if (const Canvas* canvas = Canvas::RootOn(object)) return canvas->Rect();
  if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->Rect();
  return UiRect{};
}

RectTransform& RectTransform::Require(GameObject& object) {
  // Several components on one object call this from Awake; looking first makes them share one
  // RectTransform.
  if (RectTransform* rect = object.GetComponent<RectTransform>()) return *rect;
  return *object.AddComponent<RectTransform>();
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
  // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180; a pivot of
  // 0.5 puts it from -90 to 90.
  const Vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
  return UiRect{-pivot * size, size};
}

UiRect RectTransform::Rect() const {
  if (const Canvas* canvas = Canvas::RootOn(gameObject())) return canvas->Rect();
  return RectIn(ParentRect(gameObject()));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = axis == RectAxis::Horizontal ? 0 : 1;
  const UiRect parent = ParentRect(gameObject());
  // Solves RectIn's size formula for sizeDelta: for a width of 150 in a parent 200 wide with
  // anchors 0 and 0.5, it stores 50.
  sizeDelta[i] = size - parent.size[i] * (anchorMax[i] - anchorMin[i]);
}

Vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
  // Anchors 0.2 and 0.6 with a pivot of 0.5 give the fraction 0.4, which is -10 in a parent
  // running from -50 to 50.
  const Vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
  return parentRect.min + parentRect.size * anchorPoint;
}

void RectTransform::SyncTransformIn(const UiRect& parentRect) {
  const Vec2 reference = AnchorReference(parentRect);
  const Vec3 local = transform().LocalPosition();
  // Exact comparison works because the stored values are the ones last written. A resized parent
  // changes neither side, so the widget is placed again from its anchors instead of counting as
  // moved.
  const bool movedDirectly = anchoredPosition == syncedAnchored_ && Vec2(local) != syncedLocal_;
  if (movedDirectly) anchoredPosition = Vec2(local) - reference;
  const Vec2 placed = reference + anchoredPosition;
  // Only x and y belong to the layout; the depth is kept.
  if (Vec2(local) != placed) transform().SetLocalPosition(Vec3(placed, local.z));
  // Both values are recorded after placing, or the next sync would take this write for a direct
  // move.
  syncedAnchored_ = anchoredPosition;
  syncedLocal_ = placed;
}

void RectTransform::SyncTransform() {
  if (Canvas* canvas = Canvas::RootOn(gameObject())) {
    canvas->SyncTransform();
    return;
  }
  SyncTransformIn(ParentRect(gameObject()));
}

Mat4 RectTransform::LocalToScreenMatrix() {
  return ObjectToScreen(gameObject());
}

Mat4 RectTransform::ObjectToScreen(GameObject& object) {
  Mat4 matrix(1.0f);
  // Each parent's matrix goes on the left, so the object's own transform applies first. A root
  // canvas ends the walk, and its canvas-to-screen matrix stands for everything from there up.
  for (GameObject* o = &object; o; o = o->Parent()) {
    if (const Canvas* canvas = Canvas::RootOn(*o)) return canvas->CanvasToScreen() * matrix;
    // Syncing must come before LocalMatrix is read, or a pending anchoredPosition would be missing
    // from the result.
    if (RectTransform* rect = o->GetComponent<RectTransform>()) rect->SyncTransform();
    matrix = o->transform().LocalMatrix() * matrix;
  }
  return matrix;
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) {
  return Vec2(LocalToScreenMatrix() * Vec4(local, 0.0f, 1.0f));
}

Vec2 RectTransform::ScreenPosition() {
  return LocalToScreenPoint(Vec2(0.0f));
}

std::array<Vec2, 4> RectTransform::ScreenCorners() {
  const Mat4 toScreen = LocalToScreenMatrix();
  const UiRect r = Rect();
  const auto map = [&toScreen](Vec2 p) { return Vec2(toScreen * Vec4(p, 0.0f, 1.0f)); };
  return {map(r.min), map({r.min.x, r.max().y}), map(r.max()), map({r.max().x, r.min.y})};
}

std::optional<Vec2> RectTransform::ScreenToPlane(const Mat4& m, Vec2 screen) {
  // Solve screen = A * local + t for the plane's 2x2 part A (glm is column-major).
  const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
  const float det = a * d - b * c;
  // NaN compares false with everything, so it needs the separate finite test.
  if (!std::isfinite(det) || std::abs(det) < kFlatDeterminant) return std::nullopt;
  const Vec2 offset = screen - Vec2(m[3][0], m[3][1]);
  // Cramer's rule: with a scale of 2 and a translation of 100, screen x 140 has offset 40 and maps
  // to 2 * 40 / 4 = 20.
  return Vec2((d * offset.x - b * offset.y) / det, (a * offset.y - c * offset.x) / det);
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen) {
  return ScreenToPlane(LocalToScreenMatrix(), screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  const std::optional<Vec2> local = ScreenToLocalPoint(screen);
  // A flattened widget has no local point and so contains nothing.
  return local && Rect().Contains(*local);
}

}  // namespace engine
