/*
 * These tests move a tween through time one frame at a time and check the target's position, the
 * handle's state and the callback counts at chosen frames. Each creates its tween on the fixture's
 * transform, or a bare value tween on the tween system, then advances the scene with Run, given a
 * frame count and a frame length that is 1/60 s when left out. Expected positions follow from
 * elapsed time over duration, passed through the ease. Where a tween has ended, positions are
 * mostly compared exactly, because the last write must be the end value itself and not an
 * interpolation close to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

using TweenTimingTest = TweenTest;

TEST_F(TweenTimingTest, OneSecondAtSixtyFramesCompletesOnTheSixtiethFrame) {
  int completed = 0;
  Tween t = DoLocalMove(transform, Vec3(6, 0, 0), 1.0f).OnComplete([&] { ++completed; });
  // Stops one frame short, so a tween that finishes early fails here and one that finishes late
  // fails after the next Run(1).
  Run(59);
  EXPECT_TRUE(t.IsActive());
  EXPECT_LT(Position().x, 6.0f);
  EXPECT_EQ(completed, 0);
  Run(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Position().x, 6.0f);
  // Further frames must not fire the callback again, and the finished tween must have left the
  // active count.
  Run(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuadAndLinearIsUniform) {
  Tween outQuad = DoLocalMoveX(transform, 4.0f, 1.0f);
  Run(30);
  // Half the time gives 1 - (1 - 0.5)^2 = 0.75 of the way under out-quad; a linear ease would give
  // 2.0 here, not 3.0.
  EXPECT_NEAR(Position().x, 4.0f * 0.75f, 1e-4f);

  // The first tween is only half done. Left alive, it would go on writing x alongside the linear
  // one.
  outQuad.Kill();
  transform.SetLocalPosition(Vec3(0.0f));
  DoLocalMoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear);
  Run(15);
  EXPECT_NEAR(Position().x, 1.0f, 1e-4f);
}

TEST_F(TweenTimingTest, CreationWritesNothingUntilTheFirstFrame) {
  transform.SetLocalPosition(Vec3(1, 2, 3));
  Tween t = DoLocalMove(transform, Vec3(9, 9, 9), 0.5f);
  EXPECT_EQ(Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTimingTest, YoyoGoesThereAndBackEndingWhereItBegan) {
  transform.SetLocalPosition(Vec3(1, 0, 0));
  std::vector<int> steps;
  int completed = 0;
  // Two loops of 0.2 s are 12 frames out and 12 back, so the tween as a whole takes 24 frames.
  Tween t = DoLocalMove(transform, Vec3(3, 0, 0), 0.2f)
                .SetLoops(2, LoopType::Yoyo)
                .OnStepComplete([&] { steps.push_back(scene.time().frameCount); })
                .OnComplete([&] { ++completed; });
  Run(12);  // 0.2 s: there
  EXPECT_NEAR(Position().x, 3.0f, 1e-5f);
  EXPECT_TRUE(t.IsPlaying());
  Run(6);  // halfway back, along the same curve in reverse
  // The way back replays the eased curve from its end, so its midpoint is again at 0.75 of the
  // distance: 1 + 2 * 0.75 = 2.5. Easing the return afresh from 3 would give 1.5.
  EXPECT_NEAR(Position().x, 1.0f + 2.0f * 0.75f, 1e-4f);
  Run(5);
  EXPECT_TRUE(t.IsPlaying());
  Run(1);  // 0.4 s
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(Position(), Vec3(1, 0, 0));
  // The step callback also fires for the last leg, in the same frame as the completion.
  EXPECT_EQ(steps, (std::vector<int>{12, 24}));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimingTest, LoopTypesEndWhereTheyShould) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  // Yoyo ends at the far value after an odd number of runs and at the start after an even one.
  // Incremental adds the distance each run, so three runs of 2 end at 6.
  const Case cases[] = {
      {3, LoopType::Restart, 2.0f},     {3, LoopType::Yoyo, 2.0f}, {4, LoopType::Yoyo, 0.0f},
      {3, LoopType::Incremental, 6.0f}, {0, LoopType::Yoyo, 2.0f},  // fewer than one run plays once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of type " << static_cast<int>(c.type));
    transform.SetLocalPosition(Vec3(0.0f));
    Tween t = DoLocalMoveX(transform, 2.0f, 0.25f).SetLoops(c.loops, c.type);
    // 40 frames of 0.05 s are 2 s, well past the longest case of four 0.25 s runs.
    Run(40, 0.05f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(Position().x, c.end, 1e-5f);
  }
}

TEST_F(TweenTimingTest, IncrementalLoopsCarryOnFromTheLastEnd) {
  DoLocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // 2.5 s is two whole runs, worth 1 each, plus half of the third.
  Run(25, 0.1f);
  EXPECT_NEAR(Position().x, 2.5f, 1e-4f);
}

TEST_F(TweenTimingTest, EndlessRestartLoopsStepWithoutDrift) {
  // Three frames per loop; a thousand loops later the count is still exact.
  int steps = 0;
  // No loop type is passed, so the positions checked at the end also pin Restart as the default.
  Tween t =
      DoLocalMoveX(transform, 1.0f, 0.05f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] {
        ++steps;
      });
  // 3000 frames are 50 s, or 1000 runs of 0.05 s. Time lost or gained at each loop boundary would
  // add up and shift the count.
  Run(3000);
  EXPECT_EQ(steps, 1000);
  EXPECT_TRUE(t.IsPlaying());
  Run(1);  // the next loop restarts from the start value
  EXPECT_NEAR(Position().x, 1.0f / 3.0f, 1e-3f);
  Run(1);
  EXPECT_NEAR(Position().x, 2.0f / 3.0f, 1e-3f);
}

TEST_F(TweenTimingTest, LongFrameCompletesEveryLoopItSpans) {
  // A 0.2 s timer run 15 times: a frame of a whole second ends five loops at once.
  int steps = 0, completed = 0;
  tweens()
      .DoValue(0.0f, 1.0f, 0.2f, [](float) {})
      .SetLoops(15)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completed; });
  Run(1, 1.0f);
  EXPECT_EQ(steps, 5);
  Run(1, 1.0f);
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(completed, 0);
  // Five seconds would span 25 runs, but only five are left, so the steps stop at 15 and the
  // completion fires once.
  Run(1, 5.0f);
  EXPECT_EQ(steps, 15);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesOnTheFirstFrame) {
  int completed = 0;
  DoLocalMove(transform, Vec3(5, 0, 0), 0.0f).OnComplete([&] { ++completed; });
  // Even a tween of no length leaves the target alone until a frame runs.
  EXPECT_EQ(Position(), Vec3(0.0f));
  Run(1);
  EXPECT_EQ(Position(), Vec3(5, 0, 0));
  EXPECT_EQ(completed, 1);

  int steps = 0;
  DoLocalMove(transform, Vec3(0.0f), 0.0f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Run(3);  // endless loops of no length end once a frame, never in a burst
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTimingTest, RelativeEndIsAnOffsetFromTheStart) {
  transform.SetLocalPosition(Vec3(2, 0, 5));
  DoLocalMove(transform, Vec3(0, 0, 30), 1.2f).SetRelative().SetEase(Ease::Linear);
  // 36 frames are 0.6 s, half of the duration, so z is 5 + 30 / 2 = 20.
  Run(36);
  EXPECT_THAT(Position(), NearVec(Vec3(2, 0, 20)));
  Run(36);
  EXPECT_THAT(Position(), NearVec(Vec3(2, 0, 35)));
}

TEST_F(TweenTimingTest, DelayReadsTheStartValueWhenTheTweenStarts) {
  std::vector<Vec3> seenAtStart;
  Tween t = DoLocalMove(transform, Vec3(1, 0, 0), 0.5f)
                .SetRelative()
                .SetDelay(0.5f)
                .SetEase(Ease::Linear)
                .OnStart([&] { seenAtStart.push_back(Position()); });
  // Nine frames make 0.45 s, just inside the 0.5 s delay.
  Run(9, 0.05f);
  EXPECT_TRUE(seenAtStart.empty());
  EXPECT_TRUE(t.IsPlaying());  // waiting out the delay counts as playing
  EXPECT_EQ(Position(), Vec3(0.0f));
  transform.SetLocalPosition(Vec3(10, 0, 0));  // moved while the tween waits
  Run(1, 0.05f);
  // This has to be an ASSERT, because the next line indexes the vector and must not run if it is
  // empty.
  ASSERT_EQ(seenAtStart.size(), 1u);
  EXPECT_EQ(seenAtStart[0], Vec3(10, 0, 0));
  Run(5, 0.05f);
  // The offset of 1 is added to the start read after the delay, 10, so a quarter second of a
  // half-second tween gives 10.5.
  EXPECT_NEAR(Position().x, 10.5f, 1e-4f);
  Run(5, 0.05f);  // delay and duration share one clock: done at 1.0 s
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Position(), Vec3(11, 0, 0));
  EXPECT_EQ(seenAtStart.size(), 1u);
}

TEST_F(TweenTimingTest, DelayLeftoverIsCarriedIntoTheTween) {
  DoLocalMoveX(transform, 1.0f, 1.0f).SetDelay(0.25f).SetEase(Ease::Linear);
  Run(1, 0.5f);
  // The delay uses 0.25 s of the 0.5 s frame and the other 0.25 s moves the tween; dropping the
  // remainder would leave x at 0.
  EXPECT_NEAR(Position().x, 0.25f, 1e-5f);
}

TEST_F(TweenTimingTest, KillStopsWhereItIs) {
  int completed = 0;
  Tween t =
      DoLocalMoveX(transform, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Run(15);
  t.Kill();
  const Vec3 stoppedAt = Position();
  EXPECT_NEAR(stoppedAt.x, 2.0f, 1e-4f);
  Run(60);
  EXPECT_EQ(Position(), stoppedAt);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTimingTest, KillWithCompleteJumpsToTheFinalValue) {
  struct Case {
    int loops;
    LoopType type;
    bool delayed;
    float end;
  };
  const Case cases[] = {
      {1, LoopType::Restart, false, 8.0f},
      {2, LoopType::Yoyo, false, 0.0f},  // there and back ends at the start
      {3, LoopType::Incremental, false, 24.0f},
      {-1, LoopType::Restart, false, 8.0f},  // an endless loop ends its current run
      {1, LoopType::Restart, true, 8.0f},    // still in its delay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " " << static_cast<int>(c.type));
    transform.SetLocalPosition(Vec3(0.0f));
    int started = 0, completed = 0;
    Tween t = DoLocalMoveX(transform, 8.0f, 1.0f)
                  .SetLoops(c.loops, c.type)
                  .SetDelay(c.delayed ? 5.0f : 0.0f)
                  .OnStart([&] { ++started; })
                  .OnComplete([&] { ++completed; });
    // Ten frames are a sixth of a second, so every case is still in its first run, or in its 5 s
    // delay.
    Run(10);
    t.Kill(true);
    EXPECT_NEAR(Position().x, c.end, 1e-5f);
    // The delayed case has not started when it is killed, so the kill itself must fire OnStart as
    // well as OnComplete. The other cases must not see OnStart twice.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    t.Kill(true);  // a second kill is inert
    EXPECT_EQ(completed, 1);
  }
}

}  // namespace
}  // namespace engine
