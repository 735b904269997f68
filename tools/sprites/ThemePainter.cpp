/*
 * Paints landscape thumbnails from code. Draw works out how many units wide a picture 100 units
 * high must be, and DrawScene picks one scene function by theme index. Each scene paints from back
 * to front, sky first and road last, with y growing downwards, so a later fill hides an earlier
 * one and the order of calls is part of the picture. Horizontal positions come from the width, as
 * fractions of it, loops up to it or scatterings across it. DrawLocked dims the finished picture
 * and lays a padlock on it.
 */
#include "ThemePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "UiPainter.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHeight = 100.0f;  // every scene is laid out 100 units high
// Buildings are measured upwards from this line and sky gradients end on it. The asphalt in Road
// sits at a fixed 95, so moving this value alone would part the kerb from the road.
constexpr float kRoadTop = 82.0f;

using Colour = Paint::Colour;
Colour Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return Paint::Hex(rgb, alpha);
}

// A fixed sequence of numbers in 0..1 so that scatterings are the same on every run.
class Scatter {
 public:
  // Unsigned arithmetic wraps modulo 2^32, so any seed is valid, and the large factor sends
  // neighbouring seeds such as 11 and 12 to distant states.
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // Steps a linear congruential generator and keeps the top 24 bits, which a float holds exactly.
  // Dividing by 2^24 gives 0 up to but not including 1; Building relies on both ends of that
  // range.
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0f;
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }

 private:
  std::uint32_t state_;
};

// Holds the canvas by reference, so the canvas must outlive it; Draw keeps both as locals in that
// order.
struct Scene {
  Canvas& canvas;
  float width;  // in units
};

void Sky(Scene& s, std::uint32_t top, std::uint32_t bottom) {
  // Box takes a centre and half extents, so this one spans y = -10 to 110 and overshoots both
  // sides, leaving no edge of the canvas unpainted.
  s.canvas.Fill(Shape::Box({s.width / 2, 50}, {s.width, 60}),
                Paint::Linear({0, 0}, {0, kRoadTop}, Hex(top), Hex(bottom)));
}

// Ground whose top edge follows y = base + height(x): hills, dunes, waves.
Shape Terrain(float base, std::function<float(float)> height) {
  // A shape is a function that is negative inside and positive outside. Here a point below the
  // ground line has the larger y, so y - p.y is negative there and the ground fills downwards.
  return Shape([base, height = std::move(height)](glm::vec2 p) {
    float y = base + height(p.x);
    // The two samples lie one unit apart, so their difference is the slope. Dividing by sqrt(1 +
    // slope²) turns the vertical gap into roughly the perpendicular distance: on a slope of 1, a
    // gap of 10 becomes 7.07.
    float slope = (height(p.x + 0.5f) - height(p.x - 0.5f));
    return (y - p.y) / std::sqrt(1.0f + slope * slope);
  });
}

Shape Hills(float base, float amplitude, float wavelength, float phase) {
  return Terrain(base, [=](float x) {
    return -amplitude * (0.6f * std::sin(x / wavelength * 2 * kPi + phase) +
                         0.4f * std::sin(x / wavelength * 4.3f + phase * 1.7f));
  });
}

// Scenes call this last so that the asphalt covers the feet of the scenery. The kerb spans 81.4 to
// 84.6 and the asphalt starts at 82.5, so painting the kerb first leaves a strip 1.1 units high in
// view.
void Road(Scene& s, std::uint32_t asphalt, std::uint32_t kerb, std::uint32_t line) {
  s.canvas.Fill(Shape::Box({s.width / 2, kRoadTop + 1}, {s.width, 1.6f}), Hex(kerb));
  s.canvas.Fill(
      Shape::Box({s.width / 2, 95}, {s.width, 12.5f}),
      Paint::Linear({0, kRoadTop}, {0, 100}, Hex(asphalt), Paint::Shade(Hex(asphalt), 0.8f)));
  // Dashes are 9 units long (half extent 4.5) on a pitch of 18, which makes the gaps 9 as well.
  for (float x = 4; x < s.width; x += 18) {
    s.canvas.Fill(Shape::Box({x, 92}, {4.5f, 0.9f}, 0.9f), Hex(line));
  }
}

void Cloud(Scene& s, glm::vec2 at, float size, Colour colour) {
  // The puffs are joined before filling because callers pass translucent colours: separate fills
  // would blend twice where they overlap and show the seams. The box squares off the underside at
  // about at.y + size.
  Shape cloud =
      Shape::Circle(at, size) | Shape::Circle(at + glm::vec2(size, size * 0.25f), size * 0.8f) |
      Shape::Circle(at + glm::vec2(-size, size * 0.3f), size * 0.7f) |
      Shape::Box(at + glm::vec2(0, size * 0.55f), {size * 1.6f, size * 0.45f}, size * 0.45f);
  s.canvas.Fill(cloud, colour);
}

