#include "CarTemplates.h"

#include <string>

#include "Parts.h"

namespace {

// A little jump of the body: squashed, stretched, settled.
Json YSelfClip() {
  return Parts::Clip("YSelf", "Once",
                     {Parts::Curve("Body", "localScale",
                                   {{0.0f, {1.0f, 1.0f, 1.0f}},
                                    {0.1f, {1.06f, 0.84f, 1.06f}},
                                    {0.24f, {0.96f, 1.1f, 0.96f}},
                                    {0.38f, {1.02f, 0.97f, 1.02f}},
                                    {0.5f, {1.0f, 1.0f, 1.0f}}})});
}

Node ImpactEffect(const std::string& name, float x) {
  Node fx(name);
  fx.Position({x, -0.2f, 0.0f})
      .Component(Parts::Burst(14, 2.5f, 0.45f, 0.28f, Hex(0xf4f1ea), Hex(0xb9b4aa), -0.15f));
  return fx;
}

// A flat mark of the guide: lit by nothing, so it shows the same in every theme.
Node GuideMark(const std::string& name, const std::string& shape, const Vec3& size, float alpha,
               const Vec3& position, float roll = 0.0f, unsigned rgb = 0xffffff) {
  Json mesh = Parts::Mesh(shape, size, Hex(rgb, alpha));
  mesh["unlit"] = true;
  Node mark(name);
  mark.Position(position).Rotation({0.0f, 0.0f, roll}).Component(mesh);
  return mark;
}

// The marks that show a pressed car's two ways: beyond each end a faint lane and an arrow at
// its far end, pointing away from the car, flat on the ground; and a red stop bar across the
// end over the car, which the guide shows instead when that end stands against something.
Node AxisGuide(float length) {
  constexpr float kGround = -0.47f;  // just above the lot's ground, under the car's centre
  constexpr float kLane = 1.8f;
  constexpr float kAboveRoof = 0.9f;
  Node guide("AxisGuide");
  guide.Component(Parts::Plain("AxisGuide"));
  for (float side : {1.0f, -1.0f}) {
    const std::string end = side > 0.0f ? "Front" : "Back";
    const float from = length / 2.0f + 0.1f;
    guide.Child(GuideMark("Lane" + end, "quad", {kLane, 1.0f, 1.1f}, 0.3f,
                          {side * (from + kLane / 2.0f), kGround, 0.0f}));
    // A cone laid down and pressed flat reads from above as an arrowhead.
    guide.Child(GuideMark("Arrow" + end, "cone", {0.02f, 0.7f, 1.3f}, 0.85f,
                          {side * (from + kLane + 0.3f), kGround + 0.02f, 0.0f},
                          side > 0.0f ? -90.0f : 90.0f));
    // Above the car's own end: the car or prop it stands against would hide it on the ground.
    guide.Child(GuideMark("Stop" + end, "quad", {0.35f, 1.0f, 1.8f}, 0.95f,
                          {side * (from - 0.3f), kAboveRoof, 0.0f}, 0.0f, 0xe0483a));
  }
  return guide;
}

}  // namespace

Node CarTemplates::Car(int length) {
  const float l = static_cast<float>(length);
  const Vec3 box(l - kEndMargin, 1.0f, kBoxWidth);
  Json car = Parts::Plain("Car");
  car["carLenth"] = length;

  Node body("Body");
  body.Component(Parts::Disabled(Parts::Trigger(box)))
      .Component(Parts::Disabled(Parts::Plain("CarTrigger")));

  Node root("Car");
  root.Tag("Car")
      .Component(car)
      .Component(Parts::Trigger(box))
      .Component(Parts::Rigidbody())
      .Component(Parts::Animation({YSelfClip()}, false))
      .Child(body)
      .Child(ImpactEffect("HitFxFront", l / 2.0f))
      .Child(ImpactEffect("HitFxBack", -l / 2.0f))
      .Child(AxisGuide(l));
  return root;
}

void CarTemplates::AddAll(TemplateSet& set) {
  for (int length = kMinLength; length <= kMaxLength; ++length)
    set.AddTemplate("Car/" + std::to_string(length) + "x2", Car(length));
}
