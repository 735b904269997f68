/*
 * Builds the node trees of the parking lot and registers them, with the two ground pictures, under
 * the paths they are loaded by. The local helpers make only the look of an obstacle, as a node
 * called Model. PropShell puts that look under a root with the tag, component and trigger, and
 * Obstacle chooses the pair by number. Heights are measured from the ground at y = 0, and shapes
 * are placed by their centres, so a part standing on the ground sits at half its own height.
 */
#include "LotTemplates.h"

#include <string>

#include "GroundTextures.h"
#include "Parts.h"

namespace {

const Color kAsphalt = Hex(0x3a3d44);
const Color kCentrePaint = Hex(0xf2d24b);
const Color kEdgePaint = Hex(0xf4f6fa);
// The edge lines' offset from a straight's centre, in its unit width (3 on the ground).
constexpr float kEdgeLine = 0.45f;
// Tall enough that a car's box, which stands 0 to 1 above the ground, always meets it.
constexpr float kTriggerHeight = 1.0f;

// The cone is 0.8 high and centred at 0.46, so it runs from 0.06 to 0.86 and starts exactly on top
// of the base. Changing the base's thickness means moving the cone too.
Node Cone() {
  Node model("Model");
  model
      .Child(Parts::ShadowedShape("Base", "box", {0.7f, 0.06f, 0.7f}, Hex(0xff7a1a), {0, 0.03f, 0}))
      .Child(Parts::Shape("Cone", "cone", {0.52f, 0.8f, 0.52f}, Hex(0xff7a1a), {0, 0.46f, 0}))
      .Child(Parts::Shape("Band", "cylinder", {0.36f, 0.1f, 0.36f}, Hex(0xffffff), {0, 0.5f, 0}));
  return model;
}

// The rings are 0.02 wider than the drum, so they stand out from its side instead of sharing its
// surface.
Node Barrel() {
  Node model("Model");
  model
      .Child(Parts::ShadowedShape("Drum", "cylinder", {0.7f, 0.9f, 0.7f}, Hex(0x2f6fe0),
                                  {0, 0.45f, 0}))
      .Child(
          Parts::Shape("RingLow", "cylinder", {0.72f, 0.06f, 0.72f}, Hex(0xffc21a), {0, 0.25f, 0}))
      .Child(Parts::Shape("RingHigh", "cylinder", {0.72f, 0.06f, 0.72f}, Hex(0xffc21a),
                          {0, 0.65f, 0}));
  return model;
}

// The bush spans 0.37 to 1.07 and so sinks 0.03 into the tub, whose top is at 0.4, leaving no gap
// under the round shape.
Node Planter() {
  Node model("Model");
  model.Child(Parts::ShadowedShape("Tub", "box", {0.8f, 0.4f, 0.8f}, Hex(0x8a5a3b), {0, 0.2f, 0}))
      .Child(Parts::Shape("Bush", "sphere", {0.8f, 0.7f, 0.8f}, Hex(0x3f9e4a), {0, 0.72f, 0}));
  return model;
}

// The slats are 0.82 across against the box's 0.8, which makes them stick out 0.01 on every side.
Node Crate() {
  Node model("Model");
  model.Child(Parts::ShadowedShape("Box", "box", {0.8f, 0.8f, 0.8f}, Hex(0xc8934f), {0, 0.4f, 0}))
      .Child(Parts::Box("SlatLow", {0.82f, 0.1f, 0.82f}, Hex(0x9c6b36), {0, 0.15f, 0}))
      .Child(Parts::Box("SlatHigh", {0.82f, 0.1f, 0.82f}, Hex(0x9c6b36), {0, 0.65f, 0}));
  return model;
}

// The cap is centred at 0.74, the height where the barrel ends, so its upper half shows as a dome.
// The nozzles are one bar run through the barrel, showing 0.09 at each end.
Node Hydrant() {
  Node model("Model");
  model
      .Child(Parts::ShadowedShape("Foot", "cylinder", {0.5f, 0.08f, 0.5f}, Hex(0xb02722),
                                  {0, 0.04f, 0}))
      .Child(Parts::Shape("Barrel", "cylinder", {0.34f, 0.7f, 0.34f}, Hex(0xd8322c), {0, 0.39f, 0}))
      .Child(Parts::Shape("Cap", "sphere", {0.34f, 0.22f, 0.34f}, Hex(0xd8322c), {0, 0.74f, 0}))
      .Child(Parts::Box("Nozzles", {0.52f, 0.12f, 0.14f}, Hex(0xb02722), {0, 0.5f, 0}));
  return model;
}

// The lid's underside is at 0.83 - 0.03 = 0.8, the top of the can.
Node Bin() {
  Node model("Model");
  model
      .Child(
          Parts::ShadowedShape("Can", "cylinder", {0.6f, 0.8f, 0.6f}, Hex(0x2f8f5b), {0, 0.4f, 0}))
      .Child(Parts::Shape("Lid", "cylinder", {0.66f, 0.06f, 0.66f}, Hex(0x23603f), {0, 0.83f, 0}));
  return model;
}

Node Tyres() {
  Node model("Model");
  // Tyres 0.24 high are stacked 0.25 apart, at 0.12, 0.37 and 0.62, so a gap of 0.01 separates
  // them. The hub fills the middle and, at 0.76, ends 0.02 above the top tyre.
  for (int i = 0; i < 3; ++i)
    model.Child(Parts::Shape("Tyre" + std::to_string(i), "cylinder", {0.76f, 0.24f, 0.76f},
                             Hex(0x202124), {0, 0.12f + 0.25f * i, 0}));
  model.Child(
      Parts::ShadowedShape("Hub", "cylinder", {0.34f, 0.76f, 0.34f}, Hex(0x6b6e73), {0, 0.38f, 0}));
  return model;
}

}  // namespace

