#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

// A 2D shape described by its signed distance: negative inside, positive outside, in drawing
// units. Distances let the canvas anti-alias every edge by coverage and give soft shadows and
// outlines for free, so the art needs no supersampling.
class Shape {
 public:
  using Distance = std::function<float(glm::vec2)>;

  explicit Shape(Distance distance) : distance_(std::move(distance)) {}

  float operator()(glm::vec2 p) const { return distance_(p); }

  static Shape Circle(glm::vec2 centre, float radius);
  static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
  // An axis-aligned box given by its centre and half size, corners rounded by `corner`.
  static Shape Box(glm::vec2 centre, glm::vec2 half, float corner = 0.0f);
  // A thick line with round caps.
  static Shape Segment(glm::vec2 a, glm::vec2 b, float thickness);
  static Shape Polygon(std::vector<glm::vec2> points);
  static Shape Star(glm::vec2 centre, float outer, float inner, int points, float turn = 0.0f);
  // A thick circular arc with round caps, from angle `from` to `to` (radians, y down, so
  // positive angles turn clockwise on screen).
  static Shape Arc(glm::vec2 centre, float radius, float from, float to, float thickness);
  static Shape HalfPlane(glm::vec2 point, glm::vec2 outwardNormal);

  Shape operator|(const Shape& other) const;  // union
  Shape operator&(const Shape& other) const;  // intersection
  Shape operator-(const Shape& other) const;  // this without other
  // Union that melts the two shapes together over `blend` units.
  Shape Blend(const Shape& other, float blend) const;
  Shape Grown(float amount) const;
  Shape Outline(float thickness) const;
  Shape Moved(glm::vec2 offset) const;
  Shape Rotated(float radians, glm::vec2 pivot) const;
  Shape Scaled(glm::vec2 factor, glm::vec2 pivot) const;

 private:
  Distance distance_;
};
