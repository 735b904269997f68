// House 2: a stone tower that grows into a castle with four towers and a flag; its annex is
// the curtain wall, a gatehouse, a stable and a watchtower.
#include "ArtKit.h"
#include "HouseDesign.h"
#include "Palette.h"

namespace {

using namespace kit;
namespace p = palette;

void Keep(Model& m, vec3 at, vec3 size) {
  m.Box(at + vec3(0, size.y * 0.5f, 0), size, p::kStone);
  Battlements(m, at + vec3(0, size.y, 0), vec2(size.x, size.z), p::kStone);
  m.Box(at + vec3(0, 0.65f, -size.z * 0.5f - 0.03f), vec3(0.8f, 1.3f, 0.06f), p::kDarkWood);
  m.Sphere(at + vec3(0, 1.3f, -size.z * 0.5f - 0.03f), vec3(0.8f, 0.6f, 0.06f), p::kDarkWood);
  for (float x : {-size.x * 0.3f, size.x * 0.3f})
    m.Box(at + vec3(x, size.y * 0.68f, -size.z * 0.5f - 0.03f), vec3(0.25f, 0.5f, 0.06f),
          p::kDarkStone);
}

Model Lookout() {
  Model m;
  Slab(m, vec3(0), vec2(2.6f, 2.6f), 0.15f, p::kDarkStone);
  Tower(m, vec3(0, 0.15f, 0), 1.6f, 2.6f, p::kStone, p::kRoofSlate);
  m.Box(vec3(0, 0.55f, -0.8f), vec3(0.6f, 0.9f, 0.08f), p::kDarkWood);
  return m;
}

Model TowerAndKeep() {
  Model m;
  Slab(m, vec3(0), vec2(4.2f, 3.0f), 0.15f, p::kDarkStone);
  Keep(m, vec3(0.5f, 0.15f, 0.2f), vec3(2.4f, 2.0f, 2.0f));
  Tower(m, vec3(-1.4f, 0.15f, 0), 1.5f, 2.9f, p::kStone, p::kRoofSlate);
  return m;
}

void TwinTowers(Model& m, float keepHeight, float towerHeight) {
  Slab(m, vec3(0), vec2(5.0f, 3.4f), 0.15f, p::kDarkStone);
  Keep(m, vec3(0, 0.15f, 0.3f), vec3(3.0f, keepHeight, 2.4f));
  for (float x : {-1.8f, 1.8f})
    Tower(m, vec3(x, 0.15f, -0.9f), 1.3f, towerHeight, p::kStone, p::kRoofSlate);
}

Model Fortress() {
  Model m;
  TwinTowers(m, 2.6f, 3.3f);
  return m;
}

void GreatKeep(Model& m) {
  TwinTowers(m, 3.2f, 3.8f);
  Roof(m, vec3(0, 3.35f + 0.6f, 0.3f), vec3(2.2f, 1.2f, 1.8f), p::kRoofSlate);
  for (float x : {-0.8f, 0.8f}) {
    m.Box(vec3(x, 2.2f, -0.93f), vec3(0.5f, 1.0f, 0.04f), p::kFlagRed);
    m.Box(vec3(x, 2.5f, -0.96f), vec3(0.2f, 0.2f, 0.03f), p::kYellow);
  }
}

Model GreatHall() {
  Model m;
  GreatKeep(m);
  return m;
}

Model Castle() {
  Model m;
  GreatKeep(m);
  for (float x : {-1.6f, 1.6f})
    Tower(m, vec3(x, 0.15f, 1.5f), 1.1f, 4.6f, p::kStone, p::kRoofSlate);
  FlagPole(m, vec3(0, 4.6f, 0.3f), 1.4f, p::kFlagRed);
  m.clip = SwingClip("Flag", vec3(0, -25, 0), vec3(0, 25, 0), 1.2f);
  return m;
}

Model CurtainWall() {
  Model m;
  m.position = vec3(3.9f, 0, 0.3f);
  m.Box(vec3(0, 0.75f, 0), vec3(0.6f, 1.5f, 5.0f), p::kStone);
  Battlements(m, vec3(0, 1.5f, 0), vec2(0.6f, 5.0f), p::kStone);
  return m;
}

Model Gatehouse() {
  Model m;
  m.position = vec3(5.3f, 0, -2.4f);
  m.Box(vec3(0, 1.1f, 0), vec3(1.8f, 2.2f, 1.4f), p::kStone);
  Battlements(m, vec3(0, 2.2f, 0), vec2(1.8f, 1.4f), p::kStone);
  m.Box(vec3(0, 0.65f, -0.72f), vec3(0.9f, 1.3f, 0.05f), p::kDarkStone);
  for (float x : {-0.3f, 0.0f, 0.3f})
    m.Box(vec3(x, 0.65f, -0.76f), vec3(0.06f, 1.3f, 0.04f), p::kDarkMetal);
  m.Box(vec3(0, 0.25f, -1.4f), vec3(0.9f, 0.08f, 1.2f), p::kPlank);
  return m;
}

Model Stable() {
  Model m;
  m.position = vec3(5.3f, 0, 0.5f);
  GabledBlock(m, vec3(0), vec3(1.6f, 1.2f, 1.8f), 0.7f, p::kPlank, p::kRoofSlate, true);
  m.Box(vec3(0, 0.45f, -0.93f), vec3(0.7f, 0.9f, 0.05f), p::kDarkWood);
  Slab(m, vec3(0, 0, -1.3f), vec2(1.2f, 0.5f), 0.3f, p::kHay);
  return m;
}

Model Watchtower() {
  Model m;
  m.position = vec3(5.4f, 0, 2.8f);
  Tower(m, vec3(0), 1.2f, 4.2f, p::kDarkStone, p::kRoofSlate);
  return m;
}

Model Banner() {
  Model m;
  m.position = vec3(-5.3f, 0, 2.3f);
  m.Cylinder(vec3(0, 0.1f, 0), vec3(0.5f, 0.2f, 0.5f), p::kDarkStone);
  FlagPole(m, vec3(0, 0.2f, 0), 2.4f, p::kRoofBlue, "Banner");
  return m;
}

Model Cannon() {
  Model m;
  m.position = vec3(-4.4f, 0, -1.3f);
  m.rotation = vec3(0, -30, 0);
  for (float x : {-0.3f, 0.3f})
    m.Cylinder(vec3(x, 0.3f, 0), vec3(0.6f, 0.12f, 0.6f), p::kDarkWood).rotation = vec3(0, 0, 90);
  m.Box(vec3(0, 0.35f, 0), vec3(0.5f, 0.25f, 0.8f), p::kWood);
  m.Cylinder(vec3(0, 0.6f, -0.25f), vec3(0.36f, 1.2f, 0.36f), p::kDarkMetal).rotation =
      vec3(-75, 0, 0);
  for (int i = 0; i < 3; ++i)
    m.Sphere(vec3(0.6f + 0.22f * (i % 2), 0.12f + 0.18f * (i / 2), 0.4f), vec3(0.22f),
             p::kDarkMetal);
  return m;
}

Model Statue() {
  Model m;
  m.position = vec3(-4.8f, 0, 0.5f);
  m.Box(vec3(0, 0.3f, 0), vec3(0.9f, 0.6f, 0.9f), p::kStone);
  m.Box(vec3(0, 1.0f, 0), vec3(0.5f, 0.8f, 0.3f), p::kMetal);
  m.Sphere(vec3(0, 1.6f, 0), vec3(0.34f), p::kMetal);
  m.Cone(vec3(0, 1.85f, 0), vec3(0.4f, 0.3f, 0.4f), p::kMetal);
  m.Box(vec3(0.35f, 1.3f, -0.1f), vec3(0.06f, 1.4f, 0.06f), p::kDarkMetal);
  m.Rounded(vec3(-0.32f, 1.0f, -0.18f), vec3(0.4f, 0.55f, 0.08f), p::kFlagRed, 0.1f);
  return m;
}

Model Fountain() {
  Model m;
  m.position = vec3(-4.0f, 0, -3.3f);
  m.Cylinder(vec3(0, 0.2f, 0), vec3(1.6f, 0.4f, 1.6f), p::kStone);
  m.Cylinder(vec3(0, 0.38f, 0), vec3(1.35f, 0.06f, 1.35f), p::kPool);
  m.Cylinder(vec3(0, 0.75f, 0), vec3(0.25f, 0.8f, 0.25f), p::kStone);
  m.Cylinder(vec3(0, 1.15f, 0), vec3(0.7f, 0.1f, 0.7f), p::kStone);
  Model& water = m.AddGroup("Water", vec3(0, 1.3f, 0));
  water.Sphere(vec3(0), vec3(0.35f, 0.45f, 0.35f), p::kPool);
  m.clip = BobClip("Water", vec3(0, 1.3f, 0), 0.15f, 0.6f);
  return m;
}

}  // namespace

HouseDesign CastleDesign() {
  HouseDesign d;
  d.title = "castle";
  d.stages = {Lookout(), TowerAndKeep(), Fortress(), GreatHall(), Castle()};
  d.annex = {CurtainWall(), Gatehouse(), Stable(), Watchtower()};
  d.sideItems = {Banner(), Cannon(), Statue(), Fountain()};
  return d;
}
