#pragma once

#include <string>
#include <vector>

#include "Node.h"

// Component entries and small shapes the templates are made of. Shapes follow the renderer's
// meshes: a box, rounded box or sphere centred on its object; cylinders and cones stand
// along their object's local y (a cone's tip up).
class Parts {
 public:
  // A component of a type that the game or the engine registers, with no fields set.
  static Json Plain(const std::string& type);
  static Json Disabled(Json component);
  static Json Mesh(const std::string& shape, const Vec3& size, const Color& color,
                   const Vec3& center = Vec3(0.0f));
  static Json TexturedMesh(const Vec3& size, const Color& color, const std::string& texture,
                           const Vec3& center = Vec3(0.0f));
  // A trigger volume: contacts are all the game uses, nothing is pushed apart.
  static Json Trigger(const Vec3& size, const Vec3& center = Vec3(0.0f));
  static Json Rigidbody();
  // A short puff that plays only when asked.
  static Json Burst(int count, float speed, float lifetime, float size, const Color& from,
                    const Color& to, float gravity);

  struct Key {
    float time;
    Vec3 value;
  };
  static Json Curve(const std::string& path, const std::string& property,
                    const std::vector<Key>& keys);
  static Json Clip(const std::string& name, const std::string& wrap,
                   const std::vector<Json>& curves);
  static Json Animation(const std::vector<Json>& clips, bool playAutomatically,
                        const std::string& defaultClip = "");

  // An object holding one shape.
  static Node Shape(const std::string& name, const std::string& shape, const Vec3& size,
                    const Color& color, const Vec3& position);
  static Node Box(const std::string& name, const Vec3& size, const Color& color,
                  const Vec3& position);
  // A shape that casts a soft blob shadow on the ground: the main part of a prop or a person.
  static Node ShadowedShape(const std::string& name, const std::string& shape, const Vec3& size,
                            const Color& color, const Vec3& position);
  // A wheel or a drum: a cylinder of the radius and width lying across local z.
  static Node Drum(const std::string& name, float radius, float width, const Color& color,
                   const Vec3& position);
};

// Colours from 0xRRGGBB.
Color Hex(unsigned rgb, float alpha = 1.0f);
