#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

// An animation player: holds named clips and plays one at a time on its object and the
// object's descendants.
//
// Timing: a clip is sampled at once when it starts, then advanced and sampled in this
// component's Update, from the frame after the one it was started in. So a clip of length L
// started anywhere in a frame (a contact, an update, a routine, a tween callback) plays for
// exactly the frames that add up to L, whatever the order of components; its values show
// from the frame it started in. Clips are not blended with each other except while a
// cross-fade runs.
//
// Disabling the player (or deactivating its object) stops it and leaves the values where they
// are. With playAutomatically the default clip starts on the first update after each enable,
// unless the player was told to play or stop in between.
class Animation : public Component {
 public:
  ENGINE_COMPONENT(Animation)
  void DeclareFields(FieldSet& fields) override;

  std::vector<AnimationClip> clips;  // change them through AddClip while a clip plays
  std::string defaultClip;           // "" is the first clip
  bool playAutomatically = true;

  // Adds a clip or replaces the one of the same name.
  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(std::string_view name) const;
  const AnimationClip* DefaultClip() const;

  // Each returns false (and plays nothing) when there is no such clip or the player is
  // disabled or its object inactive. A clip that already
  // plays in the same direction goes on from where it is (only its speed changes); otherwise
  // it starts at its beginning (forwards) or its end (backwards). To play from the beginning
  // in any case, Rewind and then Play.
  bool Play();
  bool Play(std::string_view name, float speed = 1.0f);
  bool PlayBackwards(std::string_view name, float speed = 1.0f);
  // Like Play, but blends from the values the objects have now into the clip over fadeLength.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f, float speed = 1.0f);
  // Stops where it is; the values stay as last sampled.
  void Stop();
  void Stop(std::string_view name);
  // Back to the beginning (the end when playing backwards) of the current clip, sampled.
  void Rewind();
  void Rewind(std::string_view name);

  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;
  // The clip playing or played last; null before any.
  const AnimationClip* CurrentClip() const;
  // Running time within the current clip, in seconds.
  float Time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Binding {
    Ref<GameObject> target;
    const AnimatedProperty* property = nullptr;
    Vec3 fadeFrom{0.0f};
  };

  int IndexOf(std::string_view name) const;
  bool Begin(std::string_view name, float speed, float fadeLength);
  void Bind(const AnimationClip& clip);
  void CaptureFadeStart();
  void Advance(const AnimationClip& clip, float deltaTime);
  void Sample();
  float FadeWeight() const;
  void WarnOnce(const std::string& message);

  int current_ = -1;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  bool playing_ = false;
  long startFrame_ = -1;
  float fadeLength_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  bool autoPlayPending_ = false;
  std::vector<Binding> bindings_;
  std::vector<std::string> warned_;
};

}  // namespace engine