void Sun(Scene& s, glm::vec2 at, float radius, std::uint32_t colour) {
  // The glow reaches beyond the disc and has to go under it, or it would blur the crisp edge.
  s.canvas.Soft(Shape::Circle(at, radius * 1.6f), Hex(colour, 0.35f), radius * 0.8f);
  s.canvas.Fill(Shape::Circle(at, radius), Hex(colour));
}

// `ground` is the foot of the trunk. The trunk reaches 0.9 of the size upwards while the crown
// begins at about 0.63, so the crown, painted second, hides the trunk's top.
void RoundTree(Scene& s, glm::vec2 ground, float size, std::uint32_t leaves) {
  s.canvas.Fill(Shape::Box(ground - glm::vec2(0, size * 0.45f), {size * 0.12f, size * 0.45f}, 0.5f),
                Hex(0x7a4a2a));
  glm::vec2 crown = ground - glm::vec2(0, size * 1.25f);
  Shape ball = Shape::Circle(crown, size * 0.62f) |
               Shape::Circle(crown + glm::vec2(-size * 0.35f, size * 0.2f), size * 0.45f) |
               Shape::Circle(crown + glm::vec2(size * 0.38f, size * 0.18f), size * 0.45f);
  s.canvas.Fill(ball,
                Paint::Linear(crown - glm::vec2(0, size * 0.6f), crown + glm::vec2(0, size * 0.6f),
                              Paint::Shade(Hex(leaves), 1.25f), Paint::Shade(Hex(leaves), 0.8f)));
}

void PineTree(Scene& s, glm::vec2 ground, float size, std::uint32_t needles, bool snowy) {
  s.canvas.Fill(Shape::Box(ground - glm::vec2(0, size * 0.15f), {size * 0.1f, size * 0.2f}),
                Hex(0x6b4226));
  // Tiers go from the bottom up, each narrower and lighter, and each covers the tip below it. In
  // multiples of the size, tier 0 spans 0.25 to 0.87 above the ground and tier 1 starts at 0.67,
  // an overlap of 0.2.
  for (int tier = 0; tier < 3; ++tier) {
    float base = ground.y - size * (0.25f + tier * 0.42f);
    float half = size * (0.55f - tier * 0.13f);
    Shape layer = Shape::Polygon(
        {{ground.x - half, base}, {ground.x + half, base}, {ground.x, base - size * 0.62f}});
    s.canvas.Fill(layer, Paint::Shade(Hex(needles), 0.85f + tier * 0.12f));
    if (snowy) {
      // HalfPlane keeps the side its normal points away from, so {0, 1} keeps what lies above the
      // line. That leaves snow on the top 0.26 of a tier 0.62 high.
      s.canvas.Fill(layer & Shape::HalfPlane({0, base - size * 0.36f}, {0, 1}), Hex(0xf4f9ff));
    }
  }
}

void Building(Scene& s, float x, float width, float height, std::uint32_t wall,
              std::uint32_t window, float lit) {
  float top = kRoadTop - height;
  s.canvas.Fill(Shape::Box({x, top + height / 2}, {width / 2, height / 2}),
                Paint::Linear({0, top}, {0, kRoadTop}, Paint::Shade(Hex(wall), 1.1f), Hex(wall)));
  s.canvas.Fill(Shape::Box({x, top + 0.8f}, {width / 2 + 0.6f, 0.8f}),
                Paint::Shade(Hex(wall), 0.75f));
  // Seeding from position and height gives each building its own window pattern that stays the
  // same between runs. The sum must not be negative, since converting a negative float to an
  // unsigned type is undefined.
  Scatter scatter(static_cast<std::uint32_t>(x * 13 + height));
  for (float wy = top + 4; wy < kRoadTop - 4; wy += 6) {
    // The margins decide the number of columns: a width of 14 gives windows at x - 3.5 and x +
    // 1.5, a width of 10 only one at x - 1.5.
    for (float wx = x - width / 2 + 3.5f; wx < x + width / 2 - 2; wx += 5) {
      // As Next() lies in 0 to just under 1, a `lit` of 0 lights no window and 1 lights them all;
      // 0.55 lights a little over half.
      bool on = scatter.Next() < lit;
      s.canvas.Fill(Shape::Box({wx, wy}, {1.4f, 1.8f}, 0.4f),
                    on ? Hex(window) : Paint::Shade(Hex(wall), 0.7f));
    }
  }
}

