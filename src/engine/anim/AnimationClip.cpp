/*
 * Builds clips from JSON and maps a running time to a position within a clip. An error travels
 * upwards as text and gains its context on the way, giving for example "clip 'Open': curve 0: key
 * 2 must be ...". FromJson stops at the first error and then returns no clip, so a caller never
 * gets a half-read one.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedProperty.h"
#include "engine/scene/FieldSet.h"

namespace engine {
namespace {

std::optional<WrapMode> WrapModeNamed(const std::string& name) {
  if (name == "Once") return WrapMode::Once;
  if (name == "Loop") return WrapMode::Loop;
  if (name == "PingPong") return WrapMode::PingPong;
  if (name == "ClampForever") return WrapMode::ClampForever;
  return std::nullopt;
}

std::optional<Interpolation> InterpolationNamed(const std::string& name) {
  if (name == "constant") return Interpolation::Constant;
  if (name == "linear") return Interpolation::Linear;
  if (name == "smooth") return Interpolation::Smooth;
  return std::nullopt;
}

bool ReadKey(const Json& json, Keyframe& key) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number()) return false;
  key.time = json[0].get<float>();
  // A key's time can become the clip's length, which has to be finite for wrapping to work.
  if (!std::isfinite(key.time)) return false;
  if (json[1].is_number()) {
    // A lone number fills all three components, so 2 means (2, 2, 2). This suits uniform scales
    // and the active flag, which is read from x.
    key.value = Vec3(json[1].get<float>());
    return true;
  }
  return ReadVector(json[1], &key.value[0], 3);
}

std::string ReadKeys(const Json& json, std::vector<Keyframe>& keys) {
  // A curve without "keys" arrives here as null and is refused by the same test.
  if (!json.is_array() || json.empty()) return "\"keys\" must be a non-empty array";
  for (size_t i = 0; i < json.size(); ++i) {
    Keyframe key;
    if (!ReadKey(json[i], key))
      return "key " + std::to_string(i) + " must be [time, [x, y, z]] or [time, number]";
    keys.push_back(key);
  }
  return {};
}

std::string ReadInterpolation(const Json& json, const AnimatedProperty& property,
                              Interpolation& interpolation) {
  // The default depends on the property: a stepped one must jump, the others ease. An explicit
  // "interpolation" overrides this, even for a stepped property.
  interpolation = property.stepped() ? Interpolation::Constant : Interpolation::Smooth;
  if (!json.contains("interpolation")) return {};
  const Json& value = json["interpolation"];
  // A value that is not a string is treated like an unknown name and gives the same message.
  auto named = value.is_string() ? InterpolationNamed(value.get<std::string>()) : std::nullopt;
  if (!named) return "\"interpolation\" must be \"constant\", \"linear\" or \"smooth\"";
  interpolation = *named;
  return {};
}

std::optional<AnimationCurve> ReadCurve(const Json& json, std::string& error) {
  if (!json.is_object()) {
    error = "must be an object";
    return std::nullopt;
  }
  const std::string path = json.value("path", std::string());
  if (!json.contains("property") || !json["property"].is_string()) {
    error = "needs a \"property\" name";
    return std::nullopt;
  }
  const std::string propertyName = json["property"].get<std::string>();
  // Looked up while reading, so a property from another library must be registered before clips
  // that use it are read. The curve keeps only the name, and Animation looks it up again when
  // binding.
  const AnimatedProperty* property = AnimatedProperty::Find(propertyName);
  if (!property) {
    error = "unknown property '" + propertyName + "'";
    return std::nullopt;
  }
  Interpolation interpolation;
  std::vector<Keyframe> keys;
  error = ReadInterpolation(json, *property, interpolation);
  if (error.empty()) error = ReadKeys(json.value("keys", Json()), keys);
  if (!error.empty()) return std::nullopt;
  return AnimationCurve(path, propertyName, std::move(keys), interpolation);
}

std::string ReadCurves(const Json& json, std::vector<AnimationCurve>& curves) {
  if (!json.is_array()) return "\"curves\" must be an array";
  for (size_t i = 0; i < json.size(); ++i) {
    std::string error;
    auto curve = ReadCurve(json[i], error);
    if (!curve) return "curve " + std::to_string(i) + ": " + error;
    curves.push_back(std::move(*curve));
  }
  return {};
}

std::string ReadWrapMode(const Json& json, WrapMode& wrapMode) {
  // When "wrap" is absent, wrapMode is left alone and the clip's own default stands.
  if (!json.contains("wrap")) return {};
  const Json& value = json["wrap"];
  auto named = value.is_string() ? WrapModeNamed(value.get<std::string>()) : std::nullopt;
  if (!named) return "\"wrap\" must be \"Once\", \"Loop\", \"PingPong\" or \"ClampForever\"";
  wrapMode = *named;
  return {};
}

std::string ReadLength(const Json& json, AnimationClip& clip) {
  // The default length is the time of the last key, so the curves must have been read already.
  clip.length = clip.LastKeyTime();
  if (!json.contains("length")) return {};
  const Json& value = json["length"];
  // The negated comparison also refuses NaN, which would pass a plain test for less than zero. The
  // length need not match the keys: with length 1, a key at 2 lies beyond the times that playback
  // samples.
  if (!value.is_number() || !(value.get<float>() >= 0.0f) || !std::isfinite(value.get<float>()))
    return "\"length\" must be a number of seconds, 0 or more";
  clip.length = value.get<float>();
  return {};
}

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json,
                                                     std::string& error) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    error = "a clip must be an object with a \"name\"";
    return std::nullopt;
  }
  AnimationClip clip;
  clip.name = json["name"].get<std::string>();
  error = ReadCurves(json.value("curves", Json::array()), clip.curves);
  if (error.empty()) error = ReadWrapMode(json, clip.wrapMode);
  if (error.empty()) error = ReadLength(json, clip);
  if (!error.empty()) {
    error = "clip '" + clip.name + "': " + error;
    return std::nullopt;
  }
  return clip;
}

float AnimationClip::WrappedTime(float time) const {
  // A clip of zero length, such as one with a single key at time 0, is held at its start; the
  // wrapping below needs a positive period.
  if (length <= 0.0f) return 0.0f;
  switch (wrapMode) {
    case WrapMode::Loop:
      return Repeat(time, length);
    case WrapMode::PingPong:
      // Folds the second half of the round back. With length 2, time 3 gives 2 - |3 - 2| = 1 on
      // the way back, and time 2 gives the far end, 2.
      return length - std::fabs(Repeat(time, 2.0f * length) - length);
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, length);
}

float AnimationClip::LastKeyTime() const {
  float last = 0.0f;
  // Takes each curve's final key as its latest, which relies on keys being in time order. Without
  // curves the result is 0.
  for (const AnimationCurve& curve : curves)
    if (!curve.keys().empty()) last = std::max(last, curve.keys().back().time);
  return last;
}

}  // namespace engine
