/*
 * Paints round cartoon faces from layered shapes on a square canvas 100 units wide, with y growing
 * downwards. FacePainter::Draw makes a clear canvas and passes it to the function for the mood,
 * which lays down the head first and then eyes, brows, mouth and extras. A later fill covers an
 * earlier one, so the order of calls within a face is its layering. The helpers share the
 * constants below and keep no state; a dark outline is made by filling a grown copy of a shape
 * before the shape itself.
 */
#include "FacePainter.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With its rim of 2 units the head spans 7 to 93 across and 9 to 95 down, which leaves some room
// above for stars and steam.
constexpr glm::vec2 kCentre{50.0f, 52.0f};
constexpr float kRadius = 41.0f;
// The eyes mirror each other about x = 50, as do most paired coordinates below: two mirrored x
// values add up to 100.
constexpr glm::vec2 kLeftEye{36.0f, 45.0f};
constexpr glm::vec2 kRightEye{64.0f, 45.0f};

const Paint::Colour kInk = Paint::Hex(0x5a3414);
const Paint::Colour kMouth = Paint::Hex(0x7d2a1c);
const Paint::Colour kTongue = Paint::Hex(0xff6f7f);
const Paint::Colour kWhite = Paint::Hex(0xffffff);
const Paint::Colour kTear = Paint::Hex(0x53c4ff);

// `light` and `edge` are the ends of the head's gradient, and `rim` colours the larger disc behind
// it.
struct Skin {
  Paint::Colour light, mid, edge, rim;
};

const Skin kSunny{Paint::Hex(0xfff08a), Paint::Hex(0xffcf3f), Paint::Hex(0xf7a52a),
                  Paint::Hex(0xd67f22)};
const Skin kCross{Paint::Hex(0xffb38a), Paint::Hex(0xff7a52), Paint::Hex(0xe84a33),
                  Paint::Hex(0xb5321f)};
const Skin kBoiling{Paint::Hex(0xff9a80), Paint::Hex(0xf2553d), Paint::Hex(0xcc2f27),
                    Paint::Hex(0x9c1f1a)};

// Must come before the other parts of a face, since its opaque discs would cover them.
void DrawHead(Canvas& canvas, const Skin& skin, bool pale = false) {
  // The shadow's lower end is at 52 + 3.5 + 41 = 96.5 and fades over another 3.5, so it finishes
  // just at the canvas edge.
  canvas.Soft(Shape::Circle(kCentre + glm::vec2(0, 3.5f), kRadius), Paint::Hex(0x000000, 0.28f),
              3.5f);
  Shape head = Shape::Circle(kCentre, kRadius);
  // The head is painted over this larger disc, leaving a ring 2 units wide.
  canvas.Fill(head.Grown(2.0f), skin.rim);
  // The gradient starts up and to the left of the centre. The farthest point of the head is about
  // 58 units from there, within the radius of 63.55, so the pure edge colour is not quite reached.
  canvas.Fill(head,
              Paint::Radial(kCentre + glm::vec2(-10, -14), kRadius * 1.55f, skin.light, skin.edge));
  if (pale) {
    // Fear drains the colour from the top of the face down.
    canvas.Fill(head, Paint::Linear(kCentre - glm::vec2(0, kRadius), kCentre + glm::vec2(0, 8),
                                    Paint::Hex(0x9fd8ff, 0.95f), Paint::Hex(0x9fd8ff, 0.0f)));
  }
  // The pivot is the head's centre, not the ellipse's own, so the rotation also moves the
  // highlight round the face.
  Shape gloss = Shape::Ellipse(kCentre + glm::vec2(-13, -25), {15, 7}).Rotated(-0.45f, kCentre);
  canvas.Fill(gloss, Paint::Linear(kCentre + glm::vec2(0, -34), kCentre + glm::vec2(0, -14),
                                   Paint::Hex(0xffffff, 0.75f), Paint::Hex(0xffffff, 0.05f)));
}

// Called right after the head, so eyes and mouth go over the blush.
void DrawCheeks(Canvas& canvas) {
  for (float side : {-1.0f, 1.0f}) {
    canvas.Soft(Shape::Ellipse(kCentre + glm::vec2(side * 25, 10), {6, 3.5f}),
                Paint::Hex(0xff6f8a, 0.45f), 3.0f);
  }
}

