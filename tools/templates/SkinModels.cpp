/*
 * Turns a table of twelve styles into car models, one for each skin and length. Measure first
 * reduces a style and a length to a Frame, and the part builders place their boxes, drums and
 * panes from that Frame alone or with the style beside it, so a model stretches with its length
 * while lamps and wheels keep their size. Model joins the parts under the painted body, and AddAll
 * names the results. The front of the car is at positive x, and its left side at positive z.
 */
#include "SkinModels.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "Parts.h"

namespace {

constexpr float kBodyWidth = 1.5f;
constexpr float kBodyHeight = 0.42f;
constexpr float kSide = kBodyWidth / 2.0f + 0.01f;  // just outside the body's flanks
constexpr unsigned kGlass = 0x4f7596;
constexpr unsigned kWindscreen = 0xaedcf7;
constexpr unsigned kRearGlass = 0x1f2c3d;
// See-through enough that the driver shows behind the windscreen.
constexpr float kGlassAlpha = 0.42f;
constexpr unsigned kTyre = 0x1c1c20;
constexpr unsigned kTrim = 0x2a2c31;
constexpr unsigned kSkinTone = 0xf2c9a0;
constexpr unsigned kHair = 0x3b2a20;

using Frame = SkinModels::Frame;
using Style = SkinModels::Style;
using Extra = SkinModels::Extra;

// A flat strip along both flanks of the body.
std::vector<Node> FlankStrips(const std::string& name, const Frame& f, float share, float height,
                              float y, unsigned colour, float x = 0.0f) {
  // Strips are 0.02 thick and centred at 0.76, so they run from the flank at 0.75 out to 0.77.
  // Centred on the flank itself, half of each would be buried in the paint.
  const Vec3 size(f.length * share, height, 0.02f);
  return {Parts::Box(name + "L", size, Hex(colour), {x, y, kSide}),
          Parts::Box(name + "R", size, Hex(colour), {x, y, -kSide})};
}

// A disc on both doors.
std::vector<Node> DoorDiscs(const std::string& name, const Frame& f, float radius, float offset,
                            unsigned colour) {
  // Offset pushes a disc further out, so one can lie over another: with 0.0 the outer face is at
  // 0.77, with 0.01 it is at 0.78, and the second disc shows on top of the first.
  auto disc = [&](const std::string& side, float z) {
    return Parts::Drum(name + side, radius, 0.02f, Hex(colour), {f.cabinX, f.bodyMiddle, z});
  };
  return {disc("L", kSide + offset), disc("R", -kSide - offset)};
}

// Keeps the groups in order and the nodes in order within each group, which is also their order
// among the model's children.
std::vector<Node> Join(std::vector<std::vector<Node>> groups) {
  std::vector<Node> all;
  for (auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// Converts a hue from 0 to 1 to RGB at full brightness and 0.85 saturation, so no channel falls
// below 0.15. Hue 0 gives k = 5, 3, 1, which clamp to 0, 1, 1: red (1, 0.15, 0.15). Hue 1/3 gives
// k = 1, 5, 3 and so green.
Color HueColour(float hue) {
  const float k[3] = {std::fmod(5.0f + hue * 6.0f, 6.0f), std::fmod(3.0f + hue * 6.0f, 6.0f),
                      std::fmod(1.0f + hue * 6.0f, 6.0f)};
  Color c(1.0f);
  for (int i = 0; i < 3; ++i)
    c[i] = 1.0f - 0.85f * std::clamp(std::min(k[i], 4.0f - k[i]), 0.0f, 1.0f);
  return c;
}

// The values are positional and must follow the field order of Style: paint, roof, cabin share,
// shift and height, clearance, wheel radius, extra, markings, then gloss, which is left at its
// default except for style 9. A field inserted in the middle of Style shifts the values after it.
// The index is the skin's number, so reordering entries changes which car a skin shows. The
// markings are stored as functions because they can only be placed once a length has given a
// Frame.
std::vector<Style> MakeStyles() {
  std::vector<Style> styles(SkinModels::kSkinCount);
  styles[0] = {
      0xe8262d, 0x1b1b1f, 0.44f, -0.08f, 0.34f, 0.14f, 0.26f, Extra::Spoiler, [](const Frame& f) {
        return FlankStrips("Pinstripe", f, 0.9f, 0.035f, f.bodyMiddle + 0.09f, 0xffffff);
      }};
  styles[1] = {
      0xffc21a, 0xffc21a, 0.5f, -0.06f, 0.4f, 0.16f, 0.27f, Extra::TaxiSign, [](const Frame& f) {
        return Join({FlankStrips("Checks", f, 0.86f, 0.1f, f.bodyMiddle + 0.04f, 0x1b1b1f),
                     FlankStrips("ChecksLine", f, 0.86f, 0.03f, f.bodyMiddle + 0.04f, 0xffffff)});
      }};
  styles[2] = {
      0x1d2130, 0xf4f6fa, 0.5f, -0.06f, 0.4f, 0.16f, 0.27f, Extra::LightBar, [](const Frame& f) {
        return Join(
            {FlankStrips("Door", f, 0.42f, kBodyHeight * 0.8f, f.bodyMiddle, 0xf4f6fa, f.cabinX),
             FlankStrips("Line", f, 0.9f, 0.03f, f.bodyTop - 0.05f, 0x2f6fe0)});
      }};
  styles[3] = {
      0xf2f4f7, 0xf2f4f7, 0.8f, -0.07f, 0.6f, 0.16f, 0.27f, Extra::None, [](const Frame& f) {
        return Join({FlankStrips("Stripe", f, 0.92f, 0.1f, f.bodyMiddle, 0x2f7de1),
                     FlankStrips("Accent", f, 0.92f, 0.03f, f.bodyMiddle + 0.1f, 0xffb020)});
      }};
  const auto jeepSpare = [](const Frame& f) {
    Node spare("SpareWheel");
    // A quarter turn about z points the wheel's axle along the car, so it hangs flat against the
    // back. It is 0.14 thick and centred 0.08 behind the body, reaching 0.15 past it, which is
    // just the margin Measure leaves at each end. At length 4 the body ends at -1.85 and the wheel
    // at -2.
    spare.Position({-f.length / 2.0f - 0.08f, f.bodyMiddle + 0.05f, 0.0f})
        .Rotation({0.0f, 0.0f, 90.0f})
        .Component(Parts::Mesh("cylinder", {0.5f, 0.14f, 0.5f}, Hex(kTyre)));
    return std::vector<Node>{spare};
  };
  styles[4] = {0x3fae3a, 0x2f3420, 0.56f, -0.1f, 0.44f, 0.26f, 0.33f, Extra::RoofRack, jeepSpare};
  styles[5] = {
      0xff77b4, 0xffffff, 0.5f, -0.04f, 0.42f, 0.16f, 0.27f, Extra::None, [](const Frame& f) {
        std::vector<Node> dots;
        for (int i = 0; i < 2; ++i) {
          // The two dots sit at 0.23 of the body's length on either side of the middle: i = 0
          // gives -0.23, i = 1 gives 0.23.
          const float x = (i - 0.5f) * f.length * 0.46f;
          dots.push_back(Parts::Drum("DotL" + std::to_string(i), 0.11f, 0.02f, Hex(0xffffff),
                                     {x, f.bodyMiddle, kSide}));
          dots.push_back(Parts::Drum("DotR" + std::to_string(i), 0.11f, 0.02f, Hex(0xffffff),
                                     {x, f.bodyMiddle, -kSide}));
          // The roof panel's top is 0.055 above roofTop, so a disc 0.02 thick centred at 0.06
          // shows just over it. The two dots lie diagonally, one behind on the right and one ahead
          // on the left.
          dots.push_back(Parts::Shape("DotTop" + std::to_string(i), "cylinder",
                                      {0.22f, 0.02f, 0.22f}, Hex(0xffffff),
                                      {f.cabinX + (i - 0.5f) * f.cabinLength * 0.4f,
                                       f.roofTop + 0.06f, (i - 0.5f) * 0.5f}));
        }
        return dots;
      }};
  styles[6] = {
      0x1a1b22, 0x1b1b1f, 0.62f, -0.06f, 0.36f, 0.15f, 0.26f, Extra::None, [](const Frame& f) {
        return FlankStrips("Chrome", f, 0.94f, 0.03f, f.bodyMiddle + 0.08f, 0xdfe4ec);
      }};
  styles[7] = {
      0x1f6fe0, 0x1f6fe0, 0.44f, -0.08f, 0.34f, 0.14f, 0.26f, Extra::Spoiler, [](const Frame& f) {
        // Each stripe lies on the body's top, from bodyTop to 0.02 above it, and runs the full
        // length, so the cabin covers its middle part.
        const Vec3 size(f.length, 0.02f, 0.16f);
        return std::vector<Node>{
            Parts::Box("RacingStripeL", size, Hex(0xffffff), {0, f.bodyTop + 0.01f, 0.22f}),
            Parts::Box("RacingStripeR", size, Hex(0xffffff), {0, f.bodyTop + 0.01f, -0.22f})};
      }};
  styles[8] = {0x4d5a2c,
               0x2f3420,
               0.56f,
               -0.1f,
               0.44f,
               0.26f,
               0.33f,
               Extra::RoofRack,
               [jeepSpare](const Frame& f) {
                 const unsigned patches[3] = {0x7a8a45, 0x8a6d3f, 0x2f3420};
                 std::vector<Node> parts = jeepSpare(f);
                 for (int i = 0; i < 3; ++i) {
                   const float x = (i - 1) * f.length * 0.28f;
                   const Vec3 size(f.length * 0.18f, 0.16f, 0.02f);
                   // The middle patch sits higher than the outer two, to break up the row.
                   const float y = f.bodyMiddle + (i % 2 ? 0.06f : -0.05f);
                   parts.push_back(Parts::Box("PatchL" + std::to_string(i), size, Hex(patches[i]),
                                              {x, y, kSide}));
                   // Both the position and the colour index run backwards here, so the two flanks
                   // show the same colour at the same x: 0x7a8a45 is at the back on both, as
                   // PatchL0 and PatchR2.
                   parts.push_back(Parts::Box("PatchR" + std::to_string(i), size,
                                              Hex(patches[2 - i]), {-x, y, -kSide}));
                 }
                 return parts;
               }};
  styles[9] = {0xd08a12,
               0xf2c14a,
               0.44f,
               -0.08f,
               0.34f,
               0.14f,
               0.26f,
               Extra::Spoiler,
               [](const Frame& f) {
                 return FlankStrips("Gilt", f, 0.9f, 0.05f, f.bodyMiddle + 0.06f, 0xf2c14a);
               },
               0.95f};
  styles[10] = {
      0xff8614, 0x1b1b1f, 0.48f, -0.06f, 0.38f, 0.16f, 0.27f, Extra::Spoiler, [](const Frame& f) {
        // A race number's roundel on each door, and a bonnet stripe.
        return Join({DoorDiscs("Ring", f, 0.2f, 0.0f, 0x1b1b1f),
                     DoorDiscs("Roundel", f, 0.16f, 0.01f, 0xffffff),
                     {Parts::Box("BonnetStripe", {f.length * 0.3f, 0.02f, 0.3f}, Hex(0x1b1b1f),
                                 {f.length * 0.33f, f.bodyTop + 0.01f, 0.0f})}});
      }};
  styles[11] = {
      0xffffff, 0xffffff, 0.48f, -0.05f, 0.4f, 0.16f, 0.27f, Extra::Spoiler, [](const Frame& f) {
        constexpr int kBands = 6;
        std::vector<Node> bands;
        // Six equal bands cover the whole body. With a body of 3.7 each is about 0.617 wide and
        // the first is centred at about -1.54.
        const float width = f.length / kBands;
        for (int i = 0; i < kBands; ++i) {
          const float x = -f.length / 2.0f + width * (i + 0.5f);
          // One box wraps the top and both flanks: it is 0.01 wider than the body on each side and
          // 0.005 higher, and reaches 0.6 of the body's height down. The hue is scaled by 0.85, so
          // the last band gets about 0.71, a violet blue, and doesn't come round to red again.
          bands.push_back(Parts::Box("Band" + std::to_string(i),
                                     {width, kBodyHeight * 0.6f, kBodyWidth + 0.02f},
                                     HueColour(i / static_cast<float>(kBands) * 0.85f),
                                     {x, f.bodyTop - kBodyHeight * 0.3f + 0.005f, 0}));
        }
        return bands;
      }};
  return styles;
}

}  // namespace

const std::vector<SkinModels::Style>& SkinModels::Styles() {
  // Built once, on the first call; the reference stays valid for the rest of the run.
  static const std::vector<Style> styles = MakeStyles();
  return styles;
}

// The body is 0.3 shorter than its cells, leaving 0.15 free at each end. Heights count from the
// ground at -0.5. For style 0 at length 4: length 3.7, body from -0.36 to 0.06, roof at 0.4, cabin
// 1.628 long.
SkinModels::Frame SkinModels::Measure(const Style& style, int length) {
  Frame f{};
  f.length = static_cast<float>(length) - 0.3f;
  f.bodyBottom = -0.5f + style.clearance;
  f.bodyTop = f.bodyBottom + kBodyHeight;
  f.bodyMiddle = (f.bodyBottom + f.bodyTop) / 2.0f;
  f.cabinLength = f.length * style.cabinShare;
  // The cabin sits back from the middle, so the bonnet is longer than the boot, but never
  // hangs over the body's back.
  f.cabinX = std::max(f.length * (style.cabinShift - 0.06f),
                      -f.length / 2.0f + f.cabinLength / 2.0f + 0.12f);
  f.roofTop = f.bodyTop + style.cabinHeight;
  f.wheelRadius = style.wheelRadius;
  return f;
}

std::vector<Node> SkinModels::Wheels(const Frame& f) {
  // Wheels touch the ground at -0.5, and their outer edge stays 0.16 inside the body's end. They
  // are 0.24 wide and centred at 0.67, so they stick out 0.04 beyond the flank, further than the
  // flank strips.
  const float x = f.length / 2.0f - 0.16f - f.wheelRadius;
  const float y = -0.5f + f.wheelRadius;
  const float z = kBodyWidth / 2.0f - 0.08f;
  const Color tyre = Hex(kTyre);
  return {Parts::Drum("WheelFrontLeft", f.wheelRadius, 0.24f, tyre, {x, y, z}),
          Parts::Drum("WheelFrontRight", f.wheelRadius, 0.24f, tyre, {x, y, -z}),
          Parts::Drum("WheelBackLeft", f.wheelRadius, 0.24f, tyre, {-x, y, z}),
          Parts::Drum("WheelBackRight", f.wheelRadius, 0.24f, tyre, {-x, y, -z})};
}

std::vector<Node> SkinModels::Lights(const Frame& f) {
  // The lamps sit on the body's corners and stand a little proud of its top, so the slanted
  // camera sees them from above whichever way the car faces. Both glow whatever the light:
  // warm white at the front, red at the back, the quickest tell of which way a car points.
  const Vec3 size(0.24f, 0.14f, 0.44f);
  // The lamp's outer face is 0.03 past the body's end and its top 0.035 above the body. Across, it
  // spans 0.27 to 0.71.
  const float x = f.length / 2.0f - size.x / 2.0f + 0.03f;
  const float y = f.bodyTop - size.y / 2.0f + 0.035f;
  const float z = kBodyWidth / 2.0f - size.z / 2.0f - 0.04f;
  const auto lamp = [&](const std::string& name, float at, float side, unsigned colour) {
    Json mesh = Parts::Mesh("roundedBox", size, Hex(colour));
    mesh["unlit"] = true;
    Node node(name);
    node.Position({at, y, side}).Component(mesh);
    // A dark housing a little larger than the lamp rims it, so it stands out on any paint.
    node.Child(Parts::Box("Housing", size + Vec3(0.06f, -0.02f, 0.08f), Hex(kTrim),
                          {0.0f, -0.015f, 0.0f}));
    return node;
  };
  return {lamp("HeadlightLeft", x, z, 0xfffbe8), lamp("HeadlightRight", x, -z, 0xfffbe8),
          // A dark grille between the headlights, on the nose.
          Parts::Box("Grille", {0.05f, 0.12f, kBodyWidth - 2.0f * size.z - 0.2f}, Hex(kTrim),
                     {f.length / 2.0f + 0.01f, f.bodyMiddle, 0.0f}),
          lamp("TaillightLeft", -x, z, 0xe8242a), lamp("TaillightRight", -x, -z, 0xe8242a),
          // A dark lid edge between the tail lights: the back end reads dark and red.
          Parts::Box("BootEdge", {0.16f, 0.03f, kBodyWidth - 2.0f * size.z - 0.12f}, Hex(kTrim),
                     {-f.length / 2.0f + 0.1f, f.bodyTop + 0.005f, 0.0f})};
}

std::vector<Node> SkinModels::ExtraParts(Extra extra, const Frame& f) {
  switch (extra) {
    case Extra::Spoiler: {
      const float x = -f.length / 2.0f + 0.15f;
      // The stands rise from the body's top to the blade's centre, 0.2 up, so the three boxes join
      // without a gap.
      return {Parts::Box("Spoiler", {0.26f, 0.05f, 1.4f}, Hex(0x1b1b1f), {x, f.bodyTop + 0.2f, 0}),
              Parts::Box("SpoilerStandLeft", {0.06f, 0.2f, 0.06f}, Hex(0x1b1b1f),
                         {x, f.bodyTop + 0.1f, 0.5f}),
              Parts::Box("SpoilerStandRight", {0.06f, 0.2f, 0.06f}, Hex(0x1b1b1f),
                         {x, f.bodyTop + 0.1f, -0.5f})};
    }
    case Extra::TaxiSign:
      // The sign's underside is 0.03 above roofTop, inside the roof panel, which reaches 0.055, so
      // it doesn't seem to float. The light bar starts at the same height.
      return {Parts::Box("TaxiSign", {0.3f, 0.16f, 0.62f}, Hex(0xfff3b0),
                         {f.cabinX, f.roofTop + 0.11f, 0})};
    case Extra::LightBar:
      return {Parts::Box("LightRed", {0.26f, 0.1f, 0.5f}, Hex(0xe8262d),
                         {f.cabinX, f.roofTop + 0.08f, 0.26f}),
              Parts::Box("LightBlue", {0.26f, 0.1f, 0.5f}, Hex(0x2f6fe0),
                         {f.cabinX, f.roofTop + 0.08f, -0.26f})};
    case Extra::RoofRack:
      return {Parts::Box("RoofRack", {f.cabinLength * 0.8f, 0.05f, 1.3f}, Hex(0x3a3d42),
                         {f.cabinX, f.roofTop + 0.12f, 0})};
    case Extra::None:
      break;
  }
  return {};
}

// A pane of glass leaning from the body's top at `low` (x) up to the roof at `high`.
Node SkinModels::Pane(const std::string& name, const Frame& f, float low, float high,
                      unsigned colour, float alpha) {
  // The pane is a box as long as the slope, centred midway between foot and roof edge. A rise of
  // 0.34 and a run of 0.55 give a length of about 0.65 and an angle of about 32 degrees.
  const float rise = f.roofTop - f.bodyTop;
  const float run = std::abs(low - high);
  const float tilt = glm::degrees(std::atan2(rise, run)) * (low > high ? 1.0f : -1.0f);
  Json mesh = Parts::Mesh("box", {std::hypot(rise, run), 0.04f, 1.24f}, Hex(colour, alpha));
  mesh["gloss"] = Number(0.9);
  Node pane(name);
  pane.Position({(low + high) / 2.0f, (f.bodyTop + f.roofTop) / 2.0f, 0.0f})
      .Rotation({0.0f, 0.0f, tilt})
      .Component(mesh);
  return pane;
}

std::vector<Node> SkinModels::Cabin(const Style& style, const Frame& f) {
  const float glassHeight = f.roofTop - f.bodyTop;
  const float front = f.cabinX + f.cabinLength / 2.0f;
  const float back = f.cabinX - f.cabinLength / 2.0f;
  // The windscreen leans well forward over the bonnet, large and light, and the rear window
  // leans only a little and is dark: from above the front of the cabin is a bright slope,
  // its back a short dark one.
  const float screenRun = std::min(0.55f, f.cabinLength * 0.5f);
  const float roofFront = front - screenRun * 0.45f;
  const float roofBack = back + 0.1f;
  Node glass = Parts::Shape("Cabin", "roundedBox", {roofFront - roofBack, glassHeight, 1.3f},
                            Hex(kGlass, kGlassAlpha),
                            {(roofFront + roofBack) / 2.0f, (f.bodyTop + f.roofTop) / 2.0f, 0.0f});
  Json roofMesh =
      Parts::Mesh("roundedBox", {(roofFront - roofBack) * 0.96f, 0.07f, 1.26f}, Hex(style.roof));
  roofMesh["gloss"] = Number(style.gloss);
  Node roof("Roof");
  roof.Position({(roofFront + roofBack) / 2.0f, f.roofTop + 0.02f, 0.0f}).Component(roofMesh);
  // The driver sits behind the windscreen on the left, facing forward: hair at the back of
  // the head.
  const float headSize = std::min(0.34f, glassHeight * 0.85f);
  const Vec3 head(roofFront - headSize * 0.5f, f.bodyTop + headSize * 0.55f, 0.3f);
  return {Pane("Windscreen", f, roofFront + screenRun, roofFront, kWindscreen, 0.92f),
          Pane("RearWindow", f, roofBack - 0.12f, roofBack, kRearGlass, 0.95f),
          glass,
          roof,
          Parts::Shape("DriverHead", "sphere", Vec3(headSize), Hex(kSkinTone), head),
          Parts::Shape("DriverHair", "sphere", {headSize * 0.9f, headSize * 0.5f, headSize * 1.02f},
                       Hex(kHair), head + Vec3(-headSize * 0.14f, headSize * 0.3f, 0.0f))};
}

Node SkinModels::Model(const Style& style, int length) {
  // The root stays at the car's centre and the body is shifted by the mesh's own centre instead,
  // so the children can use Frame coordinates unchanged. Moving the root would move every part
  // with it.
  const Frame f = Measure(style, length);
  Json paint = Parts::Mesh("roundedBox", {f.length, kBodyHeight, kBodyWidth}, Hex(style.paint),
                           {0.0f, f.bodyMiddle, 0.0f});
  paint["cornerRadius"] = Number(0.14);
  paint["blobShadow"] = true;
  paint["gloss"] = Number(style.gloss);
  Node root("Skin");
  root.Component(paint).Component(Parts::Plain("InitCarColor"));
  // One dark band round the body's foot reads as both bumpers and the sills.
  root.Child(Parts::Box("Bumpers", {f.length + 0.08f, 0.12f, kBodyWidth - 0.06f}, Hex(kTrim),
                        {0.0f, f.bodyBottom + 0.05f, 0.0f}));
  root.Children(Cabin(style, f)).Children(Wheels(f)).Children(Lights(f));
  root.Children(ExtraParts(style.extra, f));
  // Markings may be left unset in a style, and calling an empty std::function would throw.
  if (style.markings) root.Children(style.markings(f));
  return root;
}

// Both lengths are included, and a minimum above the maximum adds nothing. Names count skins from
// 1 while the table counts from 0: style 0 at length 3 becomes "Car/1/3x2".
void SkinModels::AddAll(TemplateSet& set, int minLength, int maxLength) {
  const std::vector<Style>& styles = Styles();
  for (size_t skin = 0; skin < styles.size(); ++skin)
    for (int length = minLength; length <= maxLength; ++length)
      set.AddTemplate("Car/" + std::to_string(skin + 1) + "/" + std::to_string(length) + "x2",
                      Model(styles[skin], length));
}
