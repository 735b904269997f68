/*
 * Generates the unit shapes as indexed triangles, centred on the origin. Build() picks a builder,
 * which appends vertices through AddVertex and joins them by the returned indices with AddTriangle
 * or AddQuad. Builders need not care about winding, because AddTriangle turns each triangle to
 * agree with its vertices' normals and drops those with no area. The rounded box differs from the
 * rest: its vertices hold a direction and a core corner, which RepresentativePoint combines for
 * those tests.
 */
#include "render/MeshGeometry.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace render {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kRoundSegments = 12;  // around cylinders, cones and spheres
constexpr int kSphereRings = 6;     // pole to pole
constexpr int kRoundedBoxSteps =
    1;  // per half face: two steps round each edge, plenty at phone size

// The zero corner marks a vertex whose position is final; RepresentativePoint tests for it.
MeshVertex Plain(Vec3 position, Vec3 normal, Vec2 uv) {
  return MeshVertex{position, normal, uv, Vec3(0.0f)};
}

// A flat face from four corners in counter-clockwise order seen from outside.
void AddFace(MeshGeometry& g, const std::array<Vec3, 4>& corners, Vec3 normal,
             const std::array<Vec2, 4>& uvs) {
  uint16_t first = 0;
  for (int i = 0; i < 4; ++i) {
    const uint16_t at = g.AddVertex(Plain(corners[i], normal, uvs[i]));
    if (i == 0) first = at;
  }
  g.AddQuad(first, first + 1, first + 2, first + 3);
}

constexpr std::array<Vec2, 4> kFaceUv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

// Both sides of an axis list their corners in the same order, so the negative side comes out
// clockwise from outside and relies on AddTriangle to swap it.
void BuildBox(MeshGeometry& g) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 normal(0.0f);
      normal[axis] = side;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      std::array<Vec3, 4> corners;
      for (int i = 0; i < 4; ++i) {
        Vec3 p(0.0f);
        p[axis] = 0.5f * side;
        p[u] = kFaceUv[i].x - 0.5f;
        p[v] = kFaceUv[i].y - 0.5f;
        corners[i] = p;
      }
      // The top face maps u along x and v along z like the quad, so a box and a quad take
      // the same texture the same way round.
      std::array<Vec2, 4> uvs;
      for (int i = 0; i < 4; ++i)
        uvs[i] = axis == 1 ? Vec2(corners[i].x + 0.5f, corners[i].z + 0.5f) : kFaceUv[i];
      AddFace(g, corners, normal, uvs);
    }
  }
}

void BuildQuad(MeshGeometry& g) {
  const std::array<Vec3, 4> corners{Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, -0.5f),
                                    Vec3(0.5f, 0, 0.5f), Vec3(-0.5f, 0, 0.5f)};
  std::array<Vec2, 4> uvs;
  for (int i = 0; i < 4; ++i) uvs[i] = Vec2(corners[i].x + 0.5f, corners[i].z + 0.5f);
  AddFace(g, corners, Vec3(0, 1, 0), uvs);
}

// Index kRoundSegments lands on the same spot as 0, which closes the ring. Of 12 segments, i = 3
// is a quarter turn: (0, y, 0.5).
Vec3 Ring(int i, float y) {
  const float a = glm::two_pi<float>() * static_cast<float>(i) / kRoundSegments;
  return Vec3(0.5f * std::cos(a), y, 0.5f * std::sin(a));
}

// A flat disc across the ring at height y, facing up or down.
void AddCap(MeshGeometry& g, float y, float facing) {
  const uint16_t centre = g.AddVertex(Plain(Vec3(0, y, 0), Vec3(0, facing, 0), Vec2(0.5f)));
  const uint16_t first = static_cast<uint16_t>(g.vertices.size());
  // One vertex more than there are segments, so the last triangle can use first + i + 1 without
  // wrapping.
  for (int i = 0; i <= kRoundSegments; ++i) {
    const Vec3 p = Ring(i, y);
    g.AddVertex(Plain(p, Vec3(0, facing, 0), Vec2(p.x + 0.5f, p.z + 0.5f)));
  }
  for (int i = 0; i < kRoundSegments; ++i) g.AddTriangle(centre, first + i, first + i + 1);
}