void Palm(Scene& s, glm::vec2 ground, float size) {
  glm::vec2 top = ground + glm::vec2(size * 0.3f, -size * 1.6f);
  // The trunk is a chain of discs from the foot towards the top, thinning from 0.13 to 0.095 of
  // the size. The sine term is zero at the foot and bows the middle sideways.
  for (int i = 0; i < 8; ++i) {
    float t = i / 8.0f;
    glm::vec2 a = ground + (top - ground) * t + glm::vec2(std::sin(t * 3) * size * 0.1f, 0);
    s.canvas.Fill(Shape::Circle(a, size * (0.13f - t * 0.04f)),
                  i % 2 ? Hex(0xa06a3a) : Hex(0x8a5a30));
  }
  for (float angle : {-2.6f, -2.0f, -1.3f, -0.6f, -0.1f}) {
    // Flattening the sine and adding 0.35 makes the outer fronds droop. At -1.3 the y part is
    // about -0.23, still upwards, while at -0.1 it is +0.29, downwards.
    glm::vec2 dir{std::cos(angle), std::sin(angle) * 0.6f + 0.35f};
    Shape frond = Shape::Ellipse(top + dir * size * 0.5f, {size * 0.55f, size * 0.13f})
                      .Rotated(std::atan2(dir.y, dir.x), top + dir * size * 0.5f);
    s.canvas.Fill(frond, Paint::Shade(Hex(0x2fa84f), 0.9f + 0.1f * dir.x));
  }
}

void Umbrella(Scene& s, glm::vec2 ground, float size) {
  glm::vec2 top = ground - glm::vec2(0, size * 1.1f);
  s.canvas.Fill(Shape::Segment(ground, top, size * 0.07f), Hex(0xf2f2f2));
  // The half-plane cuts the circle into a dome. The stripes below are intersected with the same
  // canopy, so they follow its curve instead of running past it.
  Shape canopy = Shape::Circle(top + glm::vec2(0, size * 0.35f), size * 0.7f) &
                 Shape::HalfPlane(top + glm::vec2(0, size * 0.3f), {0, 1});
  s.canvas.Fill(canopy, Hex(0xff4f5a));
  for (float dx : {-0.35f, 0.35f}) {
    s.canvas.Fill(canopy & Shape::Box(top + glm::vec2(dx * size, 0), {size * 0.12f, size}),
                  Hex(0xffffff));
  }
}

void Mountain(Scene& s, float x, float base, float width, float height, std::uint32_t rock,
              bool snowCap) {
  // The summit sits 5% of the width right of centre, 3 units for a width of 60, so the two flanks
  // differ.
  Shape peak = Shape::Polygon(
      {{x - width / 2, base}, {x + width / 2, base}, {x + width * 0.05f, base - height}});
  s.canvas.Fill(peak, Paint::Linear({x - width / 2, 0}, {x + width / 2, 0},
                                    Paint::Shade(Hex(rock), 1.15f), Hex(rock)));
  if (snowCap) {
    Shape cap =
        peak & Terrain(base - height * 0.62f, [](float px) { return 2.0f * std::sin(px * 0.9f); });
    s.canvas.Fill(cap, Hex(0xffffff));
  }
}

void Snowman(Scene& s, glm::vec2 ground, float size) {
  s.canvas.Fill(Shape::Circle(ground - glm::vec2(0, size * 0.45f), size * 0.5f), Hex(0xffffff));
  s.canvas.Fill(Shape::Circle(ground - glm::vec2(0, size * 1.1f), size * 0.34f), Hex(0xffffff));
  s.canvas.Fill(Shape::Box(ground - glm::vec2(0, size * 1.5f), {size * 0.26f, size * 0.12f}),
                Hex(0x2b2b3a));
  s.canvas.Fill(Shape::Polygon({ground + glm::vec2(0, -size * 1.1f),
                                ground + glm::vec2(size * 0.3f, -size * 1.05f),
                                ground + glm::vec2(0, -size * 1.0f)}),
                Hex(0xff8a1f));
  // Goes on last to cover the joint between body and head, which overlap between 0.76 and 0.95 of
  // the size above the ground.
  s.canvas.Fill(Shape::Box(ground - glm::vec2(0, size * 0.8f), {size * 0.36f, size * 0.06f}, 0.3f),
                Hex(0xe23b3b));
}

