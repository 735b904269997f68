/*
 * Defines the skins as plain data plus a paint function. A builder starts from the defaults in
 * CarSkin, changes some proportions and attaches a livery that chooses a colour from the surface
 * point and normal alone. Liveries work in car units, so their stripe heights fit the body of
 * their own skin and need checking when its proportions change. All() runs the builders once and
 * keeps the results in index order.
 */
#include "CarSkin.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace {

glm::vec3 Rgb(unsigned hex) {
  return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
}

// The colour is captured by value, so the livery stays valid after this call returns.
CarSkin::Livery Solid(unsigned hex) {
  return [colour = Rgb(hex)](glm::vec3, glm::vec3) { return colour; };
}

// Not exclusive with OnTop: the normal (0, 0.6, 0.8) passes both tests, so the order of checks in
// a livery matters.
bool OnSide(glm::vec3 normal) {
  return std::abs(normal.z) > 0.55f;
}
bool OnTop(glm::vec3 normal) {
  return normal.y > 0.45f;
}

// Smooth value noise from a fixed hash, so the camouflage is the same on every run.
float Hash(glm::vec3 cell) {
  float h = std::sin(glm::dot(cell, glm::vec3(127.1f, 311.7f, 74.7f))) * 43758.5453f;
  return h - std::floor(h);
}

float ValueNoise(glm::vec3 p) {
  glm::vec3 cell = glm::floor(p);
  glm::vec3 f = p - cell;
  // The eased weight has no slope at either end, so neighbouring cells join without visible
  // creases.
  glm::vec3 u = f * f * (3.0f - 2.0f * f);
  float corners[2][2][2];
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y)
      for (int z = 0; z < 2; ++z) corners[x][y][z] = Hash(cell + glm::vec3(x, y, z));
  float x00 = glm::mix(corners[0][0][0], corners[1][0][0], u.x);
  float x10 = glm::mix(corners[0][1][0], corners[1][1][0], u.x);
  float x01 = glm::mix(corners[0][0][1], corners[1][0][1], u.x);
  float x11 = glm::mix(corners[0][1][1], corners[1][1][1], u.x);
  return glm::mix(glm::mix(x00, x10, u.y), glm::mix(x01, x11, u.y), u.z);
}

// Maps 0 to 1 round the colour wheel. Hue 0 gives k = (5, 3, 1), which clamps to (0, 1, 1) and
// yields red (1, 0.15, 0.15); 1/3 yields green.
glm::vec3 Hue(float hue) {
  glm::vec3 k = glm::mod(glm::vec3(5.0f, 3.0f, 1.0f) + hue * 6.0f, 6.0f);
  return 1.0f - 0.85f * glm::clamp(glm::min(k, 4.0f - k), 0.0f, 1.0f);
}

CarSkin RedSport() {
  CarSkin skin;
  skin.bodyHalfHeight = 0.32f;
  skin.cabinHeight = 0.5f;
  skin.cabinTaper = 0.6f;
  skin.extra = CarSkin::Extra::Spoiler;
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    bool pinstripe = OnSide(n) && std::abs(p.y - 0.72f) < 0.035f;
    return pinstripe ? Rgb(0xffffff) : Rgb(0xe8262d);
  };
  return skin;
}

CarSkin Taxi() {
  CarSkin skin;
  skin.extra = CarSkin::Extra::TaxiSign;
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    if (OnSide(n) && p.y > 0.56f && p.y < 0.76f) {
      // Rounding down matters left of zero: -0.05 / 0.1 goes to -1, where a bare cast would give 0
      // and double the width of the middle check.
      int checks =
          static_cast<int>(std::floor(p.x / 0.1f)) + static_cast<int>(std::floor(p.y / 0.1f));
      return (checks & 1) ? Rgb(0x1b1b1f) : Rgb(0xffffff);
    }
    return Rgb(0xffc21a);
  };
  return skin;
}

CarSkin Police() {
  CarSkin skin;
  skin.extra = CarSkin::Extra::LightBar;
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    bool doors = std::abs(p.x + 0.1f) < 0.85f && p.y < 0.95f && !OnTop(n);
    // The height limit keeps the bonnet, whose top is at 0.94, from counting as roof.
    bool roof = p.y > 1.2f && OnTop(n);
    // Tested before the panels, so the blue line runs unbroken across doors and dark paint.
    if (OnSide(n) && std::abs(p.y - 0.9f) < 0.03f) return Rgb(0x2f6fe0);
    return doors || roof ? Rgb(0xf4f6fa) : Rgb(0x1d2130);
  };
  return skin;
}

CarSkin WhiteVan() {
  CarSkin skin;
  skin.halfLength = 2.15f;
  skin.cabinCentre = -0.35f;
  skin.cabinHalfLength = 1.75f;
  skin.cabinHeight = 0.9f;
  skin.cabinTaper = 0.12f;
  skin.corner = 0.22f;
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    bool stripe = OnSide(n) && p.y > 0.62f && p.y < 0.8f;
    bool accent = OnSide(n) && p.y > 0.83f && p.y < 0.88f;
    return stripe ? Rgb(0x2f7de1) : accent ? Rgb(0xffb020) : Rgb(0xf2f4f7);
  };
  return skin;
}

