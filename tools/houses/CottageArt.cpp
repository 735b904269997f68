// House 0: a seaside cottage with a red roof that grows into a small villa with a tower; its
// annex is a beach deck with a kiosk and a sailboat.
#include "ArtKit.h"
#include "HouseDesign.h"
#include "Palette.h"

namespace {

using namespace kit;
namespace p = palette;

// The name only labels the model here: HouseWriter::Write replaces it with the kind and the index
// in the design's list.
Model Named(const char* name) {
  Model m;
  m.name = name;
  return m;
}

Model Hut() {
  Model m = Named("Stage0");
  Slab(m, vec3(0), vec2(3.0f, 2.6f), 0.15f, p::kStone);
  GabledBlock(m, vec3(0, 0.15f, 0), vec3(2.2f, 1.4f, 1.8f), 0.9f, p::kCream, p::kRoofRed);
  // Fronts face -z. The block is 1.8 deep and centred on z 0, so its front wall, where the door
  // goes, lies at -0.9.
  Door(m, 0.0f, -0.9f, 0.15f);
  m.Box(vec3(1.35f, 0.4f, -1.0f), vec3(0.5f), p::kPlank);
  return m;
}

void PorchHouse(Model& m, vec3 at) {
  Slab(m, at, vec2(4.0f, 3.0f), 0.15f, p::kStone);
  GabledBlock(m, at + vec3(0, 0.15f, 0.2f), vec3(3.0f, 1.6f, 2.2f), 1.0f, p::kCream, p::kRoofRed);
  // Door takes x, z, then the floor height, while Window takes x, y, z. The wall is centred at z
  // 0.2 and 2.2 deep, which puts its front at 0.2 - 1.1 = -0.9 from at.
  Door(m, at.x - 0.6f, at.z - 0.9f, at.y + 0.15f);
  Window(m, at.x + 0.75f, at.y + 1.0f, at.z - 0.9f);
  Slab(m, at + vec3(0, 0.15f, -1.3f), vec2(3.2f, 0.8f), 0.08f, p::kPlank);
  for (float x : {-1.45f, 1.45f})
    m.Box(at + vec3(x, 0.9f, -1.6f), vec3(0.12f, 1.5f, 0.12f), p::kWood);
  // The negative turn about x lowers the front edge. At the posts, 0.25 further forward, the
  // board's middle has dropped about 0.05 to 1.65, which is the height of the post tops, 0.9 +
  // 0.75.
  m.Box(at + vec3(0, 1.7f, -1.35f), vec3(3.3f, 0.1f, 0.9f), p::kRoofRed).rotation = vec3(-12, 0, 0);
}

Model Porch() {
  Model m = Named("Stage1");
  PorchHouse(m, vec3(0));
  return m;
}

Model Cottage() {
  Model m = Named("Stage2");
  Slab(m, vec3(0.2f, 0, 0), vec2(5.2f, 3.2f), 0.15f, p::kStone);
  GabledBlock(m, vec3(-0.5f, 0.15f, 0.2f), vec3(3.2f, 1.7f, 2.2f), 1.1f, p::kCream, p::kRoofRed);
  GabledBlock(m, vec3(1.7f, 0.15f, -0.1f), vec3(1.8f, 1.45f, 2.8f), 0.9f, p::kButter, p::kRoofRed,
              true);
  Door(m, -0.9f, -0.9f, 0.15f);
  Window(m, 0.1f, 1.1f, -0.9f);
  // The two blocks have different fronts: the main one at 0.2 - 1.1 = -0.9, this wing at -0.1 -
  // 1.4 = -1.5. Moving or deepening a block means moving its openings too.
  Window(m, 1.7f, 0.95f, -1.5f);
  Chimney(m, vec3(-1.4f, 2.2f, 0.6f), 1.0f, p::kBarnRed);
  Flowers(m, vec3(1.7f, 0.15f, -1.85f), vec2(1.4f, 0.3f));
  return m;
}

// Shared by stages 3 and 4, so a change here shows in both and the villa keeps the body of the
// stage before it.
void TwoStorey(Model& m) {
  Slab(m, vec3(0), vec2(5.0f, 3.4f), 0.15f, p::kStone);
  m.Box(vec3(0, 0.95f, 0.1f), vec3(3.9f, 1.6f, 2.6f), p::kCream);
  // The lower box is 1.6 high around y 0.95, so it ends at 1.75, where this upper storey begins.
  GabledBlock(m, vec3(0, 1.75f, 0.2f), vec3(3.3f, 1.4f, 2.2f), 1.15f, p::kButter, p::kRoofRed);
  Door(m, -0.9f, -1.2f, 0.15f);
  Window(m, 0.3f, 1.0f, -1.2f);
  Window(m, 1.3f, 1.0f, -1.2f);
  for (float x : {-0.9f, 0.9f}) Window(m, x, 2.45f, -0.9f, vec2(0.5f, 0.55f));
  Slab(m, vec3(0, 1.75f, -1.3f), vec2(2.4f, 0.6f), 0.08f, p::kPlank);
  m.Box(vec3(0, 2.05f, -1.58f), vec3(2.4f, 0.5f, 0.06f), p::kWhite);
  Chimney(m, vec3(1.1f, 3.3f, 0.6f), 0.8f, p::kBarnRed);
}

Model Storeys() {
  Model m = Named("Stage3");
  TwoStorey(m);
  return m;
}

Model Villa() {
  Model m = Named("Stage4");
  TwoStorey(m);
  Tower(m, vec3(-2.3f, 0.15f, -0.2f), 1.3f, 3.3f, p::kWhite, p::kRoofRed);
  // The group's origin lies on the tower's axis, so the vane turns on the spot. The positions of
  // its parts are relative to that origin.
  Model& vane = m.AddGroup("Vane", vec3(-2.3f, 5.4f, -0.2f));
  vane.Cylinder(vec3(0, 0.25f, 0), vec3(0.05f, 0.5f, 0.05f), p::kDarkMetal);
  vane.Box(vec3(0.15f, 0.45f, 0), vec3(0.6f, 0.16f, 0.04f), p::kYellow);
  // A quarter turn about z lays the cone down with its tip towards -x, opposite the long end of
  // the board, which reaches from x -0.15 to 0.45.
  vane.Cone(vec3(-0.2f, 0.45f, 0), vec3(0.2f, 0.25f, 0.2f), p::kYellow).rotation = vec3(0, 0, 90);
  Flowers(m, vec3(1.2f, 0.15f, -1.6f), vec2(1.6f, 0.35f));
  Lamp(m, vec3(0.2f, 0.15f, -1.6f), 1.2f);
  // The path must equal the group's name, or the clip finds nothing to turn.
  m.clip = SpinClip("Vane", vec3(0, 1, 0), 6.0f);
  return m;
}

Model Deck() {
  Model m = Named("Annex0");
  // Places the whole deck relative to the house's centre; the parts below are laid out around the
  // deck's own origin.
  m.position = vec3(4.7f, 0, -0.6f);
  Slab(m, vec3(0), vec2(2.2f, 3.4f), 0.22f, p::kPlank);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.6f, 1.6f}) m.Box(vec3(x, 0.1f, z), vec3(0.16f, 0.2f, 0.16f), p::kDarkWood);
  Fence(m, vec3(1.05f, 0.22f, -1.6f), vec3(1.05f, 0.22f, 1.6f), 4, p::kWood);
  return m;
}

