#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

// What fills a shape: a colour per point, straight (not premultiplied) RGBA in 0..1.
class Paint {
 public:
  using Colour = glm::vec4;
  using Source = std::function<Colour(glm::vec2)>;
  struct Stop {
    float at;
    Colour colour;
  };

  explicit Paint(Source source) : source_(std::move(source)) {}
  Paint(Colour colour);  // NOLINT: a plain colour is the common case

  Colour operator()(glm::vec2 p) const { return source_(p); }

  // 0xRRGGBB with an opacity, the way the palette is written down.
  static Colour Hex(std::uint32_t rgb, float alpha = 1.0f);
  static Colour Mix(Colour a, Colour b, float t);
  static Colour Shade(Colour c, float factor);  // <1 darker, >1 lighter (towards white)

  static Paint Linear(glm::vec2 from, glm::vec2 to, std::vector<Stop> stops);
  static Paint Linear(glm::vec2 from, glm::vec2 to, Colour a, Colour b);
  static Paint Radial(glm::vec2 centre, float radius, Colour inner, Colour outer);

 private:
  Source source_;
};
