// House 3: a white cube that grows into a glass-fronted villa with a roof garden and a wind
// turbine; its annex is the pool, its deck, a garage and a pergola.
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "ArtKit.h"
#include "HouseDesign.h"
#include "Palette.h"

namespace {

using namespace kit;
namespace p = palette;

// A pane divided by upright bars into equal bays of at least 0.8, unless the pane itself is
// narrower. A width of 2.4 gives 3 bays with bars at -0.4 and 0.4 from the centre; 1.5 gives a
// single bay and no bar. The bars stand out from the pane's front.
void GlassFront(Model& m, vec3 centre, vec2 size) {
  m.Box(centre, vec3(size.x, size.y, 0.06f), p::kGlass);
  const int mullions = std::max(1, static_cast<int>(size.x / 0.8f));
  for (int i = 1; i < mullions; ++i)
    m.Box(centre + vec3(-size.x * 0.5f + size.x * i / mullions, 0, -0.03f),
          vec3(0.05f, size.y, 0.05f), p::kWhite);
}

Model Cube() {
  Model m;
  Slab(m, vec3(0), vec2(3.4f, 3.0f), 0.12f, p::kMetal);
  FlatBlock(m, vec3(0, 0.12f, 0), vec3(2.6f, 2.0f, 2.4f), p::kWhite, p::kDarkMetal);
  // The pane is 0.06 thick, so its back lies at z -1.2, half of the block's depth of 2.4.
  GlassFront(m, vec3(0.35f, 1.05f, -1.23f), vec2(1.5f, 1.4f));
  Door(m, -0.8f, -1.2f, 0.12f, p::kWood);
  return m;
}

// Adds to the model it is given, so later stages can build on it. The block, pane and door are
// those of Cube moved by -0.6 in x and 0.1 in z; move them together.
void CubeWithWing(Model& m) {
  Slab(m, vec3(0.3f, 0, 0), vec2(5.0f, 3.2f), 0.12f, p::kMetal);
  FlatBlock(m, vec3(-0.6f, 0.12f, 0.1f), vec3(2.6f, 2.0f, 2.4f), p::kWhite, p::kDarkMetal);
  GlassFront(m, vec3(-0.25f, 1.05f, -1.13f), vec2(1.5f, 1.4f));
  Door(m, -1.4f, -1.1f, 0.12f, p::kWood);
  m.Box(vec3(1.6f, 0.92f, 0.1f), vec3(1.5f, 1.6f, 2.2f), p::kGlass);
  // The wing's walls end at 0.92 + 0.8 = 1.72, exactly where this roof's underside begins.
  m.Box(vec3(1.6f, 1.77f, 0.1f), vec3(1.7f, 0.1f, 2.4f), p::kWhite);
  Slab(m, vec3(1.4f, 0.12f, -1.35f), vec2(2.4f, 0.7f), 0.08f, p::kPlank);
}

Model GlassWing() {
  Model m;
  CubeWithWing(m);
  return m;
}

void UpperFloor(Model& m) {
  FlatBlock(m, vec3(-0.4f, 2.28f, 0.2f), vec3(3.0f, 1.6f, 2.3f), p::kWhite, p::kDarkMetal);
  GlassFront(m, vec3(-0.4f, 3.05f, -0.98f), vec2(2.4f, 1.1f));
  m.Box(vec3(1.6f, 2.3f, -0.2f), vec3(1.2f, 0.08f, 1.4f), p::kPlank);
  // The rail stands on the balcony's front edge: -0.2 - 0.7 = -0.9.
  m.Box(vec3(1.6f, 2.6f, -0.9f), vec3(1.2f, 0.5f, 0.04f), p::kGlass);
}

Model TwoFloors() {
  Model m;
  CubeWithWing(m);
  UpperFloor(m);
  return m;
}

void Terraced(Model& m) {
  CubeWithWing(m);
  UpperFloor(m);
  // Its top at 2.6 carries the turbine's mast in the last stage, so a change of height has to
  // reach the mast's foot in Turbine as well.
  m.Box(vec3(-2.5f, 1.3f, 0.4f), vec3(1.2f, 2.6f, 2.0f), p::kWood);
  for (float y : {0.6f, 1.2f, 1.8f, 2.4f})
    m.Box(vec3(-2.5f, y, -0.62f), vec3(1.2f, 0.05f, 0.05f), p::kDarkWood);
  // Set just above the upper block, which starts at 2.28 and is 1.6 high.
  for (float x : {-1.4f, -0.4f, 0.6f}) Bush(m, vec3(x, 3.97f, 0.7f), 0.55f, p::kLeaf);
}

Model Terrace() {
  Model m;
  Terraced(m);
  return m;
}

Model Turbine() {
  Model m;
  Terraced(m);
  for (float x : {-1.2f, 0.2f})
    m.Box(vec3(x, 4.1f, -0.3f), vec3(1.1f, 0.06f, 0.8f), p::kRoofBlue).rotation = vec3(-20, 0, 0);
  const vec3 mast(-2.5f, 2.6f, 0.4f);
  m.Cylinder(mast + vec3(0, 1.0f, 0), vec3(0.1f, 2.0f, 0.1f), p::kMetal);
  // The group's origin is the hub, so turning the group swings the blades round it. Blade
  // positions are relative to this point.
  Model& rotor = m.AddGroup("Rotor", mast + vec3(0, 2.0f, -0.15f));
  rotor.Sphere(vec3(0), vec3(0.2f), p::kWhite);
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(120.0f * i);
    // The centre lies half a blade's length from the hub, so the inner end meets it. Sine for x
    // and cosine for y count the angle from straight up towards +x, while a positive z turn goes
    // the other way, hence the minus in the rotation. Blade 1 sits at about (0.39, -0.23), turned
    // by -120 degrees.
    Part& blade = rotor.Box(vec3(std::sin(a) * 0.45f, std::cos(a) * 0.45f, 0),
                            vec3(0.12f, 0.9f, 0.04f), p::kWhite);
    blade.rotation = vec3(0, 0, -120.0f * i);
  }
  // The name is the one given to the group above; the two have to change together.
  m.clip = SpinClip("Rotor", vec3(0, 0, 1), 2.5f);
  return m;
}

