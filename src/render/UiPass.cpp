/*
 * Turns a scene's canvases into screen-space triangles and draws them over what the framebuffer
 * already holds. Prepare empties the batch and walks each root canvas depth-first; shown images
 * and texts append fans to it, so the walk order is the drawing order. Fans take their texture
 * coordinates from one shared atlas, which fills up during the walk, and carry the clip of the
 * masks above them. Draw then submits the batch as it stands, so Prepare has to run first in each
 * frame, with the same framebuffer size.
 */
#include "render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "render/Shaders.h"
#include "render/TextLayout.h"

namespace render {
namespace {

// Alpha below this packs to zero anyway (255 / 512 is about 0.498, which rounds down), so skipping
// such widgets loses nothing.
constexpr float kInvisible = 1.0f / 512.0f;
constexpr float kRegularEdge = 0.5f;
// Bold text uses the same atlas glyphs as regular text; only this cut through the distance field
// moves outwards.
constexpr float kBoldEdge = 0.42f;
constexpr float kPlainShare = 0.05f;  // of the screen: a plain widget this large reads no texture
// Canvas units per sprite pixel at a sprite's own pixels per unit of 100.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Clamping comes before scaling so that the cast stays within a byte; 0.5 becomes 127.5 and rounds
// to 128. The alpha is not multiplied in here, because the fragment shader does that.
void PackColor(engine::Color color, uint8_t out[4]) {
  for (int c = 0; c < 4; ++c)
    out[c] = static_cast<uint8_t>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
}

// The screen rectangle around an object's widget rectangle, cut by the clip already in force.
std::optional<ScissorRect> ClipTo(engine::GameObject& object, std::optional<ScissorRect> clip,
                                  glm::ivec2 framebuffer) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return clip;
  // The bounds start inside out so that the first corner replaces both. A rotated widget clips to
  // the upright box around its corners, as a scissor rectangle cannot turn.
  engine::Vec2 lo(1e9f), hi(-1e9f);
  for (engine::Vec2 corner : rect->ScreenCorners()) {
    lo = glm::min(lo, corner);
    hi = glm::max(hi, corner);
  }
  ScissorRect area{0, 0, framebuffer.x, framebuffer.y};
  if (clip) area = *clip;
  // Edges round outwards to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21, a width of
  // 11. Rectangles that do not overlap would give a negative size, which glScissor rejects, so it
  // is held at zero.
  const int x0 = std::max(area.x, static_cast<int>(std::floor(lo.x)));
  const int y0 = std::max(area.y, static_cast<int>(std::floor(lo.y)));
  const int x1 = std::min(area.x + area.width, static_cast<int>(std::ceil(hi.x)));
  const int y1 = std::min(area.y + area.height, static_cast<int>(std::ceil(hi.y)));
  return ScissorRect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

ImageShape ShapeOf(const engine::Image& image) {
  ImageShape shape;
  shape.type = image.type;
  shape.fillMethod = image.fillMethod;
  shape.fillOrigin = image.fillOrigin;
  shape.fillAmount = image.EffectiveFillAmount();
  shape.fillClockwise = image.fillClockwise;
  if (image.type == engine::ImageType::Sliced && image.sprite) {
    const engine::Sprite& sprite = *image.sprite;
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : kReferencePixelsPerUnit;
    // The border is scaled to canvas units here: 20 pixels at 200 pixels per unit become 10 units.
    // borderUv below uses the unscaled pixels, as it is a fraction of the sprite: 20 of 80 pixels
    // is 0.25.
    shape.border = sprite.border * (kReferencePixelsPerUnit / ppu);
    const engine::Vec2 size = glm::max(sprite.Size(), engine::Vec2(1.0f));
    shape.borderUv = sprite.border / engine::Vec4(size, size);
  }
  return shape;
}

// The define goes in after the first line because GLSL ES requires the #version directive to come
// first.
std::string PlainVariant(const char* source) {
  std::string text(source);
  return text.insert(text.find('\n') + 1, "#define PLAIN 1\n");
}

}  // namespace

UiPass::UiPass(std::string fontPath)
    : fontPath_(std::move(fontPath)),
      program_("ui", kUiVertexShader, kUiFragmentShader),
      plainProgram_("plain ui", kUiVertexShader, PlainVariant(kUiFragmentShader).c_str()) {
  glGenVertexArrays(1, &vertexArray_);
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
}

// Clearing fontTried_ lets the next text load from the new path, even if the old one had failed.
void UiPass::SetFontPath(std::string path) {
  fontPath_ = std::move(path);
  font_.reset();
  fontTried_ = false;
}

FontFace* UiPass::Font() {
  if (!fontTried_ && !fontPath_.empty()) {
    // Set before loading, so a font that turns out invalid is tried once and not again for every
    // text in every frame.
    fontTried_ = true;
    auto font = std::make_unique<FontFace>(fontPath_);
    if (font->Valid()) font_ = std::move(font);
  }
  return font_.get();
}

void UiPass::Prepare(engine::Scene& scene, glm::ivec2 framebuffer) {
  framebuffer_ = framebuffer;
  // Cleared before the early return, so a scene without a UiSystem draws nothing instead of the
  // previous frame's widgets.
  batch_.Clear();
  auto* ui = scene.FindSystem<engine::UiSystem>();
  if (!ui) return;
  for (engine::Canvas* canvas : ui->RootCanvases()) Visit(canvas->gameObject(), std::nullopt);
}

void UiPass::Visit(engine::GameObject& object, std::optional<ScissorRect> clip) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  auto* mask = object.GetComponent<engine::Mask>();
  const bool masking = mask && mask->enabled();
  // Set again for each object, since an earlier sibling's subtree may have left its own clip in
  // the batch. The object's own graphics use the clip from above; its mask applies only to its
  // children.
  batch_.SetClip(clip);
  for (const auto& component : object.Components()) {
    if (!component->enabled() || component->IsDestroyed()) continue;
    if (auto* image = dynamic_cast<engine::Image*>(component.get())) {
      if (!masking || mask->showMaskGraphic) AddImage(*image);
    } else if (auto* text = dynamic_cast<engine::Text*>(component.get())) {
      AddText(*text);
    }
  }
  const std::optional<ScissorRect> inner = masking ? ClipTo(object, clip, framebuffer_) : clip;
  // An absent clip means unclipped, which differs from an empty one.
  if (inner && (inner->width <= 0 || inner->height <= 0)) return;  // nothing below can show
  for (const auto& child : object.Children()) Visit(*child, inner);
}

