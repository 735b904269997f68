#pragma once

namespace engine {

// What a tween changes: reads its target's value when the tween starts and writes the value
// for a point of the eased progress. The tween decides timing, loops and easing; a track
// only knows how to interpolate its kind of value.
class TweenTrack {
 public:
  TweenTrack() = default;
  virtual ~TweenTrack() = default;
  TweenTrack(const TweenTrack&) = delete;
  TweenTrack& operator=(const TweenTrack&) = delete;

  // Captures the start value. With relative set, the end given at creation is an offset
  // from that start rather than an absolute value.
  virtual void Begin(bool relative) = 0;
  // Writes the value at eased progress (0 the start, 1 the end; overshooting eases go beyond
  // both), shifted by `increments` whole start-to-end spans for incremental loops.
  virtual void Apply(float progress, long increments) = 0;
};

}  // namespace engine