void DrawOvalEye(Canvas& canvas, glm::vec2 at, glm::vec2 radii = {5.5f, 8.0f}) {
  canvas.Fill(Shape::Ellipse(at, radii), kInk);
  // The glint follows the eye's size: radii of 5.5 and 8 put a dot of radius 1.98 at 3.36 above
  // the centre. Its sideways offset is the same for both eyes, so they seem lit from one side.
  canvas.Fill(Shape::Circle(at + glm::vec2(1.6f, -radii.y * 0.42f), radii.x * 0.36f), kWhite);
}

// Closed, curved-up eye of a happy face.
void DrawHappyLid(Canvas& canvas, glm::vec2 at) {
  // The angles cover the upper half of a circle centred 3 below `at`, so the lid peaks 4 above it.
  canvas.Fill(Shape::Arc(at + glm::vec2(0, 3), 7.0f, -0.92f * kPi, -0.08f * kPi, 4.5f), kInk);
}

// Round wide eye: white ball, small pupil, dark ring.
void DrawWideEye(Canvas& canvas, glm::vec2 at, float radius, glm::vec2 look = {0, 0}) {
  canvas.Fill(Shape::Circle(at, radius + 1.8f), kInk);
  canvas.Fill(Shape::Circle(at, radius), kWhite);
  // `look` moves pupil and glint together. The pupil is not clipped to the ball, so the offset
  // must stay under about 0.62 of the radius.
  canvas.Fill(Shape::Circle(at + look, radius * 0.38f), kInk);
  canvas.Fill(Shape::Circle(at + look + glm::vec2(1.0f, -1.2f), radius * 0.12f), kWhite);
}

// Eye half hidden under a flat lid: bored, annoyed, grumpy.
void DrawLiddedEye(Canvas& canvas, glm::vec2 at, float lidTilt, glm::vec2 look) {
  Shape ball = Shape::Ellipse(at, {7.5f, 7.0f});
  // Keeps the part of the ball below the lid line. The lid bar further down uses the same tilt and
  // pivot, so both stay aligned.
  Shape lower = ball & Shape::HalfPlane(at, {0, -1}).Rotated(lidTilt, at);
  canvas.Fill(lower.Grown(1.6f), kInk);
  canvas.Fill(lower, kWhite);
  // Clipping hides the part of the pupil above the lid. With a look of -1 in y it would reach from
  // 4.4 above to 2.4 below, and just the lower 2.4 shows.
  canvas.Fill(Shape::Circle(at + look, 3.4f) & lower, kInk);
  // Drawn last to cover the straight cut through ball and pupil.
  canvas.Fill(
      Shape::Segment(at + glm::vec2(-9, 0), at + glm::vec2(9, 0), 3.6f).Rotated(lidTilt, at), kInk);
}

void DrawBrow(Canvas& canvas, glm::vec2 from, glm::vec2 to, float thickness = 4.5f) {
  canvas.Fill(Shape::Segment(from, to, thickness), kInk);
}

// `spread` is the part of a half turn to either side of straight down. A value of 0.28 runs from
// 0.22 to 0.78 pi, about 101 degrees, and radius 21 puts the lowest point at y = 75.
void DrawSmile(Canvas& canvas, float radius, float spread) {
  canvas.Fill(Shape::Arc(kCentre + glm::vec2(0, 2), radius, (0.5f - spread) * kPi,
                         (0.5f + spread) * kPi, 4.8f),
              kInk);
}

// The centre lies below the mouth and the arc crosses its top: centre y 86 with radius 17 peaks at
// 69.
void DrawFrown(Canvas& canvas, glm::vec2 centre, float radius, float spread) {
  canvas.Fill(Shape::Arc(centre, radius, (-0.5f - spread) * kPi, (-0.5f + spread) * kPi, 4.8f),
              kInk);
}

// Open mouth: a filled shape with a dark rim, teeth along the top edge and a tongue below.
void DrawOpenMouth(Canvas& canvas, const Shape& mouth, float top, float bottom, bool teeth) {
  // `top` and `bottom` must match the mouth's real extent, because tongue and teeth are placed
  // from them and then clipped to the shape. For 61 and 81, the tongue is centred at 83 with a
  // half height of 10 and shows from 73 down, while the teeth end at 65.
  canvas.Fill(mouth.Grown(1.8f), kInk);
  canvas.Fill(mouth, kMouth);
  float height = bottom - top;
  canvas.Fill(Shape::Ellipse({50, bottom + height * 0.1f}, {height * 0.9f, height * 0.5f}) & mouth,
              kTongue);
  if (teeth) canvas.Fill(Shape::Box({50, top}, {40, height * 0.2f}) & mouth, kWhite);
}

