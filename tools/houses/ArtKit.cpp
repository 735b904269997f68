#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "Palette.h"

namespace kit {

namespace {
constexpr float kFacade = 0.06f;  // how far doors and windows stand out of a wall
}

void GabledBlock(Model& m, vec3 ground, vec3 size, float roofHeight, vec4 wall, vec4 roof,
                 bool ridgeAlongZ) {
  m.Box(ground + vec3(0, size.y * 0.5f, 0), size, wall);
  const float overhang = 0.35f;
  Roof(m, ground + vec3(0, size.y + roofHeight * 0.5f, 0),
       vec3(size.x + overhang, roofHeight, size.z + overhang), roof, ridgeAlongZ);
}

void Roof(Model& m, vec3 centre, vec3 size, vec4 color, bool ridgeAlongZ) {
  // Two ramps back to back, each rising from an eave to the ridge it shares with the other.
  if (ridgeAlongZ) {
    const vec3 half(size.z, size.y, size.x * 0.5f);
    m.Wedge(centre - vec3(size.x * 0.25f, 0, 0), half, color).rotation = vec3(0, 90, 0);
    m.Wedge(centre + vec3(size.x * 0.25f, 0, 0), half, color).rotation = vec3(0, -90, 0);
  } else {
    const vec3 half(size.x, size.y, size.z * 0.5f);
    m.Wedge(centre - vec3(0, 0, size.z * 0.25f), half, color);
    m.Wedge(centre + vec3(0, 0, size.z * 0.25f), half, color).rotation = vec3(0, 180, 0);
  }
}

void FlatBlock(Model& m, vec3 ground, vec3 size, vec4 wall, vec4 roof) {
  m.Box(ground + vec3(0, size.y * 0.5f, 0), size, wall);
  m.Box(ground + vec3(0, size.y + 0.08f, 0), vec3(size.x + 0.2f, 0.16f, size.z + 0.2f), roof);
}

void Door(Model& m, float x, float frontZ, float groundY, vec4 color) {
  const vec4 paint = color.r < 0.0f ? palette::kDoor : color;
  m.Box(vec3(x, groundY + 0.5f, frontZ - kFacade * 0.5f), vec3(0.6f, 1.0f, kFacade), paint);
  m.Sphere(vec3(x + 0.18f, groundY + 0.5f, frontZ - kFacade - 0.02f), vec3(0.08f),
           palette::kYellow);
}

void Window(Model& m, float x, float y, float frontZ, vec2 size) {
  m.Box(vec3(x, y, frontZ - kFacade * 0.5f), vec3(size.x + 0.12f, size.y + 0.12f, kFacade),
        palette::kWhite);
  m.Box(vec3(x, y, frontZ - kFacade), vec3(size.x, size.y, kFacade * 0.5f), palette::kGlass);
  m.Box(vec3(x, y - size.y * 0.5f - 0.08f, frontZ - 0.1f), vec3(size.x + 0.2f, 0.06f, 0.18f),
        palette::kWhite);
}

void SideWindow(Model& m, float sideX, float y, float z, vec2 size) {
  const float out = sideX > 0.0f ? 1.0f : -1.0f;
  m.Box(vec3(sideX + out * kFacade * 0.5f, y, z), vec3(kFacade, size.y + 0.12f, size.x + 0.12f),
        palette::kWhite);
  m.Box(vec3(sideX + out * kFacade, y, z), vec3(kFacade * 0.5f, size.y, size.x), palette::kGlass);
}

void Chimney(Model& m, vec3 base, float height, vec4 color) {
  m.Box(base + vec3(0, height * 0.5f, 0), vec3(0.45f, height, 0.45f), color);
  m.Box(base + vec3(0, height + 0.05f, 0), vec3(0.56f, 0.1f, 0.56f), palette::kDarkStone);
}

void Slab(Model& m, vec3 base, vec2 size, float height, vec4 color) {
  m.Box(base + vec3(0, height * 0.5f, 0), vec3(size.x, height, size.y), color);
}

void RoundSlab(Model& m, vec3 base, vec2 diameters, float height, vec4 color) {
  m.Cylinder(base + vec3(0, height * 0.5f, 0), vec3(diameters.x, height, diameters.y), color);
}

void Tree(Model& m, vec3 base, float scale) {
  m.Cylinder(base + vec3(0, 0.45f, 0) * scale, vec3(0.22f, 0.9f, 0.22f) * scale, palette::kTrunk);
  m.Sphere(base + vec3(0, 1.25f, 0) * scale, vec3(1.1f, 1.0f, 1.1f) * scale, palette::kLeaf);
  m.Sphere(base + vec3(0.25f, 1.65f, -0.1f) * scale, vec3(0.7f) * scale, palette::kLeaf);
}

void Palm(Model& m, vec3 base, float scale, float lean) {
  Model& palm = m.AddGroup("Palm", base, vec3(0, 0, lean));
  for (int i = 0; i < 4; ++i) {
    const float y = (0.3f + 0.55f * i) * scale;
    palm.Cylinder(vec3(0, y, 0), vec3(0.2f - 0.02f * i, 0.56f, 0.2f - 0.02f * i) * scale,
                  i % 2 ? palette::kTrunk : palette::kWood);
  }
  const vec3 crown(0, 2.35f * scale, 0);
  for (int i = 0; i < 5; ++i) {
    Part& leaf = palm.Box(crown, vec3(1.5f, 0.07f, 0.42f) * scale, palette::kLeaf);
    leaf.rotation = vec3(0, 72.0f * i, -22.0f);
    leaf.position = crown + vec3(std::cos(glm::radians(72.0f * i)) * 0.6f, -0.12f,
                                 -std::sin(glm::radians(72.0f * i)) * 0.6f) *
                                scale;
  }
  palm.Sphere(crown, vec3(0.3f) * scale, palette::kTrunk);
}

void Bush(Model& m, vec3 base, float size, vec4 color) {
  m.Sphere(base + vec3(0, size * 0.4f, 0), vec3(size, size * 0.8f, size), color);
}

void Flowers(Model& m, vec3 base, vec2 bed) {
  Slab(m, base, bed, 0.16f, palette::kSoil);
  const glm::vec4 colours[] = {palette::kPink, palette::kYellow, palette::kPurple,
                               palette::kFlagRed};
  const int across = std::max(2, static_cast<int>(bed.x / 0.35f));
  const int deep = std::max(1, static_cast<int>(bed.y / 0.35f));
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < deep; ++j) {
      const float x = base.x - bed.x * 0.5f + bed.x * (i + 0.5f) / across;
      const float z = base.z - bed.y * 0.5f + bed.y * (j + 0.5f) / deep;
      m.Cylinder(vec3(x, base.y + 0.26f, z), vec3(0.04f, 0.2f, 0.04f), palette::kDarkLeaf);
      m.Sphere(vec3(x, base.y + 0.4f, z), vec3(0.2f), colours[(i + j) % 4]);
    }
}