void Cactus(Scene& s, glm::vec2 ground, float size) {
  Colour green = Hex(0x3f9a4a);
  // Each arm is an upright piece plus a level piece that reaches the trunk. One union lets a
  // single gradient run across trunk and arms without a break.
  Shape body = Shape::Segment(ground, ground - glm::vec2(0, size * 1.4f), size * 0.3f) |
               Shape::Segment(ground - glm::vec2(size * 0.45f, size * 0.7f),
                              ground - glm::vec2(size * 0.45f, size * 1.0f), size * 0.22f) |
               Shape::Segment(ground - glm::vec2(size * 0.45f, size * 0.6f),
                              ground - glm::vec2(0, size * 0.6f), size * 0.22f) |
               Shape::Segment(ground + glm::vec2(size * 0.42f, -size * 0.85f),
                              ground + glm::vec2(size * 0.42f, -size * 1.15f), size * 0.2f) |
               Shape::Segment(ground + glm::vec2(size * 0.42f, -size * 0.78f),
                              ground - glm::vec2(0, size * 0.78f), size * 0.2f);
  s.canvas.Fill(
      body, Paint::Linear(ground - glm::vec2(size * 0.5f, 0), ground + glm::vec2(size * 0.5f, 0),
                          Paint::Shade(green, 1.2f), green));
}

void Lamp(Scene& s, glm::vec2 ground, float size, bool glowing) {
  glm::vec2 head = ground - glm::vec2(0, size);
  if (glowing) s.canvas.Soft(Shape::Circle(head, size * 0.35f), Hex(0xffe27a, 0.45f), size * 0.35f);
  s.canvas.Fill(Shape::Segment(ground, head, size * 0.06f), Hex(0x3a4256));
  s.canvas.Fill(Shape::Circle(head, size * 0.1f), glowing ? Hex(0xfff2b0) : Hex(0xdfe6ef));
}

// Each star takes four numbers in a fixed order: x, y, size and opacity. An extra draw inside the
// loop would shift every star after it.
void Stars(Scene& s, int count, std::uint32_t seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    glm::vec2 at{scatter.Between(0, s.width), scatter.Between(3, 45)};
    float size = scatter.Between(0.4f, 1.1f);
    s.canvas.Fill(Shape::Star(at, size * 2.0f, size * 0.5f, 4),
                  Hex(0xffffff, scatter.Between(0.5f, 1.0f)));
  }
}

void Containers(Scene& s, float x, float base) {
  const std::uint32_t colours[] = {0xe8473b, 0x2f7de1, 0xffb020, 0x3fae3a, 0x9a5cf0, 0x2fb5b5};
  int k = 0;
  // Rows hold 3, 2 and 1 boxes, six in all, so each colour appears once. The shift of 6.5 per row
  // is half the pitch of 13 and centres a box over the gap below.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3 - row; ++col) {
      glm::vec2 at{x + col * 13.0f + row * 6.5f, base - 3.5f - row * 7.0f};
      Colour c = Hex(colours[k++ % 6]);
      s.canvas.Fill(Shape::Box(at, {6.2f, 3.3f}, 0.4f), c);
      // Ribs fall at -4.5, -2.7, -0.9, 0.9, 2.7 and 4.5. The limit is 4.6 rather than 4.5 so that
      // rounding in the repeated addition cannot drop the last one.
      for (float dx = -4.5f; dx <= 4.6f; dx += 1.8f) {
        s.canvas.Fill(Shape::Box(at + glm::vec2(dx, 0), {0.35f, 2.6f}), Paint::Shade(c, 0.8f));
      }
    }
  }
}

void Crane(Scene& s, float x, float base, float height) {
  Colour steel = Hex(0xffb020);
  s.canvas.Fill(Shape::Box({x, base - height / 2}, {1.4f, height / 2}), steel);
  // The beam runs from x - 8 to x + 24. The counterweight at x - 6 and the cable at x + 20 are
  // placed to fall within it, so they must move with it.
  s.canvas.Fill(Shape::Box({x + 8, base - height}, {16, 1.3f}), steel);
  s.canvas.Fill(Shape::Box({x - 6, base - height + 2.5f}, {3, 2}), Hex(0x3a4256));
  s.canvas.Fill(Shape::Segment({x + 20, base - height}, {x + 20, base - height + 12}, 0.4f),
                Hex(0x3a4256));
  s.canvas.Fill(Shape::Box({x + 20, base - height + 13.5f}, {2.6f, 1.6f}, 0.3f), Hex(0x2f7de1));
}