// A straight one unit long and wide. Its sizes across x are fractions of the road's width: at a
// width of 3 the centre line's 0.04 becomes 0.12 and an edge line's 0.02 becomes 0.06, the widths
// RoadCorner uses directly. The paint spans 0.020 to 0.024 in height, resting on the 0.02 thick
// asphalt.
Node LotTemplates::Road() {
  Node exitFx("ExitFx");
  exitFx.Position({0, 1.0f, 0})
      .Component(Parts::Burst(40, 6.0f, 1.4f, 0.22f, Hex(0xff4d6d), Hex(0x4dd2ff), 0.6f));
  Node root("Road");
  root.Tag("Road")
      .Component(Parts::Plain("Road"))
      .Component(Parts::Trigger({1.0f, kTriggerHeight, 1.0f}, {0, kTriggerHeight / 2.0f, 0}))
      .Component(Parts::Mesh("box", {1.0f, 0.02f, 1.0f}, kAsphalt, {0, 0.01f, 0}))
      .Child(Parts::Box("CentreLine", {0.04f, 0.004f, 1.0f}, kCentrePaint, {0, 0.022f, 0}))
      .Child(Parts::Box("EdgeLineLeft", {0.02f, 0.004f, 1.0f}, kEdgePaint, {-kEdgeLine, 0.022f, 0}))
      .Child(Parts::Box("EdgeLineRight", {0.02f, 0.004f, 1.0f}, kEdgePaint, {kEdgeLine, 0.022f, 0}))
      .Child(exitFx);
  return root;
}

// Built at full size, 3 by 3, with the same tag and component as a straight. CentreLineIn runs
// from x = -1.5 to 0.06, half a line's width past the middle, so it reaches the far side of
// CentreLineOut and the bend has no notch. The edge lines sit at 3 * 0.45 = 1.35, in line with
// those of a straight 3 wide.
Node LotTemplates::RoadCorner() {
  Node root("RoadCorner");
  root.Tag("Road")
      .Component(Parts::Plain("Road"))
      .Component(Parts::Trigger({3.0f, kTriggerHeight, 3.0f}, {0, kTriggerHeight / 2.0f, 0}))
      .Component(Parts::Mesh("box", {3.0f, 0.02f, 3.0f}, kAsphalt, {0, 0.01f, 0}))
      // The centre line turns from the -x side to the -z side; the outer sides get the edge
      // line of the straights that meet here.
      .Child(Parts::Box("CentreLineIn", {1.56f, 0.004f, 0.12f}, kCentrePaint, {-0.72f, 0.022f, 0}))
      .Child(Parts::Box("CentreLineOut", {0.12f, 0.004f, 1.5f}, kCentrePaint, {0, 0.022f, -0.75f}))
      .Child(Parts::Box("EdgeLineOuterX", {0.06f, 0.004f, 3.0f}, kEdgePaint,
                        {3.0f * kEdgeLine, 0.022f, 0}))
      .Child(Parts::Box("EdgeLineOuterZ", {3.0f, 0.004f, 0.06f}, kEdgePaint,
                        {0, 0.022f, 3.0f * kEdgeLine}));
  return root;
}

