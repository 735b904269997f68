/*
 * Turns a skin into a picture by marching parallel rays through a signed-distance model of the
 * car. Render sends nine rays per pixel to TraceRay, which steps by the distances CarModel::At
 * reports; a hit is coloured by Shade, and a miss yields the darkness of the ground there. Shade
 * asks the same model again for the normal, the exact material, the shadow and the occlusion, so a
 * change to its shape affects them together. A second pass over the finished buffers adds the
 * outline and stacks car, outline and shadow into a Canvas.
 */
#include "CarRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace {

enum class Material { Paint, Glass, Tyre, Rim, HeadLight, TailLight, Trim, Sign, LightBar, Chrome };

struct Sample {
  float distance;
  Material material;
};

// `half` is the outer size, rounding included, because the radius is taken off the box and added
// back. With half 1 and radius 0.2, a point 1.5 along x gives q.x = 0.7 and a distance of 0.7 -
// 0.2 = 0.5. The radius must not exceed the smallest half extent, or the box loses its stated
// size.
float RoundBox(glm::vec3 p, glm::vec3 half, float radius) {
  glm::vec3 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) -
         radius;
}

// Cylinder whose axis runs along z.
float CylinderZ(glm::vec3 p, float radius, float halfWidth) {
  // The two components are the overshoot past the curved wall and past the flat ends; both are
  // negative inside.
  glm::vec2 d(glm::length(glm::vec2(p.x, p.y)) - radius, std::abs(p.z) - halfWidth);
  return std::min(std::max(d.x, d.y), 0.0f) + glm::length(glm::max(d, 0.0f));
}

// Swapping x and z turns the axis, which leaves distances unchanged.
float CylinderX(glm::vec3 p, float radius, float halfWidth) {
  return CylinderZ(glm::vec3(p.z, p.y, p.x), radius, halfWidth);
}

// Differs from a plain minimum where a and b are less than k apart. When they are equal the result
// is k / 4 lower, which fills the crease: 0.03 for the k of 0.12 used in Body.
float SmoothMin(float a, float b, float k) {
  float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return glm::mix(b, a, h) - k * h * (1.0f - h);
}

// The car as one distance field, negative inside, standing on the plane y = 0. The derived heights
// are fixed at construction, so the skin must not change afterwards.
class CarModel {
 public:
  explicit CarModel(const CarSkin& skin) : skin_(skin) {
    // With the default skin the body centre is at 0.22 + 0.36 = 0.58, its top at 0.94 and the
    // cabin top at 1.5.
    bodyCentreY_ = skin.clearance + skin.bodyHalfHeight;
    bodyTop_ = skin.clearance + 2.0f * skin.bodyHalfHeight;
    cabinTop_ = bodyTop_ + skin.cabinHeight;
    wheelX_ = skin.halfLength - 0.78f;
  }

  float BodyTop() const { return bodyTop_; }
  float CabinTop() const { return cabinTop_; }

  // The union of body, wheels and extra: the nearest part supplies both distance and material.
  // Glass, lights and rims are not separate shapes; Surface picks them out after the hit.
  Sample At(glm::vec3 p) const {
    Sample best{Body(p), Material::Paint};
    Consider(best, Wheels(p), Material::Tyre);
    Consider(best, ExtraShape(p), ExtraMaterial(p));
    return best;
  }

  float Distance(glm::vec3 p) const { return At(p).distance; }

