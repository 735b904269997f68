#pragma once

#include <string>

namespace engine {

class Scene;

// What runs a scene: a window with a GL context and sound, or nothing at all (headless).
// The runtime calls BeginFrame before each frame and EndFrame after it.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::string Name() const = 0;
  // Called once the scene exists and before it is loaded: set the screen size, the clock, the
  // audio device.
  virtual void Attach(Scene& scene) = 0;
  // Fills this frame's input and returns the frame time in seconds; false ends the run.
  virtual bool BeginFrame(Scene& scene, float& deltaTime) = 0;
  // Draws and presents the frame.
  virtual void EndFrame(Scene& scene) = 0;
  // Called once after the last frame.
  virtual void Detach(Scene& /*scene*/) {}
};

}  // namespace engine