// The strip's underside is at y = 0 and its top at 0.004, just above the ground's surface, so the
// two never share a plane.
Node LotTemplates::BayStrip() {
  Node root("Line");
  root.Component(
      Parts::TexturedMesh({1.0f, 0.004f, 1.0f}, Hex(0xffffff), "Scene/Tex/bays", {0, 0.002f, 0}));
  return root;
}

Node LotTemplates::Ground() {
  // Centred half its thickness below zero, which puts the top face exactly at y = 0, the level the
  // other pieces stand on.
  Json mesh = Parts::TexturedMesh({1.0f, 0.01f, 1.0f}, Hex(0xffffff), "Scene/Tex/concrete",
                                  {0, -0.005f, 0});
  mesh["tiling"] = Json::array({4, 4});
  Node root("Ground");
  root.Component(mesh);
  return root;
}

// Has the tag and trigger box of a PropShell prop but no Prop component, so it does not go through
// that method. The rails run the full unit along x, so railings set one unit apart join up, with
// the posts 0.08 in from each end.
Node LotTemplates::Railing() {
  Node fence("Fence");
  fence
      .Child(
          Parts::Shape("PostLeft", "cylinder", {0.1f, 0.8f, 0.1f}, Hex(0x55595f), {0.42f, 0.4f, 0}))
      .Child(Parts::Shape("PostRight", "cylinder", {0.1f, 0.8f, 0.1f}, Hex(0x55595f),
                          {-0.42f, 0.4f, 0}))
      .Child(Parts::Box("RailLow", {1.0f, 0.07f, 0.05f}, Hex(0xf4f6fa), {0, 0.35f, 0}))
      .Child(Parts::Box("RailHigh", {1.0f, 0.07f, 0.05f}, Hex(0xff7a1a), {0, 0.65f, 0}));
  Node root("Railing");
  root.Tag("Prop")
      .Component(
          Parts::Trigger({kCellBox, kTriggerHeight, kCellBox}, {0, kTriggerHeight / 2.0f, 0}))
      .Child(fence);
  return root;
}

// The trigger is the same for each obstacle whatever the model's size, so a new model changes the
// look but not what a car runs into.
Node LotTemplates::PropShell(const std::string& name, bool wobbles, const Node& model) {
  Json prop = Parts::Plain("Prop");
  prop["canAnimation"] = wobbles;
  Node root(name);
  root.Tag("Prop")
      .Component(prop)
      .Component(
          Parts::Trigger({kCellBox, kTriggerHeight, kCellBox}, {0, kTriggerHeight / 2.0f, 0}))
      .Child(model);
  return root;
}

// Any number outside 0 to 5, negative ones included, gives the tyres. A new kind needs its own
// case, or it will look like them.
Node LotTemplates::Obstacle(int kind) {
  switch (kind) {
    case 0:
      return PropShell("Cone", true, Cone());
    case 1:
      return PropShell("Barrel", true, Barrel());
    case 2:
      return PropShell("Planter", true, Planter());
    case 3:
      return PropShell("Crate", true, Crate());
    case 4:
      // Bolted to the ground.
      return PropShell("Hydrant", false, Hydrant());
    case 5:
      return PropShell("Bin", true, Bin());
    default:
      return PropShell("Tyres", true, Tyres());
  }
}