void Fence(Model& m, vec3 from, vec3 to, int posts, vec4 color) {
  const vec3 span = to - from;
  const float length = std::sqrt(span.x * span.x + span.z * span.z);
  const float yaw = glm::degrees(std::atan2(-span.z, span.x));
  for (int i = 0; i < posts; ++i) {
    const float t = posts > 1 ? static_cast<float>(i) / (posts - 1) : 0.5f;
    m.Box(from + span * t + vec3(0, 0.35f, 0), vec3(0.12f, 0.7f, 0.12f), color);
  }
  for (float y : {0.28f, 0.55f})
    m.Box((from + to) * 0.5f + vec3(0, y, 0), vec3(length, 0.07f, 0.05f), color).rotation =
        vec3(0, yaw, 0);
}

void Lamp(Model& m, vec3 base, float height) {
  m.Cylinder(base + vec3(0, 0.06f, 0), vec3(0.3f, 0.12f, 0.3f), palette::kDarkMetal);
  m.Cylinder(base + vec3(0, height * 0.5f, 0), vec3(0.08f, height, 0.08f), palette::kDarkMetal);
  m.Sphere(base + vec3(0, height + 0.12f, 0), vec3(0.3f), palette::kYellow);
  m.Cone(base + vec3(0, height + 0.32f, 0), vec3(0.36f, 0.18f, 0.36f), palette::kDarkMetal);
}

void Rock(Model& m, vec3 base, float size) {
  m.Sphere(base + vec3(0, size * 0.3f, 0), vec3(size, size * 0.7f, size * 0.85f),
           palette::kDarkStone);
  m.Sphere(base + vec3(size * 0.35f, size * 0.2f, -size * 0.2f), vec3(size * 0.55f),
           palette::kStone);
}

void Tower(Model& m, vec3 base, float diameter, float height, vec4 wall, vec4 roof) {
  m.Cylinder(base + vec3(0, height * 0.5f, 0), vec3(diameter, height, diameter), wall);
  m.Cylinder(base + vec3(0, height + 0.08f, 0), vec3(diameter + 0.2f, 0.16f, diameter + 0.2f),
             palette::kDarkStone);
  m.Cone(base + vec3(0, height + 0.16f + diameter * 0.55f, 0),
         vec3(diameter + 0.3f, diameter * 1.1f, diameter + 0.3f), roof);
  m.Box(base + vec3(0, height * 0.62f, -diameter * 0.5f), vec3(0.22f, 0.4f, 0.08f),
        palette::kDarkWood);
}

void Battlements(Model& m, vec3 top, vec2 size, vec4 color) {
  const float merlon = 0.32f;
  auto row = [&](vec3 from, vec3 step, int count) {
    for (int i = 0; i < count; ++i)
      m.Box(from + step * static_cast<float>(i) + vec3(0, merlon * 0.5f, 0), vec3(merlon), color);
  };
  const int across = std::max(2, static_cast<int>(size.x / (merlon * 2.0f)) + 1);
  const int deep = std::max(2, static_cast<int>(size.y / (merlon * 2.0f)) + 1);
  const float hx = size.x * 0.5f - merlon * 0.5f, hz = size.y * 0.5f - merlon * 0.5f;
  row(top + vec3(-hx, 0, -hz), vec3(2 * hx / (across - 1), 0, 0), across);
  row(top + vec3(-hx, 0, hz), vec3(2 * hx / (across - 1), 0, 0), across);
  row(top + vec3(-hx, 0, -hz), vec3(0, 0, 2 * hz / (deep - 1)), deep);
  row(top + vec3(hx, 0, -hz), vec3(0, 0, 2 * hz / (deep - 1)), deep);
}

Model& FlagPole(Model& m, vec3 base, float height, vec4 cloth, const char* groupName) {
  m.Cylinder(base + vec3(0, height * 0.5f, 0), vec3(0.07f, height, 0.07f), palette::kMetal);
  m.Sphere(base + vec3(0, height + 0.05f, 0), vec3(0.14f), palette::kYellow);
  Model& flag = m.AddGroup(groupName, base + vec3(0, height - 0.3f, 0));
  flag.Box(vec3(0.42f, 0, 0), vec3(0.8f, 0.5f, 0.04f), cloth);
  return flag;
}

}  // namespace kit