void BuildCylinder(MeshGeometry& g) {
  const uint16_t first = static_cast<uint16_t>(g.vertices.size());
  // The seam is stored twice, with u = 0 and u = 1; sharing it would squeeze the whole texture
  // backwards into the last segment.
  for (int i = 0; i <= kRoundSegments; ++i) {
    const float u = static_cast<float>(i) / kRoundSegments;
    const Vec3 bottom = Ring(i, -0.5f), top = Ring(i, 0.5f);
    const Vec3 normal = glm::normalize(Vec3(bottom.x, 0, bottom.z));
    g.AddVertex(Plain(bottom, normal, Vec2(u, 0)));
    g.AddVertex(Plain(top, normal, Vec2(u, 1)));
  }
  for (int i = 0; i < kRoundSegments; ++i) {
    // Vertices come in pairs, bottom then top, so a + 2 is the next bottom and a + 3 the next top.
    const uint16_t a = first + 2 * i;
    g.AddQuad(a, a + 2, a + 3, a + 1);
  }
  AddCap(g, 0.5f, 1.0f);
  AddCap(g, -0.5f, -1.0f);
}

void BuildCone(MeshGeometry& g) {
  // Height 1 over radius 0.5: the side leans so its normal rises by half its outward part.
  for (int i = 0; i < kRoundSegments; ++i) {
    const Vec3 a = Ring(i, -0.5f), b = Ring(i + 1, -0.5f), mid = (a + b) * 0.5f;
    const auto normalAt = [](Vec3 p) { return glm::normalize(Vec3(p.x, 0.25f, p.z)); };
    const float u = static_cast<float>(i) / kRoundSegments;
    const uint16_t ia = g.AddVertex(Plain(a, normalAt(a), Vec2(u, 0)));
    const uint16_t ib = g.AddVertex(Plain(b, normalAt(b), Vec2(u + 1.0f / kRoundSegments, 0)));
    // Each segment has its own tip vertex, since one shared tip could hold only a single normal
    // for all the sides.
    const uint16_t apex = g.AddVertex(Plain(Vec3(0, 0.5f, 0), normalAt(mid), Vec2(u, 1)));
    g.AddTriangle(ia, ib, apex);
  }
  AddCap(g, -0.5f, -1.0f);
}

// Rows run from the bottom pole to the top one. All 13 vertices of a pole row coincide, so each
// quad touching a pole has one triangle without area, which AddTriangle leaves out.
void BuildSphere(MeshGeometry& g) {
  const uint16_t first = static_cast<uint16_t>(g.vertices.size());
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    const float v = static_cast<float>(ring) / kSphereRings;
    const float polar = glm::pi<float>() * v;
    for (int i = 0; i <= kRoundSegments; ++i) {
      const float u = static_cast<float>(i) / kRoundSegments;
      const float a = glm::two_pi<float>() * u;
      const Vec3 n(std::sin(polar) * std::cos(a), -std::cos(polar), std::sin(polar) * std::sin(a));
      g.AddVertex(Plain(n * 0.5f, n, Vec2(u, v)));
    }
  }
  const int row = kRoundSegments + 1;
  for (int ring = 0; ring < kSphereRings; ++ring)
    for (int i = 0; i < kRoundSegments; ++i) {
      // Each row holds 13 vertices, so ring 1, i = 2 is first + 15, and adding row gives the
      // vertex above.
      const uint16_t a = static_cast<uint16_t>(first + ring * row + i);
      g.AddQuad(a, a + 1, a + 1 + row, a + row);
    }
}

// The slope climbs from the bottom edge at z = -0.5 to the top edge at z = 0.5.
void BuildWedge(MeshGeometry& g) {
  const Vec3 l0(-0.5f, -0.5f, -0.5f), l1(-0.5f, -0.5f, 0.5f), l2(-0.5f, 0.5f, 0.5f);
  const Vec3 r0(0.5f, -0.5f, -0.5f), r1(0.5f, -0.5f, 0.5f), r2(0.5f, 0.5f, 0.5f);
  AddFace(g, {l0, r0, r1, l1}, Vec3(0, -1, 0), kFaceUv);                  // bottom
  AddFace(g, {l1, r1, r2, l2}, Vec3(0, 0, 1), kFaceUv);                   // back
  AddFace(g, {l0, l2, r2, r0}, glm::normalize(Vec3(0, 1, -1)), kFaceUv);  // slope
  const auto side = [&g](Vec3 a, Vec3 b, Vec3 c, Vec3 n) {
    const uint16_t ia = g.AddVertex(Plain(a, n, Vec2(0, 0)));
    const uint16_t ib = g.AddVertex(Plain(b, n, Vec2(1, 0)));
    const uint16_t ic = g.AddVertex(Plain(c, n, Vec2(1, 1)));
    g.AddTriangle(ia, ib, ic);
  };
  side(l0, l1, l2, Vec3(-1, 0, 0));
  side(r0, r1, r2, Vec3(1, 0, 0));
}

