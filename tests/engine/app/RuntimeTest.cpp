#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"

namespace engine {
namespace {

// Counts what the runtime asks of it; every frame lasts 1/60 s.
class CountingPlatform : public Platform {
 public:
  explicit CountingPlatform(int& begun) : begun_(begun) {}
  std::string Name() const override { return "Counting"; }
  void Attach(Scene&) override {}
  bool BeginFrame(Scene& scene, float& deltaTime) override {
    ++begun_;
    deltaTime = 1.0f / 60.0f;
    return !scene.application().quitRequested;
  }
  void EndFrame(Scene&) override {}

 private:
  int& begun_;
};

TEST(RuntimeDriver, ActsBeforeEveryFrameWithItsNumberAndAQuitThereEndsTheRunAtOnce) {
  int begun = 0;
  Runtime runtime(RuntimeOptions{}, std::make_unique<CountingPlatform>(begun));
  std::vector<long> seen;
  std::vector<long> framesBefore;
  runtime.SetDriver([&](Scene& scene, long frame) {
    seen.push_back(frame);
    framesBefore.push_back(scene.time().frameCount);
    if (frame == 3) scene.application().Quit(7);
  });
  EXPECT_EQ(runtime.Run(10), 7);
  EXPECT_EQ(seen, (std::vector<long>{0, 1, 2, 3}));
  // The driver saw each frame before the scene ran it, and the quit stopped frame 3 itself.
  EXPECT_EQ(framesBefore, (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(runtime.scene().time().frameCount, 3);
  EXPECT_EQ(begun, 4);
}

}  // namespace
}  // namespace engine