// The lower half of a disc with a thin rounded bar along its flat side. It reaches down to top +
// radius, which is the `bottom` to hand to DrawOpenMouth.
Shape Grin(float top, float radius) {
  return (Shape::Circle({50, top}, radius) & Shape::HalfPlane({50, top}, {0, -1})).Grown(0.0f) |
         Shape::Box({50, top + 1}, {radius, 1.0f}, 1.0f);
}

// `at` is the centre of the round end, not of the whole drop: with size 4.5 the tip is 9.9 above
// it and the bottom 4.5 below.
void DrawTear(Canvas& canvas, glm::vec2 at, float size) {
  // Blending over 0.4 of the size smooths the joint between triangle and circle.
  Shape drop = Shape::Circle(at, size).Blend(
      Shape::Polygon({at + glm::vec2(0, -size * 2.2f), at + glm::vec2(size * 0.8f, -size * 0.3f),
                      at + glm::vec2(-size * 0.8f, -size * 0.3f)}),
      size * 0.4f);
  canvas.Fill(drop.Grown(1.2f), Paint::Hex(0x2a8fd8));
  canvas.Fill(drop,
              Paint::Linear(at - glm::vec2(0, size * 2), at + glm::vec2(0, size), kWhite, kTear));
}

void DrawClenchedTeeth(Canvas& canvas, glm::vec2 centre, glm::vec2 half) {
  Shape mouth = Shape::Box(centre, half, half.y * 0.9f);
  canvas.Fill(mouth.Grown(2.0f), kInk);
  canvas.Fill(mouth, kWhite);
  // The gap lines are clipped to the mouth so that they do not cross its rounded ends.
  canvas.Fill(
      Shape::Segment(centre - glm::vec2(half.x, 0), centre + glm::vec2(half.x, 0), 1.6f) & mouth,
      Paint::Hex(0xb08a70));
  // Draws three lines, at minus half, zero and plus half of half.x. The limit of 0.51 leaves room
  // for rounding error, which could otherwise lose the last one.
  for (float x = -half.x * 0.5f; x <= half.x * 0.51f; x += half.x * 0.5f) {
    canvas.Fill(
        Shape::Segment(centre + glm::vec2(x, -half.y), centre + glm::vec2(x, half.y), 1.6f) & mouth,
        Paint::Hex(0xb08a70));
  }
}

Shape Spiral(glm::vec2 centre, float radius, float turns, float thickness) {
  float growth = radius / (turns * 2.0f * kPi);
  // The parameters are captured by value because the shape is evaluated after this function has
  // returned.
  return Shape([=](glm::vec2 p) {
    glm::vec2 d = p - centre;
    float r = std::sqrt(d.x * d.x + d.y * d.y);
    // Shifts the angle to 0 to 2 pi, so that the curve grows from zero at the centre.
    float angle = std::atan2(d.y, d.x) + kPi;
    float best = 1e9f;
    // One direction crosses the curve once per winding, so each is tried and the smallest radial
    // gap kept. That gap stands in for the true distance, which is close enough for a thin line.
    for (int k = 0; k <= static_cast<int>(turns) + 1; ++k) {
      float along = angle + 2.0f * kPi * k;
      // Beyond the last turn there is no line, which gives the spiral its outer end.
      if (along > turns * 2.0f * kPi) break;
      best = std::min(best, std::abs(r - growth * along));
    }
    return best - thickness * 0.5f;
  });
}

Shape Wave(glm::vec2 from, glm::vec2 to, float amplitude, float waves, float thickness) {
  // A dot the width of the line gives the union below something to start from.
  Shape line = Shape::Circle(from, thickness * 0.5f);
  glm::vec2 previous = from;
  constexpr int kSteps = 24;
  for (int i = 1; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    // The sine shifts points in y alone, which suits a roughly level line. With a whole number of
    // waves it returns to zero at the end, so the line finishes at `to`.
    glm::vec2 point =
        from + (to - from) * t + glm::vec2(0, amplitude * std::sin(t * waves * 2.0f * kPi));
    line = line | Shape::Segment(previous, point, thickness);
    previous = point;
  }
  return line;
}