Model Kiosk() {
  Model m = Named("Annex1");
  // The height 0.22 is the deck's thickness, so the kiosk stands on top of it. The sailboat uses
  // the same height; change all three together.
  m.position = vec3(4.8f, 0.22f, 0.5f);
  m.Box(vec3(0, 0.6f, 0), vec3(1.5f, 1.2f, 1.3f), p::kTeal);
  m.Box(vec3(0, 0.55f, -0.68f), vec3(1.2f, 0.5f, 0.06f), p::kGlass);
  m.Box(vec3(0, 0.3f, -0.8f), vec3(1.5f, 0.1f, 0.3f), p::kPlank);
  m.Box(vec3(0, 1.35f, -0.15f), vec3(1.8f, 0.14f, 1.8f), p::kWhite).rotation = vec3(-8, 0, 0);
  m.Box(vec3(0, 1.52f, -0.95f), vec3(1.2f, 0.3f, 0.06f), p::kYellow);
  return m;
}

Model Sailboat() {
  Model m = Named("Annex2");
  m.position = vec3(4.6f, 0.22f, -1.3f);
  // All parts go into this group, so the clip rocks the boat about a point at deck level and
  // leaves the model's own placement alone.
  Model& boat = m.AddGroup("Boat", vec3(0));
  for (float x : {-0.55f, 0.55f})
    boat.Box(vec3(x, 0.15f, 0), vec3(0.12f, 0.3f, 0.9f), p::kDarkWood);
  boat.Rounded(vec3(0, 0.45f, 0), vec3(1.7f, 0.4f, 0.7f), p::kWhite, 0.15f);
  boat.Box(vec3(0, 0.67f, 0), vec3(1.4f, 0.06f, 0.5f), p::kPlank);
  boat.Cylinder(vec3(0.1f, 1.55f, 0), vec3(0.07f, 1.8f, 0.07f), p::kWood);
  // A ramp turned on its side: its upright edge runs along the mast.
  boat.Wedge(vec3(-0.3f, 1.5f, 0), vec3(0.06f, 1.5f, 0.8f), p::kFabric).rotation = vec3(0, 90, 0);
  // Rocks from -4 to 4 degrees in 1.6 seconds and back again, 3.2 seconds for the full movement.
  m.clip = SwingClip("Boat", vec3(0, 0, -4), vec3(0, 0, 4), 1.6f);
  return m;
}

