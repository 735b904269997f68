/*
 * Makes the JSON entries for components and wraps the simplest shapes in nodes. Component entries
 * start from Plain, which sets the type, and the other builders add their fields to it. Animations
 * nest: curves go into clips, and clips into one Animation component. The results are plain
 * values, so callers can add fields before handing them to a Node.
 */
#include "Parts.h"

// Each byte is divided by 255: 0xff8614 splits into 255, 134 and 20, so about 1, 0.525 and 0.078.
// Alpha is passed separately and isn't part of the number.
Color Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
          alpha};
}

Json Parts::Plain(const std::string& type) {
  return Json{{"type", type}};
}

// Works on its own copy, so the component passed in stays as it was.
Json Parts::Disabled(Json component) {
  component["enabled"] = false;
  return component;
}

Json Parts::Mesh(const std::string& shape, const Vec3& size, const Color& color,
                 const Vec3& center) {
  Json mesh = Plain("MeshRenderer");
  mesh["mesh"] = shape;
  mesh["size"] = Vector(size);
  // A zero centre is left out of the entry, whereas Trigger writes its centre even then.
  if (center != Vec3(0.0f)) mesh["center"] = Vector(center);
  mesh["color"] = Rgba(color);
  return mesh;
}

Json Parts::TexturedMesh(const Vec3& size, const Color& color, const std::string& texture,
                         const Vec3& center) {
  Json mesh = Mesh("box", size, color, center);
  mesh["texture"] = texture;
  return mesh;
}

Json Parts::Trigger(const Vec3& size, const Vec3& center) {
  Json box = Plain("BoxCollider");
  box["isTrigger"] = true;
  box["center"] = Vector(center);
  box["size"] = Vector(size);
  return box;
}

Json Parts::Rigidbody() {
  return Plain("Rigidbody");
}

Json Parts::Burst(int count, float speed, float lifetime, float size, const Color& from,
                  const Color& to, float gravity) {
  Json fx = Plain("ParticleSystem");
  fx["playOnAwake"] = false;
  fx["duration"] = Number(lifetime);
  fx["burstCount"] = count;
  fx["startSpeed"] = Number(speed);
  fx["startLifetime"] = Number(lifetime);
  fx["startSize"] = Number(size);
  fx["startColor"] = Rgba(from);
  fx["startColor2"] = Rgba(to);
  fx["randomBetweenTwoColors"] = true;
  fx["gravity"] = Number(gravity);
  fx["shape"] = "Sphere";
  fx["radius"] = Number(0.2);
  fx["simulationSpace"] = "World";
  return fx;
}

Json Parts::Curve(const std::string& path, const std::string& property,
                  const std::vector<Key>& keys) {
  Json curve{{"path", path}, {"property", property}, {"keys", Json::array()}};
  // Each key is a pair [time, [x, y, z]], kept in the caller's order; nothing here sorts by time.
  for (const Key& key : keys)
    curve["keys"].push_back(Json::array({Number(key.time), Vector(key.value)}));
  return curve;
}

Json Parts::Clip(const std::string& name, const std::string& wrap,
                 const std::vector<Json>& curves) {
  return Json{{"name", name}, {"wrap", wrap}, {"curves", curves}};
}

Json Parts::Animation(const std::vector<Json>& clips, bool playAutomatically,
                      const std::string& defaultClip) {
  Json animation = Plain("Animation");
  animation["playAutomatically"] = playAutomatically;
  if (!defaultClip.empty()) animation["defaultClip"] = defaultClip;
  animation["clips"] = clips;
  return animation;
}

Node Parts::Shape(const std::string& name, const std::string& shape, const Vec3& size,
                  const Color& color, const Vec3& position) {
  Node node(name);
  node.Position(position).Component(Mesh(shape, size, color));
  return node;
}

Node Parts::ShadowedShape(const std::string& name, const std::string& shape, const Vec3& size,
                          const Color& color, const Vec3& position) {
  Json mesh = Mesh(shape, size, color);
  mesh["blobShadow"] = true;
  Node node(name);
  node.Position(position).Component(mesh);
  return node;
}

Node Parts::Box(const std::string& name, const Vec3& size, const Color& color,
                const Vec3& position) {
  return Shape(name, "box", size, color, position);
}

Node Parts::Drum(const std::string& name, float radius, float width, const Color& color,
                 const Vec3& position) {
  Node node(name);
  node.Position(position)
      .Rotation({90.0f, 0.0f, 0.0f})
      .Component(Mesh("cylinder", {2.0f * radius, width, 2.0f * radius}, color));
  return node;
}