void DrawSteam(Canvas& canvas, glm::vec2 at, float size, float flip) {
  // Puffs rising and drifting outwards from the top of the head.
  Shape cloud = Shape::Circle(at, size) |
                Shape::Circle(at + glm::vec2(flip * 0.6f, -1.4f) * size, size * 0.8f) |
                Shape::Circle(at + glm::vec2(flip * 1.1f, -2.5f) * size, size * 0.6f);
  // Growing the joined cloud, not its separate puffs, puts the outline round the outside with no
  // lines between them.
  canvas.Fill(cloud.Grown(1.8f), Paint::Hex(0x9aa7b8));
  canvas.Fill(cloud, Paint::Linear(at - glm::vec2(0, size * 2), at + glm::vec2(0, size), kWhite,
                                   Paint::Hex(0xdfe6ef)));
}

// Four arcs sit on the diagonals, 1.25 sizes out. Their angles are centred on the direction back
// to `at`, so they bulge inwards and come within half a size of it.
void DrawAngerMark(Canvas& canvas, glm::vec2 at, float size) {
  for (int i = 0; i < 4; ++i) {
    float angle = kPi * 0.25f + i * kPi * 0.5f;
    glm::vec2 dir(std::cos(angle), std::sin(angle));
    Shape bracket = Shape::Arc(at + dir * size * 1.25f, size * 0.75f, angle + kPi * 0.55f,
                               angle + kPi * 1.45f, size * 0.45f);
    canvas.Fill(bracket, Paint::Hex(0x7d0716));
  }
}

void DrawSweat(Canvas& canvas, glm::vec2 at) {
  // A bead of sweat is the tear shape at a fixed size.
  DrawTear(canvas, at, 4.5f);
}

void DrawSmallStar(Canvas& canvas, glm::vec2 at, float size, float turn) {
  Shape star = Shape::Star(at, size, size * 0.45f, 5, turn);
  canvas.Fill(star.Grown(1.3f), Paint::Hex(0xc07a00));
  canvas.Fill(star, Paint::Hex(0xffe14d));
}

void DrawSmileFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawCheeks(canvas);
  DrawOvalEye(canvas, kLeftEye);
  DrawOvalEye(canvas, kRightEye);
  DrawSmile(canvas, 21.0f, 0.28f);
}

void DrawGrinFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawCheeks(canvas);
  DrawHappyLid(canvas, kLeftEye);
  DrawHappyLid(canvas, kRightEye);
  // The bottom of 81 is the grin's top of 61 plus its radius of 20.
  DrawOpenMouth(canvas, Grin(61, 20), 61, 81, true);
}

void DrawWinkFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawCheeks(canvas);
  DrawOvalEye(canvas, kLeftEye);
  DrawHappyLid(canvas, kRightEye);
  DrawBrow(canvas, kRightEye + glm::vec2(-8, -12), kRightEye + glm::vec2(7, -15), 3.5f);
  // The rotated ellipse is cut off above y = 69, so the tongue hangs from the mouth with a flat
  // upper end.
  Shape tongue = Shape::Ellipse({59, 76}, {6.5f, 8.0f}).Rotated(-0.25f, {59, 70}) &
                 Shape::HalfPlane({50, 69}, {0, -1});
  canvas.Fill(tongue.Grown(1.8f), kInk);
  canvas.Fill(tongue, kTongue);
  canvas.Fill(Shape::Segment({59, 71}, {60, 78}, 1.4f), Paint::Hex(0xd94a5c));
  // Drawn after the tongue so that the mouth line stays visible across it.
  DrawSmile(canvas, 20.0f, 0.28f);
}

void DrawLaughFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawCheeks(canvas);
  for (float side : {-1.0f, 1.0f}) {
    // Squeezed shut with laughter: the chevrons point towards the nose.
    glm::vec2 tip = kCentre + glm::vec2(side * 8, -8);
    // The open ends lie 12 units outwards from the tip, so multiplying by `side` mirrors the
    // chevron.
    glm::vec2 back = tip + glm::vec2(side * 12, 0);
    canvas.Fill(Shape::Segment(back + glm::vec2(0, -6), tip, 4.5f) |
                    Shape::Segment(tip, back + glm::vec2(0, 6), 4.5f),
                kInk);
  }
  // Stretching about y = 58 keeps the upper edge in place and moves the lower one from 82 to 83.2,
  // which the bottom of 83 follows.
  DrawOpenMouth(canvas, Grin(58, 24).Scaled({1.0f, 1.05f}, {50, 58}), 58, 83, true);
  DrawTear(canvas, {20, 50}, 4.5f);
  DrawTear(canvas, {80, 50}, 4.5f);
}

void DrawStarEyesFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  for (glm::vec2 eye : {kLeftEye, kRightEye}) {
    Shape star = Shape::Star(eye + glm::vec2(0, 1), 12.0f, 5.2f, 5);
    canvas.Fill(star.Grown(1.6f), Paint::Hex(0xa3122f));
    canvas.Fill(star, Paint::Linear(eye - glm::vec2(0, 10), eye + glm::vec2(0, 10),
                                    Paint::Hex(0xff7d93), Paint::Hex(0xe8213f)));
    canvas.Fill(Shape::Circle(eye + glm::vec2(-2.5f, -2.5f), 1.8f), Paint::Hex(0xffffff, 0.85f));
  }
  DrawOpenMouth(canvas, Grin(64, 17), 64, 81, true);
}

void DrawAngryFace(Canvas& canvas) {
  DrawHead(canvas, kCross);
  // The inner brow ends are lower than the outer ones, which makes the frown; DrawCryingFace does
  // the reverse.
  DrawBrow(canvas, {25, 33}, {43, 40}, 5.0f);
  DrawBrow(canvas, {75, 33}, {57, 40}, 5.0f);
  DrawOvalEye(canvas, {37, 49}, {5.0f, 6.0f});
  DrawOvalEye(canvas, {63, 49}, {5.0f, 6.0f});
  DrawFrown(canvas, {50, 86}, 17.0f, 0.24f);
}

void DrawAnnoyedFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawLiddedEye(canvas, kLeftEye, 0.0f, {2.5f, -1.0f});
  DrawLiddedEye(canvas, kRightEye, 0.0f, {2.5f, -1.0f});
  DrawBrow(canvas, {27, 31}, {43, 29}, 3.8f);
  // This brow is an arc and not a bar, so it looks raised beside the flat one on the left.
  canvas.Fill(Shape::Arc({67, 36}, 9.0f, -0.85f * kPi, -0.2f * kPi, 3.8f), kInk);
  canvas.Fill(Shape::Segment({39, 72}, {62, 68}, 4.8f), kInk);
  DrawSweat(canvas, {81, 34});
}

void DrawShockedFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawWideEye(canvas, {36, 45}, 9.5f);
  DrawWideEye(canvas, {64, 45}, 9.5f);
  canvas.Fill(Shape::Arc({36, 38}, 12.0f, -0.78f * kPi, -0.32f * kPi, 3.8f), kInk);
  // Mirrors the left brow: an angle a becomes -pi - a, so -0.78 and -0.32 turn into -0.22 and
  // -0.68.
  canvas.Fill(Shape::Arc({64, 38}, 12.0f, -0.68f * kPi, -0.22f * kPi, 3.8f), kInk);
  Shape mouth = Shape::Ellipse({50, 73}, {7.5f, 10.0f});
  canvas.Fill(mouth.Grown(1.8f), kInk);
  canvas.Fill(mouth, kMouth);
  canvas.Fill(Shape::Ellipse({50, 79}, {5.0f, 3.0f}) & mouth, kTongue);
}

void DrawCryingFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawBrow(canvas, {26, 37}, {42, 31}, 4.0f);
  DrawBrow(canvas, {74, 37}, {58, 31}, 4.0f);
  for (glm::vec2 eye : {kLeftEye, kRightEye}) {
    canvas.Fill(Shape::Arc(eye + glm::vec2(0, 5), 6.5f, -0.9f * kPi, -0.1f * kPi, 4.2f), kInk);
    // The stream runs from 3 to 33 below the eye. It follows the closed lid, so it flows over it,
    // and the mouth drawn later covers its inner edge.
    Shape stream = Shape::Box(eye + glm::vec2(0, 18), {3.4f, 15.0f}, 3.4f);
    canvas.Fill(stream.Grown(1.0f), Paint::Hex(0x2a8fd8, 0.9f));
    canvas.Fill(stream, Paint::Linear(eye, eye + glm::vec2(0, 34), Paint::Hex(0x9fe2ff), kTear));
  }
  // The opposite half plane to Grin keeps the upper half of the disc, from 67 to 80, for a mouth
  // turned down.
  Shape mouth = (Shape::Circle({50, 80}, 13) & Shape::HalfPlane({50, 80}, {0, 1})) |
                Shape::Box({50, 79}, {13, 1.0f}, 1.0f);
  DrawOpenMouth(canvas, mouth, 67, 80, false);
}

void DrawDizzyFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  canvas.Fill(Spiral(kLeftEye, 9.0f, 2.3f, 2.6f), kInk);
  canvas.Fill(Spiral(kRightEye, 9.0f, 2.3f, 2.6f), kInk);
  canvas.Fill(Wave({35, 72}, {65, 72}, 3.0f, 2.0f, 4.2f), kInk);
  DrawSmallStar(canvas, {24, 14}, 6.5f, 0.2f);
  // The highest star reaches to about y = 0.7 with its outline, so there is no room to raise or
  // enlarge it.
  DrawSmallStar(canvas, {50, 7}, 5.0f, -0.3f);
  DrawSmallStar(canvas, {76, 14}, 6.5f, 0.5f);
}

void DrawGrumpyFace(Canvas& canvas) {
  DrawHead(canvas, kSunny);
  DrawLiddedEye(canvas, {36, 47}, 0.28f, {0.0f, 2.0f});
  DrawLiddedEye(canvas, {64, 47}, -0.28f, {0.0f, 2.0f});
  // The brows tilt the same way as the lids below them, at nearly the same angle, so the two read
  // as one scowl.
  canvas.Fill(Shape::Box({36, 35}, {9.0f, 2.8f}, 2.8f).Rotated(0.3f, {36, 35}), kInk);
  canvas.Fill(Shape::Box({64, 35}, {9.0f, 2.8f}, 2.8f).Rotated(-0.3f, {64, 35}), kInk);
  DrawFrown(canvas, {50, 80}, 11.0f, 0.3f);
  for (float side : {-1.0f, 1.0f}) {
    canvas.Soft(Shape::Ellipse(kCentre + glm::vec2(side * 26, 14), {6, 4}),
                Paint::Hex(0xe86a2a, 0.35f), 3.0f);
  }
}

void DrawScaredFace(Canvas& canvas) {
  DrawHead(canvas, kSunny, true);
  DrawBrow(canvas, {25, 33}, {42, 27}, 4.0f);
  DrawBrow(canvas, {75, 33}, {58, 27}, 4.0f);
  // The pupils sit 1.5 units low in the white, well inside the ball.
  DrawWideEye(canvas, {36, 44}, 8.5f, {0.0f, 1.5f});
  DrawWideEye(canvas, {64, 44}, 8.5f, {0.0f, 1.5f});
  DrawClenchedTeeth(canvas, {50, 71}, {14.0f, 6.5f});
  DrawSweat(canvas, {83, 38});
}

void DrawSteamingFace(Canvas& canvas) {
  DrawHead(canvas, kBoiling);
  DrawBrow(canvas, {24, 35}, {44, 43}, 5.5f);
  DrawBrow(canvas, {76, 35}, {56, 43}, 5.5f);
  DrawOvalEye(canvas, {37, 51}, {4.5f, 4.5f});
  DrawOvalEye(canvas, {63, 51}, {4.5f, 4.5f});
  DrawClenchedTeeth(canvas, {50, 72}, {16.0f, 6.0f});
  // The flip sign sends the puffs outwards on both sides. The topmost ends near y = 5 with its
  // outline, still inside the canvas.
  DrawSteam(canvas, {19, 24}, 5.5f, -1.0f);
  DrawSteam(canvas, {81, 24}, 5.5f, 1.0f);
  DrawAngerMark(canvas, {50, 24}, 4.0f);
}

}  // namespace

// The design is fixed at 100 units, so `pixels` changes the resolution and not the layout. There
// is no default case: a mood without its own case would return a fully transparent picture.
Canvas FacePainter::Draw(Mood mood, int pixels) {
  Canvas canvas(pixels, pixels, 100.0f);
  switch (mood) {
    case Mood::Smile:
      DrawSmileFace(canvas);
      break;
    case Mood::Grin:
      DrawGrinFace(canvas);
      break;
    case Mood::Wink:
      DrawWinkFace(canvas);
      break;
    case Mood::Laugh:
      DrawLaughFace(canvas);
      break;
    case Mood::StarEyes:
      DrawStarEyesFace(canvas);
      break;
    case Mood::Angry:
      DrawAngryFace(canvas);
      break;
    case Mood::Annoyed:
      DrawAnnoyedFace(canvas);
      break;
    case Mood::Shocked:
      DrawShockedFace(canvas);
      break;
    case Mood::Crying:
      DrawCryingFace(canvas);
      break;
    case Mood::Dizzy:
      DrawDizzyFace(canvas);
      break;
    case Mood::Grumpy:
      DrawGrumpyFace(canvas);
      break;
    case Mood::Scared:
      DrawScaredFace(canvas);
      break;
    case Mood::Steaming:
      DrawSteamingFace(canvas);
      break;
  }
  return canvas;
}