  // Which part of the body a surface point belongs to: paint, glass, lights or trim.
  Material Surface(glm::vec3 p, glm::vec3 n, Material coarse) const {
    if (coarse == Material::Tyre) {
      glm::vec3 local = p - WheelCentre(p);
      // The tyre reaches 0.23 from its middle plane, so this leaves out the central tread. Both
      // the inner and the outer side of the wheel can show a rim.
      bool face = std::abs(local.z) > 0.12f;
      float radial = glm::length(glm::vec2(local.x, local.y));
      return face && radial < skin_.wheelRadius * 0.6f ? Material::Rim : Material::Tyre;
    }
    // Extras already have their final material; the tests below divide up the body, and the first
    // match wins.
    if (coarse != Material::Paint) return coarse;
    float front = skin_.halfLength - 0.06f;
    // On the default body, whose top is at 0.94, the band covers heights 0.64 to 0.86 on both
    // sides of the nose or tail.
    bool lightBand = std::abs(p.z) > 0.52f && std::abs(p.z) < 0.86f && p.y > bodyTop_ - 0.3f &&
                     p.y < bodyTop_ - 0.08f;
    if (p.x > front && lightBand) return Material::HeadLight;
    if (p.x < -front && lightBand) return Material::TailLight;
    if (p.x > front && std::abs(p.z) < 0.36f && p.y > bodyTop_ - 0.26f && p.y < bodyTop_ - 0.14f)
      return Material::Trim;
    // The sill and arch tests must precede the glass and paint results, or the underside would
    // take the livery.
    if (p.y < skin_.clearance + 0.05f) return Material::Trim;
    if (NearArch(p)) return Material::Trim;
    if (IsWindow(p, n)) return Material::Glass;
    return Material::Paint;
  }

 private:
  static void Consider(Sample& best, float distance, Material material) {
    if (distance < best.distance) best = {distance, material};
  }

  // Picks the wheel in the point's own quarter of the car. The wheels mirror each other in x and
  // z, so that one is the nearest and the other three need no evaluation.
  glm::vec3 WheelCentre(glm::vec3 p) const {
    float x = p.x > 0.0f ? wheelX_ : -wheelX_;
    float z = p.z > 0.0f ? 0.8f : -0.8f;
    return {x, skin_.wheelRadius, z};
  }

  // Only the inside of the cut-out around each wheel is dark, not the panel around it.
  bool NearArch(glm::vec3 p) const {
    glm::vec3 local = p - WheelCentre(p);
    // The arch is cut at wheelRadius + 0.07 and its inner wall stands at |z| = 0.6, so these
    // limits take in the cut surface with a small margin. Change them together with Body.
    return std::abs(p.z) > 0.45f &&
           glm::length(glm::vec2(local.x, local.y)) < skin_.wheelRadius + 0.085f;
  }

  float Cabin(glm::vec3 p) const {
    // The cabin starts 0.12 below the body top so the two overlap and blend without a gap.
    float base = bodyTop_ - 0.12f;
    float height = cabinTop_ - base;
    float t = std::clamp((p.y - base) / height, 0.0f, 1.0f);
    // The roof is shorter and narrower than the cabin's base: sloped screens and sides.
    glm::vec3 q = p - glm::vec3(skin_.cabinCentre, base + height * 0.5f, 0.0f);
    // Enlarging the coordinate shrinks the shape. At the roof, where t is 1, a taper of 0.5 gives
    // a factor of 1.3, so the half length of 0.95 becomes about 0.73.
    q.x *= 1.0f + skin_.cabinTaper * t * 0.6f;
    q.z *= 1.0f + 0.16f * t;
    // The stretched coordinates overstate distances, so the result is scaled down to keep rays
    // from stepping through the cabin's surface.
    return RoundBox(q, glm::vec3(skin_.cabinHalfLength, height * 0.5f, 0.86f), 0.2f) * 0.8f;
  }

  float Body(glm::vec3 p) const {
    glm::vec3 q = p - glm::vec3(0.0f, bodyCentreY_, 0.0f);
    float body = RoundBox(q, glm::vec3(skin_.halfLength, skin_.bodyHalfHeight, 1.0f), skin_.corner);
    body = SmoothMin(body, Cabin(p), 0.12f);
    // Wheel arches are cut into the flanks only; the middle of the body stays whole.
    glm::vec3 wheel = WheelCentre(p);
    // The cutter is centred at |z| = 0.8 * 1.25 = 1.0 and is 0.4 to either side, so it removes
    // material from 0.6 outwards.
    float arch = CylinderZ(p - glm::vec3(wheel.x, wheel.y, wheel.z * 1.25f),
                           skin_.wheelRadius + 0.07f, 0.4f);
    // Taking the maximum with the negated arch subtracts it. This follows the blend, so the
    // cabin's lower edge is cut as well.
    body = std::max(body, -arch);
    return body;
  }

