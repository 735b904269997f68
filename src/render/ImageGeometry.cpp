#include "render/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace render {
namespace {

using engine::Vec2;

// The point where a ray from the unit square's centre at this angle leaves the square.
Vec2 SquareEdgePoint(float angle) {
  const Vec2 direction(std::cos(angle), std::sin(angle));
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2(0.5f) + direction * reach;
}

}  // namespace

UiPolygon RectPolygon(const engine::UiRect& rect, Vec2 uvMin, Vec2 uvMax) {
  const Vec2 lo = rect.min, hi = rect.max();
  return UiPolygon{{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}},
                   {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}};
}

std::vector<UiPolygon> ImageShape::Build(const engine::UiRect& rect) const {
  if (type == engine::ImageType::Sliced) return Sliced(rect);
  if (type != engine::ImageType::Filled) return {RectPolygon(rect)};
  if (fillAmount <= 0.0f) return {};
  if (fillMethod == engine::FillMethod::Radial360) return Pie(rect);
  return Bar(rect);
}

std::vector<UiPolygon> ImageShape::Sliced(const engine::UiRect& rect) const {
  // Borders wider than the rectangle shrink together so the middle never turns inside out.
  Vec2 low(border.x, border.y), high(border.z, border.w);
  for (int axis = 0; axis < 2; ++axis) {
    const float total = low[axis] + high[axis];
    if (total > rect.size[axis] && total > 0.0f) {
      const float shrink = rect.size[axis] / total;
      low[axis] *= shrink;
      high[axis] *= shrink;
    }
  }
  const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.max().x - high.x, rect.max().x};
  const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.max().y - high.y, rect.max().y};
  const float us[4] = {0.0f, borderUv.x, 1.0f - borderUv.z, 1.0f};
  const float vs[4] = {0.0f, borderUv.y, 1.0f - borderUv.w, 1.0f};
  std::vector<UiPolygon> pieces;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const engine::UiRect cell{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
      if (cell.size.x <= 0.0f || cell.size.y <= 0.0f) continue;
      pieces.push_back(RectPolygon(cell, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
    }
  return pieces;
}

std::vector<UiPolygon> ImageShape::Bar(const engine::UiRect& rect) const {
  const int axis = fillMethod == engine::FillMethod::Horizontal ? 0 : 1;
  const float amount = std::min(fillAmount, 1.0f);
  Vec2 uvMin(0.0f), uvMax(1.0f);
  engine::UiRect part = rect;
  part.size[axis] = rect.size[axis] * amount;
  if (fillOrigin == 1) {  // from the right, or from the top
    part.min[axis] = rect.max()[axis] - part.size[axis];
    uvMin[axis] = 1.0f - amount;
  } else {
    uvMax[axis] = amount;
  }
  return {RectPolygon(part, uvMin, uvMax)};
}

std::vector<UiPolygon> ImageShape::Pie(const engine::UiRect& rect) const {
  // Origins 0 to 3 start at the bottom, right, top and left.
  const float start =
      glm::radians(-90.0f + 90.0f * static_cast<float>(std::clamp(fillOrigin, 0, 3)));
  const float sweep =
      glm::two_pi<float>() * std::min(fillAmount, 1.0f) * (fillClockwise ? -1.0f : 1.0f);
  // The sweep passes the square's corners at odd multiples of 45 degrees; between two of
  // these stops the pie's edge is one straight side.
  std::vector<float> stops{0.0f};
  const float quarter = glm::half_pi<float>();
  for (int k = -8; k <= 8; ++k) {
    const float corner = glm::quarter_pi<float>() + quarter * static_cast<float>(k) - start;
    if (sweep > 0 ? (corner > 0.0f && corner < sweep) : (corner < 0.0f && corner > sweep))
      stops.push_back(corner);
  }
  stops.push_back(sweep);
  std::sort(stops.begin(), stops.end(),
            [&](float a, float b) { return sweep > 0 ? a < b : a > b; });

  UiPolygon pie;
  const auto add = [&](Vec2 unit) {
    pie.points.push_back(rect.min + unit * rect.size);
    pie.uv.push_back(unit);
  };
  add(Vec2(0.5f));
  for (float stop : stops) add(SquareEdgePoint(start + stop));
  return {pie};
}

}  // namespace render
