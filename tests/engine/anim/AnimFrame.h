#pragma once

namespace engine::testing {

// The frame the animation tests step by: exact in binary, so frame sums hit clip ends exactly.
inline constexpr float kFrame = 0.125f;
// How far a sampled value may be from the one the test works out.
inline constexpr float kTolerance = 1e-4f;

}  // namespace engine::testing