  float Wheels(glm::vec3 p) const {
    glm::vec3 local = p - WheelCentre(p);
    // Subtracting 0.03 rounds the tyre's edges and grows it by as much, which leaves a gap of 0.04
    // to the arch. The tyre therefore dips 0.03 below the ground plane.
    return CylinderZ(local, skin_.wheelRadius, 0.2f) - 0.03f;
  }

  bool IsWindow(glm::vec3 p, glm::vec3 n) const {
    // Leaves a painted strip under and over the glass and, through the normal, keeps the roof
    // painted.
    if (p.y < bodyTop_ + 0.05f || p.y > cabinTop_ - 0.1f || n.y > 0.8f) return false;
    float fromCentre = p.x - skin_.cabinCentre;
    bool bPillar = std::abs(n.z) > 0.6f && std::abs(fromCentre + 0.1f) < 0.06f;
    // A normal leaning both forwards and sideways marks a rounded cabin corner, which stays
    // painted as a pillar.
    bool cornerPillar = std::abs(n.x) > 0.3f && std::abs(n.z) > 0.3f;
    return !bPillar && !cornerPillar;
  }

  float ExtraShape(glm::vec3 p) const {
    switch (skin_.extra) {
      case CarSkin::Extra::None:
        // Far larger than any distance met while tracing, so Consider never chooses the missing
        // extra.
        return 1e9f;
      case CarSkin::Extra::Spoiler: {
        float x = -skin_.halfLength + 0.28f;
        float wing =
            RoundBox(p - glm::vec3(x, bodyTop_ + 0.2f, 0.0f), {0.17f, 0.03f, 0.92f}, 0.025f);
        // The struts run from 0.02 below the body top to 0.2 above it, so they sink into the body
        // and end inside the wing.
        float struts = std::min(
            RoundBox(p - glm::vec3(x, bodyTop_ + 0.09f, 0.5f), {0.05f, 0.11f, 0.035f}, 0.02f),
            RoundBox(p - glm::vec3(x, bodyTop_ + 0.09f, -0.5f), {0.05f, 0.11f, 0.035f}, 0.02f));
        return std::min(wing, struts);
      }
      case CarSkin::Extra::TaxiSign:
        return RoundBox(p - glm::vec3(skin_.cabinCentre, cabinTop_ + 0.1f, 0.0f),
                        {0.2f, 0.11f, 0.42f}, 0.05f);
      case CarSkin::Extra::LightBar:
        return RoundBox(p - glm::vec3(skin_.cabinCentre, cabinTop_ + 0.06f, 0.0f),
                        {0.16f, 0.07f, 0.66f}, 0.05f);
      case CarSkin::Extra::RoofRack: {
        float rails = std::min(RoundBox(p - glm::vec3(skin_.cabinCentre, cabinTop_ + 0.06f, 0.62f),
                                        {0.9f, 0.04f, 0.05f}, 0.03f),
                               RoundBox(p - glm::vec3(skin_.cabinCentre, cabinTop_ + 0.06f, -0.62f),
                                        {0.9f, 0.04f, 0.05f}, 0.03f));
        // The spare wheel's centre is 0.12 behind the tail and it reaches 0.16 to each side, so it
        // overlaps the body by 0.04 and does not float.
        float spare = CylinderX(p - glm::vec3(-skin_.halfLength - 0.12f, bodyCentreY_ + 0.1f, 0.0f),
                                0.4f, 0.13f) -
                      0.03f;
        return std::min(rails, spare);
      }
    }
    return 1e9f;
  }

  Material ExtraMaterial(glm::vec3 p) const {
    switch (skin_.extra) {
      case CarSkin::Extra::TaxiSign:
        return Material::Sign;
      case CarSkin::Extra::LightBar:
        return Material::LightBar;
      case CarSkin::Extra::RoofRack:
        // The tail plane separates the spare wheel from the rails, as ExtraShape returns one
        // distance for both.
        return p.x < -skin_.halfLength ? Material::Tyre : Material::Chrome;
      default:
        return Material::Trim;
    }
  }

