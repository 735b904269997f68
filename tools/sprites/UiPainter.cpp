/*
 * Builds coins, chests, buttons, bars and icons from plain shapes, in canvas units with y growing
 * downwards: 100 units across, except 133.3 for the coin pile. The usual path joins a picture's
 * parts into one silhouette, hands it to DrawBase for shadow and outline, then fills the parts
 * from back to front and ends with gloss or sparkles. DrawIcon creates the canvas for an icon and
 * passes it to that icon's helper. Coordinates are absolute and gradients have their own, so
 * moving a part means moving its colours too.
 */
#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <numbers>
#include <vector>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Paint::Colour kNavy = Paint::Hex(0x26314f);
const Paint::Colour kWhite = Paint::Hex(0xffffff);
const Paint::Colour kShadow = Paint::Hex(0x000000, 0.3f);

// `top` and `bottom` are canvas heights, not relative to a shape, so they should match the extent
// of the part being filled.
Paint Vertical(float top, float bottom, std::uint32_t upper, std::uint32_t lower) {
  return Paint::Linear({0, top}, {0, bottom}, Paint::Hex(upper), Paint::Hex(lower));
}

// The silhouette gets the soft shadow and the outline once, so parts drawn over it later join
// without seams.
void DrawBase(Canvas& canvas, const Shape& silhouette, Paint::Colour outline, float width = 4.0f) {
  canvas.Soft(silhouette.Grown(width).Moved({0, 3.5f}), kShadow, 2.5f);
  canvas.Fill(silhouette.Grown(width), outline);
}

// The inset of 2.5 keeps the shine off the edge. It is cut halfway between `top` and `bottom`,
// where the fade has reached about half its strength, which leaves a visible lower edge: for 24
// and 52 the cut is at 38, with an opacity near 0.28.
void DrawGloss(Canvas& canvas, const Shape& within, float top, float bottom) {
  canvas.Fill(within.Grown(-2.5f) & Shape::HalfPlane({0, (top + bottom) * 0.5f}, {0, 1}),
              Paint::Linear({0, top}, {0, bottom}, Paint::Hex(0xffffff, 0.55f),
                            Paint::Hex(0xffffff, 0.0f)));
}

void DrawSparkle(Canvas& canvas, glm::vec2 at, float size) {
  Shape sparkle = Shape::Star(at, size, size * 0.22f, 4);
  canvas.Fill(sparkle, Paint::Hex(0xffffff, 0.95f));
}

// Needs at least one point, because the first is read unconditionally. That point becomes a disc
// which gives the union something to start from.
Shape Polyline(std::initializer_list<glm::vec2> points, float thickness) {
  auto it = points.begin();
  Shape line = Shape::Circle(*it, thickness * 0.5f);
  // `previous` trails one step behind `it`: for points a, b, c the loop adds the segments a-b and
  // b-c, then stops when `it` reaches the end.
  for (glm::vec2 previous = *it++; it != points.end(); previous = *it++) {
    line = line | Shape::Segment(previous, *it, thickness);
  }
  return line;
}

// Dimensions follow `r`, apart from the shadow's offset and blur in DrawBase. Each coin brings its
// own outline, which keeps overlapping coins apart in the piles.
void DrawCoinAt(Canvas& canvas, glm::vec2 c, float r) {
  Shape rim = Shape::Circle(c, r);
  DrawBase(canvas, rim, Paint::Hex(0x9c5a07), r * 0.08f);
  canvas.Fill(rim, Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r), Paint::Hex(0xfff07f),
                                 Paint::Hex(0xf09a16)));
  Shape face = Shape::Circle(c, r * 0.78f);
  canvas.Fill(face.Grown(r * 0.04f), Paint::Hex(0xc77a0e));
  // The rim runs from light to dark and the face from dark to light, so the face looks sunken into
  // the rim.
  canvas.Fill(face, Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r), Paint::Hex(0xf2a323),
                                  Paint::Hex(0xffdc5e)));
  Shape star = Shape::Star(c + glm::vec2(0, r * 0.04f), r * 0.42f, r * 0.19f, 5).Grown(r * 0.04f);
  canvas.Fill(star.Grown(r * 0.05f), Paint::Hex(0xc77a0e));
  canvas.Fill(star, Paint::Linear(c - glm::vec2(0, r * 0.4f), c + glm::vec2(0, r * 0.4f),
                                  Paint::Hex(0xfff6c0), Paint::Hex(0xffc42e)));
  Shape gloss = Shape::Ellipse(c + glm::vec2(-r * 0.3f, -r * 0.52f), {r * 0.42f, r * 0.16f})
                    .Rotated(-0.5f, c + glm::vec2(-r * 0.3f, -r * 0.52f));
  // The tilted ellipse could reach past the edge of the coin, so it is clipped to the rim.
  canvas.Fill(gloss & rim, Paint::Hex(0xffffff, 0.55f));
}

