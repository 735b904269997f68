/*
 * Plays a clip by binding its curves to objects and writing the sampled values to them. Play,
 * PlayBackwards and CrossFade all go through Begin, which binds the curves and samples at once;
 * from the next frame Update moves the time on through Advance, which samples again and stops a
 * finished clip. bindings_ runs parallel to the current clip's curves, index by index, so a change
 * of the current clip or its curves needs a new Bind.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::string ReadClips(const Json& json, std::vector<AnimationClip>& clips) {
  if (!json.is_array()) return "expected an array of clips";
  // Clips are gathered in a local list, so an error in a later one leaves the player's clips as
  // they were.
  std::vector<AnimationClip> read;
  for (const Json& item : json) {
    std::string error;
    auto clip = AnimationClip::FromJson(item, error);
    if (!clip) return error;
    read.push_back(std::move(*clip));
  }
  clips = std::move(read);
  return {};
}

}  // namespace

void Animation::DeclareFields(FieldSet& fields) {
  fields.Custom("clips", false,
                [this](const Json& json, FieldContext&) { return ReadClips(json, clips); });
  fields.Add("defaultClip", defaultClip);
  fields.Add("playAutomatically", playAutomatically);
}

void Animation::AddClip(AnimationClip clip) {
  const int index = IndexOf(clip.name);
  if (index < 0) {
    clips.push_back(std::move(clip));
    return;
  }
  clips[index] = std::move(clip);
  // Replacing the current clip may change its curves, so the bindings are rebuilt; the running
  // time is kept.
  if (index == current_) Bind(clips[index]);
}

int Animation::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : &clips[index];
}

const AnimationClip* Animation::DefaultClip() const {
  if (defaultClip.empty()) return clips.empty() ? nullptr : &clips.front();
  // A default clip that is named but missing gives null; it does not fall back to the first clip.
  return GetClip(defaultClip);
}

const AnimationClip* Animation::CurrentClip() const {
  return current_ >= 0 && current_ < static_cast<int>(clips.size()) ? &clips[current_] : nullptr;
}

bool Animation::Play() {
  autoPlayPending_ = false;
  const AnimationClip* clip = DefaultClip();
  if (!clip) {
    // Having no clips and no default name is not worth a warning; only a name that leads nowhere
    // is.
    if (!defaultClip.empty()) WarnOnce("has no default clip '" + defaultClip + "'");
    return false;
  }
  return Begin(clip->name, 1.0f, 0.0f);
}

bool Animation::Play(std::string_view name, float speed) {
  return Begin(name, speed, 0.0f);
}

bool Animation::PlayBackwards(std::string_view name, float speed) {
  // The sign is forced, so speeds 2 and -2 both play backwards at double speed.
  return Begin(name, -std::abs(speed), 0.0f);
}

bool Animation::CrossFade(std::string_view name, float fadeLength, float speed) {
  return Begin(name, speed, std::max(0.0f, fadeLength));
}

bool Animation::Begin(std::string_view name, float speed, float fadeLength) {
  // An explicit request cancels the pending automatic start, even when the request itself fails
  // below.
  autoPlayPending_ = false;
  // A switched-off player would never advance, and would count as playing for good.
  if (!IsActiveAndEnabled()) return false;
  const int index = IndexOf(name);
  if (index < 0) {
    WarnOnce("has no clip '" + std::string(name) + "'");
    return false;
  }
  // Compared before speed_ is overwritten. A speed of zero counts as forwards.
  const bool sameDirection = (speed < 0.0f) == (speed_ < 0.0f);
  speed_ = speed;
  // A cross-fade to the clip already playing in this direction also ends here, so it changes the
  // speed and starts no fade.
  if (playing_ && index == current_ && sameDirection) return true;

  const AnimationClip& clip = clips[index];
  current_ = index;
  time_ = speed < 0.0f ? clip.length : 0.0f;
  playing_ = true;
  // Remembered so that an Update later in this same frame does not advance the clip.
  startFrame_ = scene().time().frameCount;
  Bind(clip);
  fadeLength_ = fadeLength;
  fadeElapsed_ = 0.0f;
  // Needs the targets found by Bind, and must come before Sample overwrites the values to fade
  // from.
  if (fadeLength_ > 0.0f) CaptureFadeStart();
  Sample();
  return true;
}

void Animation::Bind(const AnimationClip& clip) {
  bindings_.clear();
  for (const AnimationCurve& curve : clip.curves) {
    Binding binding;
    binding.property = AnimatedProperty::Find(curve.property());
    GameObject* target = gameObject().Find(curve.path());
    if (!binding.property)
      WarnOnce("clip '" + clip.name + "' animates unknown property '" + curve.property() + "'");
    else if (!target)
      WarnOnce("clip '" + clip.name + "' has no object at path '" + curve.path() + "'");
    else
      binding.target = Ref<GameObject>(target);
    // Added even when the property or target is missing, to keep binding i matched to curve i.
    // Sample skips a binding without a target.
    bindings_.push_back(binding);
  }
}

void Animation::CaptureFadeStart() {
  for (Binding& binding : bindings_)
    if (GameObject* target = binding.target.get())
      binding.fadeFrom = binding.property->Get(*target);
}

void Animation::Stop() {
  autoPlayPending_ = false;
  playing_ = false;
  fadeLength_ = 0.0f;
}

void Animation::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void Animation::Rewind() {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  time_ = speed_ < 0.0f ? clip->length : 0.0f;
  // A stopped player only has its time reset; its objects keep their values.
  if (playing_) Sample();
}

void Animation::Rewind(std::string_view name) {
  const AnimationClip* clip = CurrentClip();
  if (clip && clip->name == name) Rewind();
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationClip* clip = CurrentClip();
  return playing_ && clip && clip->name == name;
}

void Animation::OnEnable() {
  autoPlayPending_ = playAutomatically;
}

void Animation::OnDisable() {
  Stop();
}

void Animation::Update() {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    // Checked again because the setting may have been switched off since OnEnable.
    if (playAutomatically) Play();
  }
  const AnimationClip* clip = CurrentClip();
  // A clip started automatically just above also returns here, as its start frame is the present
  // one.
  if (!playing_ || !clip || startFrame_ == scene().time().frameCount) return;
  Advance(*clip, scene().time().deltaTime);
}

void Animation::Advance(const AnimationClip& clip, float deltaTime) {
  time_ += deltaTime * speed_;
  // The fade runs on plain frame time, so its duration does not depend on the clip's speed.
  fadeElapsed_ += deltaTime;
  bool finished = false;
  switch (clip.wrapMode) {
    case WrapMode::Once:
      finished = speed_ < 0.0f ? time_ <= 0.0f : time_ >= clip.length;
      // With length 1, a step from 0.95 by 0.1 gives 1.05: the clip is finished and held at 1, so
      // the sample below shows its exact end before Stop.
      time_ = std::clamp(time_, 0.0f, clip.length);
      break;
    case WrapMode::ClampForever:
      // Never sets finished, so the clip goes on counting as playing at its end until it is
      // stopped or replaced.
      time_ = std::clamp(time_, 0.0f, clip.length);
      break;
    // Keep the running time small so it keeps its precision on long loops.
    case WrapMode::Loop:
      if (clip.length > 0.0f) time_ = Repeat(time_, clip.length);
      break;
    case WrapMode::PingPong:
      // One round there and back takes twice the length.
      if (clip.length > 0.0f) time_ = Repeat(time_, 2.0f * clip.length);
      break;
  }
  Sample();
  if (finished) Stop();
}

float Animation::FadeWeight() const {
  if (fadeLength_ <= 0.0f) return 1.0f;
  // Halfway through, 0.15 s into a fade of 0.3 s, the weight is 0.5. The test above also avoids
  // dividing by zero.
  return std::min(1.0f, fadeElapsed_ / fadeLength_);
}

void Animation::Sample() {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  const float at = clip->WrappedTime(time_);
  const float weight = FadeWeight();
  struct Pending {
    Ref<GameObject> target;
    const AnimatedProperty* property;
    Vec3 value;
  };
  std::vector<Pending> pending;
  pending.reserve(bindings_.size());
  for (size_t i = 0; i < bindings_.size() && i < clip->curves.size(); ++i) {
    const Binding& binding = bindings_[i];
    if (!binding.target) continue;
    Vec3 value = clip->curves[i].Evaluate(at);
    // A stepped value is not blended and takes the clip's value from the start of the fade.
    if (weight < 1.0f && !binding.property->stepped())
      value = glm::mix(binding.fadeFrom, value, weight);
    pending.push_back({binding.target, binding.property, value});
  }
  // Writing a value can run other components' hooks (an object switched off) that may start
  // another clip here, so the values are worked out first and written from a copy.
  for (const Pending& p : pending)
    if (GameObject* target = p.target.get()) p.property->Set(*target, p.value);
}

// Each distinct message is logged once per player; otherwise starting a faulty clip again would
// repeat its warnings every time.
void Animation::WarnOnce(const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  Log::Warning("Animation on '" + gameObject().name() + "' " + message);
}

}  // namespace engine
