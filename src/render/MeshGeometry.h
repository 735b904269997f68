#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "render/MeshKind.h"

namespace render {

// One vertex of a unit shape. For every shape but the rounded box, position is the point of
// the shape inside the unit cube [-0.5, 0.5]^3 and corner is zero. A rounded box is built in
// the vertex shader as corner * (half size - radius) + position * radius, so one mesh serves
// every size and radius: there position is the unit normal and corner says which corner of
// the box's core the vertex hangs from.
struct MeshVertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  engine::Vec2 uv;
  engine::Vec3 corner;
};

// Triangles of a unit shape, wound counter-clockwise seen from outside.
struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;

  static MeshGeometry Build(MeshKind kind);

  // Appends a triangle, turning it so that it faces along its vertices' normals.
  void AddTriangle(uint16_t a, uint16_t b, uint16_t c);
  void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
  uint16_t AddVertex(const MeshVertex& vertex);
  // The point a vertex stands at in a typical instance (for the rounded box: a unit cube with
  // core and radius both 0.25), used to wind triangles and in tests.
  static engine::Vec3 RepresentativePoint(const MeshVertex& vertex);
};

}  // namespace render