Model PalmTree() {
  Model m = Named("Side0");
  m.position = vec3(-5.0f, 0, 2.1f);
  Palm(m, vec3(0), 1.2f);
  return m;
}

Model FlowerBed() {
  Model m = Named("Side1");
  m.position = vec3(-4.6f, 0, -1.4f);
  Flowers(m, vec3(0), vec2(1.6f, 1.0f));
  m.Box(vec3(0, 0.1f, -0.55f), vec3(1.7f, 0.2f, 0.1f), p::kWhite);
  return m;
}

Model Mailbox() {
  Model m = Named("Side2");
  m.position = vec3(1.6f, 0, -3.1f);
  m.Box(vec3(0, 0.45f, 0), vec3(0.1f, 0.9f, 0.1f), p::kWood);
  m.Rounded(vec3(0, 1.0f, 0), vec3(0.35f, 0.35f, 0.6f), p::kRoofBlue, 0.12f);
  m.Box(vec3(0.2f, 1.15f, 0.1f), vec3(0.04f, 0.3f, 0.1f), p::kFlagRed);
  return m;
}

Model Bench() {
  Model m = Named("Side3");
  m.position = vec3(-4.7f, 0, 0.4f);
  // The bench is built with its back at +z. This turn carries the back to the +x side, so a person
  // sitting on it looks away from the house.
  m.rotation = vec3(0, 90, 0);
  for (float x : {-0.6f, 0.6f}) m.Box(vec3(x, 0.2f, 0), vec3(0.1f, 0.4f, 0.45f), p::kDarkMetal);
  m.Box(vec3(0, 0.42f, 0), vec3(1.5f, 0.08f, 0.5f), p::kWood);
  m.Box(vec3(0, 0.7f, 0.23f), vec3(1.5f, 0.3f, 0.06f), p::kWood);
  return m;
}

Model Parasol() {
  Model m = Named("Side4");
  m.position = vec3(-3.9f, 0, -3.3f);
  m.Cylinder(vec3(0, 0.85f, 0), vec3(0.06f, 1.7f, 0.06f), p::kWhite);
  m.Cone(vec3(0, 1.75f, 0), vec3(1.8f, 0.45f, 1.8f), p::kFlagRed);
  m.Box(vec3(0.9f, 0.2f, 0.1f), vec3(0.6f, 0.1f, 1.3f), p::kWhite).rotation = vec3(-10, 0, 0);
  m.Rounded(vec3(0.9f, 0.29f, 0.2f), vec3(0.55f, 0.08f, 1.1f), p::kYellow, 0.04f);
  return m;
}

}  // namespace

HouseDesign CottageDesign() {
  HouseDesign d;
  d.title = "cottage";
  // The place in each list is the index that ties a model to its template, its picture and its
  // economy entry. Check compares only the lengths, so swapping two models gives them each other's
  // prices without a report.
  d.stages = {Hut(), Porch(), Cottage(), Storeys(), Villa()};
  d.annex = {Deck(), Kiosk(), Sailboat()};
  d.sideItems = {PalmTree(), FlowerBed(), Mailbox(), Bench(), Parasol()};
  return d;
}