// The key is laid out level, with bow, shaft and teeth from left to right, then turned by -45
// degrees about the middle of the canvas. `offset` applies before the turn, so its direction on
// the picture is turned as well.
Shape KeyShape(glm::vec2 offset) {
  Shape bow =
      Shape::Circle(glm::vec2(26, 50) + offset, 17) - Shape::Circle(glm::vec2(26, 50) + offset, 7);
  Shape shaft = Shape::Box(glm::vec2(62, 50) + offset, {24, 5.5f}, 2.5f);
  Shape teeth = Shape::Box(glm::vec2(72, 58) + offset, {4, 8}, 1.5f) |
                Shape::Box(glm::vec2(83, 56) + offset, {4, 6}, 1.5f);
  return (bow | shaft | teeth).Rotated(-kPi / 4.0f, {50, 50});
}

// Spans x 10 to 90 and y 42 to 82. The silhouettes and DrawChestBody share it, but the gradients,
// bands and rims repeat these numbers and must be changed with it.
Shape ChestBody() {
  return Shape::Box({50, 62}, {40, 20}, 4);
}

void DrawChestBody(Canvas& canvas) {
  Shape body = ChestBody();
  canvas.Fill(body, Vertical(42, 82, 0xc77a3c, 0x8a4619));
  for (float y : {56.0f, 70.0f}) {
    // Intersecting with the body keeps the rounded ends of the plank lines inside the chest.
    canvas.Fill(Shape::Segment({12, y}, {88, y}, 1.4f) & body, Paint::Hex(0x6b3412, 0.7f));
  }
  for (float x : {22.0f, 78.0f}) {
    Shape band = Shape::Box({x, 62}, {5, 20}, 1) & body;
    canvas.Fill(band, Vertical(42, 82, 0xffe07a, 0xd48a12));
    canvas.Fill(Shape::Circle({x, 76}, 1.6f), Paint::Hex(0x9c5a07));
  }
}

void DrawChestLock(Canvas& canvas, glm::vec2 at) {
  Shape plate = Shape::Box(at, {8, 9.5f}, 3);
  canvas.Fill(plate.Grown(1.8f), Paint::Hex(0x6b3a08));
  canvas.Fill(plate, Vertical(at.y - 9, at.y + 9, 0xfff0a0, 0xe39a1a));
  canvas.Fill(Shape::Circle(at + glm::vec2(0, -1.5f), 2.6f) |
                  Shape::Box(at + glm::vec2(0, 3), {1.3f, 3.5f}, 1.0f),
              Paint::Hex(0x4a2508));
}

void DrawStarAt(Canvas& canvas, glm::vec2 c, float r, bool full) {
  // A star of radius 0.86 r grown by 0.1 r reaches about the same size as a plain one but has
  // rounded tips. Full and empty stars share this outline, so one can replace the other without a
  // jump.
  Shape star = Shape::Star(c, r * 0.86f, r * 0.4f, 5).Grown(r * 0.1f);
  DrawBase(canvas, star, full ? Paint::Hex(0xb06000) : Paint::Hex(0x2b2838), r * 0.09f);
  if (full) {
    canvas.Fill(star, Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r), Paint::Hex(0xfff38a),
                                    Paint::Hex(0xffa800)));
    Shape inner = Shape::Star(c + glm::vec2(0, r * 0.06f), r * 0.5f, r * 0.23f, 5).Grown(r * 0.06f);
    canvas.Fill(inner, Paint::Linear(c - glm::vec2(0, r * 0.5f), c + glm::vec2(0, r * 0.5f),
                                     Paint::Hex(0xffc21f), Paint::Hex(0xffe86b)));
    DrawGloss(canvas, star, c.y - r, c.y + r * 0.1f);
  } else {
    canvas.Fill(star, Vertical(c.y - r, c.y + r, 0x6e6888, 0x45405a));
    canvas.Fill(Shape::Star(c + glm::vec2(0, r * 0.06f), r * 0.5f, r * 0.23f, 5).Grown(r * 0.06f),
                Paint::Hex(0x000000, 0.15f));
  }
}

// One helper per icon keeps DrawIcon a plain table.
void DrawRestart(Canvas& canvas) {
  glm::vec2 c{50, 52};
  float start = -0.3f * kPi;
  // With y downwards, rising angles run clockwise. The arrow sweeps from -0.3π to 1.28π, about 284
  // degrees, leaving the gap at the upper right open.
  float end = 1.28f * kPi;
  glm::vec2 tip = c + 26.0f * glm::vec2(std::cos(end), std::sin(end));
  // The derivative of (cos, sin) is the direction of travel at the tip, and `across` is
  // perpendicular to it. Built from these two, the head follows any change of `end`.
  glm::vec2 along{-std::sin(end), std::cos(end)};
  glm::vec2 across{along.y, -along.x};
  Shape head =
      Shape::Polygon({tip + along * 15.0f, tip - across * 13.0f, tip + across * 13.0f}).Grown(1.5f);
  // The arc stops 0.12 radians early, about 3 units at radius 26, so that its blunt end stays
  // tucked behind the head.
  Shape arrow = Shape::Arc(c, 26, start, end - 0.12f, 13) | head;
  DrawBase(canvas, arrow, kNavy);
  canvas.Fill(arrow, Vertical(20, 85, 0xffffff, 0xdde6f5));
}

