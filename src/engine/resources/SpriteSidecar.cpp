/*
 * Lays optional JSON settings over a sprite's existing values, then validates the result against
 * its texture. Members are checked for unknown names first, next read straight into the sprite,
 * and range-checked last, so a false return may leave some fields already changed.
 */
#include "engine/resources/SpriteSidecar.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/resources/ByteReading.h"

namespace engine {
namespace {

bool RectFits(const Vec4& rect, const Texture& texture) {
  return rect.x >= 0 && rect.y >= 0 && rect.z > 0 && rect.w > 0 &&
         rect.x + rect.z <= static_cast<float>(texture.width) &&
         rect.y + rect.w <= static_cast<float>(texture.height);
}

// Border is left, bottom, right, top, so x pairs with z across the width and y with w up the
// height. For a rect 20 wide, margins of 12 and 9 total 21 and are refused; 12 and 8 just fit.
bool BorderFits(const Vec4& border, const Vec4& rect) {
  return border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
         border.x + border.z <= rect.z && border.y + border.w <= rect.w;
}

// An absent member counts as success and leaves out holding the sprite's previous value.
bool ReadMember(const Json& settings, const char* name, float* out, int size, std::string& error) {
  const auto it = settings.find(name);
  if (it == settings.end()) return true;
  if (ReadVector(*it, out, size)) return true;
  return Fail(error, std::string("'") + name + "' must be an array of " + std::to_string(size) +
                         " numbers");
}

}  // namespace

bool SpriteSidecar::Apply(const Json& settings, Sprite& sprite, std::string& error) {
  if (!settings.is_object()) return Fail(error, "sprite settings must be a JSON object");
  for (const auto& [key, value] : settings.items()) {
    if (key != "rect" && key != "pivot" && key != "border" && key != "pixelsPerUnit")
      return Fail(error, "unknown member '" + key + "'");
  }
  if (!ReadMember(settings, "rect", &sprite.rect[0], 4, error) ||
      !ReadMember(settings, "pivot", &sprite.pivot[0], 2, error) ||
      !ReadMember(settings, "border", &sprite.border[0], 4, error))
    return false;
  if (const auto it = settings.find("pixelsPerUnit"); it != settings.end()) {
    if (!it->is_number() || !(it->get<float>() > 0.0f) || !std::isfinite(it->get<float>()))
      return Fail(error, "'pixelsPerUnit' must be a positive number");
    sprite.pixelsPerUnit = it->get<float>();
  }
  // Checked on the sprite rather than the JSON, so values kept from before are validated too.
  if (!RectFits(sprite.rect, *sprite.texture))
    return Fail(error, "'rect' does not fit inside the " + std::to_string(sprite.texture->width) +
                           " x " + std::to_string(sprite.texture->height) + " texture");
  if (!BorderFits(sprite.border, sprite.rect))
    return Fail(error, "'border' is negative or wider than the rect");
  return true;
}

}  // namespace engine
