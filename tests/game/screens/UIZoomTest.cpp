/*
 * Checks the pulse component by stepping a small scene at 60 frames a second and reading the scale
 * of the one control it sits on. No game or screen is started.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/screens/UIZoom.h"

namespace {

// A control with pulses on it, in a scene of its own.
class Pulse : public ::testing::Test {
 protected:
  UIZoom& AddPulse(float value = 0.1f, float time = 0.5f) {
    UIZoom* zoom = control.AddComponent<UIZoom>();
    zoom->value = value;
    zoom->time = time;
    return *zoom;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.25 s gives 15 frames and 0.5 s gives 30.
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames)
      scene.Frame(1.0f / 60.0f);
  }
  float Scale() const { return control.transform().LocalScale().x; }

  engine::Scene scene;
  engine::GameObject& control = scene.CreateObject("Button");
};

TEST_F(Pulse, SwellsByItsValueOverItsTimeAndShrinksBackRepeatedly) {
  AddPulse();
  Run(0.5f);
  EXPECT_NEAR(Scale(), 1.1f, 1e-3f);
  Run(0.5f);
  EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
  Run(0.25f);
  EXPECT_GT(Scale(), 1.0f);
  EXPECT_LT(Scale(), 1.1f);
  // This ends 11.5 s after the start, which is 23 half-second strokes; an odd number leaves the
  // control at its largest.
  Run(0.25f + 10.0f);
  EXPECT_NEAR(Scale(), 1.1f, 1e-3f) << "it goes on";
  EXPECT_FLOAT_EQ(control.transform().LocalScale().y, control.transform().LocalScale().x);
}

TEST_F(Pulse, AddsToTheScaleItFindsAndToOtherPulses) {
  control.transform().SetLocalScale(engine::Vec3(2.0f));
  AddPulse(0.1f, 0.5f);
  AddPulse(0.2f, 0.5f);
  Run(0.5f);
  // The pulses add up: 2.0 + 0.1 + 0.2. Multiplying would give 2.64 instead.
  EXPECT_NEAR(Scale(), 2.3f, 1e-3f);
  Run(0.5f);
  EXPECT_NEAR(Scale(), 2.0f, 1e-3f);
}

TEST_F(Pulse, StartsOnlyWhenTheControlIsFirstShown) {
  control.SetActive(false);
  AddPulse();
  Run(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  control.SetActive(true);
  Run(0.5f + 1.0f / 60.0f);
  EXPECT_NEAR(Scale(), 1.1f, 5e-3f);
}

}  // namespace