Model Pool() {
  Model m;
  // Where the annex stands beside the house. Neither its picture nor its own template includes
  // this placement.
  m.position = vec3(4.8f, 0, -1.5f);
  Slab(m, vec3(0), vec2(2.6f, 2.8f), 0.14f, p::kWhite);
  // As thick as the surround but 0.02 higher, so the water shows on top instead of sharing its
  // surface.
  Slab(m, vec3(0, 0.02f, 0), vec2(2.1f, 2.3f), 0.14f, p::kPool);
  m.Box(vec3(-0.7f, 0.3f, -1.3f), vec3(0.5f, 0.08f, 0.9f), p::kPlank);
  return m;
}

Model PoolDeck() {
  Model m;
  m.position = vec3(4.7f, 0, 1.0f);
  Slab(m, vec3(0), vec2(2.6f, 1.6f), 0.1f, p::kPlank);
  for (float x : {-0.6f, 0.6f}) {
    m.Box(vec3(x, 0.25f, 0.05f), vec3(0.55f, 0.1f, 1.2f), p::kWhite);
    m.Rounded(vec3(x, 0.33f, 0.1f), vec3(0.5f, 0.08f, 1.0f), p::kRoofOrange, 0.04f);
  }
  m.Cylinder(vec3(0, 0.9f, 0.2f), vec3(0.05f, 1.6f, 0.05f), p::kWhite);
  m.Cone(vec3(0, 1.7f, 0.2f), vec3(1.5f, 0.35f, 1.5f), p::kWhite);
  return m;
}

Model Garage() {
  Model m;
  m.position = vec3(4.9f, 0, 3.1f);
  FlatBlock(m, vec3(0), vec3(2.2f, 1.5f, 1.6f), p::kWhite, p::kDarkMetal);
  m.Box(vec3(0, 0.65f, -0.82f), vec3(1.6f, 1.2f, 0.05f), p::kMetal);
  for (float y : {0.3f, 0.6f, 0.9f, 1.2f})
    m.Box(vec3(0, y, -0.85f), vec3(1.6f, 0.03f, 0.03f), p::kDarkMetal);
  return m;
}

