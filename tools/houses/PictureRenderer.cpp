/*
 * Draws a model with a small software rasteriser. Render gets the model's triangles, adds a flat
 * shadow, fits both into a square and fills a Raster several times finer than the picture.
 * Downsample then adds the outline and averages blocks of samples into pixels. The Raster keeps
 * shadow apart from colour and depth, so the two meet only in that last step.
 */
#include "PictureRenderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "PartMesh.h"

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Samples per pixel side, so 3 means 9 samples per pixel. OnSilhouette uses it as its reach too,
// which keeps the outline about one finished pixel wide at any setting.
constexpr int kSupersample = 3;
constexpr float kMargin = 0.07f;  // of the picture's side, left free on every edge
constexpr float kPitchDegrees = 28.0f;
constexpr float kYawDegrees = -32.0f;
constexpr float kAmbient = 0.58f;
constexpr float kShadowOpacity = 0.22f;
// Given in the model's axes, not the viewer's. Unit length lets the dot product in Shade be the
// cosine of the angle to the light.
const vec3 kTowardLight = glm::normalize(vec3(0.35f, 0.85f, -0.55f));
const vec4 kOutline{0.16f, 0.13f, 0.12f, 1.0f};

// The viewer's frame: x right, y up, z away from the viewer.
struct View {
  glm::quat toView;
  vec3 Apply(vec3 p) const { return toView * p; }
};

// The camera is pitched first and then yawed, which makes it look down from above. Its inverse
// takes model points into the viewer's frame.
View MakeView() {
  const glm::quat camera = glm::angleAxis(glm::radians(kYawDegrees), vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(kPitchDegrees), vec3(1, 0, 0));
  return {glm::inverse(camera)};
}

// The model's shadow: a flat ellipse on the ground under its footprint.
std::vector<Triangle> GroundShadow(const std::vector<Triangle>& model) {
  // Starting from the opposite extremes lets the first corner set both bounds.
  vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Triangle& t : model)
    for (const vec3& c : t.corner) {
      low = glm::min(low, vec2(c.x, c.z));
      high = glm::max(high, vec2(c.x, c.z));
    }
  const vec2 centre = (low + high) * 0.5f;
  // 0.62 instead of 0.5 lets the shadow show around the model: a footprint 4 wide gets a radius of
  // 2.48, not 2.
  const vec2 radius = (high - low) * 0.62f;
  std::vector<Triangle> fan;
  const int segments = 40;
  for (int i = 0; i < segments; ++i) {
    auto rim = [&](int k) {
      const float a = 6.2831853f * static_cast<float>(k) / segments;
      return vec3(centre.x + radius.x * std::cos(a), 0.0f, centre.y + radius.y * std::sin(a));
    };
    fan.push_back({{vec3(centre.x, 0.0f, centre.y), rim(i), rim(i + 1)}, kOutline});
  }
  return fan;
}

// Colour, depth and coverage at supersampled resolution.
class Raster {
 public:
  // Alpha 0 marks a sample that no shape has reached, which Covered relies on, and the largest
  // depth lets the first triangle win.
  explicit Raster(int side)
      : side_(side),
        color_(side * side, vec4(0.0f)),
        depth_(side * side, std::numeric_limits<float>::max()),
        shadow_(side * side, 0.0f) {}

  int side() const { return side_; }

  // Tests the centre of each sample in the triangle's bounding box. The corners are in samples
  // with z as depth; for a shadow only the coverage is kept and the colour is ignored.
  void Fill(const std::array<vec3, 3>& screen, vec4 color, bool isShadow) {
    const vec3 &a = screen[0], &b = screen[1], &c = screen[2];
    const float area = Edge(a, b, vec2(c));
    // A triangle seen edge-on covers nothing, and its area is about to be a divisor.
    if (std::abs(area) < 1e-9f) return;
    // Clamping to the raster keeps the index below within the buffers.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(side_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(side_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const vec2 p(x + 0.5f, y + 0.5f);
        // Dividing by the signed area makes the weights positive inside for either winding. For
        // (0,0), (4,0), (0,4) the area term is 16, and the sample at (0.5, 0.5) gets 0.75, 0.125
        // and 0.125.
        const float w0 = Edge(b, c, p) / area, w1 = Edge(c, a, p) / area, w2 = Edge(a, b, p) / area;
        // A weight of exactly 0 counts as inside, so a sample on an edge shared by two triangles
        // is not lost.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const int i = y * side_ + x;
        // Shadow leaves depth alone, so it can't hide a shape, and overlapping shadow triangles
        // don't add up.
        if (isShadow) {
          shadow_[i] = 1.0f;
          continue;
        }
        const float z = w0 * a.z + w1 * b.z + w2 * c.z;
        // Smaller z is nearer. At equal depth the triangle drawn first stays.
        if (z >= depth_[i]) continue;
        depth_[i] = z;
        color_[i] = color;
      }
  }

  // Outside the raster counts as uncovered, so OnSilhouette may look past the border. Color and
  // Shadow have no such check and need coordinates in range.
  bool Covered(int x, int y) const {
    if (x < 0 || y < 0 || x >= side_ || y >= side_) return false;
    return color_[y * side_ + x].a > 0.0f;
  }
  vec4 Color(int x, int y) const { return color_[y * side_ + x]; }
  float Shadow(int x, int y) const { return shadow_[y * side_ + x]; }

 private:
  // Twice the signed area of a, b, p in the picture plane; z plays no part. The sign tells on
  // which side of the line from a to b the point lies.
  static float Edge(vec3 a, vec3 b, vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  }

  int side_;
  std::vector<vec4> color_;
  std::vector<float> depth_;
  std::vector<float> shadow_;
};