void DrawHint(Canvas& canvas) {
  // Blend melts the round bulb into its neck over 8 units, where a plain union would leave a sharp
  // corner.
  Shape glass = Shape::Circle({50, 40}, 23).Blend(Shape::Box({50, 62}, {10, 6}, 2), 8);
  Shape screw = Shape::Box({50, 73}, {11, 7}, 3) | Shape::Box({50, 83}, {6, 3.5f}, 3);
  // Turns are in multiples of π. Values from -0.95 to -0.05 have a negative sine, which is upwards
  // here, so the rays fan over the top of the bulb only.
  auto ray = [](float turn) {
    glm::vec2 dir{std::cos(turn * kPi), std::sin(turn * kPi)};
    return Shape::Segment(glm::vec2(50, 40) + dir * 31.0f, glm::vec2(50, 40) + dir * 39.0f, 5);
  };
  Shape rays = ray(-0.95f) | ray(-0.72f) | ray(-0.5f) | ray(-0.28f) | ray(-0.05f);
  DrawBase(canvas, glass | screw | rays, kNavy);
  canvas.Fill(rays, Paint::Hex(0xffe45c));
  canvas.Fill(glass, Paint::Radial({44, 32}, 36, Paint::Hex(0xfffbd0), Paint::Hex(0xffbf1f)));
  canvas.Fill(
      Polyline({{43, 62}, {43, 46}, {47, 42}, {50, 46}, {53, 42}, {57, 46}, {57, 62}}, 2.2f),
      Paint::Hex(0xe07b00));
  canvas.Fill(screw, Vertical(66, 86, 0xd7dde8, 0x8b94a8));
  for (float y : {70.0f, 75.0f})
    canvas.Fill(Shape::Segment({40, y}, {60, y}, 1.4f), Paint::Hex(0x6c7488));
  DrawGloss(canvas, glass, 17, 42);
}

void DrawSkip(Canvas& canvas) {
  Shape first = Shape::Polygon({{18, 30}, {46, 50}, {18, 70}}).Grown(4);
  Shape second = Shape::Polygon({{46, 30}, {74, 50}, {46, 70}}).Grown(4);
  Shape bar = Shape::Box({82, 50}, {4, 22}, 3);
  // Growing the triangles by 4 rounds their corners. The three parts are filled as one shape, so a
  // single gradient runs over the whole sign.
  Shape glyph = first | second | bar;
  DrawBase(canvas, glyph, kNavy);
  canvas.Fill(glyph, Vertical(24, 76, 0xffffff, 0xdde6f5));
}

void DrawShop(Canvas& canvas) {
  Shape basket = Shape::Polygon({{24, 30}, {88, 30}, {80, 62}, {32, 62}}).Grown(2);
  Shape frame = Polyline({{8, 20}, {19, 22}, {30, 70}, {80, 70}}, 6);
  Shape wheels = Shape::Circle({37, 81}, 7) | Shape::Circle({74, 81}, 7);
  DrawBase(canvas, basket | frame | wheels, kNavy);
  // The frame goes before the basket, which then hides the stretch of handle that passes behind
  // it.
  canvas.Fill(frame, Vertical(18, 72, 0xffffff, 0xcfd8e8));
  canvas.Fill(basket, Vertical(28, 64, 0xffc25a, 0xff7a1a));
  for (float x : {42.0f, 56.0f, 70.0f}) {
    canvas.Fill(Shape::Segment({x, 34}, {x - 2, 58}, 2.2f) & basket, Paint::Hex(0xffe2a8, 0.9f));
  }
  canvas.Fill(Shape::Segment({28, 46}, {84, 46}, 2.2f) & basket, Paint::Hex(0xffe2a8, 0.9f));
  canvas.Fill(wheels, Vertical(74, 88, 0x5d6a8a, 0x2e3652));
  canvas.Fill(Shape::Circle({37, 81}, 2.5f) | Shape::Circle({74, 81}, 2.5f), Paint::Hex(0xcfd8e8));
}

void DrawSignIn(Canvas& canvas) {
  Shape page = Shape::Box({50, 56}, {36, 32}, 8);
  Shape rings = Shape::Segment({34, 17}, {34, 31}, 7) | Shape::Segment({66, 17}, {66, 31}, 7);
  DrawBase(canvas, page | rings, kNavy);
  canvas.Fill(page, Vertical(24, 88, 0xffffff, 0xe4eaf5));
  // Keeps the part of the page above y = 40. Cutting it from the page, not drawing a box,
  // preserves the rounded upper corners.
  Shape header = page & Shape::HalfPlane({50, 40}, {0, 1});
  canvas.Fill(header, Vertical(24, 40, 0xff7070, 0xe23b3b));
  canvas.Fill(Shape::Segment({14, 40}, {86, 40}, 1.6f) & page, kNavy);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      glm::vec2 at{31.0f + col * 19.0f, 55.0f + row * 17.0f};
      // The last of the six cells, centred on (69, 72), is highlighted. The tick further down is
      // placed by hand over that point, so it must move if the grid does.
      bool today = row == 1 && col == 2;
      canvas.Fill(Shape::Box(at, {6.5f, 5.5f}, 2.0f),
                  today ? Paint::Hex(0xffb020) : Paint::Hex(0xc9d3e6));
    }
  }
  canvas.Fill(Polyline({{64, 72}, {68, 76}, {75, 67}}, 2.8f), kWhite);
  canvas.Fill(rings, Vertical(16, 32, 0xe8ecf4, 0x8b94a8));
}

