/*
 * Gives the art code one shared set of named, fully opaque colours as compile-time constants. Each
 * is built by Rgb from channels between 0 and 1, and is handed to a shape as its Part colour. From
 * there it goes two ways: the picture renderer multiplies it by the light, and the template writer
 * rounds it to thousandths, which leaves these two-decimal values as they are written here.
 */
#pragma once

#include <glm/vec4.hpp>

// The colours of the house scene: warm, a little soft, so the flat-shaded shapes read as toys.
namespace palette {

// Alpha is fixed at 1, so a colour made here never asks for blending.
constexpr glm::vec4 Rgb(float r, float g, float b) {
  return {r, g, b, 1.0f};
}

constexpr glm::vec4 kWood = Rgb(0.66f, 0.46f, 0.29f);
constexpr glm::vec4 kDarkWood = Rgb(0.46f, 0.30f, 0.19f);
constexpr glm::vec4 kPlank = Rgb(0.80f, 0.62f, 0.40f);
constexpr glm::vec4 kStone = Rgb(0.70f, 0.70f, 0.72f);
constexpr glm::vec4 kDarkStone = Rgb(0.52f, 0.52f, 0.57f);
constexpr glm::vec4 kWhite = Rgb(0.96f, 0.95f, 0.92f);
constexpr glm::vec4 kCream = Rgb(0.97f, 0.90f, 0.74f);
constexpr glm::vec4 kButter = Rgb(0.98f, 0.86f, 0.52f);
// Opaque like the others: whatever stands behind a glass box is hidden in the picture, so glass
// reads as glass by its hue alone.
constexpr glm::vec4 kGlass = Rgb(0.56f, 0.80f, 0.94f);
constexpr glm::vec4 kDoor = Rgb(0.52f, 0.31f, 0.20f);
constexpr glm::vec4 kGrass = Rgb(0.50f, 0.78f, 0.38f);
constexpr glm::vec4 kLeaf = Rgb(0.31f, 0.64f, 0.32f);
constexpr glm::vec4 kDarkLeaf = Rgb(0.22f, 0.50f, 0.27f);
constexpr glm::vec4 kTrunk = Rgb(0.56f, 0.39f, 0.25f);
constexpr glm::vec4 kSand = Rgb(0.95f, 0.87f, 0.64f);
constexpr glm::vec4 kWetSand = Rgb(0.86f, 0.76f, 0.54f);
constexpr glm::vec4 kSea = Rgb(0.33f, 0.70f, 0.88f);
constexpr glm::vec4 kPool = Rgb(0.40f, 0.82f, 0.93f);
constexpr glm::vec4 kSoil = Rgb(0.58f, 0.42f, 0.30f);
constexpr glm::vec4 kRoofRed = Rgb(0.87f, 0.33f, 0.27f);
constexpr glm::vec4 kRoofBlue = Rgb(0.33f, 0.52f, 0.82f);
constexpr glm::vec4 kRoofSlate = Rgb(0.44f, 0.40f, 0.58f);
constexpr glm::vec4 kRoofOrange = Rgb(0.96f, 0.58f, 0.26f);
constexpr glm::vec4 kBarnRed = Rgb(0.78f, 0.26f, 0.22f);
constexpr glm::vec4 kMetal = Rgb(0.74f, 0.76f, 0.80f);
constexpr glm::vec4 kDarkMetal = Rgb(0.35f, 0.37f, 0.42f);
constexpr glm::vec4 kYellow = Rgb(0.99f, 0.80f, 0.30f);
constexpr glm::vec4 kPink = Rgb(0.97f, 0.55f, 0.67f);
constexpr glm::vec4 kPurple = Rgb(0.66f, 0.50f, 0.86f);
constexpr glm::vec4 kFlagRed = Rgb(0.93f, 0.27f, 0.30f);
constexpr glm::vec4 kHay = Rgb(0.94f, 0.80f, 0.42f);
constexpr glm::vec4 kFabric = Rgb(0.98f, 0.96f, 0.90f);
constexpr glm::vec4 kTeal = Rgb(0.25f, 0.70f, 0.66f);

}  // namespace palette
