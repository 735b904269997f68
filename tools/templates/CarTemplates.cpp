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
      .Child(ImpactEffect("HitFxBack", -l / 2.0f));
  return root;
}

void CarTemplates::AddAll(TemplateSet& set) {
  for (int length = kMinLength; length <= kMaxLength; ++length)
    set.AddTemplate("Car/" + std::to_string(length) + "x2", Car(length));
}
