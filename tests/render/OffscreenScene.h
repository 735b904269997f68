#pragma once

#include <memory>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "render/OffscreenContext.h"
#include "render/Renderer.h"
#include "render/ScreenCapture.h"

namespace render::testing {

// A small scene drawn offscreen: a grey ground under a camera looking down at a slant, and a
// root canvas on a 270 x 480 screen (a quarter of the reference resolution). Tests add what
// they check and compare captures. Skips the test when the machine has no OpenGL ES 3.
class OffscreenScene {
 public:
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  OffscreenScene();
  // False when no GL context could be made; whyNot says why.
  bool Ready() const { return renderer_ != nullptr; }
  const std::string& whyNot() const { return whyNot_; }

  engine::MeshRenderer& AddShape(const std::string& name, const std::string& mesh,
                                 engine::Vec3 position, engine::Vec3 size, engine::Color color);
  engine::GameObject& AddWidget(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                engine::GameObject* parent = nullptr);
  // Runs a frame and draws it.
  ScreenCapture Draw();
  FrameStats lastStats() const { return stats_; }
  // Where a world point lands on the capture.
  glm::ivec2 PixelOf(engine::Vec3 world) const;

  engine::Scene scene;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::MeshRenderer* ground = nullptr;

 private:
  std::string whyNot_;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<Renderer> renderer_;
  FrameStats stats_;
};

// Largest difference of any channel between two pixels.
int ChannelDistance(glm::u8vec4 a, glm::u8vec4 b);
// Pixels in the rectangle (from its bottom-left corner, in capture pixels) whose colour differs
// between two captures by more than a few steps.
int ChangedPixels(const ScreenCapture& a, const ScreenCapture& b, glm::ivec2 from, glm::ivec2 to);
// The smallest rectangle (inclusive pixel corners) holding every pixel that differs between two
// captures as ChangedPixels counts them; false when none does.
bool ChangedBounds(const ScreenCapture& a, const ScreenCapture& b, glm::ivec2& low,
                   glm::ivec2& high);

}  // namespace render::testing
