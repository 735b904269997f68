/*
 * Checks when routines resume and what ends them. Sequencer supplies a routine that finishes and
 * one that never does, and both note the current frame number at each step. The tests start them
 * through the component, run frames of kDt, and read the marks and the scene's count of live
 * routines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Sequencer : public Component {
 public:
  ENGINE_COMPONENT(Sequencer)
  std::vector<std::pair<int, long>> marks;  // step, frame

  Routine Steps() {
    Mark(1);
    co_await WaitForSeconds{0.5f};
    Mark(2);
    co_await NextFrame{};
    Mark(3);
  }
  // Has no end of its own, so it stops only from outside: by name or with its owner.
  Routine Forever() {
    for (;;) {
      Mark(0);
      co_await NextFrame{};
    }
  }

 private:
  void Mark(int step) { marks.emplace_back(step, scene().time().frameCount); }
};

constexpr float kDt = 0.1f;

TEST(RoutineTest, WaitsSecondsThenAFrame) {
  Scene scene;
  auto* s = scene.CreateObject("S").AddComponent<Sequencer>();
  scene.Frame(kDt);
  s->StartRoutine(s->Steps(), "steps");
  ASSERT_EQ(s->marks.size(), 1u);  // runs at once up to the first wait
  for (int i = 0; i < 10; ++i) scene.Frame(kDt);
  ASSERT_EQ(s->marks.size(), 3u);
  // Started at t = 0.1 in frame 1: wakes when t >= 0.6, which is frame 6, then frame 7.
  EXPECT_EQ(s->marks[1].second, 6);
  EXPECT_EQ(s->marks[2].second, 7);
  EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST(RoutineTest, StopsByNameAndWithTheObject) {
  Scene scene;
  GameObject& o = scene.CreateObject("S");
  auto* s = o.AddComponent<Sequencer>();
  s->StartRoutine(s->Forever(), "loop");
  scene.Frame(kDt);
  scene.Frame(kDt);
  // One mark comes from StartRoutine itself and one from each of the two frames.
  const size_t seen = s->marks.size();
  EXPECT_EQ(seen, 3u);
  o.SetActive(false);
  scene.Frame(kDt);
  o.SetActive(true);
  scene.Frame(kDt);
  EXPECT_EQ(s->marks.size(), seen);  // deactivation ended it for good

  s->StartRoutine(s->Forever(), "loop");
  // Stopped before a frame passes, so only the mark made on starting is added.
  s->StopRoutine("loop");
  scene.Frame(kDt);
  EXPECT_EQ(s->marks.size(), seen + 1);
  EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  Scene scene;
  GameObject& o = scene.CreateObject("S");
  auto* s = o.AddComponent<Sequencer>();
  s->StartRoutine(s->Steps());
  scene.Destroy(o);
  // Ten frames outlast the 0.5 s wait, so a surviving routine would have resumed on a destroyed
  // component. From here on s must not be used.
  for (int i = 0; i < 10; ++i) scene.Frame(kDt);
  EXPECT_EQ(scene.routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
