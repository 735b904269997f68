/*
 * Builds scenery models from boxes, cylinders, spheres and cones, as node trees handed back to the
 * caller. A builder leaves its root's position and rotation unset, because the theme code sets
 * them when placing the piece; a tilt that the model itself needs sits on a child. Parts are
 * centred on their positions, so one of height h stands on the ground at y = h / 2. A size, where
 * taken, first becomes a height or scale from which the parts are placed, so they move together as
 * it changes.
 */
#include "ThemeProps.h"

#include "Parts.h"

namespace {

// Building and Lamp pick between this and Parts::Mesh with equal dimensions, so being lit changes
// the surface and not the shape.
Json Glow(const std::string& shape, const Vec3& size, unsigned colour) {
  Json mesh = Parts::Mesh(shape, size, Hex(colour));
  mesh["unlit"] = true;
  return mesh;
}

Node Item(const std::string& name) {
  return Node(name);
}

}  // namespace

// The crown must overlap the trunk: at size 0 the trunk ends at 1.2 and the crown reaches down to
// 1.7 - 0.75 = 0.95.
Node ThemeProps::RoundTree(const std::string& name, unsigned crown, float size) {
  const float h = 1.2f + size;
  return Item(name)
      .Child(Parts::Shape("Trunk", "cylinder", {0.25f, h, 0.25f}, Hex(0x7a5232), {0, h / 2, 0}))
      .Child(Parts::ShadowedShape("Crown", "sphere", {1.6f + size, 1.5f + size, 1.6f + size},
                                  Hex(crown), {0, h + 0.5f, 0}));
}

Node ThemeProps::Pine(const std::string& name, unsigned needles, bool snowy, float size) {
  const float h = 2.2f + 1.4f * size;
  Node pine = Item(name);
  pine.Child(Parts::Shape("Trunk", "cylinder", {0.22f, 0.6f, 0.22f}, Hex(0x6b4a2e), {0, 0.3f, 0}))
      .Child(Parts::ShadowedShape("Needles", "cone", {1.4f, h, 1.4f}, Hex(needles),
                                  {0, 0.5f + h / 2, 0}));
  // The cap spans 0.62h to 1.02h of the needles' height, so its tip pokes out above theirs instead
  // of being buried inside.
  if (snowy)
    pine.Child(Parts::Shape("Snow", "cone", {0.7f, h * 0.4f, 0.7f}, Hex(0xf7fbff),
                            {0, 0.5f + h * 0.82f, 0}));
  return pine;
}

Node ThemeProps::Palm(const std::string& name, float size) {
  const float h = 2.6f + size;
  Node palm = Item(name);
  palm.Child(Parts::Shape("Trunk", "cylinder", {0.22f, h, 0.22f}, Hex(0x9c7a4f), {0, h / 2, 0}));
  for (int i = 0; i < 4; ++i) {
    Node leaf("Leaf" + std::to_string(i));
    // The node is the hinge at the trunk's top, turned a quarter per leaf. The blade's offset of
    // 0.6 is just under half its 1.3 length, so its inner end stays at the hinge when tilted.
    leaf.Position({0, h, 0})
        .Rotation({25.0f, 90.0f * i, 0})
        .Child(Parts::Box("Blade", {0.3f, 0.05f, 1.3f}, Hex(0x3f9e4a), {0, 0, 0.6f}));
    palm.Child(leaf);
  }
  return palm;
}

Node ThemeProps::Building(const std::string& name, unsigned wall, bool litWindows, float size) {
  const float h = 3.0f + 4.0f * size;
  Node building = Item(name);
  building.Child(Parts::ShadowedShape("Walls", "box", {2.6f, h, 2.6f}, Hex(wall), {0, h / 2, 0}))
      .Child(Parts::Box("Roof", {2.8f, 0.2f, 2.8f}, Hex(0x4a4d55), {0, h + 0.1f, 0}));
  // One box serves both window sides: at 2.64 wide it shows 0.02 beyond the 2.6 walls at each x
  // face, while its 1.6 depth stays hidden inside them along z.
  Node windows("Windows");
  windows.Position({0, h / 2, 0})
      .Component(litWindows ? Glow("box", {2.64f, h * 0.7f, 1.6f}, 0xffd36b)
                            : Parts::Mesh("box", {2.64f, h * 0.7f, 1.6f}, Hex(0x7fa7c9)));
  return building.Child(windows);
}

Node ThemeProps::Lamp(const std::string& name, bool lit) {
  Node lamp = Item(name);
  lamp.Child(Parts::Shape("Pole", "cylinder", {0.12f, 2.6f, 0.12f}, Hex(0x3a3d42), {0, 1.3f, 0}));
  Node bulb("Bulb");
  bulb.Position({0, 2.7f, 0})
      .Component(lit ? Glow("sphere", {0.4f, 0.4f, 0.4f}, 0xfff1b0)
                     : Parts::Mesh("sphere", {0.4f, 0.4f, 0.4f}, Hex(0xf4f6fa)));
  return lamp.Child(bulb);
}

Node ThemeProps::Umbrella(const std::string& name, unsigned canopy) {
  return Item(name)
      .Child(Parts::Shape("Pole", "cylinder", {0.08f, 1.8f, 0.08f}, Hex(0xf4f6fa), {0, 0.9f, 0}))
      .Child(Parts::ShadowedShape("Canopy", "cone", {1.8f, 0.5f, 1.8f}, Hex(canopy), {0, 1.9f, 0}))
      .Child(Parts::Box("Towel", {0.8f, 0.02f, 1.6f}, Hex(0x4dd2ff), {0.9f, 0.01f, 0}));
}

