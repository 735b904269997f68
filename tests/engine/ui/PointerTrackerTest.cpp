#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/PointerTracker.h"

namespace engine {
namespace {

// "D(x,y)", "M(x,y)", "U(x,y)" for each step read from one frame of input.
std::vector<std::string> Frame(PointerTracker& tracker, InputState& input,
                               const std::function<void(InputState&)>& act) {
  input.BeginFrame();
  act(input);
  std::vector<std::string> steps;
  for (const PointerStep& step : tracker.Read(input)) {
    const char kind = step.kind == PointerStep::Kind::Down   ? 'D'
                      : step.kind == PointerStep::Kind::Move ? 'M'
                                                             : 'U';
    steps.push_back(std::string(1, kind) + "(" + std::to_string(int(step.event.position.x)) + "," +
                    std::to_string(int(step.event.position.y)) + ")");
  }
  return steps;
}

using Steps = std::vector<std::string>;

TEST(PointerTrackerTest, GesturesAcrossFrames) {
  PointerTracker tracker;
  InputState input;
  EXPECT_EQ(Frame(tracker, input, [](InputState& in) { in.Press({1, 1}); }), Steps{"D(1,1)"});
  EXPECT_EQ(Frame(tracker, input, [](InputState&) {}), Steps{});
  EXPECT_EQ(Frame(tracker, input, [](InputState& in) { in.MoveTo({4, 5}); }), Steps{"M(4,5)"});
  EXPECT_EQ(tracker.FrameDelta(), Vec2(3, 4));
  EXPECT_EQ(Frame(tracker, input,
                  [](InputState& in) {
                    in.Release({6, 5});
                  }),
            (Steps{"M(6,5)", "U(6,5)"}));
  EXPECT_FALSE(tracker.IsHeld());
  // A release nobody saw pressed, and moves with nothing held, are nothing.
  EXPECT_EQ(Frame(tracker, input, [](InputState& in) { in.MoveTo({9, 9}); }), Steps{});
}

TEST(PointerTrackerTest, SeveralEventsInOneFrame) {
  PointerTracker tracker;
  InputState input;
  EXPECT_EQ(Frame(tracker, input,
                  [](InputState& in) {
                    in.Press({1, 1});
                    in.Release({2, 1});
                  }),
            (Steps{"D(1,1)", "M(2,1)", "U(2,1)"}));

  Frame(tracker, input, [](InputState& in) { in.Press({3, 3}); });
  // Up and down again before the next frame: the old gesture ends where it was last seen.
  EXPECT_EQ(Frame(tracker, input,
                  [](InputState& in) {
                    in.Release({4, 4});
                    in.Press({7, 7});
                  }),
            (Steps{"U(3,3)", "D(7,7)"}));
  EXPECT_TRUE(tracker.IsHeld());
  const std::vector<PointerStep> steps = [&] {
    input.BeginFrame();
    input.MoveTo({8, 9});
    return tracker.Read(input);
  }();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].event.pressPosition, Vec2(7, 7));
  EXPECT_EQ(steps[0].event.delta, Vec2(1, 2));
}

TEST(PointerTrackerTest, PointerHeldBeforeTrackingIsIgnoredUntilItsRelease) {
  PointerTracker tracker;
  InputState input;
  input.Press({5, 5});
  EXPECT_EQ(Frame(tracker, input, [](InputState& in) { in.MoveTo({6, 6}); }), Steps{});
  EXPECT_EQ(Frame(tracker, input, [](InputState& in) { in.Release({6, 6}); }), Steps{});
}

}  // namespace
}  // namespace engine