// `at` is the middle of the deck: the hull hangs 0.4 of the size below it, and the cabin and mast
// stand on it.
void Boat(Scene& s, glm::vec2 at, float size) {
  s.canvas.Fill(Shape::Polygon({at + glm::vec2(-size, 0), at + glm::vec2(size, 0),
                                at + glm::vec2(size * 0.7f, size * 0.4f),
                                at + glm::vec2(-size * 0.75f, size * 0.4f)}),
                Hex(0xe8473b));
  s.canvas.Fill(
      Shape::Box(at + glm::vec2(-size * 0.1f, -size * 0.25f), {size * 0.4f, size * 0.25f}, 0.4f),
      Hex(0xffffff));
  s.canvas.Fill(Shape::Segment(at + glm::vec2(size * 0.45f, 0),
                               at + glm::vec2(size * 0.45f, -size * 1.1f), size * 0.06f),
                Hex(0x3a4256));
}

void Lighthouse(Scene& s, glm::vec2 ground, float size) {
  Shape tower =
      Shape::Polygon({ground + glm::vec2(-size * 0.3f, 0), ground + glm::vec2(size * 0.3f, 0),
                      ground + glm::vec2(size * 0.18f, -size * 1.6f),
                      ground + glm::vec2(-size * 0.18f, -size * 1.6f)});
  s.canvas.Fill(tower, Hex(0xffffff));
  for (float band : {0.35f, 0.95f}) {
    // The band is far wider than the tower and is trimmed by it, so its ends follow the taper.
    s.canvas.Fill(tower & Shape::Box(ground - glm::vec2(0, size * band), {size, size * 0.15f}),
                  Hex(0xe8473b));
  }
  s.canvas.Fill(Shape::Box(ground - glm::vec2(0, size * 1.72f), {size * 0.2f, size * 0.14f}),
                Hex(0xffe27a));
  s.canvas.Fill(Shape::Polygon({ground + glm::vec2(-size * 0.26f, -size * 1.86f),
                                ground + glm::vec2(size * 0.26f, -size * 1.86f),
                                ground + glm::vec2(0, -size * 2.1f)}),
                Hex(0xe8473b));
}

void Lollipop(Scene& s, glm::vec2 ground, float size, std::uint32_t colour) {
  glm::vec2 head = ground - glm::vec2(0, size * 1.4f);
  s.canvas.Fill(Shape::Segment(ground, head, size * 0.1f), Hex(0xffffff));
  s.canvas.Fill(Shape::Circle(head, size * 0.55f), Hex(colour));
  s.canvas.Fill(Shape::Arc(head, size * 0.3f, 0, 1.6f * kPi, size * 0.14f), Hex(0xffffff, 0.85f));
}

void CandyCane(Scene& s, glm::vec2 ground, float size) {
  glm::vec2 bend = ground - glm::vec2(0, size * 1.3f);
  // The arc's centre lies one radius to the right of the stem's top. With y downwards, angles from
  // π to 2π run over the top, so the crook starts at the stem and ends on the right.
  Shape cane =
      Shape::Segment(ground, bend, size * 0.22f) |
      Shape::Arc(bend + glm::vec2(size * 0.3f, 0), size * 0.3f, kPi, 2 * kPi, size * 0.22f);
  s.canvas.Fill(cane, Hex(0xffffff));
  // The value depends on x + y alone, which gives diagonal stripes, red where the sine is
  // negative. Scaling the frequency by 1 / size and the amplitude by size keeps its steepest
  // change at about 0.68 per unit at any size, near the 1 of a true distance.
  Shape stripes(
      [=](glm::vec2 p) { return std::sin((p.x + p.y) * 1.6f / size * 3.0f) * size * 0.1f; });
  s.canvas.Fill(cane & stripes, Hex(0xff3f6a));
}

void Leaves(Scene& s, int count, std::uint32_t seed) {
  Scatter scatter(seed);
  const std::uint32_t colours[] = {0xff8a1f, 0xe8473b, 0xffc21a};
  for (int i = 0; i < count; ++i) {
    glm::vec2 at{scatter.Between(0, s.width), scatter.Between(8, 78)};
    // Half a turn covers every orientation, because an ellipse looks the same after a rotation by
    // π.
    Shape leaf = Shape::Ellipse(at, {1.6f, 0.8f}).Rotated(scatter.Between(0, kPi), at);
    s.canvas.Fill(leaf, Hex(colours[i % 3]));
  }
}

void Snowfall(Scene& s, int count, std::uint32_t seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    s.canvas.Fill(Shape::Circle({scatter.Between(0, s.width), scatter.Between(2, 80)},
                                scatter.Between(0.5f, 1.2f)),
                  Hex(0xffffff, 0.9f));
  }
}

