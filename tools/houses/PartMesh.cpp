/*
 * Flattens a model tree into one list of coloured triangles. Triangulate clears the root's own
 * placement, then Collect walks down the groups, multiplying each group's transform onto its
 * parent's, and stretches a shared unit shape to the size of each part. All corners therefore end
 * up in the root's frame.
 */
#include "PartMesh.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

using glm::vec3;

constexpr int kRoundSegments = 20;
constexpr float kPi = 3.14159265358979f;

// Unit shapes spanning -0.5 to 0.5 on each axis; the shape's size scales them.
using Face = std::array<vec3, 3>;

// The corners must run round the outline, since the quad is split along the line from a to c.
void Quad(std::vector<Face>& faces, vec3 a, vec3 b, vec3 c, vec3 d) {
  faces.push_back({a, b, c});
  faces.push_back({a, c, d});
}

std::vector<Face> UnitBox() {
  std::vector<Face> f;
  const float h = 0.5f;
  Quad(f, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // front (-z)
  Quad(f, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back
  Quad(f, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // left
  Quad(f, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right
  Quad(f, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top
  Quad(f, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
  return f;
}

// A point on the circle at height y. i may equal kRoundSegments, which comes back to the start, so
// callers can ask for i + 1 without wrapping. With 20 segments a step is 18 degrees, and i = 5
// gives (0, y, radius) up to rounding.
vec3 Rim(int i, float y, float radius = 0.5f) {
  const float a = 2.0f * kPi * static_cast<float>(i) / kRoundSegments;
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

std::vector<Face> UnitCylinder() {
  std::vector<Face> f;
  for (int i = 0; i < kRoundSegments; ++i) {
    const vec3 b0 = Rim(i, -0.5f), b1 = Rim(i + 1, -0.5f);
    const vec3 t0 = Rim(i, 0.5f), t1 = Rim(i + 1, 0.5f);
    Quad(f, b0, t0, t1, b1);
    f.push_back({vec3(0, 0.5f, 0), t1, t0});
    f.push_back({vec3(0, -0.5f, 0), b0, b1});
  }
  return f;
}

std::vector<Face> UnitCone() {
  std::vector<Face> f;
  const vec3 apex(0, 0.5f, 0);
  for (int i = 0; i < kRoundSegments; ++i) {
    const vec3 b0 = Rim(i, -0.5f), b1 = Rim(i + 1, -0.5f);
    f.push_back({b0, apex, b1});
    f.push_back({vec3(0, -0.5f, 0), b0, b1});
  }
  return f;
}

// A ramp: the bottom and the back (+z) face are full, the slope rises from the front edge.
std::vector<Face> UnitWedge() {
  std::vector<Face> f;
  const float h = 0.5f;
  const vec3 l0(-h, -h, -h), l1(-h, -h, h), l2(-h, h, h), r0(h, -h, -h), r1(h, -h, h), r2(h, h, h);
  Quad(f, l0, r0, r1, l1);  // bottom
  Quad(f, l1, r1, r2, l2);  // back
  Quad(f, l0, l2, r2, r0);  // slope
  // Both sides are wound alike, so their computed normals point the same way. That does not matter
  // to Shade, which turns each normal towards the viewer.
  f.push_back({l0, l1, l2});
  f.push_back({r0, r1, r2});
  return f;
}

// Rings run from the top pole (ring 0) to the bottom one (ring 10). At a pole the radius shrinks
// to nothing, so one triangle of each quad there has no area.
std::vector<Face> UnitSphere() {
  std::vector<Face> f;
  constexpr int rings = kRoundSegments / 2;
  auto at = [](int ring, int i) {
    const float polar = kPi * static_cast<float>(ring) / rings;
    return Rim(i, 0.5f * std::cos(polar), 0.5f * std::sin(polar));
  };
  for (int r = 0; r < rings; ++r)
    for (int i = 0; i < kRoundSegments; ++i)
      Quad(f, at(r, i), at(r, i + 1), at(r + 1, i + 1), at(r + 1, i));
  return f;
}

// The shapes are built on the first call and kept, so the returned reference stays valid. Any name
// not listed, roundedBox among them, gets the box.
const std::vector<Face>& UnitShape(const std::string& mesh) {
  static const std::vector<Face> box = UnitBox(), cylinder = UnitCylinder(), cone = UnitCone(),
                                 wedge = UnitWedge(), sphere = UnitSphere();
  if (mesh == "cylinder") return cylinder;
  if (mesh == "cone") return cone;
  if (mesh == "wedge") return wedge;
  if (mesh == "sphere") return sphere;
  return box;
}

// Groups pass on position and rotation but no scale; a part's size goes into its own matrix only.
// Without turns, a part at y 1 in a group at y 2 lands at y 3.
void Collect(const Model& model, const glm::mat4& parent, std::vector<Triangle>& out) {
  const glm::mat4 frame = parent * PlacementMatrix(model.position, model.rotation);
  for (const Part& part : model.parts) {
    const glm::mat4 placed = frame * PlacementMatrix(part.position, part.rotation, part.size);
    for (const Face& face : UnitShape(part.mesh)) {
      Triangle t;
      for (int k = 0; k < 3; ++k) t.corner[k] = vec3(placed * glm::vec4(face[k], 1.0f));
      t.color = part.color;
      out.push_back(t);
    }
  }
  for (const Model& child : model.children) Collect(child, frame, out);
}

}  // namespace

// The rightmost factor acts first: a corner at x 0.5 with scale 2 and position 5 goes to 1, then
// to 6. Scaling after the rotation would skew turned shapes.
glm::mat4 PlacementMatrix(vec3 position, vec3 rotationDegrees, vec3 scale) {
  const vec3 r = glm::radians(rotationDegrees);
  // z first, then x, then y (yaw last), as the engine applies Euler angles.
  const glm::quat q = glm::angleAxis(r.y, vec3(0, 1, 0)) * glm::angleAxis(r.x, vec3(1, 0, 0)) *
                      glm::angleAxis(r.z, vec3(0, 0, 1));
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(q) *
         glm::scale(glm::mat4(1.0f), scale);
}

std::vector<Triangle> Triangulate(const Model& model) {
  std::vector<Triangle> triangles;
  // The model's own placement is where it stands in the house, not part of its picture.
  Model centred = model;
  // Only the copy's root is reset; the groups inside keep their places.
  centred.position = vec3(0.0f);
  centred.rotation = vec3(0.0f);
  Collect(centred, glm::mat4(1.0f), triangles);
  return triangles;
}