void UiPass::AddPolygon(const UiPolygon& polygon, const engine::Mat4& toScreen,
                        const AtlasRegion& region, engine::Vec2 uvMin, engine::Vec2 uvMax,
                        engine::Color color) {
  std::vector<UiVertex> fan(polygon.points.size());
  for (size_t i = 0; i < fan.size(); ++i) {
    fan[i].position = engine::Vec2(toScreen * engine::Vec4(polygon.points[i], 0.0f, 1.0f));
    fan[i].uv = region.At(uvMin + (uvMax - uvMin) * polygon.uv[i]);
    PackColor(color, fan[i].color);
    fan[i].glyphSharpness = 0.0f;
    fan[i].glyphEdge = 0.0f;
  }
  batch_.AddFan(region.texture, fan);
}

void UiPass::AddImage(engine::Image& image) {
  const engine::Color color = image.DrawColor();
  if (color.a < kInvisible) return;
  // A picture still on its way shows as nothing rather than as a plain rectangle.
  if (image.sprite && image.sprite->Waiting()) return;
  const engine::Mat4 toScreen = image.rectTransform().LocalToScreenMatrix();
  AtlasRegion region = PlainRegionFor(image, toScreen);
  engine::Vec2 uvMin(0.0f), uvMax(1.0f);
  if (image.sprite && image.sprite->texture) {
    const engine::Texture& texture = *image.sprite->texture;
    region = atlas_.Picture(image.sprite->texture);
    // The sprite's rectangle within its texture, as fractions from the bottom left.
    const engine::Vec4 r = image.sprite->rect;
    const engine::Vec2 size(std::max(texture.width, 1), std::max(texture.height, 1));
    // A sprite at (64, 0) sized 32 by 32 in a 128 by 128 texture spans u 0.5 to 0.75 and v 0 to
    // 0.25. A rectangle without width or height selects the whole texture.
    uvMin = engine::Vec2(r.x, r.y) / size;
    uvMax = engine::Vec2(r.x + r.z, r.y + r.w) / size;
    if (r.z <= 0.0f || r.w <= 0.0f) uvMin = engine::Vec2(0.0f), uvMax = engine::Vec2(1.0f);
  }
  for (const UiPolygon& polygon : ShapeOf(image).Build(image.DrawnRect()))
    AddPolygon(polygon, toScreen, region, uvMin, uvMax, color);
}

