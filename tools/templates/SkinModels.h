#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TemplateSet.h"

// The twelve car skins as models, "Car/<skin + 1>/<length>x2", placed by the car under its
// body holder. The painted body is the model's root, which carries InitCarColor, so a tint
// recolours the paint and leaves the glass, wheels and markings; every other part is a child.
// Skin i matches skin i of the shop's pictures: 0 red sports car, 1 taxi, 2 police car,
// 3 white van, 4 green jeep, 5 pink with dots, 6 black limousine, 7 blue racer, 8 camouflage
// jeep, 9 gold, 10 orange rally car, 11 rainbow.
class SkinModels {
 public:
  static constexpr int kSkinCount = 12;

  // The measures of one model at one length, in the car's frame: x along the car, y up from
  // the car's centre (the ground is at -0.5), z across.
  struct Frame {
    float length;  // of the body
    float bodyBottom;
    float bodyTop;
    float bodyMiddle;  // height of the body's centre
    float cabinX;      // centre of the cabin along x
    float cabinLength;
    float roofTop;
    float wheelRadius;
  };

  enum class Extra { None, Spoiler, TaxiSign, LightBar, RoofRack };

  struct Style {
    unsigned paint;
    unsigned roof = 0xf2f4f7;
    float cabinShare = 0.5f;    // of the body's length
    float cabinShift = -0.06f;  // the cabin's centre, as a share of the body's length
    float cabinHeight = 0.4f;
    float clearance = 0.16f;
    float wheelRadius = 0.27f;
    Extra extra = Extra::None;
    std::function<std::vector<Node>(const Frame&)> markings;
    float gloss = 0.55f;  // of the paint
  };

  static void AddAll(TemplateSet& set, int minLength, int maxLength);
  static Node Model(const Style& style, int length);
  static const std::vector<Style>& Styles();

 private:
  static Frame Measure(const Style& style, int length);
  static std::vector<Node> Wheels(const Frame& frame);
  static std::vector<Node> Lights(const Frame& frame);
  // The cabin's glass, its roof and the driver seen through the windscreen.
  static std::vector<Node> Cabin(const Style& style, const Frame& frame);
  static Node Pane(const std::string& name, const Frame& frame, float low, float high,
                   unsigned colour, float alpha);
  static std::vector<Node> ExtraParts(Extra extra, const Frame& frame);
};