Node ThemeProps::Snowman(const std::string& name) {
  return Item(name)
      .Child(
          Parts::ShadowedShape("Base", "sphere", {1.0f, 1.0f, 1.0f}, Hex(0xf7fbff), {0, 0.5f, 0}))
      .Child(Parts::Shape("Head", "sphere", {0.65f, 0.65f, 0.65f}, Hex(0xf7fbff), {0, 1.25f, 0}))
      .Child(Parts::Shape("Hat", "cylinder", {0.42f, 0.35f, 0.42f}, Hex(0x1b1b1f), {0, 1.7f, 0}))
      .Child(Parts::Shape("Nose", "cone", {0.1f, 0.25f, 0.1f}, Hex(0xff7a1a), {0, 1.25f, 0.35f}));
}

// The arms hang at fractions of the stem's height but keep their own lengths, so a taller cactus
// carries them higher without stretching them.
Node ThemeProps::Cactus(const std::string& name, float size) {
  const float h = 1.6f + size;
  return Item(name)
      .Child(
          Parts::ShadowedShape("Stem", "cylinder", {0.4f, h, 0.4f}, Hex(0x4f9a4a), {0, h / 2, 0}))
      .Child(Parts::Shape("ArmLeft", "cylinder", {0.26f, 0.7f, 0.26f}, Hex(0x4f9a4a),
                          {0.36f, h * 0.6f, 0}))
      .Child(Parts::Shape("ArmRight", "cylinder", {0.26f, 0.6f, 0.26f}, Hex(0x4f9a4a),
                          {-0.36f, h * 0.45f, 0}));
}

Node ThemeProps::Rock(const std::string& name, unsigned stone, float size) {
  const float s = 0.8f + size;
  return Item(name).Child(
      Parts::Shape("Stone", "sphere", {s * 1.3f, s * 0.7f, s}, Hex(stone), {0, s * 0.3f, 0}));
}

Node ThemeProps::Container(const std::string& name, unsigned paint) {
  return Item(name)
      .Child(Parts::ShadowedShape("Box", "box", {2.4f, 1.3f, 1.2f}, Hex(paint), {0, 0.65f, 0}))
      .Child(Parts::Box("Doors", {0.04f, 1.2f, 1.1f}, Hex(0xd9dde3), {1.21f, 0.65f, 0}));
}

// The cylinder is laid on its side, so its radius of 0.45 is the height that rests it on the
// ground. The tilt is on the inner node because Scatter sets the root's rotation.
Node ThemeProps::HayBale(const std::string& name) {
  Node bale("Bale");
  bale.Position({0, 0.45f, 0})
      .Rotation({90.0f, 0, 0})
      .Component(Parts::Mesh("cylinder", {0.9f, 1.1f, 0.9f}, Hex(0xe3c26b)));
  return Item(name).Child(bale);
}

Node ThemeProps::Lollipop(const std::string& name, unsigned candy, float size) {
  const float h = 1.6f + size;
  Node sweet("Sweet");
  // Stands the disc on edge, centred on the stick's top; as with the hay bale, the root stays free
  // for Scatter's turn.
  sweet.Position({0, h, 0})
      .Rotation({90.0f, 0, 0})
      .Component(Parts::Mesh("cylinder", {1.6f, 0.24f, 1.6f}, Hex(candy)));
  return Item(name)
      .Child(Parts::Shape("Stick", "cylinder", {0.14f, h, 0.14f}, Hex(0xffffff), {0, h / 2, 0}))
      .Child(sweet);
}

Node ThemeProps::Gumdrop(const std::string& name, unsigned candy, float size) {
  const float s = 1.2f + 0.8f * size;
  return Item(name).Child(
      Parts::ShadowedShape("Drop", "sphere", {s, s * 0.9f, s}, Hex(candy), {0, s * 0.35f, 0}));
}

Node ThemeProps::Gate() {
  // The curve finds its target by name, so "Lamp" must match the child below. Equal first and last
  // keys let the loop repeat without a jump.
  Json blink = Parts::Clip(
      "Blink", "Loop",
      {Parts::Curve("Lamp", "localScale",
                    {{0.0f, {1, 1, 1}}, {0.5f, {0.55f, 0.55f, 0.55f}}, {1.0f, {1, 1, 1}}})});
  Node lamp("Lamp");
  lamp.Position({0, 1.3f, 0}).Component(Glow("sphere", {0.2f, 0.2f, 0.2f}, 0xff4d4d));
  Node arm("Arm");
  // The arm is modelled upright from its pivot, and -90 about z lays it along +x, reaching 3.3
  // from the post. The stripes are 0.01 thicker than the bar so that they show on its faces.
  arm.Position({0, 1.05f, 0})
      .Rotation({0, 0, -90.0f})
      .Component(Parts::Plain("Barrier"))
      .Child(Parts::Box("Bar", {0.12f, 3.3f, 0.12f}, Hex(0xe8262d), {0, 1.65f, 0}))
      .Child(Parts::Box("Stripe", {0.13f, 0.5f, 0.13f}, Hex(0xffffff), {0, 1.2f, 0}))
      .Child(Parts::Box("StripeEnd", {0.13f, 0.5f, 0.13f}, Hex(0xffffff), {0, 2.4f, 0}));
  Node gate("Gate");
  gate.Component(Parts::Animation({blink}, true))
      .Child(Parts::Box("Post", {0.3f, 1.2f, 0.3f}, Hex(0xf4f6fa), {0, 0.6f, 0}))
      .Child(lamp)
      .Child(arm);
  return gate;
}