void DrawHouse(Canvas& canvas) {
  Shape roof = Shape::Polygon({{10, 50}, {50, 16}, {90, 50}}).Grown(3);
  Shape wall = Shape::Box({50, 66}, {28, 21}, 3);
  Shape chimney = Shape::Box({71, 28}, {5.5f, 10}, 1.5f);
  DrawBase(canvas, roof | wall | chimney, kNavy);
  // Chimney, wall, then roof: the roof spreads down to 53 and hides both the chimney's foot and
  // the top of the wall, which starts at 45.
  canvas.Fill(chimney, Vertical(18, 38, 0xc9684a, 0x8f3d28));
  canvas.Fill(wall, Vertical(45, 87, 0xfff6df, 0xf0d29c));
  canvas.Fill(roof, Vertical(13, 53, 0xff7a62, 0xd6392a));
  canvas.Fill(Shape::Segment({14, 51}, {86, 51}, 1.8f) & roof.Grown(1), kNavy);
  Shape door = Shape::Box({52, 76}, {8, 11}, 4) & Shape::HalfPlane({0, 87}, {0, 1});
  canvas.Fill(door.Grown(1.6f), kNavy);
  canvas.Fill(door, Vertical(64, 87, 0xb8733e, 0x7d4520));
  Shape window = Shape::Box({33, 66}, {6, 6}, 1.5f);
  canvas.Fill(window.Grown(1.6f), kNavy);
  canvas.Fill(window, Vertical(60, 72, 0xbfe9ff, 0x5cb8f0));
  canvas.Fill(
      (Shape::Segment({33, 60}, {33, 72}, 1.4f) | Shape::Segment({27, 66}, {39, 66}, 1.4f)) &
          window,
      kWhite);
}

void DrawVideo(Canvas& canvas) {
  Shape badge = Shape::Box({50, 52}, {38, 28}, 12);
  DrawBase(canvas, badge, kNavy);
  canvas.Fill(badge, Vertical(24, 80, 0xc97bff, 0x7b3cf0));
  DrawGloss(canvas, badge, 24, 52);
  // Added after the gloss so that the triangle stays plain white instead of being tinted by it.
  Shape play = Shape::Polygon({{40, 36}, {64, 52}, {40, 68}}).Grown(3);
  canvas.Fill(play.Grown(2), Paint::Hex(0x4a1e9c, 0.5f));
  canvas.Fill(play, kWhite);
}

Shape Speaker() {
  return Shape::Box({24, 50}, {9, 12}, 2.5f) |
         Shape::Polygon({{30, 38}, {52, 20}, {52, 80}, {30, 62}}).Grown(2);
}

void DrawSound(Canvas& canvas, bool on) {
  Shape speaker = Speaker();
  // The extra part is either two arcs opening to the right or a red cross. It is chosen before
  // DrawBase so that the outline wraps speaker and symbol together.
  Shape extra = on ? Shape::Arc({50, 50}, 14, -0.28f * kPi, 0.28f * kPi, 7) |
                         Shape::Arc({50, 50}, 28, -0.3f * kPi, 0.3f * kPi, 7)
                   : Shape::Segment({62, 38}, {84, 62}, 9) | Shape::Segment({84, 38}, {62, 62}, 9);
  DrawBase(canvas, speaker | extra, kNavy);
  canvas.Fill(speaker, Vertical(20, 80, 0xffffff, 0xcfd8e8));
  canvas.Fill(extra, on ? Paint(Vertical(20, 80, 0xffffff, 0xcfd8e8))
                        : Paint(Vertical(36, 64, 0xff6b6b, 0xe0262f)));
}

void DrawVibration(Canvas& canvas, bool on) {
  Shape phone = Shape::Box({50, 50}, {17, 29}, 6);
  Shape waves = Polyline({{22, 32}, {15, 41}, {22, 50}, {15, 59}, {22, 68}}, 4.5f) |
                Polyline({{78, 32}, {85, 41}, {78, 50}, {85, 59}, {78, 68}}, 4.5f);
  Shape slash = Shape::Segment({20, 82}, {80, 18}, 9);
  // When vibration is on, the phone is joined a second time, which changes nothing; when off, the
  // slash becomes part of the silhouette.
  DrawBase(canvas, phone | waves | (on ? phone : slash), kNavy);
  canvas.Fill(waves, Vertical(30, 70, 0xffffff, 0xcfd8e8));
  canvas.Fill(phone, Vertical(20, 80, 0x56648a, 0x2e3652));
  canvas.Fill(Shape::Box({50, 47}, {12, 21}, 2.5f), Vertical(26, 68, 0x9fe4ff, 0x4aa8ee));
  canvas.Fill(Shape::Circle({50, 73.5f}, 2.3f), Paint::Hex(0xcfd8e8));
  if (!on) {
    // The slash crosses parts already painted, so it needs its own rim there. The 4 equals
    // DrawBase's default width and makes the rim continuous with the outer outline.
    canvas.Fill(slash.Grown(4), kNavy);
    canvas.Fill(slash, Vertical(18, 82, 0xff6b6b, 0xe0262f));
  }
}

