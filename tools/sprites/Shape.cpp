/*
 * Builds shapes as closures that return a signed distance for a point. The factories compute it
 * from geometry, while operators and transforms wrap existing shapes, so evaluating a combined
 * shape walks down through everything it was made from. Operands are captured by copy, which lets
 * a result outlive its parts. Transforms move the query point the opposite way instead of moving
 * the shape.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace {

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 pa = p - a;
  glm::vec2 ba = b - a;
  float lengthSquared = glm::dot(ba, ba);
  // Clamping to 0..1 makes the ends round, since points past an end measure to that end. A
  // zero-length segment acts as the single point `a`.
  float h = lengthSquared > 0.0f ? std::clamp(glm::dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

glm::vec2 Rotate(glm::vec2 v, float radians) {
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Shape Shape::Circle(glm::vec2 centre, float radius) {
  return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::Ellipse(glm::vec2 centre, glm::vec2 radii) {
  // Distance estimate from the gradient of the implicit ellipse: exact on the rim, which is
  // all the coverage anti-aliasing needs, and cheap.
  return Shape([=](glm::vec2 p) {
    glm::vec2 q = (p - centre) / radii;
    float k0 = glm::length(q);
    float k1 = glm::length(q / radii);
    // At the centre k0 and k1 are both zero, so the quotient below would be undefined; the rim is
    // the smaller radius away.
    if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.0f) / k1;
  });
}

Shape Shape::Box(glm::vec2 centre, glm::vec2 half, float corner) {
  return Shape([=](glm::vec2 p) {
    // Shrinks the box by `corner`, measures to that core, then grows it back. With half size 47
    // and corner 20, the point at offset (47, 47) gives q = (20, 20) and a distance of 28.3 - 20 =
    // 8.3, outside the rounded corner.
    glm::vec2 q = glm::abs(p - centre) - half + corner;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  });
}

Shape Shape::Segment(glm::vec2 a, glm::vec2 b, float thickness) {
  return Shape([=](glm::vec2 p) { return SegmentDistance(p, a, b) - thickness * 0.5f; });
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
  return Shape([points = std::move(points)](glm::vec2 p) {
    float nearest = 1e30f;
    bool inside = false;
    // Starting j at the last point closes the outline without repeating the first one. Each edge
    // crossed by a ray towards positive x flips `inside`, so self-overlapping areas follow the
    // even-odd rule.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      glm::vec2 a = points[j];
      glm::vec2 b = points[i];
      nearest = std::min(nearest, SegmentDistance(p, a, b));
      // Counts an edge only if its ends lie on different sides of p.y, which also rules out a zero
      // divisor on the next line.
      bool crosses = (b.y > p.y) != (a.y > p.y);
      if (crosses && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

Shape Shape::Star(glm::vec2 centre, float outer, float inner, int points, float turn) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Subtracting a quarter turn points the first tip up, as y runs down. Tips and notches
    // alternate, so 4 points make 8 corners 45 degrees apart.
    float angle = turn - std::numbers::pi_v<float> / 2.0f + i * std::numbers::pi_v<float> / points;
    float radius = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return Polygon(std::move(corners));
}

Shape Shape::Arc(glm::vec2 centre, float radius, float from, float to, float thickness) {
  float middle = (from + to) * 0.5f;
  float halfSpan = std::abs(to - from) * 0.5f;
  glm::vec2 endA = centre + radius * glm::vec2(std::cos(from), std::sin(from));
  glm::vec2 endB = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  return Shape([=](glm::vec2 p) {
    // Turns the arc's middle to angle 0, so that the jump of atan2 at half a turn lies opposite
    // it. An arc from 3 to 4 radians becomes -0.5 to 0.5 and a single comparison decides whether
    // the point faces it.
    glm::vec2 local = Rotate(p - centre, -middle);
    float angle = std::atan2(local.y, local.x);
    float distance = std::abs(angle) <= halfSpan
                         ? std::abs(glm::length(local) - radius)
                         : std::min(glm::length(p - endA), glm::length(p - endB));
    return distance - thickness * 0.5f;
  });
}

Shape Shape::HalfPlane(glm::vec2 point, glm::vec2 outwardNormal) {
  // Unit length keeps the result in drawing units; the normal must not be zero.
  glm::vec2 n = glm::normalize(outwardNormal);
  return Shape([=](glm::vec2 p) { return glm::dot(p - point, n); });
}

Shape Shape::operator|(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::min(a(p), b(p)); });
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::operator-(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::Blend(const Shape& other, float blend) const {
  return Shape([a = *this, b = other, blend](glm::vec2 p) {
    float da = a(p);
    float db = b(p);
    // Once the distances differ by `blend` or more, h is 0 or 1 and this is a plain union. Where
    // they are equal, h is 0.5 and the result drops by a quarter of `blend`, which fills the
    // crease. `blend` must be above zero.
    float h = std::clamp(0.5f + 0.5f * (db - da) / blend, 0.0f, 1.0f);
    return db + (da - db) * h - blend * h * (1.0f - h);
  });
}

Shape Shape::Grown(float amount) const {
  return Shape([a = *this, amount](glm::vec2 p) { return a(p) - amount; });
}

Shape Shape::Outline(float thickness) const {
  // The line straddles the old edge, half its thickness on each side.
  return Shape([a = *this, thickness](glm::vec2 p) { return std::abs(a(p)) - thickness * 0.5f; });
}

Shape Shape::Moved(glm::vec2 offset) const {
  return Shape([a = *this, offset](glm::vec2 p) { return a(p - offset); });
}

Shape Shape::Rotated(float radians, glm::vec2 pivot) const {
  return Shape(
      [a = *this, radians, pivot](glm::vec2 p) { return a(pivot + Rotate(p - pivot, -radians)); });
}

Shape Shape::Scaled(glm::vec2 factor, glm::vec2 pivot) const {
  // Dividing the point by `factor` changes the distances, so they are scaled back by the smaller
  // factor. With factors 2 and 0.5 that is 0.5: right along the squeezed axis and too small along
  // the stretched one. Neither factor may be zero.
  float shrink = std::min(std::abs(factor.x), std::abs(factor.y));
  return Shape([a = *this, factor, pivot, shrink](glm::vec2 p) {
    return a(pivot + (p - pivot) / factor) * shrink;
  });
}