// The livery is a parameter because two skins share this body.
CarSkin Jeep(CarSkin::Livery livery) {
  CarSkin skin;
  skin.clearance = 0.34f;
  skin.corner = 0.16f;
  skin.cabinCentre = -0.35f;
  skin.cabinHalfLength = 1.15f;
  skin.cabinHeight = 0.6f;
  skin.cabinTaper = 0.08f;
  skin.wheelRadius = 0.46f;
  skin.extra = CarSkin::Extra::RoofRack;
  skin.gloss = 0.55f;
  skin.livery = std::move(livery);
  return skin;
}

CarSkin PinkDots() {
  CarSkin skin;
  skin.corner = 0.34f;
  skin.halfLength = 2.0f;
  skin.cabinCentre = -0.15f;
  skin.cabinHalfLength = 1.0f;
  skin.cabinHeight = 0.62f;
  skin.cabinTaper = 0.7f;
  skin.livery = [](glm::vec3 p, glm::vec3) {
    // The dots are balls of radius 0.3 * 0.34 = 0.1 in a 3D grid, and the body shows where it
    // slices them, so their size varies.
    glm::vec3 cell = p / 0.34f;
    glm::vec3 nearest = glm::floor(cell) + 0.5f;
    bool dot = glm::length(cell - nearest) < 0.3f;
    return dot ? Rgb(0xffffff) : Rgb(0xff77b4);
  };
  return skin;
}

CarSkin BlackLimo() {
  CarSkin skin;
  skin.halfLength = 2.45f;
  skin.bodyHalfHeight = 0.33f;
  skin.cabinCentre = -0.3f;
  skin.cabinHalfLength = 1.5f;
  skin.cabinHeight = 0.5f;
  skin.cabinTaper = 0.35f;
  skin.gloss = 1.3f;
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    bool chrome = OnSide(n) && std::abs(p.y - 0.78f) < 0.03f;
    return chrome ? Rgb(0xdfe4ec) : Rgb(0x1a1b22);
  };
  return skin;
}

CarSkin BlueRacer() {
  // Reuses the whole shape, spoiler included; a change to RedSport also changes this skin and
  // Gold.
  CarSkin skin = RedSport();
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    float across = std::abs(p.z);
    // Leaves a gap of 0.24 along the centre line, giving a pair of stripes on upward-facing paint.
    bool stripe = n.y > 0.2f && across > 0.12f && across < 0.3f;
    return stripe ? Rgb(0xffffff) : Rgb(0x1f6fe0);
  };
  return skin;
}

CarSkin Gold() {
  CarSkin skin = RedSport();
  skin.metallic = true;
  skin.gloss = 1.4f;
  skin.livery = [](glm::vec3 p, glm::vec3) {
    float ripple = 0.5f + 0.5f * std::sin(p.x * 2.3f + p.y * 4.0f);
    return glm::mix(Rgb(0xd08a12), Rgb(0xf2c14a), ripple * 0.5f);
  };
  return skin;
}

CarSkin OrangeRally() {
  CarSkin skin;
  skin.cabinTaper = 0.55f;
  skin.extra = CarSkin::Extra::Spoiler;
  skin.livery = [](glm::vec3 p, glm::vec3 n) {
    if (OnSide(n)) {
      float fromDoor = glm::length(glm::vec2(p.x - 0.05f, p.y - 0.62f));
      // The order layers the badge: white disc, dark ring, then the dark lower band, which the
      // disc overlaps because it reaches down to 0.38.
      if (fromDoor < 0.24f) return Rgb(0xffffff);
      if (fromDoor < 0.29f) return Rgb(0x1b1b1f);
      if (p.y < 0.42f) return Rgb(0x1b1b1f);
    }
    return Rgb(0xff8614);
  };
  return skin;
}

CarSkin Rainbow() {
  CarSkin skin;
  skin.corner = 0.32f;
  skin.cabinTaper = 0.65f;
  skin.extra = CarSkin::Extra::Spoiler;
  skin.gloss = 1.2f;
  skin.livery = [](glm::vec3 p, glm::vec3) {
    // From tail to nose of the default length the x term runs from about 0.02 to 0.79, so it does
    // not wrap by itself.
    float hue = glm::fract((p.x + 2.2f) / 4.6f * 0.85f + p.y * 0.08f);
    return Hue(hue);
  };
  return skin;
}

}  // namespace

const std::vector<CarSkin>& CarSkin::All() {
  // Built on the first call and kept for the life of the program, so returned references stay
  // valid. Inserting an entry shifts the index of those after it.
  static const std::vector<CarSkin> skins = {
      RedSport(),
      Taxi(),
      Police(),
      WhiteVan(),
      Jeep(Solid(0x3fae3a)),
      PinkDots(),
      BlackLimo(),
      BlueRacer(),
      Jeep([](glm::vec3 p, glm::vec3) {
        // The weights add up to 1, so the mix of coarse and fine noise stays between 0 and 1, the
        // scale the thresholds below divide.
        float n = ValueNoise(p * 2.2f) * 0.65f + ValueNoise(p * 5.0f + 3.0f) * 0.35f;
        if (n < 0.38f) return Rgb(0x4d5a2c);
        if (n < 0.55f) return Rgb(0x7a8a45);
        if (n < 0.7f) return Rgb(0x8a6d3f);
        return Rgb(0x2f3420);
      }),
      Gold(),
      OrangeRally(),
      Rainbow(),
  };
  return skins;
}