void DrawClose(Canvas& canvas) {
  Shape cross = Shape::Segment({27, 27}, {73, 73}, 16) | Shape::Segment({73, 27}, {27, 73}, 16);
  DrawBase(canvas, cross, kNavy);
  canvas.Fill(cross, Vertical(19, 81, 0xffffff, 0xdde6f5));
}

void DrawBack(Canvas& canvas) {
  Shape arrow =
      Shape::Box({58, 50}, {24, 8}, 4) | Shape::Polygon({{16, 50}, {44, 24}, {44, 76}}).Grown(3);
  DrawBase(canvas, arrow, kNavy);
  canvas.Fill(arrow, Vertical(21, 79, 0xffffff, 0xdde6f5));
}

void DrawLock(Canvas& canvas) {
  // Angles from π to 2π give the upper half of the ring. The legs run down to 52, while the body
  // starts at 43 and is filled later, so it hides their ends.
  Shape shackle = Shape::Arc({50, 42}, 16, kPi, 2.0f * kPi, 9) |
                  Shape::Segment({34, 42}, {34, 52}, 9) | Shape::Segment({66, 42}, {66, 52}, 9);
  Shape body = Shape::Box({50, 64}, {27, 21}, 7);
  DrawBase(canvas, shackle | body, kNavy);
  canvas.Fill(shackle, Vertical(20, 52, 0xeef2f8, 0x8b94a8));
  canvas.Fill(body, Vertical(43, 85, 0xffe27a, 0xf09a16));
  DrawGloss(canvas, body, 43, 64);
  canvas.Fill(Shape::Circle({50, 61}, 5.5f) | Shape::Box({50, 69}, {2.6f, 6.5f}, 1.5f),
              Paint::Hex(0x6b3a08));
}

void DrawCheck(Canvas& canvas) {
  Shape tick = Polyline({{22, 52}, {41, 71}, {79, 30}}, 16);
  DrawBase(canvas, tick, Paint::Hex(0x17542a));
  canvas.Fill(tick, Vertical(22, 80, 0x8ff06a, 0x27b04a));
  DrawGloss(canvas, tick, 22, 60);
}

}  // namespace

Canvas UiPainter::Coin() {
  Canvas canvas(128, 128, 100.0f);
  // The centre sits one unit high to leave room for the shadow: 49 + 42 + 3.36 of outline + 3.5 of
  // offset comes to 97.9 of 100, before the blur.
  DrawCoinAt(canvas, {50, 49}, 42);
  DrawSparkle(canvas, {76, 22}, 9);
  return canvas;
}

Canvas UiPainter::CoinPile() {
  // 133.3 units over 192 pixels makes the 144 pixels of height about 100 units, with the same
  // scale both ways.
  Canvas canvas(192, 144, 133.3f);
  DrawCoinAt(canvas, {46, 66}, 30);
  DrawCoinAt(canvas, {88, 66}, 30);
  DrawCoinAt(canvas, {67, 40}, 30);
  DrawCoinAt(canvas, {30, 82}, 18);
  DrawCoinAt(canvas, {104, 82}, 18);
  DrawSparkle(canvas, {98, 20}, 10);
  DrawSparkle(canvas, {24, 44}, 7);
  return canvas;
}

Canvas UiPainter::CoinHeap(int count) {
  // Back row first so that nearer coins overlap the farther ones.
  static const std::vector<glm::vec3> layouts[] = {
      {{50, 50, 36}},
      {{36, 44, 28}, {62, 58, 28}},
      {{50, 36, 25}, {32, 60, 25}, {68, 60, 25}},
      {{36, 34, 22}, {64, 34, 22}, {28, 62, 22}, {58, 66, 24}},
      {{50, 28, 20}, {28, 46, 20}, {72, 46, 20}, {38, 70, 21}, {64, 70, 21}},
      {{36, 26, 18}, {64, 26, 18}, {22, 50, 19}, {50, 50, 19}, {78, 50, 19}, {50, 74, 20}},
  };
  Canvas canvas(128, 128, 100.0f);
  // Below 1 draws one coin and above 6 draws six. The 6 has to match the number of layouts, since
  // the result indexes the array.
  int index = std::clamp(count, 1, 6) - 1;
  // Each layout entry is x, y and radius. Later entries paint over earlier ones, so their order
  // matters.
  for (glm::vec3 coin : layouts[index]) DrawCoinAt(canvas, {coin.x, coin.y}, coin.z);
  DrawSparkle(canvas, {84, 16}, 7 + index);
  return canvas;
}