vec4 Shade(const Triangle& t, const View& view) {
  vec3 normal = glm::normalize(glm::cross(t.corner[1] - t.corner[0], t.corner[2] - t.corner[0]));
  // Shapes are closed, so the face the viewer sees is the one turned towards it.
  if (view.Apply(normal).z > 0.0f) normal = -normal;
  // A face turned away from the light keeps 0.58 of its colour, and one facing it squarely keeps
  // all of it.
  const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kTowardLight));
  return vec4(glm::min(vec3(t.color) * light, vec3(1.0f)), 1.0f);
}

// Where the model's view-space bounds land in the supersampled square.
struct Fit {
  vec2 low;
  float scale;
  float side;
  vec3 ToScreen(vec3 v) const {
    // Rows grow downwards in the picture.
    return {(v.x - low.x) * scale + side * kMargin, side - ((v.y - low.y) * scale + side * kMargin),
            v.z};
  }
};

// Uses one scale for both axes so the model isn't distorted. For a side of 300 the usable part is
// 258; bounds of 4 by 2 give a scale of 64.5 and a vertical slack of 1 unit below and above.
Fit FitInto(const std::vector<Triangle>& all, const View& view, float side) {
  vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Triangle& t : all)
    for (const vec3& c : t.corner) {
      const vec3 v = view.Apply(c);
      low = glm::min(low, vec2(v));
      high = glm::max(high, vec2(v));
    }
  // The floor keeps the division below from meeting a zero extent.
  const vec2 extent = glm::max(high - low, vec2(1e-3f));
  const float usable = side * (1.0f - 2.0f * kMargin);
  const float scale = usable / std::max(extent.x, extent.y);
  // Centre the shorter side.
  const vec2 slack = (vec2(usable) - extent * scale) * 0.5f / scale;
  return {low - slack, scale, side};
}

// Looks along the four axis directions only, and the outline is cut from the shape's own rim
// rather than added around it. Shadow doesn't count as cover, so the model is outlined against it
// too, while shapes overlapping inside the model get no line between them.
bool OnSilhouette(const Raster& r, int x, int y) {
  if (!r.Covered(x, y)) return false;
  const int reach = kSupersample;
  for (int d = 1; d <= reach; ++d)
    if (!r.Covered(x - d, y) || !r.Covered(x + d, y) || !r.Covered(x, y - d) ||
        !r.Covered(x, y + d))
      return true;
  return false;
}

// Averages each block of samples into one pixel with straight alpha, as PNG stores it.
Picture Downsample(const Raster& r, int size) {
  Picture picture{size, size, std::vector<uint8_t>(size * size * 4)};
  const float samples = kSupersample * kSupersample;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      vec3 premultiplied(0.0f);
      float alpha = 0.0f;
      for (int sy = 0; sy < kSupersample; ++sy)
        for (int sx = 0; sx < kSupersample; ++sx) {
          const int px = x * kSupersample + sx, py = y * kSupersample + sy;
          if (r.Covered(px, py)) {
            const vec4 c = OnSilhouette(r, px, py) ? kOutline : r.Color(px, py);
            premultiplied += vec3(c);
            alpha += 1.0f;
          } else if (r.Shadow(px, py) > 0.0f) {
            premultiplied += vec3(kOutline) * kShadowOpacity;
            alpha += kShadowOpacity;
          }
        }
      uint8_t* out = &picture.rgba[(y * size + x) * 4];
      const float a = alpha / samples;
      // Dividing by the summed alpha, not by 9, keeps empty samples from darkening the edges. With
      // 3 of 9 samples covered at red 0.9, the sum 2.7 / 3 gives 0.9 again, and alpha becomes 85.
      // A pixel wholly in shadow gets alpha 56.
      const vec3 straight = alpha > 0.0f ? premultiplied / alpha : vec3(0.0f);
      for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(std::lround(straight[k] * 255.0f));
      out[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
    }
  return picture;
}

}  // namespace

Picture PictureRenderer::Render(const Model& model) const {
  const View view = MakeView();
  const std::vector<Triangle> triangles = Triangulate(model);
  const std::vector<Triangle> shadow = GroundShadow(triangles);
  std::vector<Triangle> everything = triangles;
  everything.insert(everything.end(), shadow.begin(), shadow.end());

  Raster raster(size_ * kSupersample);
  // Fitted to the shadow as well, which reaches beyond the model and would otherwise be cut off.
  const Fit fit = FitInto(everything, view, static_cast<float>(raster.side()));
  auto draw = [&](const Triangle& t, vec4 color, bool isShadow) {
    std::array<vec3, 3> screen;
    for (int k = 0; k < 3; ++k) screen[k] = fit.ToScreen(view.Apply(t.corner[k]));
    raster.Fill(screen, color, isShadow);
  };
  for (const Triangle& t : shadow) draw(t, t.color, true);
  for (const Triangle& t : triangles) draw(t, Shade(t, view), false);
  return Downsample(raster, size_);
}

bool SavePng(const Picture& picture, const std::string& path, std::string& error) {
  // Rows are packed without padding, so the stride is four bytes per pixel of width. The writer
  // returns 0 on failure.
  if (stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                     picture.width * 4))
    return true;
  error = "cannot write " + path;
  return false;
}