AtlasRegion UiPass::PlainRegionFor(engine::Image& image, const engine::Mat4& toScreen) const {
  // A large widget of one colour (a veil behind a dialog, a panel) is drawn without reading a
  // texture, which saves a software rasteriser much of its work; small ones keep sampling the
  // atlas's white spot, so they stay in the same draw as the pictures and glyphs around them.
  const engine::UiRect rect = image.DrawnRect();
  const engine::Vec2 a(toScreen * engine::Vec4(rect.min, 0.0f, 1.0f));
  const engine::Vec2 b(toScreen * engine::Vec4(rect.max().x, rect.min.y, 0.0f, 1.0f));
  const engine::Vec2 c(toScreen * engine::Vec4(rect.min.x, rect.max().y, 0.0f, 1.0f));
  // The cross product of two transformed sides gives the area in pixels even when the widget is
  // rotated, and abs covers mirrored ones. At 1920 by 1080 the limit is 103680 pixels, so 400 by
  // 300 goes plain and 300 by 300 samples the white spot. The empty region's texture 0 marks a
  // plain fan.
  const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  const float screen = static_cast<float>(framebuffer_.x) * static_cast<float>(framebuffer_.y);
  return area > kPlainShare * screen ? AtlasRegion{} : atlas_.White();
}

void UiPass::AddText(engine::Text& text) {
  const engine::Color color = text.DrawColor();
  FontFace* font = Font();
  if (color.a < kInvisible || text.text.empty() || !font) return;
  engine::RectTransform& rect = text.rectTransform();
  const engine::Mat4 toScreen = rect.LocalToScreenMatrix();
  const TextLayout::Style style{static_cast<float>(text.fontSize), text.alignment,
                                text.lineSpacing};
  const float size = style.fontSize;
  const float edge = text.bold ? kBoldEdge : kRegularEdge;
  std::vector<UiVertex> quad(4);
  for (const PlacedGlyph& placed :
       TextLayout::Arrange(text.Codepoints(), *font, style, rect.Rect())) {
    const Glyph& glyph = font->GlyphFor(placed.codepoint, atlas_);
    // The layout has already placed every pen, so skipping a glyph with nothing to draw does not
    // shift the others.
    if (!glyph.visible) continue;
    // Glyph offsets and sizes are fractions of the font size: an offset of 0.1 at size 40 is 4
    // widget units.
    const engine::Vec2 lo = placed.pen + glyph.offset * size;
    const engine::Vec2 hi = lo + glyph.size * size;
    const UiPolygon polygon = RectPolygon(engine::UiRect{lo, hi - lo});
    for (size_t i = 0; i < 4; ++i) {
      quad[i].position = engine::Vec2(toScreen * engine::Vec4(polygon.points[i], 0.0f, 1.0f));
      quad[i].uv = glyph.region.At(polygon.uv[i]);
      PackColor(color, quad[i].color);
      quad[i].glyphEdge = edge;
    }
    // Measured after the transform, so the smoothing follows the glyph's real size on screen. It
    // relies on corners 0 and 3 of RectPolygon being the two ends of an upright side.
    const float screenHeight = glm::distance(quad[0].position, quad[3].position);
    const float sharpness = FontFace::FieldSharpness(glyph, screenHeight);
    for (UiVertex& corner : quad) corner.glyphSharpness = sharpness;
    batch_.AddFan(glyph.region.texture, quad);
  }
}

int UiPass::Draw(glm::ivec2 framebuffer) {
  if (!program_.Valid() || !plainProgram_.Valid() || batch_.VertexCount() == 0) return 0;
  // Uniform values belong to a program, so both need them before the batch switches between the
  // two.
  for (const GlProgram* program : {&plainProgram_, &program_}) {
    program->Use();
    glUniform2f(program->Uniform("u_screen"), static_cast<float>(framebuffer.x),
                static_cast<float>(framebuffer.y));
    glUniform1i(program->Uniform("u_atlas"), 0);
  }
  glActiveTexture(GL_TEXTURE0);
  // Without depth testing the submission order alone decides what covers what, and without culling
  // a mirrored widget still shows. These states are not restored here.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source factor is GL_ONE because both shader variants output colour already multiplied by
  // alpha; GL_SRC_ALPHA would apply it twice and darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  const int draws = batch_.Draw(vertices_, indices_, plainProgram_, program_);
  glBindVertexArray(0);
  return draws;
}

}  // namespace render
