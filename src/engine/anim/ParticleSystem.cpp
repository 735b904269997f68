/*
 * Simulates particles on the CPU in one vector, in local or world space. Play resets the emission
 * clock and emits the first burst; each Update then moves and ages the live particles, drops the
 * expired ones and lets AdvanceEmission turn elapsed time into new ones. Bursts, timed emission
 * and outside calls all go through Emit, which enforces maxParticles. Frame numbers stored on the
 * system and on each particle keep both from advancing in the frame they began.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kStandardGravity = 9.81f;
// A cycle shorter than this would make a looping system spin within one frame.
constexpr float kShortestCycle = 1e-3f;

// Adds a field that is read as one of the given names and stored as the matching enum value; other
// input yields a message listing the accepted names. The reader keeps a reference to value, which
// must therefore outlive it, and its own copy of the table, since the initializer list does not
// outlast the call.
template <class E>
void AddNamed(FieldSet& fields, std::string_view name, E& value,
              std::initializer_list<std::pair<const char*, E>> names) {
  std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
  fields.Custom(name, false, [&value, table](const Json& json, FieldContext&) -> std::string {
    std::string expected;
    for (const auto& [text, e] : table) {
      if (json.is_string() && json.get<std::string>() == text) {
        value = e;
        return {};
      }
      expected += (expected.empty() ? "\"" : ", \"") + text + "\"";
    }
    return "expected one of " + expected;
  });
}

// A uniform height z and a uniform turn about the axis spread directions evenly over the sphere.
// The radius at that height completes a unit vector: z = 0.6 gives r = 0.8. The max keeps rounding
// from passing a negative number to the root.
Vec3 RandomDirection(Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float turn = random.Range(0.0f, glm::two_pi<float>());
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(turn), r * std::sin(turn), z};
}

}  // namespace

void ParticleSystem::DeclareFields(FieldSet& fields) {
  fields.Add("duration", duration);
  fields.Add("loop", loop);
  fields.Add("startLifetime", startLifetime);
  fields.Add("startSpeed", startSpeed);
  fields.Add("startSize", startSize);
  fields.Add("startColor", startColor);
  fields.Add("startColor2", startColor2);
  fields.Add("randomBetweenTwoColors", randomBetweenTwoColors);
  fields.Add("gravity", gravity);
  fields.Add("emissionRate", emissionRate);
  fields.Add("burstCount", burstCount);
  AddNamed(fields, "shape", shape,
           {{"Sphere", ParticleShape::Sphere}, {"Cone", ParticleShape::Cone}});
  fields.Add("radius", radius);
  fields.Add("angle", angle);
  fields.Add("playOnAwake", playOnAwake);
  AddNamed(fields, "simulationSpace", simulationSpace,
           {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  fields.Add("maxParticles", maxParticles);
}

void ParticleSystem::Play() {
  // Switched off, it would never advance and would count as playing for good.
  if (!IsActiveAndEnabled()) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emissionCredit_ = 0.0f;
  // AdvanceEmission skips this frame, so it makes no difference whether Update runs before or
  // after Play.
  startFrame_ = scene().time().frameCount;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

bool ParticleSystem::IsPlaying() const {
  return playing_;
}

// The shape draws its random numbers first and the colour draws one only when two colours are
// mixed. Changing this order or number changes what a given seed produces.
void ParticleSystem::EmitOne() {
  Random& random = scene().random();
  Vec3 position;
  Vec3 direction;
  ShapeSample(position, direction);
  Particle particle;
  particle.position = LocalToSimulation(position);
  particle.velocity = DirectionToSimulation(direction) * startSpeed;
  particle.lifetime = startLifetime;
  particle.size = startSize;
  particle.color =
      randomBetweenTwoColors ? glm::mix(startColor, startColor2, random.Value()) : startColor;
  particle.frame = scene().time().frameCount;
  particles_.push_back(particle);
}

void ParticleSystem::ShapeSample(Vec3& position, Vec3& direction) {
  Random& random = scene().random();
  if (shape == ParticleShape::Sphere) {
    direction = RandomDirection(random);
    // The cube root fills the ball evenly by volume: half the radius encloses an eighth of it, and
    // a draw of 0.125 lands at half the radius.
    position = direction * (radius * std::cbrt(random.Value()));
    return;
  }
  // A point of the disc, and a spread that grows with its distance from the centre (at
  // random when the disc is a point).
  const float turn = random.Range(0.0f, glm::two_pi<float>());
  // The square root does the same for the disc's area. A draw of 0.25 gives reach 0.5, so with an
  // angle of 25 degrees the particle starts halfway out and tilts by 12.5.
  const float reach = std::sqrt(random.Value());
  const Vec2 around(std::cos(turn), std::sin(turn));
  const float tilt = glm::radians(angle) * reach;
  position = Vec3(around * (radius * reach), 0.0f);
  direction = Vec3(around * std::sin(tilt), std::cos(tilt));
}

Vec3 ParticleSystem::LocalToSimulation(const Vec3& point) const {
  return simulationSpace == SimulationSpace::World ? transform().TransformPoint(point) : point;
}

Vec3 ParticleSystem::DirectionToSimulation(const Vec3& direction) const {
  return simulationSpace == SimulationSpace::World ? transform().Rotation() * direction : direction;
}

// In local space the world's downward pull is turned back into the object's frame, so particles
// still fall along world -y when the object is rotated.
Vec3 ParticleSystem::GravityInSimulation() const {
  const Vec3 pull(0.0f, -kStandardGravity * gravity, 0.0f);
  return simulationSpace == SimulationSpace::World ? pull
                                                   : glm::inverse(transform().Rotation()) * pull;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == SimulationSpace::World ? particle.position
                                                   : transform().TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
}

void ParticleSystem::Update() {
  const float deltaTime = scene().time().deltaTime;
  // Expired particles are removed before emission, which frees their places under maxParticles for
  // this frame's new ones.
  AdvanceParticles(deltaTime);
  AdvanceEmission(deltaTime);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AdvanceParticles(float deltaTime) {
  const long frame = scene().time().frameCount;
  const Vec3 pull = GravityInSimulation() * deltaTime;
  for (Particle& particle : particles_) {
    if (particle.frame == frame) continue;
    // Velocity is updated before position, so the move already includes this frame's gravity.
    particle.velocity += pull;
    particle.position += particle.velocity * deltaTime;
    particle.age += deltaTime;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Credit carries the fraction of a particle between frames: at 10 per second, a frame of 0.25 s
// earns 2.5, emits 2 and keeps 0.5, and the next such frame emits 3. A long frame is split at
// cycle ends, so each cycle passed starts with its burst.
void ParticleSystem::AdvanceEmission(float deltaTime) {
  if (!emitting_ || startFrame_ == scene().time().frameCount) return;
  const float cycle = std::max(duration, kShortestCycle);
  float remaining = deltaTime;
  while (remaining > 0.0f && emitting_) {
    const float step = std::min(remaining, cycle - time_);
    emissionCredit_ += std::max(0.0f, emissionRate) * step;
    const float due = std::floor(emissionCredit_);
    emissionCredit_ -= due;
    // The cap is applied while still a float, because converting a float beyond the range of int
    // is undefined.
    Emit(static_cast<int>(std::min(due, static_cast<float>(maxParticles))));
    time_ += step;
    remaining -= step;
    if (time_ >= cycle) EndCycle();
  }
}

// Clearing emitting_ also ends the loop in AdvanceEmission. A looping system restarts its clock
// but keeps its fractional credit.
void ParticleSystem::EndCycle() {
  if (!loop) {
    emitting_ = false;
    time_ = duration;
    return;
  }
  time_ = 0.0f;
  Emit(burstCount);
}

}  // namespace engine
