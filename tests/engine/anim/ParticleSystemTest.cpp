#include <gtest/gtest.h>

#include <cmath>

#include "AnimFrame.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::kTolerance;

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest()
      : holder(scene.CreateObject("Smoke")), effect(*holder.AddComponent<ParticleSystem>()) {
    effect.Stop(true);  // enabled with playOnAwake; the tests choose when to play
    scene.Frame(kFrame);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }

  Scene scene;
  GameObject& holder;
  ParticleSystem& effect;
};

TEST_F(ParticleSystemTest, BurstEmitsAtOnceAndDiesAfterItsLifetime) {
  effect.burstCount = 12;
  effect.startLifetime = 0.5f;
  effect.duration = 0.25f;
  effect.Play();
  EXPECT_EQ(effect.Particles().size(), 12u);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_TRUE(effect.IsAlive());
  Run(2);
  EXPECT_FALSE(effect.IsEmitting());  // one cycle of 0.25 s, no loop
  EXPECT_TRUE(effect.IsPlaying());    // its particles still fly
  Run(1);
  EXPECT_EQ(effect.Particles().size(), 12u);
  Run(1);
  EXPECT_TRUE(effect.Particles().empty());
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, RateEmitsOverTheCycleAndLoopRepeatsTheBurst) {
  effect.emissionRate = 8.0f;  // one per frame of 1/8 s
  effect.burstCount = 3;
  effect.duration = 0.5f;
  effect.startLifetime = 100.0f;
  effect.loop = true;
  effect.Play();
  Run(4);
  EXPECT_EQ(effect.Particles().size(), 3u + 4u + 3u);  // burst, a cycle of rate, next burst
  Run(4);
  EXPECT_EQ(effect.Particles().size(), 3u + 4u + 3u + 4u + 3u);
  EXPECT_TRUE(effect.IsEmitting());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
  effect.emissionRate = 8.0f;
  effect.startLifetime = 100.0f;
  effect.loop = true;
  effect.Play();
  Run(2);
  effect.Stop();
  Run(2);
  EXPECT_EQ(effect.Particles().size(), 2u);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(effect.IsAlive());
  effect.Stop(true);
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFallAndMoveFromTheFrameAfterEmission) {
  effect.startSpeed = 0.0f;
  effect.gravity = 1.0f;
  effect.startLifetime = 10.0f;
  effect.Emit(1);
  ASSERT_EQ(effect.Particles().size(), 1u);
  Run(4);
  const Particle& p = effect.Particles()[0];
  EXPECT_NEAR(p.age, 0.5f, kTolerance);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, kTolerance);
  EXPECT_LT(p.position.y, 0.0f);
}

TEST_F(ParticleSystemTest, ShapesBoundWhereParticlesStartAndWhereTheyGo) {
  effect.shape = ParticleShape::Sphere;
  effect.radius = 2.0f;
  effect.startSpeed = 3.0f;
  effect.Emit(200);
  for (const Particle& p : effect.Particles()) {
    EXPECT_LE(glm::length(p.position), 2.0f + kTolerance);
    EXPECT_NEAR(glm::length(p.velocity), 3.0f, kTolerance);
  }
  effect.Clear();
  effect.shape = ParticleShape::Cone;
  effect.angle = 30.0f;
  effect.radius = 0.5f;
  effect.Emit(200);
  const float widest = std::cos(glm::radians(30.0f));
  for (const Particle& p : effect.Particles()) {
    EXPECT_NEAR(p.position.z, 0.0f, kTolerance);
    EXPECT_LE(glm::length(Vec2(p.position)), 0.5f + kTolerance);
    EXPECT_GE(glm::normalize(p.velocity).z, widest - kTolerance);  // within 30 degrees of +z
  }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindWhenTheObjectMoves) {
  effect.startSpeed = 0.0f;
  effect.startLifetime = 10.0f;
  effect.simulationSpace = SimulationSpace::World;
  holder.transform().SetPosition(Vec3(5, 0, 0));
  effect.Emit(1);
  holder.transform().SetPosition(Vec3(9, 0, 0));
  Run(1);
  EXPECT_NEAR(effect.WorldPosition(effect.Particles()[0]).x, 5.0f, kTolerance);

  effect.Clear();
  effect.simulationSpace = SimulationSpace::Local;
  effect.Emit(1);
  holder.transform().SetPosition(Vec3(1, 0, 0));
  Run(1);
  EXPECT_NEAR(effect.WorldPosition(effect.Particles()[0]).x, 1.0f, kTolerance);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  effect.maxParticles = 5;
  effect.burstCount = 20;
  effect.Play();
  EXPECT_EQ(effect.Particles().size(), 5u);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndPlayOnAwakePlaysAgain) {
  effect.burstCount = 4;
  effect.startLifetime = 10.0f;
  effect.Play();
  holder.SetActive(false);
  EXPECT_FALSE(effect.IsAlive());
  effect.Play();
  effect.Emit(3);
  EXPECT_FALSE(effect.IsAlive());  // switched off, it stays empty
  effect.playOnAwake = false;
  holder.SetActive(true);
  EXPECT_FALSE(effect.IsPlaying());
  holder.SetActive(false);
  effect.playOnAwake = true;
  holder.SetActive(true);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(effect.Particles().size(), 4u);
}

std::vector<Particle> Confetti(uint64_t seed) {
  Scene scene;
  scene.random().Seed(seed);
  auto& effect = *scene.CreateObject("Confetti").AddComponent<ParticleSystem>();
  effect.playOnAwake = false;
  effect.Stop(true);
  effect.burstCount = 30;
  effect.emissionRate = 20.0f;
  effect.radius = 1.0f;
  effect.gravity = 0.5f;
  effect.startLifetime = 3.0f;
  effect.randomBetweenTwoColors = true;
  effect.startColor = Color(1, 0, 0, 1);
  effect.startColor2 = Color(0, 0, 1, 1);
  effect.Play();
  for (int i = 0; i < 10; ++i) scene.Frame(1.0f / 60.0f);
  return effect.Particles();
}

bool SameParticles(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity ||
        a[i].color != b[i].color || a[i].age != b[i].age)
      return false;
  return true;
}

TEST(ParticleDeterminism, SameSeedSameEffect) {
  const auto first = Confetti(7);
  EXPECT_GT(first.size(), 30u);
  EXPECT_TRUE(SameParticles(first, Confetti(7)));
  EXPECT_FALSE(SameParticles(first, Confetti(8)));
  for (const Particle& p : first) {
    EXPECT_NEAR(p.color.r + p.color.b, 1.0f, kTolerance);  // a mix of the two colours
    EXPECT_EQ(p.color.g, 0.0f);
  }
}

}  // namespace
}  // namespace engine
