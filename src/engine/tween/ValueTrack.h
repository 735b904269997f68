#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenTrack.h"

namespace engine {

// A track for any value that interpolates linearly (float, Vec2, Vec3, Color), read and
// written through a getter and a setter.
template <class T>
class ValueTrack : public TweenTrack {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTrack(Getter getter, Setter setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Begin(bool relative) override {
    start_ = getter_();
    if (relative) end_ = start_ + end_;
  }

  void Apply(float progress, long increments) override {
    setter_(start_ + (end_ - start_) * (progress + static_cast<float>(increments)));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace engine
