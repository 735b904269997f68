/*
 * Builds a tiny scene with its own GL context and turns it into captures that tests compare. The
 * constructor makes the context, then the renderer, then the objects, and stops with a reason if
 * either of the first two fails. The camera, ground and canvas pointers are then still null, so
 * Ready() must be checked before Draw() or PixelOf().
 */
#include "OffscreenScene.h"

#include <algorithm>
#include <cstdlib>

#include "SourcePaths.h"
#include "engine/ui/RectTransform.h"

namespace render::testing {

OffscreenScene::OffscreenScene() {
  scene.SetScreenSize({kWidth, kHeight});
  context_ = OffscreenContext::Create({kWidth, kHeight}, whyNot_);
  if (!context_) return;
  renderer_ = std::make_unique<Renderer>(Renderer::FontPathUnder(UNPARK_SOURCE_ASSETS));
  if (!renderer_->Valid()) {
    whyNot_ = "the renderer's shaders did not build";
    // Ready() tests only this pointer, so a renderer without shaders must not stay here.
    renderer_.reset();
    return;
  }
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  // The view axis meets the ground 14 / tan(55°) = 9.8 ahead, at z = -0.2, so the origin lands
  // near the middle of the capture.
  eye.transform().SetPosition({0.0f, 14.0f, -10.0f});
  eye.transform().SetEulerAngles({55.0f, 0.0f, 0.0f});
  camera = eye.AddComponent<engine::Camera>();
  camera->fieldOfView = 45.0f;
  ground = &AddShape("Ground", "quad", {0, 0, 0}, {30, 1, 30}, {0.5f, 0.5f, 0.5f, 1});
  canvasObject = &scene.CreateObject("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
}

engine::MeshRenderer& OffscreenScene::AddShape(const std::string& name, const std::string& mesh,
                                               engine::Vec3 position, engine::Vec3 size,
                                               engine::Color color) {
  engine::GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(position);
  auto& renderer = *object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.size = size;
  renderer.material().color = color;
  return renderer;
}

engine::GameObject& OffscreenScene::AddWidget(const std::string& name, engine::Vec2 position,
                                              engine::Vec2 size, engine::GameObject* parent) {
  engine::GameObject& object = scene.CreateObject(name, parent ? parent : canvasObject);
  auto& rect = *object.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

ScreenCapture OffscreenScene::Draw() {
  scene.Frame(1.0f / 60.0f);
  stats_ = renderer_->Render(scene, {kWidth, kHeight});
  return ScreenCapture::Read({kWidth, kHeight});
}

glm::ivec2 OffscreenScene::PixelOf(engine::Vec3 world) const {
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  // The cast drops the fraction toward zero: -0.4 becomes column 0, and only -1 or less reads as
  // off the left edge.
  return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

// Alpha is left out: (10, 20, 30) against (13, 5, 30) gives 15.
int ChannelDistance(glm::u8vec4 a, glm::u8vec4 b) {
  int most = 0;
  for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
  return most;
}

int ChangedPixels(const ScreenCapture& a, const ScreenCapture& b, glm::ivec2 from, glm::ivec2 to) {
  int changed = 0;
  // The far corner is exclusive, and clamping uses a's size alone, so both captures must be the
  // same size.
  for (int y = std::max(from.y, 0); y < std::min(to.y, a.size.y); ++y)
    for (int x = std::max(from.x, 0); x < std::min(to.x, a.size.x); ++x)
      if (ChannelDistance(a.At(x, y), b.At(x, y)) > 6) ++changed;
  return changed;
}

bool ChangedBounds(const ScreenCapture& a, const ScreenCapture& b, glm::ivec2& low,
                   glm::ivec2& high) {
  // Starting inside out lets the first differing pixel set both corners; with none, high stays -1
  // and the result is false.
  low = a.size;
  high = glm::ivec2(-1);
  for (int y = 0; y < a.size.y; ++y)
    for (int x = 0; x < a.size.x; ++x)
      if (ChannelDistance(a.At(x, y), b.At(x, y)) > 6) {
        low = glm::min(low, glm::ivec2(x, y));
        high = glm::max(high, glm::ivec2(x, y));
      }
  return high.x >= 0;
}

}  // namespace render::testing