  // Held by reference, so the skin has to outlive the model.
  const CarSkin& skin_;
  float bodyCentreY_;
  float bodyTop_;
  float cabinTop_;
  float wheelX_;
};

// The car is shown three-quarter from the front right and above, lit from the upper left.
struct View {
  // Declaration order matters: `right` is built from `forward`, and `up` from both.
  glm::vec3 forward = glm::normalize(glm::vec3(-0.5f, -0.78f, -0.85f));
  glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
  glm::vec3 up = glm::cross(right, forward);
  glm::vec3 target{0.0f, 0.7f, 0.0f};
  float unitsWide = 6.2f;
  glm::vec3 light = glm::normalize(glm::vec3(0.35f, 1.0f, 0.75f));
};

// The field's gradient by central differences, at a cost of six evaluations of the whole model.
glm::vec3 Normal(const CarModel& car, glm::vec3 p) {
  const float e = 0.002f;
  return glm::normalize(
      glm::vec3(car.Distance(p + glm::vec3(e, 0, 0)) - car.Distance(p - glm::vec3(e, 0, 0)),
                car.Distance(p + glm::vec3(0, e, 0)) - car.Distance(p - glm::vec3(0, e, 0)),
                car.Distance(p + glm::vec3(0, 0, e)) - car.Distance(p - glm::vec3(0, 0, e))));
}

// Walks towards the light and keeps the smallest ratio of clearance to distance travelled, so near
// misses give a partial shadow. With sharpness 10, passing 0.1 from the car after 2 units leaves
// 10 * 0.1 / 2 = 0.5 of the light.
float SoftShadow(const CarModel& car, glm::vec3 origin, glm::vec3 direction, float sharpness) {
  float light = 1.0f;
  float t = 0.03f;
  for (int i = 0; i < 48 && t < 6.0f; ++i) {
    float d = car.Distance(origin + direction * t);
    light = std::min(light, sharpness * d / t);
    if (light < 0.001f) break;
    // The lower bound guarantees progress along grazing rays; the upper one keeps near misses from
    // being stepped over.
    t += std::clamp(d, 0.02f, 0.3f);
  }
  return std::clamp(light, 0.0f, 1.0f);
}

// Compares five points up to 0.2 along the normal with the distance found there. Over an open flat
// surface the two agree and nothing darkens; in a crease the distance is shorter, and nearer
// samples weigh more.
float Occlusion(const CarModel& car, glm::vec3 p, glm::vec3 n) {
  float occlusion = 0.0f;
  float weight = 1.0f;
  for (int i = 1; i <= 5; ++i) {
    float h = 0.04f * i;
    occlusion += weight * (h - car.Distance(p + n * h));
    weight *= 0.7f;
  }
  return std::clamp(1.0f - 2.5f * occlusion, 0.0f, 1.0f);
}

glm::vec3 Sky(glm::vec3 direction) {
  glm::vec3 zenith(0.62f, 0.8f, 1.0f);
  glm::vec3 horizon(1.0f, 1.0f, 1.0f);
  glm::vec3 ground(0.35f, 0.38f, 0.44f);
  if (direction.y > 0.0f) return glm::mix(horizon, zenith, std::pow(direction.y, 0.6f));
  // The ground colour is reached in full once the direction dips to y = -0.25.
  return glm::mix(horizon, ground, std::min(1.0f, -direction.y * 4.0f));
}

struct Finish {
  glm::vec3 albedo;
  float specular;
  float shininess;
  float reflect;
  glm::vec3 glow{0.0f};
};

glm::vec3 Rgb(unsigned hex) {
  return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
}