Node LotTemplates::Woman() {
  const Color skin = Hex(0xf2c9a0);
  // The pivot is at shoulder height and the sleeve hangs half its length below it, from 1.24 down
  // to 0.8. Turning the pivot therefore swings the arm from the shoulder rather than about its
  // middle.
  auto arm = [&](const std::string& name, float x) {
    Node pivot(name);
    pivot.Position({x, 1.24f, 0})
        .Child(Parts::Box("Sleeve", {0.09f, 0.44f, 0.09f}, skin, {0, -0.22f, 0}));
    return pivot;
  };
  // The names Body, ArmLeft, ArmRight and Head are repeated in the curve paths of the Shock clip,
  // so renaming a node means changing its path as well. The arms turn by opposite angles because
  // they mirror each other across x.
  Node body("Body");
  body.Child(Parts::Box("LegLeft", {0.1f, 0.5f, 0.1f}, skin, {0.08f, 0.25f, 0}))
      .Child(Parts::Box("LegRight", {0.1f, 0.5f, 0.1f}, skin, {-0.08f, 0.25f, 0}))
      .Child(Parts::ShadowedShape("Dress", "cone", {0.58f, 0.62f, 0.58f}, Hex(0xe85d8a),
                                  {0, 0.78f, 0}))
      .Child(Parts::Box("Torso", {0.34f, 0.34f, 0.22f}, Hex(0xe85d8a), {0, 1.1f, 0}))
      .Child(Parts::Shape("Head", "sphere", {0.3f, 0.3f, 0.3f}, skin, {0, 1.44f, 0}))
      .Child(
          Parts::Shape("Hair", "sphere", {0.33f, 0.2f, 0.33f}, Hex(0x3b2a20), {0, 1.54f, -0.03f}))
      .Child(arm("ArmLeft", 0.22f))
      .Child(arm("ArmRight", -0.22f))
      .Child(Parts::Box("Bag", {0.08f, 0.22f, 0.26f}, Hex(0x6b3fa0), {-0.3f, 0.9f, 0}));

  // Both hands go up in fright and come down again.
  const Json shock = Parts::Clip(
      "Shock", "Once",
      {Parts::Curve("Body/ArmLeft", "localEulerAngles",
                    {{0.0f, {0, 0, 0}},
                     {0.2f, {0, 0, 160}},
                     {0.5f, {0, 0, 140}},
                     {0.8f, {0, 0, 160}},
                     {1.2f, {0, 0, 0}}}),
       Parts::Curve("Body/ArmRight", "localEulerAngles",
                    {{0.0f, {0, 0, 0}},
                     {0.2f, {0, 0, -160}},
                     {0.5f, {0, 0, -140}},
                     {0.8f, {0, 0, -160}},
                     {1.2f, {0, 0, 0}}}),
       Parts::Curve("Body/Head", "localScale",
                    {{0.0f, {1, 1, 1}}, {0.15f, {1.15f, 1.15f, 1.15f}}, {0.4f, {1, 1, 1}}})});
  Node root("Woman");
  // A car reaches her only from the lane she walks in, never from the next one.
  root.Component(Parts::Plain("Woman"))
      // Her box turns with her: 0.7 keeps its half diagonal inside the gap to a car parked
      // in the next cell, so turning beside a parked car is not an accident.
      .Component(Parts::Trigger({0.7f, 1.6f, 0.7f}, {0, 0.8f, 0}))
      .Component(Parts::Animation({shock}, false, "Shock"))
      .Child(body);
  return root;
}

void LotTemplates::AddAll(TemplateSet& set) {
  set.AddTemplate("Scene/Road", Road());
  set.AddTemplate("Scene/RoadCorner", RoadCorner());
  set.AddTemplate("Scene/line", BayStrip());
  set.AddTemplate("Scene/line1", Ground());
  set.AddTemplate("Scene/Railing", Railing());
  // The number becomes the last part of the path, so reordering the cases in Obstacle changes
  // which prop a stored number stands for.
  for (int kind = 0; kind < kObstacleKinds; ++kind)
    set.AddTemplate("Scene/Scene/" + std::to_string(kind), Obstacle(kind));
  set.AddTemplate("Scene/Woman", Woman());
  // The files carry the .png ending, while the meshes in BayStrip and Ground name the same
  // pictures without it. The two spellings have to be changed together.
  set.AddFile("Scene/Tex/bays.png", GroundTextures::Bays());
  set.AddFile("Scene/Tex/concrete.png", GroundTextures::Concrete());
}
