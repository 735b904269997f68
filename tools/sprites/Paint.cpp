/*
 * Turns fills into functions from a point to a straight colour: a plain colour ignores the point,
 * and both gradients reduce it to a position t before mixing. What a fill needs is captured by
 * value, so a Paint can outlive the arguments it was built from.
 */
#include "Paint.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

// Needs at least one stop, in ascending order of `at`; outside their range the end colours hold.
// With stops at 0.2 and 0.6, t = 0.3 mixes a quarter of the second colour.
Paint::Colour Sample(const std::vector<Paint::Stop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      float span = stops[i].at - stops[i - 1].at;
      float local = span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f;
      return Paint::Mix(stops[i - 1].colour, stops[i].colour, local);
    }
  }
  return stops.back().colour;
}

}  // namespace

Paint::Paint(Colour colour) : source_([colour](glm::vec2) { return colour; }) {}

Paint::Colour Paint::Hex(std::uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
          alpha};
}

Paint::Colour Paint::Mix(Colour a, Colour b, float t) {
  return a + (b - a) * t;
}

Paint::Colour Paint::Shade(Colour c, float factor) {
  if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  // White borrows the colour's own alpha, so lightening never changes opacity. A factor of 1.25
  // goes a quarter of the way to white, and 2 or more gives pure white.
  Colour white{1.0f, 1.0f, 1.0f, c.a};
  return Mix(c, white, std::min(factor - 1.0f, 1.0f));
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, std::vector<Stop> stops) {
  glm::vec2 axis = to - from;
  // The floor keeps the division finite when both ends coincide; t is then 0 everywhere.
  float lengthSquared = std::max(glm::dot(axis, axis), 1e-9f);
  return Paint([=, stops = std::move(stops)](glm::vec2 p) {
    return Sample(stops, glm::dot(p - from, axis) / lengthSquared);
  });
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, Colour a, Colour b) {
  return Linear(from, to, {{0.0f, a}, {1.0f, b}});
}

Paint Paint::Radial(glm::vec2 centre, float radius, Colour inner, Colour outer) {
  return Paint([=](glm::vec2 p) {
    // Clamping holds the outer colour beyond the radius.
    float t = std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f);
    return Mix(inner, outer, t);
  });
}