Canvas UiPainter::Gift() {
  Canvas canvas(128, 128, 100.0f);
  const Paint::Colour outline = Paint::Hex(0x5a1020);
  Shape box = Shape::Box({50, 66}, {32, 24}, 4);
  Shape lid = Shape::Box({50, 40}, {37, 8}, 4);
  Shape loops = Shape::Ellipse({36, 24}, {14, 8}).Rotated(0.45f, {36, 24}) |
                Shape::Ellipse({64, 24}, {14, 8}).Rotated(-0.45f, {64, 24});
  DrawBase(canvas, box | lid | loops, outline);
  // The loops come first, so the lid hides where they meet it; the knot is added near the end to
  // cover the crossing with the ribbon.
  canvas.Fill(loops, Vertical(14, 34, 0xfff08a, 0xf0a020));
  canvas.Fill(Shape::Ellipse({37, 25}, {7, 3}).Rotated(0.45f, {37, 25}) |
                  Shape::Ellipse({63, 25}, {7, 3}).Rotated(-0.45f, {63, 25}),
              Paint::Hex(0xb86a00));
  canvas.Fill(box, Vertical(42, 90, 0xff6b7a, 0xd92a44));
  canvas.Fill(lid, Vertical(32, 48, 0xff8a96, 0xe8405a));
  canvas.Fill(Shape::Box({50, 57}, {38, 1.2f}), Paint::Hex(0x000000, 0.2f));
  // One strip is clipped to box and lid together, so the ribbon runs over both with an unbroken
  // gradient.
  canvas.Fill((box | lid) & Shape::Box({50, 60}, {7, 40}), Vertical(32, 90, 0xfff08a, 0xf0a020));
  canvas.Fill(Shape::Circle({50, 30}, 6.5f), Vertical(24, 36, 0xfff08a, 0xe0900a));
  DrawGloss(canvas, lid, 32, 44);
  DrawSparkle(canvas, {82, 20}, 8);
  return canvas;
}

Canvas UiPainter::Key(bool full) {
  Canvas canvas(128, 128, 100.0f);
  Shape key = KeyShape({0, 0});
  if (full) {
    DrawBase(canvas, key, Paint::Hex(0x8a5200));
    canvas.Fill(key, Paint::Linear({20, 20}, {80, 80}, Paint::Hex(0xfff08a), Paint::Hex(0xf09a16)));
    // A second key, shifted before the turn by (-1.5, -1.5), ends up about 2.1 units straight to
    // the left. Clipped to the inset key, it lightens the gold but leaves a darker edge on the
    // right.
    canvas.Fill(KeyShape({-1.5f, -1.5f}) & key.Grown(-2.5f), Paint::Hex(0xffffff, 0.25f));
    DrawSparkle(canvas, {26, 26}, 8);
  } else {
    // The empty key skips DrawBase: it gets a plain rim of 3.5 and no shadow, so it lies flat
    // beside the gold one.
    canvas.Fill(key.Grown(3.5f), Paint::Hex(0x2b2838, 0.9f));
    canvas.Fill(key, Paint::Linear({20, 20}, {80, 80}, Paint::Hex(0x6e6888), Paint::Hex(0x45405a)));
  }
  return canvas;
}

Canvas UiPainter::Chest(bool open) {
  Canvas canvas(160, 140, 100.0f);
  const Paint::Colour outline = Paint::Hex(0x40200a);
  Shape body = ChestBody();
  if (!open) {
    // The first box rounds the top of the lid; the second, with a radius of 2, squares off the
    // bottom so that it sits flush on the body.
    Shape lid = Shape::Box({50, 32}, {42, 12}, 8) | Shape::Box({50, 39}, {42, 5}, 2);
    DrawBase(canvas, body | lid, outline);
    DrawChestBody(canvas);
    canvas.Fill(lid, Vertical(20, 44, 0xe08e4a, 0x9c5222));
    for (float x : {22.0f, 78.0f}) {
      canvas.Fill(Shape::Box({x, 32}, {5, 13}, 1) & lid, Vertical(20, 44, 0xfff0a0, 0xe39a1a));
    }
    canvas.Fill(Shape::Box({50, 43}, {42, 2.5f}, 1), Vertical(40, 46, 0xffe07a, 0xc47a0a));
    DrawGloss(canvas, lid, 20, 36);
    DrawChestLock(canvas, {50, 47});
    return canvas;
  }
  // The beams lie behind everything, so they are painted before the base. Their colour fades to
  // nothing 50 units from the opening.
  canvas.Fill(Shape::Polygon({{50, 40}, {0, 0}, {30, 0}}) |
                  Shape::Polygon({{50, 40}, {70, 0}, {100, 0}}) |
                  Shape::Polygon({{50, 40}, {42, 0}, {58, 0}}),
              Paint::Radial({50, 40}, 50, Paint::Hex(0xfff3a0, 0.8f), Paint::Hex(0xfff3a0, 0.0f)));
  Shape lid = Shape::Polygon({{10, 40}, {90, 40}, {84, 12}, {16, 12}}).Grown(2);
  DrawBase(canvas, body | lid, outline);
  canvas.Fill(lid, Vertical(12, 42, 0x6b3412, 0x8a4619));
  canvas.Fill(Shape::Box({50, 14}, {35, 3}, 1.5f), Vertical(11, 17, 0xffe07a, 0xc47a0a));
  canvas.Soft(Shape::Ellipse({50, 38}, {30, 6}), Paint::Hex(0xfff3a0, 0.9f), 6);
  // Coins go in after the lid and before the body. One at y = 40 with radius 7 reaches down to 47,
  // and the body, starting at 42, then covers its lower part so that it seems to lie inside.
  for (glm::vec2 at : {glm::vec2{34, 37}, glm::vec2{48, 34}, glm::vec2{62, 37}, glm::vec2{55, 40},
                       glm::vec2{41, 40}}) {
    DrawCoinAt(canvas, at, 7);
  }
  DrawChestBody(canvas);
  canvas.Fill(Shape::Box({50, 43}, {40, 2.5f}, 1), Vertical(40, 46, 0xffe07a, 0xc47a0a));
  DrawChestLock(canvas, {50, 51});
  DrawSparkle(canvas, {24, 22}, 7);
  DrawSparkle(canvas, {78, 18}, 9);
  return canvas;
}

