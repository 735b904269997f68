#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Particle {
  Vec3 position{0.0f};  // in the system's simulation space
  Vec3 velocity{0.0f};  // units per second, same space
  float age = 0.0f;     // seconds since it was emitted
  float lifetime = 1.0f;
  float size = 1.0f;
  Color color{1.0f};
  long frame = 0;  // the scene frame it was emitted in
};

enum class ParticleShape {
  Sphere,  // from inside a ball of the radius, outwards in every direction
  Cone,    // from a disc of the radius across local +z, spreading up to the angle
};

enum class SimulationSpace {
  Local,  // particles move with the system's object
  World,  // particles stay where they were emitted
};

// A particle effect: emits, moves and ages particles; the renderer draws Particles().
//
// The simulation runs in this component's Update; a particle starts to move on the frame after
// it was emitted, and the emission clock starts on the frame after Play, so the result does not
// depend on the order of components. Random draws come from the scene's generator, so a seed
// repeats an effect exactly. Disabling the component (or its object) stops it and clears its
// particles; with playOnAwake it plays again each time it is enabled.
class ParticleSystem : public Component {
 public:
  ENGINE_COMPONENT(ParticleSystem)
  void DeclareFields(FieldSet& fields) override;

  // Settings, serialized.
  float duration = 1.0f;  // seconds of one emission cycle
  bool loop = false;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor{1.0f};
  Color startColor2{1.0f};  // with randomBetweenTwoColors, each particle mixes the two at random
  bool randomBetweenTwoColors = false;
  float gravity = 0.0f;       // in units of 9.81 units/s^2, pulling towards world -y
  float emissionRate = 0.0f;  // particles per second during a cycle
  int burstCount = 0;         // particles emitted at the start of every cycle
  ParticleShape shape = ParticleShape::Sphere;
  float radius = 0.0f;
  float angle = 25.0f;  // cone: the widest spread from +z, degrees
  bool playOnAwake = true;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;  // emission beyond this many live particles is dropped

  // Starts a cycle from its beginning (the start burst at once); live particles stay.
  // Play and Emit do nothing while the component is disabled or its object inactive.
  void Play();
  // Ends emission; the particles live out their lifetimes unless cleared.
  void Stop(bool clear = false);
  void Clear();
  // Emits n particles now, playing or not.
  void Emit(int count);

  // Played and not yet stopped or past its last cycle with every particle gone.
  bool IsPlaying() const;
  // Within a cycle of emission.
  bool IsEmitting() const { return emitting_; }
  // Emitting or with live particles.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float Time() const { return time_; }

  const std::vector<Particle>& Particles() const { return particles_; }
  // A particle's position in the world, whatever the simulation space.
  Vec3 WorldPosition(const Particle& particle) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void AdvanceEmission(float deltaTime);
  void EndCycle();
  void AdvanceParticles(float deltaTime);
  void EmitOne();
  // Where a new particle starts and which way it goes, in the system's local frame.
  void ShapeSample(Vec3& position, Vec3& direction);
  Vec3 LocalToSimulation(const Vec3& point) const;
  Vec3 DirectionToSimulation(const Vec3& direction) const;
  Vec3 GravityInSimulation() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emissionCredit_ = 0.0f;
  long startFrame_ = -1;
};

}  // namespace engine
