#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace render {

// A piece of an image to draw, as a fan of triangles around its first point: corners in the
// widget's units and, for each, where it samples the sprite (fractions of the sprite's
// rectangle from its bottom left).
struct UiPolygon {
  std::vector<engine::Vec2> points;
  std::vector<engine::Vec2> uv;
};

// The pieces of an image over a rectangle, by its type: one quad (Simple); nine with the
// borders kept at their size, shrunk evenly when the rectangle is smaller than them (Sliced);
// the filled part of a bar or a pie (Filled). An empty fill gives nothing.
struct ImageShape {
  engine::ImageType type = engine::ImageType::Simple;
  engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  // Sliced only: the borders (left, bottom, right, top) in widget units, and as fractions of
  // the sprite.
  engine::Vec4 border{0.0f};
  engine::Vec4 borderUv{0.0f};

  std::vector<UiPolygon> Build(const engine::UiRect& rect) const;

 private:
  std::vector<UiPolygon> Sliced(const engine::UiRect& rect) const;
  std::vector<UiPolygon> Bar(const engine::UiRect& rect) const;
  std::vector<UiPolygon> Pie(const engine::UiRect& rect) const;
};

// A quad over rect sampling the part [uvMin, uvMax] of the sprite.
UiPolygon RectPolygon(const engine::UiRect& rect, engine::Vec2 uvMin = engine::Vec2(0.0f),
                      engine::Vec2 uvMax = engine::Vec2(1.0f));

}  // namespace render