Finish FinishOf(const CarSkin& skin, Material material, glm::vec3 p, glm::vec3 n) {
  switch (material) {
    case Material::Paint:
      // The livery is called for paint alone, and a skin without one would throw here.
      return {skin.livery(p, n), 0.7f * skin.gloss, 60.0f, 0.22f * skin.gloss};
    case Material::Glass:
      return {Rgb(0x223252), 1.0f, 90.0f, 0.5f};
    case Material::Tyre:
      return {Rgb(0x26272d), 0.15f, 10.0f, 0.02f};
    case Material::Rim:
      return {Rgb(0xc9d0dc), 0.9f, 50.0f, 0.35f};
    case Material::HeadLight:
      return {Rgb(0xfff6cc), 0.8f, 60.0f, 0.1f, Rgb(0x6a6040)};
    case Material::TailLight:
      return {Rgb(0xff3030), 0.8f, 60.0f, 0.1f, Rgb(0x501010)};
    case Material::Trim:
      return {Rgb(0x2d2f38), 0.25f, 20.0f, 0.05f};
    case Material::Chrome:
      return {Rgb(0xb8c0cc), 1.0f, 70.0f, 0.45f};
    case Material::Sign: {
      // Adding the cell numbers along x and z and testing the lowest bit alternates the colours
      // like a chessboard.
      bool check = (static_cast<int>(std::floor(p.x / 0.1f + 10)) +
                    static_cast<int>(std::floor(p.z / 0.14f + 10))) &
                   1;
      bool band = std::abs(p.y - 0.0f) >= 0.0f && std::abs(n.y) < 0.5f;
      return {band && check ? Rgb(0x1b1b1f) : Rgb(0xfff4c0), 0.5f, 40.0f, 0.05f, Rgb(0x302810)};
    }
    case Material::LightBar:
      return {p.z < 0.0f ? Rgb(0xff3b3b) : Rgb(0x3b7bff), 1.0f, 80.0f, 0.2f,
              p.z < 0.0f ? Rgb(0x601010) : Rgb(0x102060)};
  }
  return {glm::vec3(1.0f, 0.0f, 1.0f), 0.0f, 1.0f, 0.0f};
}

glm::vec3 Shade(const CarSkin& skin, const CarModel& car, const View& view, glm::vec3 p,
                Material coarse) {
  glm::vec3 n = Normal(car, p);
  Material material = car.Surface(p, n, coarse);
  Finish finish = FinishOf(skin, material, p, n);
  // Starting slightly off the surface keeps the point from shadowing itself.
  float shadow = SoftShadow(car, p + n * 0.01f, view.light, 10.0f);
  float occlusion = Occlusion(car, p, n);
  float diffuse = std::max(glm::dot(n, view.light), 0.0f) * shadow;
  glm::vec3 ambient =
      glm::mix(glm::vec3(0.45f, 0.42f, 0.45f), glm::vec3(0.75f, 0.85f, 1.0f), n.y * 0.5f + 0.5f);
  bool metal = skin.metallic && material == Material::Paint;
  // Metal shows little of its own diffuse light; its colour comes from tinted reflections.
  float diffuseShare = metal ? 0.45f : 1.0f;
  glm::vec3 colour = finish.albedo * diffuseShare * (ambient * 0.55f * occlusion + 0.75f * diffuse);
  glm::vec3 eye = -view.forward;
  glm::vec3 halfway = glm::normalize(view.light + eye);
  float specular = std::pow(std::max(glm::dot(n, halfway), 0.0f), finish.shininess) * shadow;
  // Reflections rise from a quarter of their strength face on to full strength at grazing angles.
  // Metallic paint skips this and uses a fixed 0.75.
  float fresnel = 0.25f + 0.75f * std::pow(1.0f - std::max(glm::dot(n, eye), 0.0f), 4.0f);
  glm::vec3 reflection = Sky(glm::reflect(view.forward, n));
  glm::vec3 tint = metal ? finish.albedo : glm::vec3(1.0f);
  float reflect = metal ? 0.75f : finish.reflect * fresnel;
  colour += finish.specular * specular + tint * reflect * reflection * occlusion;
  colour += finish.glow;
  return glm::clamp(colour, 0.0f, 1.0f);
}

// `colour` has meaning after a hit and `groundShadow` after a miss.
struct Trace {
  bool hitCar = false;
  glm::vec3 colour{0.0f};
  float groundShadow = 0.0f;
};

