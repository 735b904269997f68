/*
 * Covers how tweens end and what their handles and callbacks may do meanwhile. Tweens are made on
 * the fixture's object or on extra ones, Counted attaches counters, and Run advances the scene at
 * 60 frames a second, so durations translate into exact frame counts. The tests then destroy, kill
 * or complete from outside or from within a callback, and check the counters, the handles and the
 * number of active tweens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/ValueTrack.h"

namespace engine {
namespace {

using TweenLifetimeTest = TweenTest;

struct CallbackCounts {
  int start = 0, update = 0, step = 0, complete = 0;
};

// The callbacks hold a reference to counts, which must outlive the tween. Setting a callback again
// replaces the one given here, so tests that do so count for themselves.
Tween Counted(Tween t, CallbackCounts& counts) {
  return t.OnStart([&counts] { ++counts.start; })
      .OnUpdate([&counts] { ++counts.update; })
      .OnStepComplete([&counts] { ++counts.step; })
      .OnComplete([&counts] { ++counts.complete; });
}

TEST_F(TweenLifetimeTest, DiesSilentlyWithItsObjectOrAnAncestor) {
  for (bool destroyParent : {false, true}) {
    SCOPED_TRACE(destroyParent ? "parent destroyed" : "object destroyed");
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    CallbackCounts counts;
    Tween t = Counted(DoLocalMove(child.transform(), Vec3(1, 0, 0), 0.5f), counts);
    // The move lasts 30 frames, so this stops one frame short of completion. Destruction is
    // deferred to the end of the next frame, yet the tween must not update in that frame either.
    Run(29);
    const CallbackCounts before = counts;
    scene.Destroy(destroyParent ? parent : child);
    Run(3);  // the last frame of the tween passes without it
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(counts.update, before.update);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(counts.step, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
    t.SetEase(Ease::Linear).SetLoops(3).Kill(true);  // an inert handle stays inert
    EXPECT_EQ(counts.complete, 0);
  }
}

TEST_F(TweenLifetimeTest, ComponentTargetDiesWithTheComponent) {
  struct Gauge : Component {
    float fill = 0.0f;
  };
  auto* gauge = object.AddComponent<Gauge>();
  int completed = 0;
  // The track reads and writes through a raw pointer, so it must never run once the component is
  // gone. Passing gauge to Add as well ties the tween to the component and not just to the object.
  auto track = std::make_unique<ValueTrack<float>>([gauge] { return gauge->fill; },
                                                   [gauge](float v) { gauge->fill = v; }, 1.0f);
  Tween t = tweens().Add(std::move(track), 1.0f, &object, gauge).OnComplete([&] { ++completed; });
  Run(10);
  // Read before the component is destroyed, since gauge dangles afterwards.
  const float reached = gauge->fill;
  EXPECT_GT(reached, 0.0f);
  scene.Destroy(*gauge);
  Run(60);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(object.GetComponent<Gauge>(), nullptr);
}

TEST_F(TweenLifetimeTest, KillTargetKillsOnlyThatObjectsTweens) {
  GameObject& other = scene.CreateObject("Other");
  GameObject& child = scene.CreateObject("Child", &object);
  float plain = 0.0f, untied = 0.0f;
  Tween move = DoLocalMove(transform, Vec3(4, 0, 0), 1.0f);
  Tween turn = DoLocalRotate(transform, Vec3(0, 90, 0), 1.0f);
  // SetTarget makes this value tween count as the object's own, which brings the total to 3. The
  // child's tween is not included, although destroying the object would end that one too.
  Tween value = tweens().DoValue(0, 1, 1.0f, [&](float v) { plain = v; }).SetTarget(object);
  Tween free = tweens().DoValue(0, 1, 1.0f, [&](float v) { untied = v; });
  Tween others = DoLocalMove(other.transform(), Vec3(4, 0, 0), 1.0f);
  Tween childs = DoLocalMove(child.transform(), Vec3(4, 0, 0), 1.0f);
  Run(10);
  EXPECT_EQ(Tweens::KillTarget(object), 3);
  for (const Tween& t : {move, turn, value}) EXPECT_FALSE(t.IsActive());
  for (const Tween& t : {free, others, childs}) EXPECT_TRUE(t.IsActive());
  const float stoppedAt = plain;
  Run(60);
  EXPECT_EQ(plain, stoppedAt);
  EXPECT_EQ(untied, 1.0f);
  EXPECT_EQ(Tweens::KillTarget(object), 0);

  Scene quiet;  // a scene that never made a tween system does not get one
  EXPECT_EQ(Tweens::KillTarget(quiet.CreateObject("Lonely")), 0);
  EXPECT_EQ(quiet.FindSystem<Tweens>(), nullptr);
}

TEST_F(TweenLifetimeTest, KillTargetWithCompleteFinishesEachTween) {
  CallbackCounts counts;
  // Still waiting out its delay when it is killed after 5 frames, this tween must start and finish
  // at once, so it counts in start as well.
  Counted(DoLocalMove(transform, Vec3(4, 0, 0), 1.0f).SetDelay(2.0f), counts);
  Counted(DoLocalRotate(transform, Vec3(0, 0, 900), 1.0f, RotateMode::FastBeyond360), counts);
  Run(5);
  EXPECT_EQ(Tweens::KillTarget(object, true), 2);
  EXPECT_EQ(Position(), Vec3(4, 0, 0));
  // 900 degrees are two full turns and 180 more.
  EXPECT_NEAR(transform.LocalEulerAngles().z, 180.0f, 1e-3f);
  EXPECT_EQ(counts.start, 2);
  EXPECT_EQ(counts.complete, 2);
}

TEST_F(TweenLifetimeTest, CompletionMayDestroyTheTarget) {
  // A coin flies to the counter and is removed when it lands.
  GameObject& coin = scene.CreateObject("Coin");
  Ref<GameObject> watch(&coin);
  // The callback runs while tweens are being advanced. The object is removed at the end of that
  // same frame, so 60 frames are enough for the handle to expire.
  DoLocalMove(coin.transform(), Vec3(-30, 0, 0), 1.0f).OnComplete([&] { scene.Destroy(coin); });
  Run(60);
  EXPECT_FALSE(watch);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, CompletionStartsTheNextTweenFromTheNextFrame) {
  std::vector<long> completedAt;
  DoLocalMoveX(transform, 1.0f, 0.5f).OnComplete([&] {
    completedAt.push_back(scene.time().frameCount);
    DoLocalMoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
      completedAt.push_back(scene.time().frameCount);
    });
  });
  // The first tween ends in frame 30. The second moves 1 unit in 30 frames starting with frame 31,
  // so it stands 1/30 further after one frame and ends in frame 60.
  Run(30);
  EXPECT_EQ(Position().x, 1.0f);  // the new tween did not move in the frame it was made
  Run(1);
  EXPECT_NEAR(Position().x, 1.0f + 1.0f / 30.0f, 1e-4f);
  Run(29);
  EXPECT_EQ(completedAt, (std::vector<long>{30, 60}));
  EXPECT_EQ(Position().x, 2.0f);
}

TEST_F(TweenLifetimeTest, CallbacksMayKillTheirOwnTweenOrOthers) {
  CallbackCounts self;
  // Declared before it is assigned, because the callback captures the handle by reference and uses
  // it later.
  Tween selfKilling;
  selfKilling = Counted(DoLocalMoveX(transform, 1.0f, 1.0f), self).OnUpdate([&] {
    ++self.update;
    selfKilling.Kill();
  });

  // A step callback of an endless loop kills a tween made after it, which then never moves.
  GameObject& other = scene.CreateObject("Other");
  Tween victim;
  // Each loop lasts one frame, so the step callback fires in the very first one. This tween was
  // made before the victim and is advanced before it, which is why y stays at 0.
  Tween killer = DoLocalMoveX(other.transform(), 1.0f, kFrame).SetLoops(-1).OnStepComplete([&] {
    victim.Kill();
  });
  victim = DoLocalMoveY(other.transform(), 5.0f, 1.0f);

  // A completion that completes itself again, and a tween that kills its whole target with
  // complete from its own update: each runs OnComplete once.
  GameObject& third = scene.CreateObject("Third");
  CallbackCounts whole;
  Counted(DoLocalMoveZ(third.transform(), 3.0f, 1.0f), whole).OnUpdate([&] {
    Tweens::KillTarget(third, true);
  });
  CallbackCounts again;
  Tween twice;
  // Lasts 6 frames, so it completes within the 10 run below. The kill with completion inside
  // OnComplete must not call OnComplete again.
  twice = Counted(DoLocalMoveZ(other.transform(), 3.0f, 0.1f), again).OnComplete([&] {
    ++again.complete;
    twice.Kill(true);
  });

  Run(10);
  EXPECT_EQ(self.update, 1);
  EXPECT_EQ(self.complete, 0);
  EXPECT_FALSE(selfKilling.IsActive());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(other.transform().LocalPosition().y, 0.0f);
  EXPECT_TRUE(killer.IsPlaying());
  EXPECT_EQ(whole.complete, 1);
  EXPECT_EQ(third.transform().LocalPosition().z, 3.0f);
  EXPECT_EQ(again.complete, 1);
}

TEST_F(TweenLifetimeTest, CallbackMayReplaceItselfWhileRunning) {
  int first = 0, second = 0;
  Tween t;
  t = DoLocalMoveX(transform, 1.0f, 1.0f).OnUpdate([&] {
    ++first;
    // The replaced callback is the one now running. The new one takes over from the next frame, so
    // three frames give one call and two.
    t.OnUpdate([&] { ++second; });
  });
  Run(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(TweenLifetimeTest, HandlesOutliveTheScene) {
  Tween t;
  {
    Scene shortLived;
    t = DoScale(shortLived.CreateObject("A").transform(), 2.0f, 1.0f);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  // Setters on a handle whose tween is gone, or that never had one, do nothing and can still be
  // chained.
  t.SetDelay(1.0f).Kill(true);

  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  EXPECT_FALSE(empty.IsPlaying());
  empty.OnComplete([] {}).Kill();
}

// Starts a tween in its first Update and records the position each Update and LateUpdate.
class Mover : public Component {
 public:
  ENGINE_COMPONENT(Mover)
  std::vector<float> seenInUpdate, seenInLateUpdate;
  void Update() override {
    // The empty list marks the first Update, so the test has to come before the push_back.
    if (seenInUpdate.empty()) DoLocalMoveX(transform(), 2.0f, 2 * kFrame).SetEase(Ease::Linear);
    seenInUpdate.push_back(transform().LocalPosition().x);
  }
  void LateUpdate() override { seenInLateUpdate.push_back(transform().LocalPosition().x); }
};

TEST_F(TweenLifetimeTest, AdvancesAfterUpdateAndBeforeLateUpdate) {
  auto* mover = object.AddComponent<Mover>();
  Run(3);
  // The tween covers 2 units in 2 frames. In frame 1 Update still sees 0 and LateUpdate already
  // sees 1, so a tween made in Update moves in that same frame.
  EXPECT_EQ(mover->seenInUpdate, (std::vector<float>{0.0f, 1.0f, 2.0f}));
  EXPECT_EQ(mover->seenInLateUpdate, (std::vector<float>{1.0f, 2.0f, 2.0f}));
}

}  // namespace
}  // namespace engine