void City(Scene& s) {
  Sky(s, 0x7cc4ff, 0xd8f0ff);
  Cloud(s, {s.width * 0.22f, 16}, 5, Hex(0xffffff, 0.9f));
  Cloud(s, {s.width * 0.75f, 24}, 4, Hex(0xffffff, 0.8f));
  // The back row is pale, unlit and 18 to 50 high. It goes first so that the colourful row stands
  // in front.
  for (float x = 5; x < s.width; x += 11) {
    float h = 34 + 16 * std::sin(x * 0.37f);
    Building(s, x, 10, h, 0x9db4d0, 0xc8dcf0, 0.0f);
  }
  const std::uint32_t walls[] = {0xff9a6b, 0xffd166, 0x7bd389, 0x6bb6ff, 0xc792ea};
  int k = 0;
  for (float x = 8; x < s.width; x += 17, ++k) {
    // Since (k * 7) % 3 steps through 0, 1, 2, the heights cycle through 22, 32 and 42 while the
    // walls cycle through five colours; the pair repeats only after 15 houses.
    Building(s, x, 14, 22 + 10 * ((k * 7) % 3), walls[k % 5], 0xe8f6ff, 1.0f);
  }
  s.canvas.Fill(Shape::Box({s.width / 2, kRoadTop - 2}, {s.width, 2.5f}), Hex(0x5cc35a));
  for (float x = 14; x < s.width; x += 34) RoundTree(s, {x, kRoadTop - 1}, 7, 0x3fae3a);
  Road(s, 0x4a5164, 0xd9dde6, 0xffffff);
}

void Beach(Scene& s) {
  Sky(s, 0x4fc3ff, 0xcff4ff);
  Sun(s, {s.width * 0.8f, 18}, 7, 0xffe066);
  Cloud(s, {s.width * 0.3f, 14}, 4.5f, Hex(0xffffff, 0.9f));
  s.canvas.Fill(Shape::Box({s.width / 2, 56}, {s.width, 12}),
                Paint::Linear({0, 44}, {0, 68}, Hex(0x1fa2e0), Hex(0x4fd0e8)));
  for (float y : {50.0f, 58.0f}) {
    for (float x = 6; x < s.width; x += 20) {
      // Angles from -0.8π to -0.2π lie on the upper side of the circle when y grows downwards, so
      // each arc is a crest.
      s.canvas.Fill(Shape::Arc({x + y * 0.3f, y + 2}, 3, -0.8f * kPi, -0.2f * kPi, 0.8f),
                    Hex(0xffffff, 0.7f));
    }
  }
  s.canvas.Fill(Hills(68, 1.5f, 40, 0.5f), Hex(0xffe2a8));
  s.canvas.Fill(Hills(74, 1.0f, 30, 2.0f), Hex(0xf7d28a));
  Palm(s, {s.width * 0.12f, 80}, 18);
  Palm(s, {s.width * 0.88f, 78}, 15);
  Umbrella(s, {s.width * 0.55f, 77}, 14);
  Road(s, 0x5a6070, 0xfff2d0, 0xffffff);
}

void Snow(Scene& s) {
  Sky(s, 0x9fc8ee, 0xeaf5ff);
  Mountain(s, s.width * 0.25f, 62, 60, 42, 0x8aa6c8, true);
  Mountain(s, s.width * 0.7f, 62, 70, 50, 0x7a96ba, true);
  s.canvas.Fill(Hills(62, 3.0f, 50, 1.0f),
                Paint::Linear({0, 55}, {0, 82}, Hex(0xffffff), Hex(0xd6e6f7)));
  for (float x = 8; x < s.width; x += 19)
    PineTree(s, {x, 72 + 3 * std::sin(x)}, 14, 0x2f7a4a, true);
  Snowman(s, {s.width * 0.5f, 81}, 11);
  // Comes after the trees and the snowman so that flakes also fall in front of them.
  Snowfall(s, 60, 7);
  Road(s, 0x5a6478, 0xffffff, 0xdfe9f5);
}

void Forest(Scene& s) {
  Sky(s, 0x8fd6ff, 0xe6f8ff);
  Cloud(s, {s.width * 0.65f, 15}, 5, Hex(0xffffff, 0.9f));
  s.canvas.Fill(Hills(52, 6, 60, 0.3f), Hex(0x7ccf6a));
  for (float x = 4; x < s.width; x += 9)
    PineTree(s, {x, 60 + 2 * std::sin(x * 0.5f)}, 12, 0x2f8a4a, false);
  // The nearer hill goes on after the pines, and the round trees after the hill, which layers the
  // wood by depth.
  s.canvas.Fill(Hills(66, 3, 45, 1.8f), Hex(0x5cbf4a));
  for (float x = 10; x < s.width; x += 24)
    RoundTree(s, {x, 78}, 9, (static_cast<int>(x) % 3) ? 0x3fae3a : 0x6cc24a);
  s.canvas.Fill(Shape::Circle({s.width * 0.47f, 79}, 2.2f) & Shape::HalfPlane({0, 79}, {0, 1}),
                Hex(0xe8473b));
  Road(s, 0x585e6e, 0xcfd6c0, 0xffffff);
}