Canvas UiPainter::Star(bool full) {
  Canvas canvas(128, 128, 100.0f);
  DrawStarAt(canvas, {50, 52}, 44, full);
  return canvas;
}

Canvas UiPainter::Hand() {
  // A gloved hand seen from the back, index finger up: the fingertip is the point that shows
  // where to flick.
  Canvas canvas(128, 128, 100.0f);
  const Paint::Colour outline = Paint::Hex(0x2b2b3a);
  const Paint::Colour crease = Paint::Hex(0x8a93a8);
  // The finger's axis is at x = 41, left of the middle, so anything that aligns the picture by its
  // fingertip depends on that number.
  Shape finger = Shape::Segment({41, 12}, {41, 58}, 17);
  Shape fist = Shape::Box({57, 66}, {22, 19}, 11);
  Shape thumb = Shape::Segment({30, 60}, {44, 76}, 14);
  Shape cuff = Shape::Box({59, 91}, {17, 6.5f}, 3.5f);
  Shape glove = finger | fist | thumb;
  DrawBase(canvas, glove | cuff, outline);
  canvas.Fill(cuff, Vertical(84, 98, 0x7fd0ff, 0x3a9cf0));
  canvas.Fill(Shape::Segment({44, 89}, {74, 89}, 1.6f), Paint::Hex(0xffffff, 0.6f));
  canvas.Fill(glove, Paint::Linear({30, 10}, {80, 90}, Paint::Hex(0xffffff), Paint::Hex(0xd4dbe8)));
  for (float y : {56.0f, 66.0f, 76.0f}) {
    canvas.Fill(Shape::Segment({52, y}, {76, y - 1}, 2.2f), crease);
  }
  canvas.Fill(Shape::Segment({49.5f, 50}, {49.5f, 80}, 2.2f), crease);
  canvas.Fill(Shape::Segment({35, 36}, {47, 36}, 2.0f), crease);
  // Thumb and fist belong to one silhouette and so have no line between them. This ring, the grown
  // thumb minus the thumb itself, draws that line without covering the thumb.
  canvas.Fill(thumb.Grown(2.0f) - thumb, outline);
  canvas.Fill(Shape::Box({37, 18}, {2.8f, 6}, 2.8f), Paint::Hex(0xffffff, 0.9f));
  return canvas;
}

Canvas UiPainter::Badge() {
  Canvas canvas(64, 64, 100.0f);
  Shape dot = Shape::Circle({50, 48}, 36);
  // The rim of 7 units is about 4.5 pixels on this canvas of 64 pixels.
  DrawBase(canvas, dot, kWhite, 7);
  canvas.Fill(dot, Vertical(12, 84, 0xff7676, 0xe0202c));
  DrawGloss(canvas, dot, 12, 46);
  return canvas;
}

// All shades derive from `colour`: 0.42 for the outline, 0.66 for the lower lip and 1.3 at the top
// of the face.
Canvas UiPainter::Button(std::uint32_t colour) {
  Canvas canvas(256, 104, 100.0f);
  Paint::Colour base = Paint::Hex(colour);
  Shape face = Shape::Box({50, 18}, {47, 14.5f}, 14.5f);
  // The same pill 3.5 lower forms the lip that gives the button its thickness. The canvas is about
  // 40.6 units high, and the shadow ends near 32.5 + 3.5 + 1.5 + 2 = 39.5 before its blur.
  Shape body = face | face.Moved({0, 3.5f});
  canvas.Soft(body.Grown(1.5f).Moved({0, 2}), kShadow, 1.8f);
  canvas.Fill(body.Grown(1.5f), Paint::Shade(base, 0.42f));
  canvas.Fill(face.Moved({0, 3.5f}), Paint::Shade(base, 0.66f));
  canvas.Fill(face, Paint::Linear({0, 3.5f}, {0, 32.5f}, Paint::Shade(base, 1.3f), base));
  canvas.Fill(
      Shape::Box({50, 11}, {42, 5}, 5),
      Paint::Linear({0, 6}, {0, 16}, Paint::Hex(0xffffff, 0.5f), Paint::Hex(0xffffff, 0.08f)));
  return canvas;
}