Trace TraceRay(const CarSkin& skin, const CarModel& car, const View& view, glm::vec3 origin) {
  glm::vec3 direction = view.forward;
  float t = 0.0f;
  for (int i = 0; i < 160 && t < 30.0f; ++i) {
    glm::vec3 p = origin + direction * t;
    if (p.y < -0.01f) break;
    Sample s = car.At(p);
    if (s.distance < 0.0015f) return {true, Shade(skin, car, view, p, s.material), 0.0f};
    // Steps are shortened because blending, tapering and cutting leave a field that is not an
    // exact distance.
    t += s.distance * 0.8f;
  }
  Trace miss;
  // The view direction points downwards, so the divisor is not zero and the ray meets y = 0 in
  // front of its origin.
  float toGround = -origin.y / direction.y;
  glm::vec3 ground = origin + direction * toGround;
  // An almost vertical direction with low sharpness gives a wide, soft patch under the car,
  // independent of the light used in Shade. It darkens the ground by at most half.
  float contact = SoftShadow(car, ground, glm::normalize(glm::vec3(0.1f, 1.0f, 0.05f)), 2.5f);
  miss.groundShadow = 0.5f * (1.0f - contact);
  return miss;
}

}  // namespace

Canvas CarRenderer::Render(const CarSkin& skin, int width, int height) {
  CarModel car(skin);
  View view;
  // Car units per pixel, taken from the width alone; a taller picture shows more space, not a
  // larger car. The width must be above zero.
  float pixel = view.unitsWide / width;
  constexpr int kSamples = 3;  // per axis: 9 rays a pixel keep thin trim crisp
  std::vector<glm::vec4> image(static_cast<size_t>(width) * height);
  std::vector<float> shadow(image.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      glm::vec3 sum(0.0f);
      float coverage = 0.0f;
      float ground = 0.0f;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The three samples fall at 1/6, 1/2 and 5/6 of the pixel.
          float u = (x + (sx + 0.5f) / kSamples - width * 0.5f) * pixel;
          // Rows count downwards while `up` points upwards, hence the reversed sign.
          float v = (height * 0.5f - (y + (sy + 0.5f) / kSamples)) * pixel;
          glm::vec3 origin = view.target + view.right * u + view.up * v - view.forward * 12.0f;
          Trace trace = TraceRay(skin, car, view, origin);
          if (trace.hitCar) {
            sum += trace.colour;
            coverage += 1.0f;
          } else {
            ground += trace.groundShadow;
          }
        }
      }
      const float samples = kSamples * kSamples;
      size_t index = static_cast<size_t>(y) * width + x;
      // Colour is averaged over the hits alone, so edge pixels keep the car's colour and do not
      // darken. Four hits out of nine give an alpha of 0.44.
      image[index] =
          coverage > 0.0f ? glm::vec4(sum / coverage, coverage / samples) : glm::vec4(0.0f);
      shadow[index] = ground / samples;
    }
  }

  // Sticker outline: the car's coverage spread by two pixels, drawn in dark ink behind it.
  Canvas canvas(width, height, static_cast<float>(width));
  const glm::vec3 ink(0.1f, 0.11f, 0.16f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float spread = 0.0f;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          int nx = x + dx;
          int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          // Neighbours up to 1.6 pixels away count in full, one at 2 pixels counts 0.6, and the
          // corners of the square, at 2.83, count nothing, which rounds the outline.
          float reach =
              std::clamp(2.6f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
          spread = std::max(spread, image[static_cast<size_t>(ny) * width + nx].a * reach);
        }
      }
      size_t index = static_cast<size_t>(y) * width + x;
      glm::vec4 back(0.0f, 0.0f, 0.0f, shadow[index]);
      glm::vec4 outline(ink, spread);
      glm::vec4 front = image[index];
      // These layers hold straight colours, so the weighted sum is divided by the combined alpha,
      // with an early return where that is zero.
      auto over = [](glm::vec4 top, glm::vec4 bottom) {
        float a = top.a + bottom.a * (1.0f - top.a);
        if (a <= 0.0f) return glm::vec4(0.0f);
        glm::vec3 c = (glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1.0f - top.a)) / a;
        return glm::vec4(c, a);
      };
      canvas.SetPixel(x, y, over(front, over(outline, back)));
    }
  }
  return canvas;
}