void Desert(Scene& s) {
  Sky(s, 0xffb25a, 0xffe7b0);
  Sun(s, {s.width * 0.25f, 22}, 8, 0xfff3c0);
  float mesa = s.width * 0.75f;
  Shape rock = Shape::Polygon({{mesa - 20, 62}, {mesa + 20, 62}, {mesa + 12, 38}, {mesa - 11, 38}});
  s.canvas.Fill(rock, Paint::Linear({0, 38}, {0, 62}, Hex(0xd9753a), Hex(0xb85a2a)));
  for (float y : {45.0f, 52.0f}) {
    // The band is 60 wide and the rock at most 40, so the intersection cuts both ends to the
    // rock's sloping sides.
    s.canvas.Fill(rock & Shape::Box({mesa, y}, {30, 1.2f}), Hex(0xc4602e));
  }
  s.canvas.Fill(Hills(60, 3.5f, 55, 0.9f), Hex(0xf7c27a));
  s.canvas.Fill(Hills(70, 2.5f, 40, 2.6f), Hex(0xeeae5e));
  Cactus(s, {s.width * 0.15f, 76}, 10);
  Cactus(s, {s.width * 0.52f, 72}, 7);
  Cactus(s, {s.width * 0.88f, 78}, 9);
  Road(s, 0x6a6470, 0xf2d7a5, 0xfff2d0);
}

void Night(Scene& s) {
  Sky(s, 0x0d1640, 0x3a3f8f);
  Stars(s, 45, 11);
  // Taking away a slightly smaller circle shifted right and up leaves a crescent on the lower
  // left. The houses come later and hide the stars behind them.
  s.canvas.Fill(
      Shape::Circle({s.width * 0.8f, 16}, 7) - Shape::Circle({s.width * 0.8f + 3.5f, 13.5f}, 6.2f),
      Hex(0xfff2b0));
  for (float x = 5; x < s.width; x += 11)
    Building(s, x, 10, 36 + 14 * std::sin(x * 0.41f), 0x232a5a, 0x3b4580, 0.0f);
  const std::uint32_t walls[] = {0x2e3570, 0x3a2e6a, 0x283f6e};
  int k = 0;
  for (float x = 9; x < s.width; x += 16, ++k)
    Building(s, x, 13, 24 + 9 * ((k * 5) % 3), walls[k % 3], 0xffd866, 0.55f);
  for (float x = 12; x < s.width; x += 30) Lamp(s, {x, kRoadTop}, 14, true);
  Road(s, 0x2a2f44, 0x7a82a8, 0xffd866);
}

void Harbour(Scene& s) {
  Sky(s, 0x86ceff, 0xe0f4ff);
  Cloud(s, {s.width * 0.42f, 14}, 4.5f, Hex(0xffffff, 0.9f));
  s.canvas.Fill(Shape::Box({s.width / 2, 66}, {s.width, 16}),
                Paint::Linear({0, 50}, {0, 82}, Hex(0x1e7fd0), Hex(0x48b0e8)));
  for (float x = 3; x < s.width; x += 12) {
    s.canvas.Fill(Shape::Arc({x, 60}, 2.5f, -0.8f * kPi, -0.2f * kPi, 0.7f), Hex(0xffffff, 0.6f));
  }
  Lighthouse(s, {s.width * 0.9f, 56}, 14);
  // Painted after the lighthouse so that it covers the foot of the tower, which stands at y = 56
  // within the slab's 55 to 59.
  s.canvas.Fill(Shape::Box({s.width * 0.9f, 57}, {9, 2}, 1), Hex(0x8a94a8));
  Boat(s, {s.width * 0.62f, 66}, 7);
  // The quay's top edge is 76 - 6 = 70, the same number passed as the base of the containers and
  // the crane; change the three together.
  s.canvas.Fill(Shape::Box({s.width * 0.3f, 76}, {s.width * 0.34f, 6}), Hex(0x9aa3b5));
  Containers(s, s.width * 0.08f, 70);
  Crane(s, s.width * 0.42f, 70, 40);
  Road(s, 0x4a5164, 0xffd24a, 0xffffff);
}