Model Pergola() {
  Model m;
  m.position = vec3(2.9f, 0, -3.4f);
  Slab(m, vec3(0), vec2(2.0f, 1.4f), 0.08f, p::kStone);
  for (float x : {-0.9f, 0.9f})
    for (float z : {-0.6f, 0.6f}) m.Box(vec3(x, 0.9f, z), vec3(0.1f, 1.8f, 0.1f), p::kWood);
  // The limit is 0.91 because adding 0.3f builds up rounding error, which could push the last step
  // past 0.9. This gives 7 beams, the outer ones above the posts.
  for (float x = -0.9f; x <= 0.91f; x += 0.3f)
    m.Box(vec3(x, 1.85f, 0), vec3(0.06f, 0.08f, 1.5f), p::kWood);
  m.Box(vec3(0, 0.3f, 0), vec3(1.0f, 0.5f, 0.6f), p::kWood);
  return m;
}

Model Hedge() {
  Model m;
  m.position = vec3(-4.3f, 0, 3.0f);
  m.Rounded(vec3(0, 0.45f, 0), vec3(2.6f, 0.9f, 0.7f), p::kDarkLeaf, 0.3f);
  return m;
}

Model LampPair() {
  Model m;
  m.position = vec3(-3.3f, 0, -3.4f);
  for (float x : {-0.5f, 0.5f}) Lamp(m, vec3(x, 0, 0), 1.4f);
  return m;
}

Model Sculpture() {
  Model m;
  m.position = vec3(-5.0f, 0, 1.1f);
  m.Box(vec3(0, 0.25f, 0), vec3(0.8f, 0.5f, 0.8f), p::kDarkMetal);
  // The turn about x stands the disc on its edge, then the yaw of 30 degrees swings it round. The
  // ball is 0.4 across against the disc's 0.16, so it bulges out on both faces.
  m.Cylinder(vec3(0, 1.2f, 0), vec3(1.2f, 0.16f, 1.2f), p::kRoofOrange).rotation = vec3(90, 30, 0);
  m.Sphere(vec3(0, 1.2f, 0), vec3(0.4f), p::kYellow);
  return m;
}

Model SportsCar() {
  Model m;
  m.position = vec3(-4.3f, 0, -1.0f);
  m.rotation = vec3(0, 70, 0);
  m.Rounded(vec3(0, 0.4f, 0), vec3(1.0f, 0.4f, 2.1f), p::kRoofOrange, 0.15f);
  m.Rounded(vec3(0, 0.72f, 0.15f), vec3(0.8f, 0.32f, 0.9f), p::kGlass, 0.12f);
  // Cylinders stand upright, so a quarter turn about z lays each wheel's axle across the car. At
  // 0.4 across and 0.2 up, the wheels just touch the ground.
  for (float x : {-0.48f, 0.48f})
    for (float z : {-0.65f, 0.65f})
      m.Cylinder(vec3(x, 0.2f, z), vec3(0.4f, 0.16f, 0.4f), p::kDarkMetal).rotation =
          vec3(0, 0, 90);
  return m;
}

Model VillaPalm() {
  Model m;
  m.position = vec3(-5.6f, 0, -2.3f);
  Palm(m, vec3(0), 1.1f, -8.0f);
  return m;
}

}  // namespace

HouseDesign VillaDesign() {
  HouseDesign d;
  d.title = "villa";
  // From first to last stage. Each entry is a whole house rather than an addition, since the
  // wing's stage also shifts the cube.
  d.stages = {Cube(), GlassWing(), TwoFloors(), Terrace(), Turbine()};
  d.annex = {Pool(), PoolDeck(), Garage(), Pergola()};
  d.sideItems = {Hedge(), LampPair(), Sculpture(), SportsCar(), VillaPalm()};
  return d;
}

// The villa's index, 3, is the house number used at the top of its code, so the order matters to
// anyone matching the two.
std::vector<HouseDesign> AllHouseDesigns() {
  return {CottageDesign(), FarmDesign(), CastleDesign(), VillaDesign()};
}