// Each face of a cube mapped onto the sphere, split through its middle so that the two halves
// hang from different corners of the core; the strip between them is the flat face.
void BuildRoundedBox(MeshGeometry& g) {
  constexpr int kSide = 2 * kRoundedBoxSteps + 2;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const uint16_t first = static_cast<uint16_t>(g.vertices.size());
      for (int j = 0; j < kSide; ++j) {
        for (int i = 0; i < kSide; ++i) {
          // Maps a grid index to a cube coordinate and the sign of its core corner, repeating the
          // middle. With one step, k = 0 to 3 gives -1, 0, 0, 1 with signs -, -, +, +.
          const auto param = [](int k) {
            const bool upper = k > kRoundedBoxSteps;
            const int step = upper ? k - 1 : k;
            return std::pair{-1.0f + static_cast<float>(step) / kRoundedBoxSteps,
                             upper ? 1.0f : -1.0f};
          };
          const auto [pu, su] = param(i);
          const auto [pv, sv] = param(j);
          Vec3 cube(0.0f), corner(0.0f);
          cube[axis] = side;
          cube[u] = pu;
          cube[v] = pv;
          corner[axis] = side;
          corner[u] = su;
          corner[v] = sv;
          const Vec3 n = glm::normalize(cube);
          const Vec2 uv(static_cast<float>(i) / (kSide - 1), static_cast<float>(j) / (kSide - 1));
          // Position is a unit direction, not a point on the box. The two middle vertices share it
          // and differ only in corner.
          g.AddVertex(MeshVertex{n, n, uv, corner});
        }
      }
      for (int j = 0; j + 1 < kSide; ++j)
        for (int i = 0; i + 1 < kSide; ++i) {
          const uint16_t a = static_cast<uint16_t>(first + j * kSide + i);
          g.AddQuad(a, a + 1, a + 1 + kSide, a + kSide);
        }
    }
  }
}

}  // namespace

// Places a rounded vertex on a sample box with core half size 0.25 and radius 0.25. Direction (1,
// 0, 0) with corner (1, -1, -1) becomes (0.5, -0.25, -0.25), and with corner (1, 1, -1) it becomes
// (0.5, 0.25, -0.25). By position alone the flat strip between them would have no area and be
// dropped.
engine::Vec3 MeshGeometry::RepresentativePoint(const MeshVertex& vertex) {
  if (vertex.corner == Vec3(0.0f)) return vertex.position;
  return vertex.corner * 0.25f + vertex.position * 0.25f;
}

// Indices are 16 bit, so a mesh can address 65536 vertices; the largest here, the rounded box, has
// 96.
uint16_t MeshGeometry::AddVertex(const MeshVertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<uint16_t>(vertices.size() - 1);
}

void MeshGeometry::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
  const Vec3 pa = RepresentativePoint(vertices[a]);
  const Vec3 pb = RepresentativePoint(vertices[b]);
  const Vec3 pc = RepresentativePoint(vertices[c]);
  const Vec3 facing = glm::cross(pb - pa, pc - pa);
  if (glm::dot(facing, facing) < 1e-12f) return;  // a sliver of the flat strips: nothing to see
  const Vec3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
  // For the quad's first triangle facing is (0, -1, 0) and outward (0, 3, 0); the dot product of
  // -3 swaps b and c, making it counter-clockwise from above.
  if (glm::dot(facing, outward) < 0.0f) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// The corners must follow the outline, in either direction, because the split runs along the
// diagonal from a to c.
void MeshGeometry::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// A kind that matches no case yields an empty geometry.
MeshGeometry MeshGeometry::Build(MeshKind kind) {
  MeshGeometry g;
  switch (kind) {
    case MeshKind::Box:
      BuildBox(g);
      break;
    case MeshKind::RoundedBox:
      BuildRoundedBox(g);
      break;
    case MeshKind::Cylinder:
      BuildCylinder(g);
      break;
    case MeshKind::Sphere:
      BuildSphere(g);
      break;
    case MeshKind::Quad:
      BuildQuad(g);
      break;
    case MeshKind::Cone:
      BuildCone(g);
      break;
    case MeshKind::Wedge:
      BuildWedge(g);
      break;
  }
  return g;
}

}  // namespace render
