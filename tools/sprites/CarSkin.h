#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

// One of the twelve car skins: the body's proportions, the extras it carries and how its paint
// varies over the body. Index i of All() is skin i of the shop and the saves.
struct CarSkin {
  enum class Extra { None, Spoiler, TaxiSign, LightBar, RoofRack };

  // Paint colour at a point of the body surface (car frame: x forwards, y up, z across).
  using Livery = std::function<glm::vec3(glm::vec3 point, glm::vec3 normal)>;

  float halfLength = 2.1f;  // body, nose to tail
  float bodyHalfHeight = 0.36f;
  float clearance = 0.22f;    // ground to the underside of the body
  float corner = 0.28f;       // rounding of the body
  float cabinCentre = -0.2f;  // along x
  float cabinHalfLength = 0.95f;
  float cabinHeight = 0.56f;
  float cabinTaper = 0.5f;  // how much the roof is shorter than the cabin's base
  float wheelRadius = 0.38f;
  Extra extra = Extra::None;
  float gloss = 1.0f;     // strength of the paint's reflections
  bool metallic = false;  // tints reflections with the paint, like gold leaf
  Livery livery;

  static const std::vector<CarSkin>& All();
};