void Autumn(Scene& s) {
  Sky(s, 0xffc58a, 0xfff0d8);
  Sun(s, {s.width * 0.7f, 24}, 6, 0xffe7a0);
  s.canvas.Fill(Hills(56, 5, 60, 2.0f), Hex(0xd99a5a));
  s.canvas.Fill(Hills(68, 3, 40, 0.7f), Hex(0xc9803a));
  const std::uint32_t foliage[] = {0xff8a1f, 0xe8473b, 0xffc21a, 0xd9622a};
  int k = 0;
  for (float x = 7; x < s.width; x += 15, ++k)
    RoundTree(s, {x, 78 - (k % 2) * 4}, 9 + (k % 3), foliage[k % 4]);
  Leaves(s, 26, 5);
  Road(s, 0x5e5a66, 0xe8c9a0, 0xffffff);
}

void Candy(Scene& s) {
  Sky(s, 0xff9ccf, 0xffe3f1);
  Cloud(s, {s.width * 0.28f, 16}, 5, Hex(0xffffff, 0.95f));
  Cloud(s, {s.width * 0.78f, 12}, 4, Hex(0xfff0fa, 0.95f));
  s.canvas.Fill(Hills(58, 5, 45, 1.2f), Hex(0xc792ea));
  s.canvas.Fill(Hills(68, 3.5f, 35, 0.2f),
                Paint::Linear({0, 60}, {0, 82}, Hex(0xfff0f7), Hex(0xffc2df)));
  Scatter sprinkles(3);
  const std::uint32_t colours[] = {0xff3f6a, 0x3fb5ff, 0xffd21f, 0x6ad36a};
  for (int i = 0; i < 40; ++i) {
    glm::vec2 at{sprinkles.Between(0, s.width), sprinkles.Between(68, 80)};
    s.canvas.Fill(Shape::Segment(at, at + glm::vec2(1.4f, 0.6f), 0.7f), Hex(colours[i % 4]));
  }
  Lollipop(s, {s.width * 0.12f, 80}, 14, 0xff4fa0);
  CandyCane(s, {s.width * 0.38f, 80}, 13);
  Lollipop(s, {s.width * 0.64f, 78}, 11, 0x3fb5ff);
  Lollipop(s, {s.width * 0.88f, 81}, 15, 0xffb020);
  Road(s, 0x7a4a36, 0xffffff, 0xffc2df);
}

// The position in this table is the theme number listed in the header, so the order must not
// change. Out-of-range numbers are clamped: -1 draws City and 12 draws Candy. If kThemeCount grew
// without a new entry, the last slot would hold an empty function, and calling it throws.
void DrawScene(int theme, Scene& s) {
  static const std::function<void(Scene&)> scenes[ThemePainter::kThemeCount] = {
      City, Beach, Snow, Forest, Desert, Night, Harbour, Autumn, Candy};
  scenes[std::clamp(theme, 0, ThemePainter::kThemeCount - 1)](s);
}

}  // namespace

Canvas ThemePainter::Draw(int theme, int width, int height) {
  // Starting from the float constant avoids integer division: 320 by 200 pixels gives 160 units.
  // `height` must not be zero.
  float unitsWide = kHeight * width / height;
  Canvas canvas(width, height, unitsWide);
  Scene scene{canvas, unitsWide};
  DrawScene(theme, scene);
  Shape frame = Shape::Box({unitsWide / 2, 50}, {unitsWide / 2 - 0.6f, 49.4f}, 9);
  // The outline straddles the frame's edge, and the intersection keeps its inner half. The mask
  // follows so that it trims the scene and the border alike.
  canvas.Fill(frame.Outline(2.0f) & frame, Hex(0xffffff, 0.55f));
  canvas.Mask(frame);
  return canvas;
}

Canvas ThemePainter::DrawLocked(int theme, int width, int height) {
  Canvas canvas = Draw(theme, width, height);
  // Dimmed towards a cool grey by a factor, so that dark themes (night) dim as much as bright.
  canvas.Recolour([](Colour c) {
    // The weights add up to 1, so white gives a grey of 1 and a bluish dim colour of 0.5, 0.55,
    // 0.72. Opacity is carried into the dim colour unchanged.
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    Colour dim(grey * 0.5f, grey * 0.55f, grey * 0.72f, c.a);
    return Paint::Mix(c * 0.6f, dim, 0.85f);
  });
  // Drawn after the recolouring, so the padlock keeps its bright colours. The icon is 128 pixels
  // square at any thumbnail size: on 320 by 200 it lands at (96, 36), and a thumbnail smaller than
  // the icon gives a negative offset.
  Canvas lock = UiPainter::DrawIcon(UiPainter::Icon::Lock);
  canvas.Draw(lock, {(width - lock.Width()) / 2, (height - lock.Height()) / 2});
  return canvas;
}