Canvas UiPainter::RoundButton(std::uint32_t colour) {
  Canvas canvas(128, 128, 100.0f);
  Paint::Colour base = Paint::Hex(colour);
  Shape face = Shape::Circle({50, 46}, 41);
  Shape body = face | face.Moved({0, 5});
  canvas.Soft(body.Grown(2).Moved({0, 2}), kShadow, 2.5f);
  canvas.Fill(body.Grown(2), Paint::Shade(base, 0.42f));
  canvas.Fill(face.Moved({0, 5}), Paint::Shade(base, 0.66f));
  // The face covers all of the darker disc below it except a crescent at most 5 units thick.
  canvas.Fill(face, Paint::Linear({0, 5}, {0, 87}, Paint::Shade(base, 1.3f), base));
  canvas.Fill(
      Shape::Ellipse({50, 26}, {27, 14}),
      Paint::Linear({0, 12}, {0, 40}, Paint::Hex(0xffffff, 0.5f), Paint::Hex(0xffffff, 0.05f)));
  return canvas;
}

Canvas UiPainter::ProgressFrame() {
  Canvas canvas(400, 56, 100.0f);
  Shape frame = Shape::Box({50, 7}, {49, 6}, 6);
  canvas.Fill(frame, Paint::Hex(0xffffff));
  // Shrinking the white pill by 1.1 units leaves a white border of about 4.4 pixels, at 4 pixels
  // per unit.
  canvas.Fill(frame.Grown(-1.1f), Vertical(1, 13, 0x1c1633, 0x3b3160));
  return canvas;
}

// A cog: the settings behind it are more than the sound, so no speaker stands for them.
void DrawSettings(Canvas& canvas) {
  // This helper has to stay above DrawIcon, which calls it without any other declaration.
  const glm::vec2 centre{50, 50};
  Shape cog = Shape::Circle(centre, 27);
  constexpr int kTeeth = 8;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float angle = 2.0f * kPi * static_cast<float>(tooth) / kTeeth;
    const glm::vec2 out{std::cos(angle), std::sin(angle)};
    // Teeth stand 45 degrees apart, each turned to point outwards. They reach from 26.5 to 41.5
    // and so overlap the disc of radius 27 by half a unit, which closes the joint.
    cog = cog |
          Shape::Box(centre + out * 34.0f, {7.5f, 7.5f}, 2.5f).Rotated(angle, centre + out * 34.0f);
  }
  // The hole belongs to the silhouette too, so the outline also grows inwards and narrows the
  // opening from 11 to about 7.
  cog = cog - Shape::Circle(centre, 11);
  DrawBase(canvas, cog, kNavy);
  canvas.Fill(cog, Vertical(12, 88, 0xffffff, 0xcfd8e8));
}

Canvas UiPainter::ProgressFill() {
  Canvas canvas(388, 44, 100.0f);
  // Height is 388 by 44 pixels at 100 units across, about 11.34 units, so the bar touches all four
  // edges with no margin, rim or shadow.
  Shape bar = Shape::Box({50, 5.67f}, {50, 5.67f}, 5.67f);
  canvas.Fill(bar, Vertical(0, 11.3f, 0xb5f56a, 0x33b52a));
  // Each stripe is 3 wide and leans 4 to the right towards the top, on a pitch of 7. Starting at
  // -4 covers the left end as well, and the bar trims whatever sticks out.
  for (float x = -4.0f; x < 104.0f; x += 7.0f) {
    canvas.Fill(Shape::Polygon({{x, 11.4f}, {x + 3, 11.4f}, {x + 7, 0}, {x + 4, 0}}) & bar,
                Paint::Hex(0xffffff, 0.16f));
  }
  canvas.Fill(Shape::Box({50, 3.2f}, {47, 1.6f}, 1.6f), Paint::Hex(0xffffff, 0.45f));
  return canvas;
}

// Every icon shares this canvas, so the helpers can assume 100 by 100 units. A new icon needs its
// own case: without one, the canvas is returned as it was created.
Canvas UiPainter::DrawIcon(Icon icon) {
  Canvas canvas(128, 128, 100.0f);
  switch (icon) {
    case Icon::Restart:
      DrawRestart(canvas);
      break;
    case Icon::Hint:
      DrawHint(canvas);
      break;
    case Icon::Skip:
      DrawSkip(canvas);
      break;
    case Icon::Shop:
      DrawShop(canvas);
      break;
    case Icon::SignIn:
      DrawSignIn(canvas);
      break;
    case Icon::House:
      DrawHouse(canvas);
      break;
    case Icon::Video:
      DrawVideo(canvas);
      break;
    case Icon::SoundOn:
      DrawSound(canvas, true);
      break;
    case Icon::SoundOff:
      DrawSound(canvas, false);
      break;
    case Icon::VibrationOn:
      DrawVibration(canvas, true);
      break;
    case Icon::VibrationOff:
      DrawVibration(canvas, false);
      break;
    case Icon::Close:
      DrawClose(canvas);
      break;
    case Icon::Back:
      DrawBack(canvas);
      break;
    case Icon::Lock:
      DrawLock(canvas);
      break;
    case Icon::Check:
      DrawCheck(canvas);
      break;
    case Icon::Settings:
      DrawSettings(canvas);
      break;
  }
  return canvas;
}
